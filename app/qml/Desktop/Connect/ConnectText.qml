import QtQuick
import QtQuick.Controls
import "../../Theme"

// A text of the web-app menus in the theme's font. It wraps instead of
// shortening, so every origin, address and amount can be read whole.
Label {
    // The start of the line, also for a ticker or an amount in a right-to-left layout.
    horizontalAlignment: Text.AlignLeft
    textFormat: Text.PlainText
    property bool secondary: false
    property bool strong: false
    color: secondary ? Theme.textSecondary : Theme.textPrimary
    font.family: Theme.fontFamily
    font.pixelSize: Theme.text14
    font.weight: strong ? Theme.weightMedium : Theme.weightRegular
    wrapMode: Text.Wrap
}
