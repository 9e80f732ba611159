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
        addressesBeforeAnyWallet()
        driver.loginFixture()
        tryVerify(() => driver.loggedIn(), 60000, "the fixture wallet logs in")
        verify(driver.fundFixture())
        if (App.pageStatus.status !== "registered") App.pageStatus.setStatus("registered")
        item("desktopWalletMain")
    }

    // Without a wallet the library answers the address and output loads
    // with its error: the addresses tab says so in the table's place.
    function addressesBeforeAnyWallet() {
        driver.startClient()
        const c = Qt.createComponent("qrc:/Brevisto/Desktop/Wallet/DAddressesPage.qml")
        verify(c.status === Component.Ready, c.errorString())
        // On the app's own background, over the first-launch page.
        const backdrop = Qt.createQmlObject('import QtQuick; import "qrc:/Brevisto/Controls"; BackgroundPainter { z: 10 }', window.contentItem)
        backdrop.anchors.fill = window.contentItem
        const page = c.createObject(backdrop, { width: window.width, height: window.height })
        const error = findChild(page, "addressesError")
        tryVerify(() => error.visible, 30000, "the failed load is said")
        verify(!findChild(page, "addressList").visible)
        verify(findChild(page, "addressesFilters").visible)
        save("wallet-addresses-error")
        page.destroy()
        backdrop.destroy()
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
        window.update()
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
        const txid = App.walletState.currentTx.txid
        verify(txid.length === 64, txid)
        compare(item("txId").text, txid)
        compare(item("txTypeIcon").status, Image.Ready)
        // The id's copy button puts it on the clipboard and says so.
        click("txCopyId")
        tryCompare(App.walletState, "copiedNotice", "Copied")
        compare(driver.clipboard(), txid)
        verify(item("copiedNotice").visible)
        save("wallet-tx-details")
        click("copiedNotice")
        tryCompare(App.walletState, "copiedNotice", "")
        // The explorer links: the plain page, and the page with the
        // unblinding values the library works out from the wallet's keys.
        const opened = driver.openedLinks.length
        click("txBlindedLink")
        tryCompare(driver.openedLinks, "length", opened + 1)
        const plain = driver.openedLinks[opened]
        verify(plain.endsWith("/tx/" + txid), plain)
        click("txUnblindedLink")
        tryCompare(driver.openedLinks, "length", opened + 2, 30000)
        const unblinded = driver.openedLinks[opened + 1]
        verify(unblinded.indexOf("/tx/" + txid + "/#blinded=") > 0, unblinded)
        verify(/#blinded=[0-9a-f]+(,[0-9a-f]+)+/.test(unblinded), unblinded)
        driver.keyClick(window, Qt.Key_Escape)
        tryCompare(App.dialogs.open, "length", 0)
        // The row's own link is the plain page.
        click("txHistoryLink0")
        tryCompare(driver.openedLinks, "length", opened + 3)
        verify(driver.openedLinks[opened + 2].endsWith("/tx/" + App.walletState.transactions.txidAt(0)))
        click("tabButton0")
        item("dHome")
        // The fixture wallet has synced: no spinner over the home tab.
        verify(App.walletState.syncComplete)
        const spinner = driver.findItem(window, "homeSyncSpinner")
        verify(spinner === null || !spinner.visible)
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
        driver.clickItem(window, findChild(item("dReceiveDialog"), "closeButton"))
        tryCompare(App.dialogs.open, "length", 0)
    }

    // An amount typed with a decimal comma is the amount the library pays.
    function test_3z_a_typed_decimal_comma_is_the_amount_paid() {
        click("toolbarSend")
        item("dSendDialog")
        click("addressField")
        type(destination)
        click("amountField")
        type("0,0002")
        compare(App.walletState.sendAmount, "0.0002")
        click("reviewButton")
        item("sendReview", 60000)
        const outputs = App.walletState.review.outputs
        compare(outputs.length, 1, "one receiver, no change among them")
        compare(outputs[0].address, destination)
        compare(Number(outputs[0].value.replace(/ /g, "")), 0.0002, outputs[0].value)
        save("wallet-send-comma-review")
        while (App.dialogs.open.length > 0) App.dialogs.close(App.dialogs.open[0].id)
        App.walletState.closeReview()
        tryCompare(App.walletState, "sendAddress", "")
    }

    function test_4_two_recipients_coin_control_fee_deduction_broadcast() {
        const policy = driver.policyAsset()
        click("toolbarSend")
        item("dSendDialog")
        click("selectInputs")
        item("dSelectInputsDialog")
        // The funding output of the policy asset only.
        let groups = null
        // Listed once an account's lists are in: the spinner stands in for the list until then.
        tryVerify(() => { groups = App.walletState.inputGroups; return groups.length > 0 && App.walletState.addressesState === "data" }, 30000, "outputs listed")
        let target = ""
        for (let g = 0; g < groups.length && target === ""; ++g)
            for (let u = 0; u < groups[g].utxos.length; ++u)
                if (groups[g].utxos[u].assetId === policy) { target = "utxo" + g + "_" + u; break }
        verify(target !== "", "a policy-asset output")
        click(target)
        tryCompare(App.walletState, "selectedInputCount", 1)
        save("wallet-select-inputs")
        // The other account's filter and back keep the choice.
        const choose = entry => {
            click("inputsWalletBox")
            tryVerify(() => item("inputsWalletBox").menuOpen)
            if (entry === 1) save("wallet-select-inputs-menu")
            click("inputsWalletBoxEntry" + entry)
            tryCompare(App.walletState, "inputsWallet", entry === 1 ? 2 : 1)
            compare(App.walletState.selectedInputCount, 1)
        }
        choose(1)
        choose(0)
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
            window.update()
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
        // EXPORT TX shows the unsigned transaction itself, the library's PSET
        // ("pset" and its separator in Base64), and copies all of it; BACK
        // returns to the review.
        click("exportTx")
        const shown = item("viewTxPset")
        tryVerify(() => shown.visible)
        verify(shown.text.startsWith("cHNldP8"), shown.text)
        save("wallet-view-tx")
        click("viewTxCopy")
        tryVerify(() => driver.clipboard().startsWith("cHNldP8") && driver.clipboard().length > 1000)
        compare(driver.clipboard(), App.walletState.review.pset)
        click("viewTxBack")
        tryVerify(() => driver.findItem(window, "viewTxPset") === null)
        const before = driver.broadcastCount()
        // The node refuses the fee: the library's text over the review, which stays for another try.
        driver.setMinRelayFeeRate(1000)
        click("broadcastButton")
        tryVerify(() => App.dialogs.open.length === 2 && App.dialogs.open[1].kind === "error", 60000, "the refusal")
        const refusal = item("errorDialogText")
        verify(refusal.text !== "")
        compare(item("errorDialogButton").text, "CONTINUE")
        save("wallet-send-refused")
        click("errorDialogButton")
        tryVerify(() => App.dialogs.open.length === 1)
        verify(item("sendReview").visible)
        tryVerify(() => item("broadcastButton").enabled)
        compare(driver.broadcastCount(), before)
        driver.setMinRelayFeeRate(0)
        click("broadcastButton")
        tryVerify(() => driver.broadcastCount() > before, 60000, "the Electrum peer receives the transaction")
        tryVerify(() => !App.walletState.sending, 30000)
        // The library opens the sent transaction's details.
        tryVerify(() => driver.findItem(window, "dSendDialog") === null, 30000)
        tryVerify(() => App.dialogs.open.length === 1 && App.dialogs.open[0].kind === "DTxPopup", 30000)
        tryVerify(() => driver.findItem(window, "txTypeName") !== null && driver.findItem(window, "txTypeName").text !== "", 30000, "the sent transaction's details")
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

    function test_6_addresses_tab_and_an_address_in_detail() {
        click("tabButton5")
        tryVerify(() => App.walletState.addressesState === "data", 60000, "the address lists arrive")
        // The AMP account is not reachable here: the library lists nothing
        // for it, and the regular account's list stands alone.
        const list = item("addressList")
        tryCompare(App.walletState, "addressesTabState", "data", 60000)
        // The funded address holds outputs: it is listed while empty ones are hidden.
        tryVerify(() => list.count >= 1, 30000)
        save("wallet-addresses")
        click("addressRow0")
        item("dAddressDetails")
        const details = App.walletState.addressDetails
        verify(details.utxoCount >= 1, JSON.stringify(details))
        compare(item("detailsTxCount").text, String(details.utxoCount))
        compare(item("detailsAddress").text, details.address)
        compare(item("detailsUnconfidential").text, details.unconfidential)
        tryCompare(item("detailsOutputs"), "count", details.utxoCount)
        save("wallet-address-details")
        click("detailsAddressCopy")
        tryVerify(() => driver.clipboard() === details.address, 5000, driver.clipboard())
        tryCompare(App.walletState, "copiedNotice", "Copied")
        save("wallet-address-details-copied")
        // The address in the explorer, then its first output's transaction with its unblinding values.
        const opened = driver.openedLinks.length
        click("detailsUnconfidentialExplorer")
        tryCompare(driver.openedLinks, "length", opened + 1)
        verify(driver.openedLinks[opened].endsWith("/address/" + details.unconfidential), driver.openedLinks[opened])
        click("detailsUnblinded0")
        tryCompare(driver.openedLinks, "length", opened + 2, 30000)
        const link = driver.openedLinks[opened + 1]
        verify(link.indexOf("/tx/" + details.utxos[0].txid + "/#blinded=") > 0, link)
        driver.keyClick(window, Qt.Key_Escape)
        tryVerify(() => driver.findItem(window, "dAddressDetails") === null)
        click("tabButton0")
        item("dHome")
    }
}
