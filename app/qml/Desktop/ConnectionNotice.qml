import QtQuick
import QtQuick.Controls
import Brevisto 1.0
import "../Theme"

// "Connecting ..." on a page whose figures come from the server, while the
// trading server is not connected: what the page shows is then the last
// state known, not a live one, and a load it waits for has not started.
// `live` tells the page whether to present its figures as current.
Label {
    id: notice
    readonly property bool live: App.wallet.serverConnection.text === "true"
    textFormat: Text.PlainText
    visible: !live
    text: qsTr("Connecting ...")
    color: Theme.textPrimary
    font.family: Theme.fontFamily
    font.pixelSize: Theme.text16
}
