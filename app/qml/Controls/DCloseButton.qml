import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import "../Theme"

// The close button of dialogs and popups: the cross in the close colour, never focused first.
AbstractButton {
    id: control
    objectName: "closeButton"
    implicitWidth: Theme.closeButtonSize
    implicitHeight: Theme.closeButtonSize
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Close")
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    Keys.onEnterPressed: e => { control.clicked(); e.accepted = true }
    contentItem: IconImage {
        source: "qrc:/assets/close.svg"
        sourceSize.width: Theme.closeIconSize
        sourceSize.height: Theme.closeIconSize
        color: Theme.closeIcon
        fillMode: Image.PreserveAspectFit
    }
    background: Rectangle {
        radius: width / 2
        color: Theme.buttonBackground("icon", !control.enabled, control.down, control.hovered)
        border.width: control.visualFocus ? Theme.focusWidth : 0
        border.color: Theme.focusRing
    }
}
