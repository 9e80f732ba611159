import QtQuick
import QtTest
import Brevisto 1.0

// The desktop wallet end to end: the real client library syncs the fixture
// wallet from the Electrum test peer, and the user, by mouse and keyboard on
// the main page, reads the balances and transactions, gets a receive
// address with its QR code, sends to two recipients with coin control and
// fee deduction, and exports the CSV to the file chosen in the save dialog.
TestCase {
    id: tc
    name: "WalletRealLibrary"
    when: windowShown

    readonly property string destination: "tlq1qqd2dxwt65zaylaf3lfss7dmcuhz3vkz7m9d74fxvkp9j99gtkwe2h66g4eg4ek6p5jsjtmdauvg8kntrm8xxk6tg0zkywzj39"
    property var window: null
    property string own: ""

    function initTestCase() {
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = c.createObject(null, { width: 1280, height: 720 })
        tryVerify(() => App.rootMounted)
        window.requestActivate()
        tryVerify(() => window.active)
        driver.setDocumentsFolder(driver.tempPath(""))
        driver.loginFixture()
        tryVerify(() => driver.loggedIn(), 60000, "the fixture wallet logs in")
        verify(driver.fundFixture())
        if (App.pageStatus.status !== "registered") App.pageStatus.setStatus("registered")
        item("desktopWalletMain")
    }

    function cleanupTestCase() {
        if (window) window.destroy()
    }

    function item(name, timeout) {
        let found = null
        tryVerify(() => (found = driver.findItem(window, name)) !== null, timeout || 10000, name)
        return found
    }
    function click(name) {
        const i = item(name)
        tryVerify(() => i.enabled, 10000, name + " enabled")
        driver.clickItem(window, i)
    }
    function type(text) { driver.typeText(window, text) }
    function save(name) {
        waitForRendering(window.contentItem)
        verify(driver.grabWindow(window, screensDir + "/" + name + "-real.png"), name)
    }
    function rowOf(assetId) {
        const rows = App.walletState.homeAssets
        for (let i = 0; i < rows.length; ++i) if (rows[i].assetId === assetId) return rows[i]
        return null
    }

    function test_1_home_shows_the_synced_balances() {
        const policy = driver.policyAsset()
        tryVerify(() => rowOf(policy) !== null && rowOf(policy).amount === "0.00100000", 60000, "the funding arrives")
        tryVerify(() => driver.fixtureBalancesShown(), 60000, "the node's balances")
        const list = item("assetList")
        tryVerify(() => list.count >= 1)
        save("wallet-home")
    }

    function test_2_transactions_tab_lists_what_the_node_reports() {
        click("tabButton3")
        const table = item("txHistoryView")
        tryVerify(() => table.count >= driver.fixtureTransactionCount() + 1, 60000, "every transaction")
        save("wallet-transactions")
        click("txHistoryRow0")
        item("dTxDialog")
        save("wallet-tx-details")
        click("txDialogClose")
        tryCompare(App.dialogs.open, "length", 0)
        click("tabButton0")
        item("dHome")
    }

    function test_3_receive_address_of_the_chosen_account() {
        click("toolbarReceive")
        item("dGenerateAddressDialog")
        save("wallet-generate-address")
        click("generateButton")
        item("dReceiveDialog")
        const qr = item("receiveQr", 30000)
        tryCompare(qr, "status", Image.Ready)
        own = App.walletState.receiveAddress
        verify(own.startsWith("tlq1"), own)
        compare(own, driver.lastReceiveAddress())
        compare(item("receiveSuccess").text, "Address for regular wallet successfully generated")
        save("wallet-receive")
        click("receiveDone")
        tryCompare(App.dialogs.open, "length", 0)
    }

    function test_4_two_recipients_coin_control_fee_deduction_broadcast() {
        const policy = driver.policyAsset()
        click("toolbarSend")
        item("dSendDialog")
        click("selectInputs")
        item("dSelectInputsDialog")
        // The funding output of the policy asset only.
        let groups = null
        tryVerify(() => { groups = App.walletState.inputGroups; return groups.length > 0 }, 30000, "outputs listed")
        let target = ""
        for (let g = 0; g < groups.length && target === ""; ++g)
            for (let u = 0; u < groups[g].utxos.length; ++u)
                if (groups[g].utxos[u].assetId === policy) { target = "utxo" + g + "_" + u; break }
        verify(target !== "", "a policy-asset output")
        click(target)
        tryCompare(App.walletState, "selectedInputCount", 1)
        save("wallet-select-inputs")
        click("inputsDone")
        item("dSendDialog")
        tryCompare(App.walletState, "freeBalance", "0.00100000")
        click("addressField")
        type(destination)
        click("amountField")
        type("0.0003")
        click("addOutput")
        tryCompare(item("outputsList"), "count", 1)
        click("addressField")
        type(own)
        click("amountField")
        type("0.0007")
        click("addOutput")
        tryCompare(item("outputsList"), "count", 2)
        tryVerify(() => {
            waitForRendering(window.contentItem)
            click("feeOutput1")
            return App.walletState.radioIndex === 1
        })
        tryVerify(() => App.walletState.deductEnabled)
        if (!App.walletState.deductFee) click("deductFee")
        tryVerify(() => App.walletState.deductFee)
        save("wallet-send-create")
        click("reviewButton")
        item("sendReview", 60000)
        save("wallet-send-review")
        const before = driver.broadcastCount()
        click("broadcastButton")
        tryVerify(() => driver.broadcastCount() > before, 60000, "the Electrum peer receives the transaction")
        tryVerify(() => !App.walletState.sending, 30000)
        // The library opens the sent transaction's details.
        tryVerify(() => driver.findItem(window, "dSendDialog") === null, 30000)
        save("wallet-sent")
        while (App.dialogs.open.length > 0) App.dialogs.close(App.dialogs.open[0].id)
    }

    function test_5_csv_export_to_the_chosen_file() {
        click("exportButton")
        item("dExportCsvDialog")
        tryCompare(App.walletState, "exportState", "loaded", 60000)
        save("wallet-export")
        const dialog = findChild(item("dExportCsvDialog"), "csvSaveDialog")
        verify(dialog !== null)
        // The save dialog opens in the documents folder with the suggested name; the user accepts it.
        const path = driver.tempPath("transactions.csv")
        verify(driver.writeFile(path, ""))
        click("exportSave")
        tryVerify(() => dialog.visible)
        dialog.accept()
        tryCompare(App.dialogs.open, "length", 0)
        const text = driver.readFile(path)
        verify(text.startsWith("txid,type,timestamp,network fee,memo"), text.slice(0, 80))
        verify(text.split("\r\n").length >= driver.fixtureTransactionCount() + 2, "a row per transaction")
    }
}
