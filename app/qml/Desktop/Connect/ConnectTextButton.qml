import QtQuick
import QtQuick.Controls
import "../../Theme"
import "../../Controls"

// A text button of the menus' headers ("Clear all", "Disconnect all").
DButton {
    id: control
    kind: "icon"
    implicitHeight: Theme.connectMenuHeader
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    padding: Theme.gapXS
    leftPadding: Theme.gapS
    rightPadding: Theme.gapS
    contentItem: Label {
        textFormat: Text.PlainText
        text: control.text
        color: control.enabled ? Theme.accent : Theme.textDisabled
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text14
        verticalAlignment: Text.AlignVCenter
    }
}
