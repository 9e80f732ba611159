import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import "../Theme"

// A top-toolbar button: the icon and, when there is one, the label; the
// label turns to the accent colour while hovered.
AbstractButton {
    id: control
    property url iconSource
    property color iconColor: Theme.white
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    implicitHeight: 34
    implicitWidth: contentItem.implicitWidth + 24
    Accessible.role: Accessible.Button
    Accessible.name: text !== "" ? text : objectName
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    Keys.onEnterPressed: e => { control.clicked(); e.accepted = true }
    contentItem: Row {
        spacing: 6
        IconImage {
            anchors.verticalCenter: parent.verticalCenter
            source: control.iconSource
            sourceSize.width: Theme.toolbarIconSize
            sourceSize.height: Theme.toolbarIconSize
            color: control.hovered ? Theme.accent : control.iconColor
        }
        Label {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            visible: control.text !== ""
            text: control.text
            color: control.hovered ? Theme.accent : Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text12
        }
    }
    background: Rectangle {
        radius: Theme.radius
        color: control.down && control.hovered ? Theme.shade(Theme.accent, -0.7)
             : control.hovered ? Theme.shade(Theme.accent, -0.6) : Theme.transparent
        border.width: control.visualFocus ? Theme.focusWidth : 0
        border.color: Theme.focusRing
    }
}
