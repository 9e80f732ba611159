import QtQuick
import QtQuick.Controls
import "../../Theme"

// A text of the phone-style screens in the house font.
Label {
    // The start of the line, also for a ticker or an amount in a right-to-left layout.
    horizontalAlignment: Text.AlignLeft
    textFormat: Text.PlainText
    property bool strong: false
    property bool secondary: false
    color: secondary ? Theme.textSecondary : Theme.textPrimary
    font.family: Theme.fontFamily
    font.pixelSize: Theme.text16
    font.weight: strong ? Theme.weightBold : Theme.weightRegular
    elide: Text.ElideRight
}
