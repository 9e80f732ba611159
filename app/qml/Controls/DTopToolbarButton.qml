import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import "../Theme"

// A top-toolbar button: the icon and, when there is one, the label, on the
// accent's dark shade while hovered.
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
            color: control.iconColor
        }
        Label {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            visible: control.text !== ""
            text: control.text
            // White on the hover shade too: the accent would not read on it.
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text12
        }
    }
    // The accent's dark shade under the pointer, its darker one while pressed there.
    background: Rectangle {
        objectName: "toolbarButtonBackground"
        radius: Theme.radius
        color: control.down && control.hovered ? Theme.accentDarker(Theme.toAccentColor(Theme.accent))
             : control.hovered ? Theme.accentDark(Theme.toAccentColor(Theme.accent)) : Theme.transparent
        border.width: control.visualFocus ? Theme.focusWidth : 0
        border.color: Theme.focusRing
    }
}
