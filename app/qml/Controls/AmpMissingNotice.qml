import QtQuick
import QtQuick.Controls
import "../Theme"

// Above a wallet list that leaves the AMP account out, with the library's
// reason (empty: nothing is left out, and nothing shows).
Label {
    objectName: "ampMissingNotice"
    property string reason
    visible: reason !== ""
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    text: qsTr("The AMP account could not be loaded: {}").replace("{}", reason)
    color: Theme.warningOrange
    font.family: Theme.fontFamily
    font.pixelSize: Theme.text13
}
