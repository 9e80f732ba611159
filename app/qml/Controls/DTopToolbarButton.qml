import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import "../Theme"

// A top-toolbar button: the icon and, when there is one, the label, on the
// accent's dark shade while hovered, the label then in the accent colour. A
// press is drawn for 100 ms after the release or the key that made it.
AbstractButton {
    id: control
    property url iconSource
    property color iconColor: Theme.white
    readonly property bool pressing: down || pressFeedback.running
    // Hovered, and not on a page under a dialog (which keeps a stale hover).
    readonly property bool lit: hovered && enabled
    Timer { id: pressFeedback; interval: Theme.pressFeedback }
    onReleased: if (enabled) pressFeedback.restart()
    onCanceled: pressFeedback.stop()
    function activate() {
        pressFeedback.restart()
        clicked()
    }
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    implicitHeight: 34
    implicitWidth: contentItem.implicitWidth + 24
    Accessible.role: Accessible.Button
    Accessible.name: text !== "" ? text : objectName
    Keys.onReturnPressed: e => { control.activate(); e.accepted = true }
    Keys.onEnterPressed: e => { control.activate(); e.accepted = true }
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
            objectName: "toolbarButtonLabel"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            visible: control.text !== ""
            text: control.text
            color: control.lit ? Theme.accent : Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text12
        }
    }
    // The accent's dark shade under the pointer, its darker one while pressed there.
    background: Rectangle {
        objectName: "toolbarButtonBackground"
        radius: Theme.radius
        // The pressed look: a press with the mouse on the button, or the
        // 100 ms after a release or a key's activation.
        color: (control.down && control.lit) || pressFeedback.running ? Theme.accentDarker(Theme.toAccentColor(Theme.accent))
             : control.lit ? Theme.accentDark(Theme.toAccentColor(Theme.accent)) : Theme.transparent
        border.width: control.visualFocus ? Theme.focusWidth : 0
        border.color: Theme.focusRing
    }
}
