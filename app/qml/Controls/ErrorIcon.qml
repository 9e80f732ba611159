import "../Theme"

// The round error mark: the success mark's shape with a red ring and a cross.
SuccessIcon {
    border.color: Theme.danger
    imageSource: "qrc:/assets/close.svg"
}
