import QtQuick
import QtQuick.Controls
import Brevisto 1.0
import "../Theme"

// A web link shown as its own underlined text; pressing it (mouse, Return,
// Enter or Space) opens it in the browser. Only web links open: any other
// address shows as plain grey text and takes no press.
AbstractButton {
    id: link
    property string url
    signal opened(bool ok)

    UrlOpener { id: opener }

    text: url
    enabled: opener.canOpen(url)
    focusPolicy: enabled ? Qt.StrongFocus : Qt.NoFocus
    Accessible.name: url
    onClicked: link.opened(opener.open(link.url))
    Keys.onReturnPressed: e => { link.clicked(); e.accepted = true }
    Keys.onEnterPressed: e => { link.clicked(); e.accepted = true }

    HoverHandler { enabled: link.enabled; cursorShape: Qt.PointingHandCursor }

    contentItem: Label {
        textFormat: Text.PlainText
        text: link.text
        color: !link.enabled ? Theme.disabledText : link.hovered ? Theme.shade(Theme.accent, 0.15) : Theme.accent
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text14
        font.underline: link.enabled
        elide: Text.ElideRight
    }
    background: Rectangle {
        color: Theme.transparent
        radius: Theme.radius / 2
        border.width: link.visualFocus ? Theme.focusWidth : 0
        border.color: Theme.focusRing
    }
}
