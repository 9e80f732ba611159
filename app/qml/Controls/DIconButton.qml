import QtQuick
import QtQuick.Controls
import "../Theme"

// The desktop icon button: the icon in the icon-button colours by state.
DButton {
    kind: "icon"
    padding: 8
    leftPadding: 8
    rightPadding: 8
    implicitWidth: icon.width + 16
    implicitHeight: icon.height + 16
}
