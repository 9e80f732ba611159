import QtQuick
import QtQuick.Controls
import Brevisto 1.0
import "../Theme"

// A text that keeps both ends around "…" when it does not fit (addresses,
// transaction ids). With maximumLineCount above 1 a text that fits those
// lines shows whole; a shortened text is always one line.
Label {
    textFormat: Text.PlainText
    id: label
    property string fullText
    readonly property bool fitsLines: maximumLineCount > 1 && fullMetrics.advanceWidth <= width * maximumLineCount
    text: fitsLines ? fullText : Helpers.middleEllipsis(fullText, font, width)
    wrapMode: fitsLines ? Text.WrapAnywhere : Text.NoWrap
    color: Theme.textPrimary
    font.family: Theme.fontFamily
    font.pixelSize: Theme.text14
    maximumLineCount: 1
    TextMetrics {
        id: fullMetrics
        font: label.font
        text: label.fullText
    }
}
