import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The transactions tab: every transaction, a progress bar while the list
// loads, the load error with a new try.
FocusScope {
    id: page
    objectName: "dTxHistory"
    // The screen name the main frame gives its tab.
    property string screen
    readonly property var ws: App.walletState
    Component.onCompleted: ws.showHistory()
    Component.onDestruction: ws.hideHistory()

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapL
        spacing: Theme.gapM
        WalletLabel { text: qsTr("Transactions"); strong: true; font.pixelSize: Theme.text20 }
        ProgressBar {
            Layout.fillWidth: true
            visible: page.ws.loadState === "loading"
            indeterminate: true
        }
        RowLayout {
            visible: page.ws.loadState === "error"
            WalletLabel {
                objectName: "loadError"
                Layout.fillWidth: true
                color: Theme.danger
                text: qsTr("Error loading transactions: %1").arg(page.ws.loadError)
            }
            DButton { text: qsTr("Try again"); onClicked: page.ws.retryLoad() }
        }
        TxTable {
            objectName: "txHistory"
            Layout.fillWidth: true
            Layout.fillHeight: true
            focus: true
            rows: page.ws.transactions
        }
    }
}
