import QtQuick
import QtQuick.Controls
import "../../Theme"

// A page or dialog title.
Label {
    textFormat: Text.PlainText
    color: Theme.textPrimary
    font.family: Theme.fontFamily
    font.pixelSize: Theme.text22
    font.weight: Theme.weightBold
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
}
