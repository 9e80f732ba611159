import QtQuick
import QtQuick.Controls
import "../../Theme"

// A text of the wallet screens in the theme's font; `secondary` dims it.
Label {
    // The start of the line, also for a ticker or an amount in a right-to-left layout.
    horizontalAlignment: Text.AlignLeft
    textFormat: Text.PlainText
    property bool secondary: false
    property bool strong: false
    color: secondary ? Theme.textSecondary : Theme.textPrimary
    font.family: Theme.fontFamily
    font.pixelSize: Theme.text14
    font.weight: strong ? Theme.weightBold : Theme.weightRegular
    elide: Text.ElideRight
}
