import QtQuick
import QtTest
import Brevisto 1.0

// The phone-style wallet end to end: the real client library syncs the
// fixture wallet from the Electrum test peer, and the user, by taps, typing
// and the back key, reads the balances and transactions, opens an asset's
// page with its actions and drags its info panel, writes a note,
// gets a receive address with its QR code, pays in the three steps (the
// Electrum peer receives the transaction), opens the peg tab, and answers a
// web app's connect request that the relay peer sends.
TestCase {
    id: tc
    name: "PhoneWalletRealLibrary"
    when: windowShown

    readonly property string destination: "tlq1qqd2dxwt65zaylaf3lfss7dmcuhz3vkz7m9d74fxvkp9j99gtkwe2h66g4eg4ek6p5jsjtmdauvg8kntrm8xxk6tg0zkywzj39"
    property var window: null

    function initTestCase() {
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = c.createObject(null, { width: 400, height: 800 })
        tryVerify(() => App.rootMounted)
        verify(!App.isDesktop)
        window.requestActivate()
        tryVerify(() => window.active)
        driver.captureShares()
        driver.loginFixture()
        tryVerify(() => driver.loggedIn(), 60000, "the fixture wallet logs in")
        verify(driver.fundFixture())
        tryCompare(App.pageStatus, "status", "registered", 60000)
        item("screen:WalletMain")
    }

    function cleanupTestCase() {
        if (window) window.destroy()
    }

    function item(name, timeout) {
        let found = null
        tryVerify(() => (found = driver.findItem(window, name)) !== null, timeout || 10000, name)
        return found
    }
    function gone(name) { tryVerify(() => driver.findItem(window, name) === null, 10000, name + " gone") }
    function click(name) {
        const i = item(name)
        tryVerify(() => i.enabled, 10000, name + " enabled")
        driver.clickItem(window, i)
    }
    function type(text) { driver.typeText(window, text) }
    function back() { driver.keyClick(window, Qt.Key_Back) }
    function status(name) { tryCompare(App.pageStatus, "status", name, 10000) }
    function save(name) {
        window.update()
        waitForRendering(window.contentItem)
        verify(driver.grabWindow(window, screensDir + "/phone_wallet_" + name + ".png"), name)
    }
    function rowOf(assetId) {
        const rows = App.walletState.homeAssets
        for (let i = 0; i < rows.length; ++i) if (rows[i].assetId === assetId) return rows[i]
        return null
    }

    function test_1_home_and_assets_show_the_synced_balances() {
        item("homeTab")
        save("home")
        // Back on the home tab right after it appeared would leave the app; the
        // other tabs keep the page.
        click("navItem1")
        item("assetsTab")
        const policy = driver.policyAsset()
        tryVerify(() => rowOf(policy) !== null && rowOf(policy).amount === "0.00100000", 60000, "the funding arrives")
        tryVerify(() => driver.fixtureBalancesShown(), 60000, "the node's balances")
        tryVerify(() => item("assetList").count >= 1)
        tryVerify(() => !App.phoneWallet.syncComplete || driver.findItem(window, "syncSpinner") === null, 60000)
        save("assets")
        back()
        compare(App.phoneWallet.tabItem, "accounts")
    }

    function test_1b_asset_page_actions_panel_and_back() {
        click("navItem1")
        const policy = driver.policyAsset()
        const list = item("assetList")
        let row = -1
        tryVerify(() => {
            for (let i = 0; i < list.count; ++i) if (App.walletState.homeAssets[i].assetId === policy) row = i
            return row >= 0
        })
        click("assetRow" + row)
        item("assetDetailsTab")
        compare(App.phoneWallet.tabIndex, 1)
        compare(App.phoneWallet.detailsAssetId, policy)
        // The header: name, balance and value, and Receive, Swap and Send;
        // the transactions button at the top right.
        tryCompare(item("detailsBalance"), "text", rowOf(policy).amount)
        compare(item("detailsName").text, rowOf(policy).name)
        item("detailsReceive")
        item("detailsSwap")
        item("detailsSend")
        const tx = item("walletTransactions")
        const page = item("assetDetailsTab")
        const corner = tx.mapToItem(page, tx.width, 0)
        verify(corner.x > page.width - 40 && corner.y < 40, corner.x + "," + corner.y)
        const panel = item("assetInfoPanel")
        compare(panel.position, 0)
        tryVerify(() => App.walletState.assetInfo.assetId === policy)
        compare(item("assetInfoId").text, policy)
        save("asset_details")

        // The wallet's transactions are in L-BTC: the panel follows a drag of its header.
        tryVerify(() => panel.draggable, 60000, "the asset has transactions")
        const header = item("assetInfoHeader")
        const from = header.mapToItem(window.contentItem, header.width / 3, header.height / 2)
        driver.dragAt(window, from.x, from.y, from.x, from.y - 120, 12)
        tryCompare(panel, "position", 0)
        driver.dragAt(window, from.x, from.y, from.x, from.y - 200, 20)
        tryCompare(panel, "position", 1)
        tryCompare(item("detailsIcon"), "size", 36)
        gone("detailsBalance")
        save("asset_panel_open")
        // Halfway down and let go: it snaps back open; further down it closes.
        const top = header.mapToItem(window.contentItem, header.width / 3, header.height / 2)
        driver.dragAt(window, top.x, top.y, top.x, top.y + 80, 8)
        tryCompare(panel, "position", 1)
        driver.dragAt(window, top.x, top.y, top.x, top.y + 260, 20)
        tryCompare(panel, "position", 0)
        item("detailsBalance")
        // The back key leaves the page and its open panel alone.
        click("assetInfoToggle")
        tryCompare(panel, "position", 1)
        back()
        compare(panel.position, 1)
        compare(App.phoneWallet.tabItem, "assetDetails")
        click("assetInfoToggle")
        tryCompare(panel, "position", 0)

        // Send, Receive and the transactions come back to the asset page.
        click("detailsSend")
        status("paymentPage")
        item("screen:PaymentPage")
        back()
        status("assetDetails")
        item("assetDetailsTab")
        click("detailsReceive")
        status("generateWalletAddress")
        item("screen:GenerateAddressScreen")
        back()
        status("registered")
        item("assetDetailsTab")
        click("walletTransactions")
        status("transactions")
        back()
        status("registered")
        item("assetDetailsTab")

        // Swap shows the markets tab on its market view.
        click("detailsSwap")
        tryCompare(App.phoneWallet, "tabItem", "markets")
        compare(App.phoneWallet.tabIndex, 2)
        compare(App.market.ordersView, false)
        item("tabContent:markets")
        save("asset_swap_markets")

        // An unregistered asset with a balance and no market: no Swap.
        click("navItem1")
        let other = -1
        tryVerify(() => {
            const rows = App.walletState.homeAssets
            for (let i = 0; i < rows.length; ++i) if (rows[i].assetId !== policy && rows[i].amount !== "0") other = i
            return other >= 0
        })
        click("assetRow" + other)
        item("assetDetailsTab")
        tryCompare(item("detailsBalance"), "text", App.walletState.homeAssets[other].amount)
        item("detailsSend")
        gone("detailsSwap")
        save("asset_without_swap")
        // The back key does nothing on the asset page; its cross leads to
        // the assets, where the back key does nothing either.
        back()
        compare(App.phoneWallet.tabItem, "assetDetails")
        click("assetDetailsBack")
        item("assetsTab")
        compare(App.phoneWallet.tabItem, "accounts")
        back()
        compare(App.phoneWallet.tabItem, "accounts")
    }

    function test_2_transactions_details_and_memo() {
        click("walletTransactions")
        status("transactions")
        const list = item("txList")
        tryVerify(() => list.count >= driver.fixtureTransactionCount() + 1, 60000, "every transaction")
        save("transactions")
        // The export goes to a private file handed to the share action.
        click("csvExport")
        tryCompare(driver.sharedFiles(), "length", 1)
        const shared = driver.sharedFiles()[0].split(" ")
        compare(shared[1], "text/csv")
        verify(shared[0].endsWith("/data.csv"), shared[0])
        verify(shared[0] !== driver.tempPath("data.csv"), "not the fixed name in the shared folder")
        verify(driver.readFile(shared[0]).startsWith("txid,type,timestamp,network fee,memo"))

        click("txRow0")
        status("txDetails")
        item("screen:TxDetailsPopup")
        save("tx_details")
        // Back does nothing on the details; only the cross leaves them.
        back()
        status("txDetails")
        // The explorer link opens in the browser; the copy button puts it,
        // with the unblinding data the library sends, on the clipboard.
        const txid = App.walletState.currentTx.txid
        click("viewInExplorer")
        click("blindedData")
        tryVerify(() => driver.openedLinks.length === 1 && driver.openedLinks[0].endsWith("/tx/" + txid), 10000,
                  "the plain link opened")
        driver.keyClick(window, Qt.Key_Escape)
        gone("explorerChoice")
        driver.setClipboard("")
        click("copyExplorerLink")
        click("unblindedData")
        tryVerify(() => driver.clipboard().indexOf("/tx/" + txid + "/#blinded=") > 0, 10000, "the unblinded link copied")
        tryVerify(() => item("linkCopiedBanner").opacity === 1)
        compare(driver.openedLinks.length, 1)
        save("tx_details_link_copied")
        click("txNotes")
        status("txEditMemo")
        click("memoField")
        type("abc")
        tryCompare(App.walletState.currentTx, "memo", "abc")
        save("tx_memo")
        back()
        status("txEditMemo")
        driver.keyClick(window, Qt.Key_Return)
        status("txDetails")
        tryCompare(item("txNotesValue"), "text", "abc")
        click("popupClose")
        status("transactions")

        // Scrolled down, into a transaction and back: the list stands where it was.
        const rows = item("txList")
        tryVerify(() => rows.contentHeight > rows.height + 100, 10000, "the list scrolls")
        const from = rows.mapToItem(null, rows.width / 2, rows.height * 0.8)
        driver.dragAt(window, from.x, from.y, from.x, from.y - 150, 10)
        tryVerify(() => !rows.moving && rows.contentY > 50, 5000, "the list has moved")
        const place = rows.contentY
        const shown = rows.indexAt(rows.width / 2, rows.contentY + rows.height / 2)
        click("txRow" + shown)
        status("txDetails")
        click("popupClose")
        status("transactions")
        tryCompare(item("txList"), "contentY", place)
        // Left backwards, the next visit starts at the top.
        back()
        status("registered")
        click("walletTransactions")
        status("transactions")
        compare(item("txList").contentY, 0)
        back()
        status("registered")
    }

    function test_3_receive_address_with_its_qr_code() {
        click("navItem0")
        click("homeReceive")
        status("generateWalletAddress")
        item("screen:GenerateAddressScreen")
        save("generate_address")
        back()
        status("registered")
        click("homeReceive")
        // The AMP card first only selects; the chosen regular card goes on at once.
        click("optionAmp")
        tryCompare(App.walletState, "selectedAccountType", 2)
        click("optionRegular")
        tryCompare(App.walletState, "selectedAccountType", 1)
        click("optionRegular")
        status("walletAddressDetail")
        const qr = item("receiveQr", 30000)
        tryCompare(qr, "status", Image.Ready)
        const own = App.walletState.receiveAddress
        verify(own.startsWith("tlq1"), own)
        compare(own, driver.lastReceiveAddress())
        compare(item("receiveSuccess").text, "Address for regular wallet successfully generated")
        click("receiveCopy")
        tryCompare(App.phoneWallet, "copied", true)
        compare(driver.clipboard(), own)
        save("receive_address")
        // Without a share sheet, Share copies too and says so.
        tryCompare(App.phoneWallet, "copied", false)
        driver.setClipboard("")
        click("receiveShare")
        tryCompare(App.phoneWallet, "copied", true)
        compare(driver.clipboard(), own)
        tryCompare(item("copiedBanner"), "opacity", 1)
        back()
        status("generateWalletAddress")
        click("generateButton")
        status("walletAddressDetail")
        click("receiveClose")
        status("registered")
    }

    function test_4_payment_in_its_steps() {
        click("homePay")
        status("paymentPage")
        item("screen:PaymentPage")
        save("payment_address")
        back()
        status("assetDetails")
        click("navItem0")
        click("homePay")
        status("paymentPage")
        click("addressField")
        type(destination.slice(0, 20))
        tryCompare(App.phoneWallet, "payAddressError", "Invalid address")
        // The rest of the address completes it: the amount page follows at once.
        type(destination.slice(20))
        status("paymentAmountPage")
        compare(item("receiverField").text, destination)
        click("amountField")
        type("0.0003")
        tryCompare(App.walletState, "sendAmount", "0.0003")
        save("payment_amount")
        // The amount field's Enter: the payee and amount are listed all the same.
        driver.keyClick(window, Qt.Key_Return)
        status("paymentSend")
        tryCompare(item("confirmRecipients", 60000), "count", 1)
        compare(item("confirmAddress0").fullText, destination)
        verify(item("confirmAmount0").text.startsWith("0.00030000"), item("confirmAmount0").text)
        save("payment_confirm")
        // Back with one recipient returns to the amount page, which starts again.
        back()
        status("paymentAmountPage")
        compare(item("receiverField").text, destination)
        click("tickerButton")
        item("pickerList")
        save("asset_picker")
        back()
        gone("pickerList")
        click("amountField")
        type("0.0003")
        click("reviewButton")
        status("paymentSend")
        tryCompare(item("confirmRecipients", 60000), "count", 1)
        const before = driver.broadcastCount()
        click("sendButton")
        tryVerify(() => driver.broadcastCount() > before, 60000, "the Electrum peer receives the transaction")
        status("txDetails")
        item("screen:TxDetailsPopup")
        save("payment_sent")
        click("popupClose")
        status("transactions")
        back()
        status("registered")
    }

    function test_5_peg_tab_and_peg_in_address() {
        click("navItem4")
        item("pegTab")
        compare(App.swap.peg.swapType, "pegIn")
        save("peg_in")
        click("pegOutButton")
        tryCompare(App.swap.peg, "swapType", "pegOut")
        save("peg_out")
        click("feeRateButton")
        item("phoneFeeRatesDialog")
        save("fee_rates")
        click("feeCancel")
        gone("phoneFeeRatesDialog")
        click("pegInButton")
        tryCompare(App.swap.peg, "swapType", "pegIn")
        // The peg-in request: the library's answer to it, with the trading
        // server's deposit address, opens the address page.
        driver.answerPegs("bcrt1qpegaddresstest0000000000000000000000", "tlq1deposit")
        tryVerify(() => item("pegAccept").enabled, 60000, "the peg-in can be asked for")
        click("pegAccept")
        status("swapWaitPegTx")
        tryCompare(item("pegInAddressText"), "text", "bcrt1qpegaddresstest0000000000000000000000")
        compare(driver.pegRequests().length, 1)
        click("pegInCopy")
        tryCompare(App.phoneWallet, "copied", true)
        save("peg_in_address")
        // Back selects the peg tab of the main page and stops the peg.
        back()
        status("registered")
        compare(App.phoneWallet.tabItem, "pegs")
        click("navItem0")
    }

    function test_6_web_app_connect_request_is_answered() {
        tryVerify(() => driver.connectLinked(), 60000, "the wallet logs in at the relay")
        driver.pushConnectRequest("r1", "dex.example", 60000)
        item("connectRequestDialog", 30000)
        tryVerify(() => item("requestTtl").text.indexOf("Time-to-live") === 0)
        save("connect_request")
        click("requestAccept")
        tryVerify(() => driver.connectActions().some(a => a.indexOf("AcceptLoginRequest") >= 0), 30000, "accepted at the relay")
        gone("connectRequestDialog")
        tryCompare(App.connectView, "sessionCount", 1, 30000)
        click("connectionsButton")
        item("sessionsDialog")
        save("sessions")
        driver.keyClick(window, Qt.Key_Escape)
        gone("sessionsDialog")
        // Back on a request refuses it, once.
        driver.pushConnectRequest("r2", "dex.example", 60000)
        item("connectRequestDialog", 30000)
        back()
        gone("connectRequestDialog")
        tryVerify(() => driver.connectActions().filter(a => a.indexOf("CancelLoginRequest") >= 0).length === 1, 30000)
        compare(App.pageStatus.status, "registered")
    }

    function test_7_locked_wallet_page() {
        App.pageStatus.setStatus("lockedWalet")
        item("screen:WalletLocked")
        save("locked")
        back()
        status("lockedWalet")
        App.pageStatus.setStatus("registered")
        item("screen:WalletMain")
    }
}
