import QtQuick
import QtQuick.Controls.impl
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The small square button that opens the transactions page.
RoundedButton {
    objectName: "walletTransactions"
    PhoneSizes { id: sizes }
    label: ""
    Accessible.name: qsTr("Transactions")
    size: sizes.transactionsButton
    cornerRadius: Theme.radius
    color: Theme.panelBlue
    onClicked: App.phoneWallet.openTransactions()
    IconImage {
        source: "qrc:/assets/transactions.svg"
        sourceSize.width: 20
        sourceSize.height: 20
        color: Theme.white
        Accessible.ignored: true
    }
}
