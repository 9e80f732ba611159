import QtQuick
import QtQuick.Controls
import "../../Theme"

// A text of the markets screens; `accent` for labels, `muted` for hints.
Label {
    // The start of the line, also for a ticker or an amount in a right-to-left layout.
    horizontalAlignment: Text.AlignLeft
    textFormat: Text.PlainText
    property bool accent: false
    property bool muted: false
    property bool strong: false
    property int size: Theme.text14
    color: accent ? Theme.accent : muted ? Theme.textSecondary : Theme.textPrimary
    font.family: Theme.fontFamily
    font.pixelSize: size
    font.weight: strong ? Theme.weightBold : Theme.weightRegular
    elide: Text.ElideRight
}
