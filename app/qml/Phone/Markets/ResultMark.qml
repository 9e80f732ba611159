import QtQuick
import "../../Theme"
import "../../Controls"

// The large success or error mark of the result popups.
SuccessIcon {
    property bool error: false
    implicitWidth: Theme.resultMarkSize
    implicitHeight: Theme.resultMarkSize
    imageColor: Theme.marketMark
    border.color: error ? Theme.danger : Theme.accent
    imageSource: error ? "qrc:/assets/close.svg" : "qrc:/assets/success.svg"
    Accessible.ignored: true
}
