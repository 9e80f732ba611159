import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import "../Theme"

// The desktop address field: white, the hint in pale blue, an error text in
// red under a red outline, and the paste button at its right end.
Column {
    id: field
    property alias text: input.text
    property alias input: input
    property string hintText
    property string errorText
    signal paste()
    spacing: Theme.gapXS
    width: 538

    TextField {
        id: input
        objectName: "pasteField"
        width: field.width
        focus: true
        leftPadding: Theme.gapM
        topPadding: Theme.gapM
        bottomPadding: Theme.gapM
        rightPadding: pasteButton.width + Theme.gapS
        placeholderText: field.hintText
        placeholderTextColor: Theme.hintBlue
        color: Theme.black
        selectionColor: Theme.textSelection
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text16
        background: Rectangle {
            color: Theme.white
            radius: field.errorText !== "" ? 4 : Theme.radius
            border.width: 1
            border.color: field.errorText !== "" ? Theme.danger
                        : input.activeFocus ? Theme.accent : Theme.transparent
        }
        AbstractButton {
            id: pasteButton
            objectName: "pasteButton"
            anchors.right: parent.right
            anchors.rightMargin: Theme.gapS
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            hoverEnabled: true
            focusPolicy: Qt.NoFocus
            Accessible.name: qsTr("Paste")
            onClicked: field.paste()
            contentItem: IconImage {
                source: "qrc:/assets/paste.svg"
                sourceSize.width: 20
                sourceSize.height: 20
                color: Theme.panelBlue
            }
            background: Rectangle {
                radius: Theme.radius
                color: pasteButton.down ? "#26000000" : pasteButton.hovered ? "#14000000" : Theme.transparent
            }
        }
    }
    Label {
        textFormat: Text.PlainText
        objectName: "pasteFieldError"
        visible: field.errorText !== ""
        text: field.errorText
        color: Theme.danger
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text14
    }
}
