import QtQuick
import QtQuick.Controls
import "../../Theme"

// A text line of the phone-style markets screens in the house font.
Label {
    // The start of the line, also for a ticker or an amount in a right-to-left layout.
    horizontalAlignment: Text.AlignLeft
    textFormat: Text.PlainText
    property int size: Theme.text16
    property bool strong: false
    property bool medium: false
    color: Theme.textPrimary
    font.family: Theme.fontFamily
    font.pixelSize: size
    font.weight: strong ? Theme.weightBold : medium ? Theme.weightMedium : Theme.weightRegular
    elide: Text.ElideRight
}
