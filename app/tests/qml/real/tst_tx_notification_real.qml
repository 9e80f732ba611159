import QtQuick
import QtTest
import Brevisto 1.0

// A click on a desktop notification that names a transaction, end to end:
// the real client library syncs the fixture wallet, the app's notification
// reaches the stand-in notification service on a private session bus, and
// the service reports the user's click. A transaction the wallet has opens
// its details on the transactions tab; one it does not have yet is asked of
// the library and opens once the payment reaches the Electrum peer.
TestCase {
    id: tc
    name: "TxNotificationRealLibrary"
    when: windowShown

    property var window: null

    function initTestCase() {
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = c.createObject(null, { width: 1280, height: 800 })
        tryVerify(() => App.rootMounted)
        window.requestActivate()
        tryVerify(() => window.active)
        driver.loginFixture()
        tryVerify(() => driver.loggedIn(), 60000, "the fixture wallet logs in")
        if (App.pageStatus.status !== "registered") App.pageStatus.setStatus("registered")
        item("desktopWalletMain")
        tryVerify(() => driver.fixtureBalancesShown(), 60000, "the wallet synced")
    }

    function cleanupTestCase() {
        if (window) window.destroy()
    }

    function item(name, timeout) {
        let found = null
        tryVerify(() => (found = driver.findItem(window, name)) !== null, timeout || 10000, name)
        return found
    }
    function save(name) {
        window.update()
        waitForRendering(window.contentItem)
        verify(driver.grabWindow(window, screensDir + "/desktop_tx_notification_" + name + "-real.png"), name)
    }
    // The app posts a notification naming `txid`; the user clicks it.
    function clickNotificationOf(txid) {
        const before = driver.notificationCount()
        driver.postNotification("Payment received", driver.transactionPayload(txid))
        tryVerify(() => driver.notificationCount() === before + 1, 10000, "the service has the notification")
        verify(driver.clickLastNotification())
    }
    function closeDetails() {
        driver.keyClick(window, Qt.Key_Escape)
        tryCompare(App.dialogs.open, "length", 0)
    }

    function test_1_a_known_transaction_opens_its_details() {
        driver.clickItem(window, item("tabButton0"))
        item("dHome")
        tryVerify(() => App.walletState.transactions.count > 0, 30000, "the wallet's transactions")
        const txid = App.walletState.transactions.txidAt(0)
        verify(txid.length === 64, txid)
        clickNotificationOf(txid)
        item("dTxDialog", 30000)
        compare(App.walletState.currentTx.txid, txid)
        compare(item("txId").text, txid)
        // The transactions tab is behind the details.
        compare(App.mainFrame.item, "transactions")
        item("txHistoryView")
        save("known")
        closeDetails()
    }

    function test_2_a_transaction_not_yet_in_the_wallet_opens_when_it_arrives() {
        driver.clickItem(window, item("tabButton0"))
        item("dHome")
        const txid = driver.prepareFunding(250000)
        verify(txid.length === 64, txid)
        clickNotificationOf(txid)
        // Nothing to show yet: the payment has not reached the node.
        tryVerify(() => driver.delayedPayloadCount() === 1, 10000, "the payload waits")
        compare(driver.findItem(window, "dTxDialog"), null)
        compare(App.mainFrame.item, "home")
        verify(driver.pushPreparedFunding())
        item("dTxDialog", 60000)
        tryCompare(App.walletState.currentTx, "txid", txid, 30000)
        compare(item("txId").text, txid)
        compare(App.mainFrame.item, "transactions")
        compare(driver.delayedPayloadCount(), 0)
        save("arrived")
        closeDetails()
        // Later news of the wallet (another payment) does not open it again.
        const count = App.walletState.transactions.count
        verify(driver.fundFixture())
        tryVerify(() => App.walletState.transactions.count === count + 1, 60000, "the next payment")
        compare(driver.findItem(window, "dTxDialog"), null)
    }
}
