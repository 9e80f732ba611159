import QtQuick
import QtQuick.Controls
import Brevisto 1.0
import "../Theme"

// Above a wallet list that leaves the AMP account out, with the library's
// reason: the list holds the regular account's items only.
Label {
    objectName: "ampMissingNotice"
    readonly property string reason: App.walletState ? App.walletState.ampMissing : ""
    visible: reason !== ""
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    text: qsTr("The AMP account could not be loaded: {}").replace("{}", reason)
    color: Theme.warningOrange
    font.family: Theme.fontFamily
    font.pixelSize: Theme.text13
}
