import QtQuick
import QtQuick.Controls
import Brevisto 1.0
import "../Theme"

// A web link written out: the address itself on one line, underlined, under
// the pointing-hand cursor; a press opens it. An address that is not a web
// link opens nothing, so it shows as plain grey text and takes no press.
AbstractButton {
    id: control
    property string url
    property color textColor: Theme.accent
    property int pixelSize: Theme.text14
    text: url
    enabled: opener.canOpen(url)
    hoverEnabled: true
    focusPolicy: enabled ? Qt.StrongFocus : Qt.NoFocus
    padding: 0
    Accessible.role: Accessible.Link
    Accessible.name: url
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    Keys.onEnterPressed: e => { control.clicked(); e.accepted = true }
    UrlOpener { id: opener }
    onClicked: opener.open(url)
    contentItem: Label {
        textFormat: Text.PlainText
        text: control.url
        clip: true
        elide: Text.ElideNone
        maximumLineCount: 1
        color: control.enabled ? control.textColor : Theme.disabledText
        font.family: Theme.fontFamily
        font.pixelSize: control.pixelSize
        font.underline: control.enabled
    }
    background: Rectangle {
        color: Theme.transparent
        border.width: control.visualFocus ? Theme.focusWidth : 0
        border.color: Theme.focusRing
    }
    HoverHandler { enabled: control.enabled; cursorShape: Qt.PointingHandCursor }
}
