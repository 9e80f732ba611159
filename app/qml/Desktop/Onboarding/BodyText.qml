import QtQuick
import QtQuick.Controls
import "../../Theme"

// Running text of the onboarding pages; `error` shows it in the error colour.
Label {
    textFormat: Text.PlainText
    property bool error: false
    color: error ? Theme.danger : Theme.textPrimary
    font.family: Theme.fontFamily
    font.pixelSize: Theme.text16
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
}
