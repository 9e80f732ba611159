import QtQuick
import QtTest
import Brevisto 1.0
import "qrc:/Brevisto/Theme"

// The desktop wallet screens over the real state and the stand-in library:
// the library's replies are scripted, the user's part is real key and mouse
// input, and every page and dialog leaves a screenshot.
TestCase {
    id: tc
    name: "Wallet"
    when: windowShown

    readonly property string policy: "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d"
    readonly property string usdt: "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2"
    property var window: null
    property var page: null
    property var backdrop: null

    function init() {
        if (!desktopFlavour) skip("desktop screens")
        closeDialogs()
    }

    function initTestCase() {
        if (!desktopFlavour) return
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = c.createObject(null, { width: 1280, height: 720 })
        tryVerify(() => App.rootMounted)
        // The pages under test cover the root's page, as the main frame's tabs do.
        const b = Qt.createQmlObject('import QtQuick; import "qrc:/Brevisto/Controls"; BackgroundPainter { z: 10 }', window.contentItem)
        b.anchors.fill = window.contentItem
        backdrop = b
        window.requestActivate()
        tryVerify(() => window.active)
        // The save dialogs open in a folder of the test's own.
        driver.setDocumentsFolder(driver.tempPath(""))
        driver.startClient()
        tryVerify(() => driver.post('env_settings { policy_asset_id: "' + policy + '" usdt_asset_id: "' + usdt + '" eurx_asset_id: "" }'))
        verify(driver.post('new_asset { asset_id: "' + policy + '" name: "Liquid Bitcoin" ticker: "L-BTC" icon: "" precision: 8 swap_market: true amp_market: false unregistered: false instant_swaps: false payjoin: true }'))
        verify(driver.post('new_asset { asset_id: "' + usdt + '" name: "Tether USD" ticker: "USDt" icon: "" precision: 8 swap_market: true amp_market: false unregistered: false instant_swaps: false payjoin: true }'))
        verify(driver.post('balance_update { account: REG balances { asset_id: "' + policy + '" amount: 125000000 } balances { asset_id: "' + usdt + '" amount: 250000000000 } }'))
        verify(driver.post('portfolio_prices { prices_usd { key: "' + policy + '" value: 97000.5 } prices_usd { key: "' + usdt + '" value: 1 } }'))
    }

    function cleanupTestCase() {
        if (window) window.destroy()
    }

    function save(name) {
        verify(driver.grabWindow(window, screensDir + "/" + name + "-" + flavour + ".png"), name)
    }

    function item(name) { return driver.findItem(window, name) }

    // The screen at 1088 by 880 and at the smallest window the desktop
    // allows (1072 by 620); the page under test follows the window.
    function saveSizes(name) {
        const w = window.width, h = window.height
        for (const [sw, sh] of [[1088, 880], [1072, 620]]) {
            window.width = sw; window.height = sh
            if (page) { page.width = sw; page.height = sh }
            tryVerify(() => window.contentItem.height === sh)
            window.update()
            waitForRendering(window.contentItem)
            save(name + "-" + sw + "x" + sh)
        }
        window.width = w; window.height = h
        if (page) { page.width = w; page.height = h }
        tryVerify(() => window.contentItem.height === h)
    }
    // The screen at the default window and at the smallest one the desktop
    // allows; the page under test follows the window.
    function saveBoth(name) {
        save(name)
        const w = window.width, h = window.height
        window.width = 1072; window.height = 620
        if (page) { page.width = 1072; page.height = 620 }
        tryVerify(() => window.contentItem.height === 620)
        window.update()
        waitForRendering(window.contentItem)
        save(name + "-min")
        window.width = w; window.height = h
        if (page) { page.width = w; page.height = h }
        tryVerify(() => window.contentItem.height === h)
    }

    // Real input at the wallet's window: a mouse click at an item's centre, keys one by one.
    function click(name) {
        const i = item(name)
        verify(i !== null, name)
        driver.clickItem(window, i)
    }

    function type(text) {
        driver.typeText(window, text)
    }

    function showPage(file) {
        if (page) { page.visible = false; page.destroy() }
        const c = Qt.createComponent("qrc:/Brevisto/Desktop/Wallet/" + file)
        verify(c.status === Component.Ready, c.errorString())
        page = c.createObject(backdrop, { width: window.width, height: window.height })
        verify(page !== null)
    }

    function closeDialogs() {
        while (App.dialogs.open.length > 0) App.dialogs.close(App.dialogs.open[0].id)
    }

    function fileDialogsShown() { return driver.fileDialogsShown(window) }
    function fileDialogOnTop() { return driver.fileDialogOnTop(window) }

    // Each column of a table row takes its table's share of the row's width.
    function compareColumns(row, flexes) {
        const total = flexes.reduce((a, b) => a + b, 0)
        for (let i = 0; i < flexes.length; ++i) {
            const column = findChild(row, "column" + i)
            verify(column !== null, "column" + i)
            const expected = column.parent.width * flexes[i] / total
            verify(Math.abs(column.width - expected) < 1, "column " + i + ": " + column.width + " for " + expected)
        }
    }

    function txItem(txid, created, amount, confs) {
        return 'txs { id: "' + txid + '" created_at: ' + created + ' tx { txid: "' + txid + '" network_fee: 250 memo: "" balances { asset_id: "' + policy + '" amount: ' + amount + ' } }' + (confs ? ' confs { count: 0 total: 2 }' : '') + ' }'
    }

    function test_1_home_shows_balances_values_and_transactions() {
        showPage("DHomePage.qml")
        // Opening the tab asks for nothing; the Transactions tab loads the history.
        waitForRendering(page)
        compare(driver.requestsOf("load_transactions").length, 0)
        // No unconfirmed transactions yet: the text 63 under the header's line.
        const emptyText = item("unconfirmedListEmpty")
        verify(emptyText !== null && emptyText.visible)
        compare(emptyText.y - item("unconfirmedListHeaderLine").y - 1, 63)
        App.walletState.showHistory()
        tryVerify(() => driver.requestsOf("load_transactions").length === 1)
        verify(driver.post("load_transactions { " + txItem("a1", Date.now() - 3600000, 25000000, false)
                            + txItem("a2", Date.now() - 90000000, -10000250, false)
                            + txItem("a3", Date.now() - 60000, 5000000, true) + " }"))
        tryCompare(App.walletState.transactions, "count", 3)
        App.walletState.hideHistory()  // the tab it stood for is left
        // No conversion rate yet: the values in USD without a ticker.
        tryVerify(() => item("totalValue").text === "123750.63 ", 5000, item("totalValue").text)
        compare(item("totalLbtc").text, "1.27577306 L-BTC")
        // Before the first sync the figures are marked as not the wallet's yet.
        verify(item("syncNotice").visible)
        save("wallet-home-not-synced")
        verify(driver.post("sync_complete { }"))
        tryVerify(() => item("syncNotice") === null)
        const list = item("assetList")
        compare(list.count, 2)
        // The list's unconfirmed receipt is in the panel before any update.
        tryVerify(() => item("unconfirmedListRow0") !== null)
        verify(driver.post("updated_txs { items { id: \"u1\" created_at: " + (Date.now() - 1000) + " confs { count: 0 total: 2 } tx { txid: \"u1\" network_fee: 250 memo: \"\" balances { asset_id: \"" + policy + "\" amount: 5000000 } } } }"))
        tryVerify(() => item("unconfirmedListRow1") !== null)
        window.update()
        waitForRendering(page)
        // The unconfirmed table's own columns, not the Transactions tab's.
        for (const row of ["unconfirmedListHeader", "unconfirmedListRow0"])
            compareColumns(item(row), [183, 97, 205, 205, 105, 46])
        compare(findChild(item("unconfirmedListHeader"), "column4").x, findChild(item("unconfirmedListRow0"), "column4").x)
        saveBoth("wallet-home")
        // The lower panel takes its own height while the assets keep 233; in a
        // shorter tab it keeps 172 and the assets shrink.
        const lower = item("dTxAndOrdersPanel")
        const toolbar = item("homeToolbar")
        for (const h of [page.height, 620, 520, 450]) {
            page.height = h
            const rest = h - 2 * Theme.gapM - toolbar.height
            tryCompare(lower, "height", Math.min(lower.implicitHeight, Math.max(rest - Theme.gapM - 233, 172)))
            compare(item("assetsPanel").height, rest - Theme.gapM - lower.height)
        }
        compare(lower.height, 172)
        page.height = window.height
        // The library reports the AMP ID: its panel shows it and copies it.
        verify(item("ampIdPanel") === null)
        verify(driver.post('register_amp { amp_id: "GA3fixtureAmpId" }'))
        tryVerify(() => item("ampIdPanel") !== null)
        // The toolbar has laid the new panel out before the press.
        waitForRendering(page)
        click("ampIdCopy")
        compare(driver.clipboard(), "GA3fixtureAmpId")
        tryCompare(App.walletState, "copiedNotice", qsTranslate("app::providers::wallet_state::WalletState", "Copied"))
        save("wallet-home-amp-id")
        App.walletState.dismissCopied()
    }

    // On the main page the "Copied" notice sits in the top bar between the
    // logo and the buttons: clear of every button there and of the home
    // toolbar's notice, AMP ID and export button, at both window sizes.
    function test_1b_copied_notice_covers_no_toolbar() {
        if (page) { page.visible = false; page.destroy(); page = null }
        App.mainFrame.tap(0)
        const c = Qt.createComponent("qrc:/Brevisto/Desktop/DesktopWalletMain.qml")
        verify(c.status === Component.Ready, c.errorString())
        page = c.createObject(backdrop, { width: window.width, height: window.height })
        verify(page !== null)
        tryVerify(() => item("dHome") !== null && item("ampIdPanel") !== null)
        tryVerify(() => item("homeConnecting") !== null && item("homeConnecting").visible)
        click("ampIdCopy")
        tryVerify(() => item("copiedNotice") !== null && item("copiedNotice").visible)
        const rect = i => i.mapToItem(window.contentItem, 0, 0, i.width, i.height)
        const apart = (a, b) => a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y
        const check = size => {
            window.update()
            waitForRendering(window.contentItem)
            // Inside the top bar, whole, once it has slid in.
            const bar = rect(item("topToolbar"))
            const inside = n => n.width > 0 && n.height > 0 && n.x >= bar.x && n.y >= bar.y
                                && n.x + n.width <= bar.x + bar.width && n.y + n.height <= bar.y + bar.height
            tryVerify(() => inside(rect(item("copiedNotice"))), 2000, size + ": outside the top bar")
            const notice = rect(item("copiedNotice"))
            compare(findChild(item("copiedNotice"), "copiedNoticeText").truncated, false)
            const others = [item("homeToolbar"), item("topToolbarLogo")].concat(item("topToolbarButtons").children)
            for (const other of others)
                if (other.visible && other.width > 0)
                    verify(apart(notice, rect(other)), size + ": the notice over " + (other.objectName || other))
        }
        check("default")
        save("wallet-main-copied")
        window.width = 1072; window.height = 620
        page.width = 1072; page.height = 620
        tryVerify(() => window.contentItem.height === 620)
        check("minimum")
        save("wallet-main-copied-min")
        window.width = 1280; window.height = 720
        page.width = 1280; page.height = 720
        tryVerify(() => window.contentItem.height === 720)
        App.walletState.dismissCopied()
        page.visible = false; page.destroy(); page = null
    }

    function test_2_transaction_details_open_from_a_row() {
        showPage("DTxHistoryPage.qml")
        tryVerify(() => item("txHistoryRow0") !== null)
        // The row: its local date and time, its type with the type's picture.
        const first = item("txHistoryRow0")
        window.update()
        waitForRendering(page)
        for (const row of [item("txHistoryHeader"), first])
            compareColumns(row, [183, 117, 210, 210, 102, 46])
        verify(/^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$/.test(findChild(first, "cell0").text), findChild(first, "cell0").text)
        compare(findChild(first, "cell1").text, qsTranslate("TransItemHelper", "Received"))
        // Each row under its own line, all 32 in from the sides.
        verify(findChild(first, "rowSeparator").visible)
        compare(first.x, 32)
        compare(item("txHistoryHeader").x, 32)
        compare(item("txHistoryLink0").icon.source.toString(), "qrc:/assets/link2.svg")
        // The link icon stands at the start of its cell, as the header's "Link" does.
        const link = item("txHistoryLink0"), linkCell = findChild(first, "column5")
        const start = linkCell.mapToItem(null, App.rightToLeft ? linkCell.width : 0, 0).x
        const edge = link.mapToItem(null, App.rightToLeft ? link.width : 0, 0).x
        compare(edge, start)
        const typeIcon = findChild(first, "rowTypeIcon")
        verify(typeIcon !== null)
        compare(typeIcon.source.toString(), "qrc:/assets/tx_icons/recv.svg")
        tryCompare(typeIcon, "status", Image.Ready)
        // The received amount with its asset's picture; nothing was sent.
        compare(findChild(first, "cellAsset3").assetId, policy)
        verify(!findChild(first, "cellAsset2").visible)
        // Under a dialog the page is inactive: its link keeps its own look,
        // with no box of a disabled button (it is off only without a txid).
        const idleLook = () => [link.look("background", Theme.transparent), link.look("foreground", Theme.white)]
        const before = idleLook()
        page.enabled = false
        verify(!link.enabled)
        compare(String(idleLook()), String(before))
        page.enabled = true
        click("txHistoryRow0")
        tryVerify(() => item("dTxDialog") !== null)
        compare(item("dTxDialog").width, 634)
        // The newest row: a receipt still unconfirmed, its balance in green.
        compare(item("txTypeName").text, qsTranslate("TransItemHelper", "Received"))
        tryCompare(item("txTypeIcon"), "status", Image.Ready)
        const balance = findChild(item("txBalance0"), "amount")
        compare(balance.text, "+0.05000000")
        verify(Qt.colorEqual(balance.color, "#b3ff85"), String(balance.color))
        compare(findChild(item("txBalance0"), "ticker").text, "L-BTC")
        compare(item("txStatus").text, qsTranslate("TransItemHelper", "Unconfirmed") + " 0/2")
        verify(item("txNetworkFee") === null || !item("txNetworkFee").visible)
        // The id's copy button, and the notice it shows.
        const txid = App.walletState.currentTx.txid
        compare(item("txId").text, txid)
        click("txCopyId")
        compare(driver.clipboard(), txid)
        tryVerify(() => item("copiedNotice") !== null && item("copiedNotice").visible)
        compare(App.walletState.copiedNotice, qsTranslate("app::providers::wallet_state::WalletState", "Copied"))
        App.walletState.dismissCopied()
        // A note is saved as it is typed.
        click("memoField")
        type("ab")
        const memos = driver.requestsOf("set_memo")
        compare(memos.length, 2)
        verify(memos[1].indexOf('memo: "ab"') > 0, memos[1])
        verify(memos[1].indexOf("account: REG") > 0, memos[1])
        window.update()
        waitForRendering(window.contentItem)
        saveBoth("wallet-tx-details")
        // The plain explorer link opens at once.
        const opened = driver.openedLinks.length
        click("txBlindedLink")
        tryCompare(driver.openedLinks, "length", opened + 1)
        verify(driver.openedLinks[opened].endsWith("/tx/" + txid), driver.openedLinks[opened])
        // The unblinded one asks the library first.
        click("txUnblindedLink")
        tryVerify(() => driver.requestsOf("blinded_values").length === 1)
        verify(driver.requestsOf("blinded_values")[0].indexOf('"' + txid + '"') > 0)
        driver.keyClick(window, Qt.Key_Escape)
        tryCompare(App.dialogs.open, "length", 0)
        save("wallet-transactions")
    }

    function test_2a_a_failed_load_is_said_in_a_bar_with_a_new_try() {
        showPage("DTxHistoryPage.qml")
        tryVerify(() => item("txHistoryRow0") !== null)
        verify(item("loadErrorBar") === null)
        // A reload may still be waiting for its answer (a new transaction came); else one is asked.
        if (App.walletState.loadState !== "loading") {
            const asked = driver.requestsOf("load_transactions").length
            App.walletState.retryLoad()
            tryVerify(() => driver.requestsOf("load_transactions").length === asked + 1)
        }
        const before = driver.requestsOf("load_transactions").length - 1
        // A spinner turns over the list while it loads.
        if (App.wallet.serverConnection.text === "true")
            tryVerify(() => item("txHistoryLoading") !== null && item("txHistoryLoading").visible)
        verify(driver.post('load_transactions { error_msg: "server gone" }'))
        tryCompare(item("loadError"), "text", qsTranslate("DTxHistoryPage", "Error loading transactions: {}").replace("{}", "server gone"))
        verify(item("txHistoryRow0") !== null, "the list stays as it was")
        save("wallet-history-load-error")
        // A tap on the bar closes it; its button tries again.
        click("loadErrorBar")
        tryVerify(() => item("loadErrorBar") === null)
        App.walletState.retryLoad()
        tryVerify(() => driver.requestsOf("load_transactions").length === before + 2)
        verify(driver.post('load_transactions { error_msg: "server gone" }'))
        tryVerify(() => item("loadRetry") !== null)
        click("loadRetry")
        tryVerify(() => driver.requestsOf("load_transactions").length === before + 3)
        tryVerify(() => item("loadErrorBar") === null)
        verify(driver.post("load_transactions { " + txItem("a1", Date.now() - 3600000, 25000000, false)
                            + txItem("a2", Date.now() - 90000000, -10000250, false)
                            + txItem("a3", Date.now() - 60000, 5000000, true) + " }"))
        tryVerify(() => App.walletState.loadState !== "loading" && App.walletState.loadState !== "error")
        // Left with a failed load, the tab lets the error go; shown again, it loads.
        App.walletState.retryLoad()
        tryVerify(() => driver.requestsOf("load_transactions").length === before + 4)
        verify(driver.post('load_transactions { error_msg: "server gone" }'))
        tryCompare(App.walletState, "loadState", "error")
        showPage("DHomePage.qml")
        tryCompare(App.walletState, "loadState", "empty")
        showPage("DTxHistoryPage.qml")
        tryVerify(() => driver.requestsOf("load_transactions").length === before + 5)
        verify(driver.post("load_transactions { " + txItem("a1", Date.now() - 3600000, 25000000, false)
                            + txItem("a2", Date.now() - 90000000, -10000250, false)
                            + txItem("a3", Date.now() - 60000, 5000000, true) + " }"))
        tryCompare(App.walletState, "loadState", "empty")
    }

    // A payment of another asset to an own address: its balance change is 0
    // and only the fee in L-BTC moved. Both interfaces call it by the same
    // rule; the details list each balance, the fee among them.
    function test_2b_a_payment_to_an_own_address() {
        const fx = "fc" + policy.substring(2)
        verify(driver.post('new_asset { asset_id: "' + fx + '" name: "Fx USD" ticker: "FXUSD" icon: "" precision: 8 swap_market: true amp_market: false unregistered: false instant_swaps: false payjoin: false }'))
        verify(driver.post('updated_txs { items { id: "own1" created_at: ' + (Date.now() + 60000) + ' tx { txid: "own1" network_fee: 250 memo: "" '
                           + 'balances { asset_id: "' + fx + '" amount: 0 } balances { asset_id: "' + policy + '" amount: -250 } } } }'))
        showPage("DTxHistoryPage.qml")
        tryVerify(() => item("txHistoryRow0") !== null && findChild(item("txHistoryRow0"), "cell1").text === qsTranslate("TransItemHelper", "Unknown"))
        const row = item("txHistoryRow0")
        compare(findChild(row, "rowTypeIcon").source.toString(), "qrc:/assets/tx_icons/unknown.svg")
        click("txHistoryRow0")
        tryVerify(() => item("dTxDialog") !== null)
        compare(item("txTypeName").text, qsTranslate("TransItemHelper", "Unknown"))
        compare(item("txAmountRow0").text, "0.00000000 FXUSD")
        compare(item("txAmountRow1").text, "-0.00000250 L-BTC")
        window.update()
        waitForRendering(window.contentItem)
        save("wallet-tx-own-address")
        driver.keyClick(window, Qt.Key_Escape)
        tryCompare(App.dialogs.open, "length", 0)
        verify(driver.post('removed_txs { txids: "own1" }'))
        tryVerify(() => findChild(item("txHistoryRow0"), "cell1").text !== qsTranslate("TransItemHelper", "Unknown"))
    }

    function test_3_receive_shows_nothing_until_the_address_arrives() {
        showPage("DHomePage.qml")
        App.mainFrame.receive()
        tryVerify(() => item("dGenerateAddressDialog") !== null)
        // A press on the other card selects it, a second press opens its receive dialog.
        click("ampCard")
        tryCompare(App.walletState, "selectedAccountType", 2)
        // Two cards of one width, each with its picture; the chosen one filled.
        compare(item("ampCard").width, item("regularCard").width)
        compare(String(item("ampCardIcon").source), "qrc:/assets/amp_wallet.svg")
        tryCompare(item("regularCardIcon"), "status", Image.Ready)
        verify(Qt.colorEqual(item("ampCard").background.color, Theme.containerBlueMobile), "the chosen card's fill")
        saveBoth("wallet-generate-address")
        click("regularCard")
        tryCompare(App.walletState, "selectedAccountType", 1)
        click("generateButton")
        tryVerify(() => item("dReceiveDialog") !== null)
        tryVerify(() => driver.requestsOf("get_recv_address").length >= 1)
        verify(item("receiveBusy") !== null)
        verify(!item("copyAddress").enabled)
        save("wallet-receive-waiting")
        verify(driver.post('recv_address { account: REG addr { addr: "lq1qqf8er278e6nyvuwtgf39e6ewvdcnjupn9a86rzpx655y5lhkt0walu3djf9cklkxd3ryld97hu8h3xepw7sh2rlu7q45dcew5" }' + ' request_id: ' + driver.lastRequestId("get_recv_address") + ' }'))
        tryVerify(() => item("receiveQr") !== null)
        verify(item("copyAddress").enabled)
        tryCompare(item("receiveQr"), "status", Image.Ready)
        save("wallet-receive")
        // The groups read left to right in every language: the address's
        // first group at the left of the first line, the second after it.
        const group0 = item("receiveGroup0"), group1 = item("receiveGroup1"), groups = item("receiveGroups")
        compare(group0.text, "lq1q")
        compare(group0.y, group1.y)
        verify(group0.x < group1.x, "first group at " + group0.x + ", second at " + group1.x)
        verify(group0.x < groups.width / 2, "the address starts at the left")
        // The grouped view and the plain one.
        click("receiveGroupToggle")
        tryVerify(() => item("receivePlain").visible)
        compare(item("receivePlain").text, App.walletState.receiveAddress)
        click("receiveGroupToggle")
        tryVerify(() => item("receiveGroups").visible)
        // A copy puts the address on the clipboard and the banner says so.
        click("copyAddress")
        compare(driver.clipboard(), App.walletState.receiveAddress)
        tryCompare(item("receiveCopiedBanner"), "opacity", 1)
        compare(App.walletState.receiveCopied, qsTranslate("app::providers::wallet_state::WalletState", "Liquid address copied"))
        // Copy is a round white button of 48 with its label under it, and the
        // dialog fits the smallest window.
        const copy = item("copyAddress")
        compare([copy.size, copy.label], [48, qsTranslate("DReceiveDialog", "Copy")])
        verify(Qt.colorEqual(copy.color, Theme.white))
        saveBoth("wallet-receive-copied")
        window.width = 1072; window.height = 620
        tryVerify(() => window.contentItem.height === 620)
        waitForRendering(window.contentItem)
        // The body scrolls there; at its end Copy and its label stand inside the window.
        const body = item("dialogBodyScroll")
        body.contentY = Math.max(0, body.contentHeight - body.height)
        waitForRendering(window.contentItem)
        verify(copy.mapToItem(null, 0, copy.height).y <= body.mapToItem(null, 0, body.height).y, "Copy is inside the body")
        verify(body.mapToItem(null, 0, body.height).y <= 620, "the dialog is inside the window")
        save("wallet-receive-min-end")
        body.contentY = 0
        window.width = 1280; window.height = 720
        tryVerify(() => window.contentItem.height === 720)
        // Closing keeps the address that was shown.
        const shownAddress = App.walletState.receiveAddress
        click("closeButton")
        tryCompare(App.dialogs.open, "length", 0)
        compare(App.walletState.receiveAddress, shownAddress)
    }

    // An address the library could not hand out ends the wait: the busy
    // indicator goes (the library's message says why), nothing can be
    // copied, and the next opening asks again and shows its address.
    function test_3_receive_that_fails_stops_waiting() {
        showPage("DHomePage.qml")
        App.mainFrame.receive()
        tryVerify(() => item("dGenerateAddressDialog") !== null)
        tryCompare(App.walletState, "selectedAccountType", 1)
        click("generateButton")
        tryVerify(() => item("dReceiveDialog") !== null)
        const asked = driver.requestsOf("get_recv_address").length
        tryVerify(() => App.walletState.receivePending)
        verify(item("receiveBusy").visible)
        // As the library answers: its message, then the request's error reply.
        verify(driver.post('show_message { text: "wallet not found" }'))
        verify(driver.post('recv_address { account: REG addr { addr: "" } error_msg: "wallet not found" request_id: ' + driver.lastRequestId("get_recv_address") + ' }'))
        tryVerify(() => !App.walletState.receivePending)
        verify(item("receiveBusy") === null || !item("receiveBusy").visible)
        compare(item("receiveQr") === null || !item("receiveQr").visible, true)
        verify(!item("copyAddress").enabled)
        tryVerify(() => item("errorDialogText") !== null && item("errorDialogText").text === "wallet not found")
        save("wallet-receive-failed")
        click("errorDialogButton")
        tryVerify(() => item("errorDialogText") === null)
        save("wallet-receive-failed-closed")
        click("closeButton")
        tryCompare(App.dialogs.open, "length", 0)
        App.mainFrame.receive()
        tryVerify(() => item("dGenerateAddressDialog") !== null)
        click("generateButton")
        tryVerify(() => driver.requestsOf("get_recv_address").length > asked)
        tryVerify(() => App.walletState.receivePending)
        verify(driver.post('recv_address { account: REG addr { addr: "lq1qqf8er278e6nyvuwtgf39e6ewvdcnjupn9a86rzpx655y5lhkt0walu3djf9cklkxd3ryld97hu8h3xepw7sh2rlu7q45dcew5" } request_id: ' + driver.lastRequestId("get_recv_address") + ' }'))
        tryVerify(() => item("receiveQr") !== null && item("receiveQr").visible)
        verify(item("copyAddress").enabled)
        click("closeButton")
        tryCompare(App.dialogs.open, "length", 0)
    }

    function test_4_send_two_recipients_with_fee_deduction_review_and_broadcast() {
        showPage("DHomePage.qml")
        App.mainFrame.send()
        tryVerify(() => item("dSendDialog") !== null)
        driver.setClipboard("lq1first")
        click("addressPaste")
        tryCompare(App.walletState, "sendAddress", "lq1first")
        // The address stands in its box; the amount field is next.
        tryVerify(() => item("addressBox") !== null && item("addressField") === null)
        compare(item("addressBoxText").text, "lq1first")
        tryVerify(() => item("amountField").activeFocus)
        click("amountField")
        type("0.25")
        compare(App.walletState.sendAmount, "0.25")
        tryVerify(() => item("addOutput").enabled)
        click("addOutput")
        tryCompare(item("outputsList"), "count", 1)
        window.update()
        waitForRendering(window.contentItem)
        driver.setClipboard("lq1second")
        click("addressPaste")
        tryCompare(App.walletState, "sendAddress", "lq1second")
        click("amountField")
        type("1")
        click("addOutput")
        tryCompare(item("outputsList"), "count", 2)
        // The new rows are laid out before they are clicked.
        tryVerify(() => item("feeOutput1") !== null && item("feeOutput1").width > 0 && item("deductFee") !== null)
        // A row: the amount, the asset's 24 by 24 icon, its ticker, no chip
        // for the regular account, and the 16-pixel close icon.
        const icon = item("outputIcon1"), ticker = item("outputTicker1")
        compare([icon.width, icon.height], [24, 24])
        compare(item("outputAmount1").text, "1.00000000")
        compare(ticker.text, App.walletState.sendTicker)
        verify((icon.mapToItem(null, 0, 0).x < ticker.mapToItem(null, 0, 0).x) !== App.rightToLeft, "the icon before the ticker")
        verify(!findChild(item("outputsList"), "outputAmp1").visible)
        compare([item("removeOutput1").width, item("removeOutput1").height], [16, 16])
        // The footer's buttons stand one at each end of the form.
        const box = item("outputsBox"), add = item("addOutput"), rev = item("reviewButton")
        const left = b => b.mapToItem(null, 0, 0).x, right = b => b.mapToItem(null, b.width, 0).x
        compare(Math.min(left(add), left(rev)), left(box))
        compare(Math.max(right(add), right(rev)), right(box))
        compare([add.width, add.height, rev.width, rev.height], [245, 44, 245, 44])
        saveBoth("wallet-send-outputs")
        // The dialog grows with its rows and is centred again: click once it stands still.
        tryVerify(() => {
            window.update()
            waitForRendering(window.contentItem)
            click("feeOutput1")
            return App.walletState.radioIndex === 1
        })
        click("deductFee")
        tryVerify(() => App.walletState.deductFee)
        save("wallet-send-create")
        click("reviewButton")
        tryVerify(() => driver.requestsOf("create_tx").length === 1)
        const request = driver.requestsOf("create_tx")[0]
        verify(request.indexOf("deduct_fee_output: 1") > 0, request)
        verify(request.indexOf('address: "lq1second"') > 0, request)
        // The library's answer echoes the request.
        const req = request.replace(/^create_tx \{/, "").replace(/\}$/, "")
        const pset = "cHNldP8BAgQCAAAAAQQBAgEFAQQB+wQCAAAAAAEOIA" + "x".repeat(9000) + "AAAAA=="
        verify(driver.post('create_tx_result { created_tx { id: "tx-1" req {' + req + '} input_count: 2 output_count: 4 size: 2600 vsize: 1300 discount_vsize: 420 network_fee: 42 fee_per_byte: 0.1 pset: "' + pset + '" addressees { address: "lq1first" amount: 25000000 asset_id: "' + policy + '" } addressees { address: "lq1second" amount: 99999958 asset_id: "' + policy + '" } } }'))
        tryVerify(() => item("sendReview") !== null)
        compare(item("reviewFee").text, "0.00000042 L-BTC")
        // Each recipient: the address at the row's start, the amount, then the
        // asset's icon at the row's end, the right end or the left one when mirrored.
        for (let i = 0; i < 2; ++i) {
            const address = item("reviewAddress" + i), amount = item("reviewAmount" + i), icon = item("reviewIcon" + i)
            const left = it => it.mapToItem(null, 0, 0).x, right = it => left(it) + it.width
            compare(amount.text, ["0.25000000 L-BTC", "0.99999958 L-BTC"][i])
            if (App.rightToLeft) verify(right(icon) <= left(amount) && right(amount) <= left(address), "row " + i + " mirrored")
            else verify(right(address) <= left(amount) && right(amount) <= left(icon), "row " + i)
            compare(icon.ticker, "L-BTC")
        }
        save("wallet-send-review")
        // EXPORT TX shows the created transaction itself, the library's PSET:
        // its start and end in the box, the whole of it on the clipboard.
        click("exportTx")
        tryVerify(() => item("viewTxPset") !== null)
        verify(item("viewTxPset").text.startsWith("cHNldP8BAgQCAAAAAQQBAgEFAQQB+wQCAAAAAAEOIA"), item("viewTxPset").text)
        verify(item("viewTxPset").text.endsWith("\u2026" + "x".repeat(12) + "AAAAA=="), item("viewTxPset").text)
        click("viewTxCopy")
        compare(driver.clipboard(), pset)
        const saveOutputs = findChild(item("dViewTxPopup"), "outputsSaveDialog")
        verify(saveOutputs !== null)
        // A popup of its own over the send dialog, closed with the others.
        compare(App.dialogs.open.map(d => d.kind + " " + d.route), ["DSendPopup /desktopPopup", "DViewTxPopup /desktopPopup"])
        save("wallet-view-tx")
        // EXPORT FILE's save dialog over both, its button saving.
        compare(saveOutputs.acceptLabel, qsTranslate("DViewTxPopup", "Save"))
        click("viewTxExport")
        tryVerify(() => fileDialogsShown() === 1)
        verify(fileDialogOnTop(), "the save dialog over the popups")
        save("wallet-view-tx-export")
        saveOutputs.reject()
        tryVerify(() => fileDialogsShown() === 0)
        click("viewTxBack")
        tryVerify(() => item("viewTxPset") === null)
        compare(App.dialogs.open.length, 1)
        click("broadcastButton")
        tryVerify(() => driver.requestsOf("send_tx").length === 1)
        verify(driver.requestsOf("send_tx")[0].indexOf('"tx-1"') > 0)
        tryVerify(() => !item("broadcastButton").enabled && !item("reviewBack").enabled && !item("exportTx").enabled)
        // Refused: the library's text in the error dialog over the review, which stays as it was.
        verify(driver.post('send_result { error_msg: "test peer closed" request_id: ' + driver.lastRequestId("send_tx") + ' }'))
        tryVerify(() => App.dialogs.open.length === 2 && App.dialogs.open[1].kind === "error")
        compare(App.dialogs.open[0].kind, "DSendPopup")
        tryVerify(() => item("errorDialogText") !== null && item("errorDialogText").text === "test peer closed")
        compare(item("errorDialogButton").text, qsTranslate("QObject", "CONTINUE"))
        save("wallet-send-refused")
        click("errorDialogButton")
        tryVerify(() => App.dialogs.open.length === 1)
        verify(item("sendReview").visible)
        tryVerify(() => item("broadcastButton").enabled && item("reviewBack").enabled && item("exportTx").enabled)
        compare(item("reviewFee").text, "0.00000042 L-BTC")
        // Broadcast again: sent, the dialog gives way to the transaction's details.
        click("broadcastButton")
        tryVerify(() => driver.requestsOf("send_tx").length === 2)
        verify(driver.post('send_result { tx_item { id: "sent1" created_at: 1700000000000 tx { txid: "sent1" network_fee: 42 memo: "" balances { asset_id: "' + policy + '" amount: -125000000 } } } request_id: ' + driver.lastRequestId("send_tx") + ' }'))
        tryVerify(() => App.dialogs.open.length === 1 && App.dialogs.open[0].kind === "DTxPopup")
        tryCompare(App.walletState.currentTx, "txid", "sent1")
        compare(App.walletState.createState, "empty")
        compare(App.walletState.outputs.length, 0)
        closeDialogs()
    }

    function test_4c_amount_stops_at_the_precision_and_a_failed_build_is_said() {
        showPage("DHomePage.qml")
        App.mainFrame.send()
        tryVerify(() => item("dSendDialog") !== null)
        driver.setClipboard("lq1alone")
        click("addressPaste")
        tryCompare(App.walletState, "sendAddress", "lq1alone")
        tryVerify(() => item("amountField") !== null && item("amountField").activeFocus)
        click("amountField")
        driver.keyChord(window, Qt.Key_A, Qt.ControlModifier)
        // The ninth decimal of L-BTC does not get in.
        type("0.123456789")
        compare(item("amountField").text, "0.12345678")
        compare(App.walletState.sendAmount, "0.12345678")
        save("wallet-send-precision")
        const before = driver.requestsOf("create_tx").length
        click("reviewButton")
        tryVerify(() => driver.requestsOf("create_tx").length === before + 1)
        verify(driver.requestsOf("create_tx")[before].indexOf("amount: 12345678 ") > 0, driver.requestsOf("create_tx")[before])
        // The library could not build it: its reason is said over the form.
        verify(driver.post('create_tx_result { error_msg: "no LBTC for the network fee" }'))
        tryVerify(() => item("errorDialogText") !== null && item("errorDialogText").text === "no LBTC for the network fee")
        compare(App.dialogs.open[App.dialogs.open.length - 1].kind, "error")
        save("wallet-send-create-failed")
        click("errorDialogButton")
        tryVerify(() => item("errorDialogText") === null)
        verify(item("sendCreate").visible)
        verify(item("amountError") === null)
        // A payment link whose amount goes past the precision says why Review stays off.
        driver.setClipboard("liquidnetwork:lq1alone?amount=0.123456789&assetid=" + policy)
        click("addressPaste")
        tryCompare(App.walletState, "sendAmount", "0.123456789")
        tryCompare(item("amountError"), "text", qsTranslate("app::providers::wallet_state::WalletState", "Incorrect amount"))
        verify(!App.walletState.validData)
        save("wallet-send-link-too-many-digits")
        closeDialogs()
    }

    // What is typed is what the form reads: a decimal comma is the point,
    // other characters do not get in; a payment link typed key by key is
    // read whole once the typing ends; a Bitcoin address is no receiver.
    function test_4d_typed_amounts_and_links_mean_what_was_typed() {
        showPage("DHomePage.qml")
        App.mainFrame.send()
        tryVerify(() => item("dSendDialog") !== null)
        driver.setClipboard("lq1alone")
        click("addressPaste")
        tryCompare(App.walletState, "sendAddress", "lq1alone")
        tryVerify(() => item("amountField") !== null && item("amountField").activeFocus)
        const typed = [
            { keys: "1,5", shown: "1.5" },
            { keys: "-5abc,3", shown: "5.3" },
            { keys: "1e5", shown: "15" },
            { keys: "1234,25", shown: "1 234.25" },
        ]
        for (const t of typed) {
            click("amountField")
            driver.keyChord(window, Qt.Key_A, Qt.ControlModifier)
            driver.keyClick(window, Qt.Key_Delete)
            type(t.keys)
            compare(item("amountField").text, t.shown, t.keys)
            compare(App.walletState.sendAmount, t.shown.replace(/ /g, ""), t.keys)
        }
        save("wallet-send-typed-comma")
        // "1.000,25" is not guessed: the second separator is refused and the
        // field says so, as every amount field does.
        click("amountField")
        driver.keyChord(window, Qt.Key_A, Qt.ControlModifier)
        driver.keyClick(window, Qt.Key_Delete)
        const note = findChild(item("amountField"), "separatorRefusedNote")
        verify(note !== null)
        verify(!note.visible)
        type("1.000,")
        compare(item("amountField").text, "1.000")
        tryVerify(() => note.visible)
        compare(note.text, qsTranslate("FormattedTextField",
                "An amount takes one decimal point; the separator typed after it was left out. Check the amount."))
        type("25")
        verify(note.visible, "the note stays while the digits after it may be read as decimals")
        // Its own room under the amount: the balance, coin control and MAX
        // move down, at either window size.
        const under = ["amountField", "assetButton", "freeBalance", "selectInputs", "maxButton"]
        for (const [w, h] of [[1088, 880], [1072, 620]]) {
            window.width = w; window.height = h
            tryVerify(() => window.contentItem.height === h)
            tryVerify(() => driver.coveredBy(window, note.background, under).length === 0, 2000,
                      w + "x" + h + ": " + driver.coveredBy(window, note.background, under))
        }
        window.width = 1280; window.height = 720
        saveSizes("wallet-send-second-separator")
        driver.keyChord(window, Qt.Key_A, Qt.ControlModifier)
        driver.keyClick(window, Qt.Key_Delete)
        tryVerify(() => !note.visible)
        // A link typed key by key: its address alone is not taken early.
        click("addressClear")
        tryVerify(() => item("addressField") !== null && item("addressField").activeFocus)
        type("liquidnetwork:lq1typed?amount=0.25")
        compare(App.walletState.sendAddress, "liquidnetwork:lq1typed?amount=0.25")
        verify(App.walletState.sendAddressHeld)
        verify(item("addressBox") === null || !item("addressBox").visible)
        compare(App.walletState.addressError, "")
        save("wallet-send-typing-link")
        driver.keyClick(window, Qt.Key_Return)
        tryCompare(App.walletState, "sendAddress", "lq1typed")
        compare(App.walletState.sendAmount, "0.25")
        tryVerify(() => item("addressBox") !== null && item("addressBox").visible)
        tryCompare(item("amountField"), "text", "0.25")
        // A Bitcoin address and a "bitcoin:" link: refused, never a receiver.
        for (const text of ["bc1qsomething", "bitcoin:bc1qsomething?amount=1"]) {
            if (item("addressBox") !== null && item("addressBox").visible) click("addressClear")
            driver.setClipboard(text)
            click("addressPaste")
            tryCompare(App.walletState, "addressError", qsTranslate("AddressParser", "Invalid address"), 5000, text)
            verify(item("addressBox") === null || !item("addressBox").visible, text)
            verify(!App.walletState.validData, text)
        }
        save("wallet-send-bitcoin-refused")
        closeDialogs()
    }

    // A payment link however it comes into the address field: typed (read
    // once the typing ends, by Tab or a click elsewhere) or dropped (as text
    // or as a browser's link) gives its amount and leaves its address, as a
    // pasted one does.
    function test_4dd_payment_links_typed_or_dropped_are_taken_as_pasted_ones() {
        showPage("DHomePage.qml")
        App.walletState.resetSendForm()
        App.mainFrame.send()
        tryVerify(() => item("dSendDialog") !== null)
        const ways = [
            { name: "typed, then Tab", link: "liquidnetwork:lq1typed?amount=0.25", address: "lq1typed", amount: "0.25",
              enter: l => { type(l); driver.keyClick(window, Qt.Key_Tab) } },
            { name: "typed, then a click on the amount", link: "liquidnetwork:lq1clicked?amount=0.35", address: "lq1clicked", amount: "0.35",
              enter: l => { type(l); click("amountField") } },
            { name: "dropped text", link: "liquidnetwork:lq1dropped?amount=0.45", address: "lq1dropped", amount: "0.45",
              enter: l => dropOnAddress(l, false) },
            { name: "dropped link", link: "liquidnetwork:lq1linked?amount=0.55", address: "lq1linked", amount: "0.55",
              enter: l => dropOnAddress(l, true) },
        ]
        for (const w of ways) {
            if (item("addressBox") !== null && item("addressBox").visible) click("addressClear")
            tryVerify(() => item("addressField") !== null && item("addressField").visible, 5000, w.name)
            click("addressField")
            tryVerify(() => item("addressField").activeFocus, 5000, w.name)
            w.enter(w.link)
            tryCompare(App.walletState, "sendAddress", w.address, 5000, w.name)
            compare(App.walletState.sendAmount, w.amount, w.name)
            verify(!App.walletState.sendAddressHeld, w.name)
            tryVerify(() => item("addressBox") !== null && item("addressBox").visible, 5000, w.name)
            compare(item("addressBoxText").text, w.address, w.name)
            tryCompare(item("amountField"), "text", w.amount, 5000, w.name)
        }
        saveSizes("wallet-send-dropped-link")
        // A link dropped over one being typed replaces it whole and is read at once.
        click("addressClear")
        tryVerify(() => item("addressField") !== null && item("addressField").visible)
        click("addressField")
        tryVerify(() => item("addressField").activeFocus)
        type("liquidnetwork:lq1abc?amount=0.6")
        verify(App.walletState.sendAddressHeld)
        dropOnAddress("liquidnetwork:lq1abc?amount=0.65", false)
        tryCompare(App.walletState, "sendAddress", "lq1abc")
        compare(App.walletState.sendAmount, "0.65")
        closeDialogs()
    }

    function dropOnAddress(text, asUrl) {
        const field = item("addressField")
        const at = field.mapToItem(null, field.width / 3, field.height / 2)
        verify(driver.dropText(window, at.x, at.y, text, asUrl), "the field takes the drop: " + text)
    }

    function test_4a_max_and_enter_in_the_amount_field() {
        showPage("DHomePage.qml")
        App.mainFrame.send()
        tryVerify(() => item("dSendDialog") !== null)
        driver.setClipboard("lq1alone")
        click("addressPaste")
        tryCompare(App.walletState, "sendAddress", "lq1alone")
        tryVerify(() => item("addressBox") !== null)
        save("wallet-send-address")
        // The box's close icon brings the field back, empty.
        click("addressClear")
        tryCompare(App.walletState, "sendAddress", "")
        tryVerify(() => item("addressField") !== null && item("addressField").activeFocus)
        click("addressPaste")
        tryCompare(App.walletState, "sendAddress", "lq1alone")
        click("maxButton")
        tryCompare(App.walletState, "sendAmount", App.walletState.freeBalance)
        click("amountField")
        driver.keyChord(window, Qt.Key_A, Qt.ControlModifier)
        type("0.5")
        const before = driver.requestsOf("create_tx").length
        driver.keyClick(window, Qt.Key_Return)
        tryVerify(() => driver.requestsOf("create_tx").length === before + 1)
        const request = driver.requestsOf("create_tx")[before]
        verify(request.indexOf('address: "lq1alone"') > 0 && request.indexOf("amount: 50000000") > 0, request)
        compare(App.walletState.outputs.length, 0)
        compare(App.walletState.sendAddress, "lq1alone")
        closeDialogs()
        App.walletState.closeReview()
        // The library answers every request: this one's answer comes to a closed form.
        verify(driver.post('create_tx_result { error_msg: "no longer asked for" }'))
        compare(App.walletState.createState, "empty")
    }

    function test_4d_one_receiver_chooses_its_fee_asset_and_the_deduction() {
        showPage("DHomePage.qml")
        App.mainFrame.send()
        tryVerify(() => item("dSendDialog") !== null)
        driver.setClipboard("lq1alone")
        click("addressPaste")
        tryCompare(App.walletState, "sendAddress", "lq1alone")
        const shown = name => item(name) !== null && item(name).visible
        verify(!shown("feeRow"))
        tryVerify(() => item("amountField") !== null && item("amountField").activeFocus)
        type("0.5")
        // One complete entry, no outputs list: the fee block shows.
        tryVerify(() => item("feeRow").visible)
        compare(App.walletState.outputs.length, 0)
        compare(App.walletState.feeAssetId, policy)
        // USDt chosen, then a menu closed without a choice: back to the default.
        const chooseFee = index => {
            click("feeAssetBox")
            tryVerify(() => item("feeAssetChoice" + index) !== null && item("feeAssetChoice" + index).visible)
            click("feeAssetChoice" + index)
        }
        // The fee asset button in the theme's fee-asset style: its fill is
        // the ocean blue, darker while its menu is open, above the button.
        const feeButton = item("feeAssetBox")
        compare(feeButton.kind, "payjoinFeeAsset")
        const fill = () => item("feeAssetBox").look("background", null)
        verify(Qt.colorEqual(fill(), Theme.oceanBlue) || Qt.colorEqual(fill(), Theme.shade(Theme.oceanBlue, -0.10)), fill())
        compare(item("feeAssetBoxText").text, "L-BTC")
        chooseFee(0)
        tryCompare(App.walletState, "feeAssetId", usdt)
        tryCompare(item("feeAssetBoxText"), "text", "USDt")
        click("feeAssetBox")
        tryVerify(() => item("feeAssetChoice0") !== null && item("feeAssetChoice0").visible)
        verify(Qt.colorEqual(fill(), Theme.shade(Theme.oceanBlue, -0.15)), "held pressed while open")
        verify(item("feeAssetChoice0").mapToItem(null, 0, 0).y < feeButton.mapToItem(null, 0, 0).y, "the menu above")
        // ... clear of the box's "Fee asset" caption.
        const feeMenu = findChild(feeButton, "feeAssetBoxMenu"), caption = findChild(item("feeAssetHint"), "hintCaption")
        verify(feeMenu.background.mapToItem(null, 0, feeMenu.background.height).y <= caption.mapToItem(null, 0, 0).y,
               "the menu ends above the caption")
        save("wallet-send-fee-asset-menu")
        driver.keyClick(window, Qt.Key_Escape)
        tryCompare(App.walletState, "feeAssetId", policy)
        tryCompare(item("feeAssetBoxText"), "text", "L-BTC")
        verify(item("dSendDialog") !== null)
        // By keyboard: Enter opens the menu, Up and Down move, Enter chooses.
        feeButton.forceActiveFocus()
        driver.keyClick(window, Qt.Key_Return)
        tryVerify(() => item("feeAssetChoice0") !== null && item("feeAssetChoice0").visible)
        const usdtRow = App.walletState.feeAssets.findIndex(a => a.assetId === usdt)
        const policyRow = App.walletState.feeAssets.findIndex(a => a.assetId === policy)
        driver.keyClick(window, usdtRow < policyRow ? Qt.Key_Up : Qt.Key_Down)
        driver.keyClick(window, Qt.Key_Return)
        tryCompare(App.walletState, "feeAssetId", usdt)
        // The desktop check box, its text 8 after it (to its left when
        // mirrored); the text ticks it too.
        const box = item("deductFee"), label = item("deductFeeLabel")
        compare([box.width, box.height], [Theme.checkBoxSize, Theme.checkBoxSize])
        // No output chosen: the coin-control button outlined, 24 high, without a tick.
        compare([item("selectInputs").text, item("selectInputs").height], [qsTranslate("DSendDialog", "SELECT INPUTS"), 24])
        compare(String(item("selectInputs").icon.source), "")
        tryVerify(() => box.enabled)
        compare(label.color, Theme.textPrimary)
        compare(App.rightToLeft ? -label.mapToItem(box, label.width, 0).x : label.mapToItem(box, 0, 0).x - box.width, 8)
        click("deductFeeLabel")
        tryVerify(() => App.walletState.deductFee)
        compare(box.value, true)
        saveBoth("wallet-send-one-receiver-fee")
        const before = driver.requestsOf("create_tx").length
        click("reviewButton")
        tryVerify(() => driver.requestsOf("create_tx").length === before + 1)
        const request = driver.requestsOf("create_tx")[before]
        verify(request.indexOf('fee_asset_id: "' + usdt + '"') > 0, request)
        verify(request.indexOf("deduct_fee_output: 0") > 0, request)
        closeDialogs()
        App.walletState.closeReview()
        verify(driver.post('create_tx_result { error_msg: "no longer asked for" }'))
        // One row: no radio button; two: one each.
        App.mainFrame.send()
        tryVerify(() => item("dSendDialog") !== null)
        for (const address of ["lq1one", "lq1two"]) {
            App.walletState.setSendAddress(address)
            App.walletState.setSendAmount("0.1")
            verify(App.walletState.addFormOutput())
            if (address === "lq1one") {
                tryVerify(() => shown("removeOutput0"))
                verify(!shown("feeOutput0"))
            }
        }
        tryVerify(() => shown("feeOutput0") && shown("feeOutput1"))
        closeDialogs()
        App.walletState.closeReview()
    }

    function test_4e_payment_links_open_the_send_dialog_or_say_why_not() {
        showPage("DHomePage.qml")
        const status = App.pageStatus.status
        App.pageStatus.setStatus("registered")
        const host = "https://app.brevisto.example"
        // An app-to-app link for a held asset: that asset, with the link's amount.
        driver.openLink(host + "/app2app/?addressType=liquidnetwork&address=lq1linked&amount=0.5&assetid=" + usdt)
        tryVerify(() => item("dSendDialog") !== null)
        compare(App.walletState.sendAddress, "lq1linked")
        compare(App.walletState.sendAmount, "0.5")
        compare(App.walletState.sendAssetId, usdt)
        tryCompare(item("assetButtonTicker"), "text", "USDt")
        save("wallet-send-from-link")
        // A send link: its address in a fresh form.
        driver.openLink(host + "/send/?address=lq1sendlink")
        tryCompare(App.walletState, "sendAddress", "lq1sendlink")
        compare(App.walletState.sendAmount, "")
        compare(App.walletState.sendAssetId, policy)
        compare(App.dialogs.open.filter(d => d.kind === "DSendPopup").length, 1)
        // A link for an asset the wallet cannot send: nothing opens, a dialog says why.
        closeDialogs()
        const other = "ee00000000000000000000000000000000000000000000000000000000000001"
        driver.openLink(host + "/app2app/?addressType=liquidnetwork&address=lq1linked&amount=0.5&assetid=" + other)
        tryVerify(() => item("errorDialogText") !== null)
        compare(item("errorDialogText").text, qsTranslate("app::providers::wallet_state::WalletState", "This link asks for %1, which this wallet cannot send").arg(other))
        verify(item("dSendDialog") === null)
        save("wallet-link-refused")
        closeDialogs()
        // The same link pasted into the form: refused there, its amount not put beside L-BTC.
        App.mainFrame.send()
        tryVerify(() => item("dSendDialog") !== null)
        driver.setClipboard("liquidnetwork:lq1linked?amount=0.5&assetid=" + other)
        click("addressPaste")
        tryCompare(item("addressError"), "text", qsTranslate("app::providers::wallet_state::WalletState", "This link asks for %1, which this wallet cannot send").arg(other))
        compare(App.walletState.sendAmount, "")
        compare(App.walletState.sendAssetId, policy)
        verify(!item("reviewButton").enabled)
        save("wallet-send-link-refused")
        closeDialogs()
        App.walletState.closeReview()
        App.pageStatus.setStatus(status)
    }

    function test_4b_the_export_confirmation_closes_with_ok() {
        App.walletState.openDialog("DExportTxSuccess")
        tryVerify(() => item("dExportTxSuccess") !== null)
        compare(item("dExportTxSuccess").height, 360)
        compare([item("exportTxOk").width, item("exportTxOk").height], [500, 49])
        saveBoth("wallet-export-tx-success")
        click("exportTxOk")
        tryCompare(App.dialogs.open, "length", 0)
    }

    function test_5_select_inputs() {
        // A second address holds an output of an AMP asset.
        const share = "ab" + policy.substring(2)
        verify(driver.post('new_asset { asset_id: "' + share + '" name: "Share" ticker: "SHR" icon: "" precision: 0 swap_market: false amp_market: true unregistered: false instant_swaps: false payjoin: false }'))
        // A copy's notice left by an earlier case stays out of the pictures.
        App.walletState.dismissCopied()
        // Until an account's lists are in, the list is an accent spinner and
        // there is nothing to select all of; a failed account changes nothing.
        const asked = driver.requestsOf("load_utxos").length
        App.walletState.openDialog("DSelectInputsPopup")
        tryVerify(() => item("dSelectInputsDialog") !== null)
        tryVerify(() => driver.requestsOf("load_utxos").length === asked + 2)
        verify(driver.post('load_addresses { account: AMP_ error_msg: "the AMP wallet is disconnected" }'))
        const spinner = item("inputsSpinner")
        verify(spinner.visible && spinner.running)
        verify(Qt.colorEqual(spinner.color, Theme.accent), String(spinner.color))
        // Hidden items are not found.
        verify(item("inputGroups") === null)
        verify(item("selectAllInputs") === null)
        compare(item("inputCount").text, "0 / 256")
        saveBoth("wallet-select-inputs-loading")
        verify(driver.post('load_addresses { account: REG addresses { address: "lq1own" unconfidential_address: "ex1own" index: 0 is_internal: false script_type: P2WPKH } addresses { address: "lq1share" unconfidential_address: "ex1share" index: 1 is_internal: false script_type: P2WPKH } }'))
        verify(driver.post('load_utxos { account: REG utxos { txid: "aa11" vout: 0 asset_id: "' + policy + '" amount: 100000000 address: "lq1own" is_internal: false is_confidential: true } utxos { txid: "bb22" vout: 1 asset_id: "' + policy + '" amount: 25000000 address: "lq1own" is_internal: true is_confidential: true } utxos { txid: "cc33" vout: 0 asset_id: "' + share + '" amount: 3 address: "lq1share" is_internal: false is_confidential: true } }'))
        tryVerify(() => item("utxo0_1") !== null)
        verify(!spinner.visible)
        verify(item("inputGroups") !== null && item("selectAllInputs") !== null)
        tryVerify(() => item("utxo1_0") !== null)
        // Outputs of the regular account carry no AMP badge, an AMP asset's neither.
        compare(findChild(item("utxo0_0"), "inputAmp").visible, false)
        compare(findChild(item("utxo1_0"), "inputAmp").visible, false)
        const groups = item("inputGroups")
        groups.positionViewAtEnd()
        save("wallet-select-inputs-amp")
        groups.positionViewAtBeginning()
        click("utxo0_1")
        compare(App.walletState.selectedInputCount, 1)
        compare(item("inputTotal").text, "0.25000000")
        click("inputAddress0")
        compare(App.walletState.selectedInputCount, 2)
        // One total per asset under the "Asset" and "Balance" head.
        tryCompare(item("inputTotals"), "count", 1)
        compare(item("inputTotal").text, "1.25000000")
        const head = item("inputTotalsHeader")
        compare([head.children[0].text, head.children[1].text],
                [qsTranslate("DSelectInputsDialog", "Asset"), qsTranslate("DSelectInputsDialog", "Balance")])
        // The balance column starts where the head's "Balance" does.
        const amount = item("inputTotal")
        compare(amount.mapToItem(null, 0, 0).x, head.children[1].mapToItem(null, 0, 0).x)
        // The header, an address row and an output row in their columns'
        // shares; the outputs stand in by 39 and 10.
        window.update()
        waitForRendering(window.contentItem)
        const utxoRow = findChild(item("utxo0_0"), "inputUtxoRow")
        const columns = () => {
            compareColumns(item("inputsHeader"), [865, 132, 132])
            compareColumns(item("inputAddressRow0"), [865, 132, 132])
            compareColumns(utxoRow, [804, 156, 135])
        }
        columns()
        const groupBox = item("inputGroupBox0")
        compare(groupBox.height, 43 * 3)
        compare(utxoRow.mapToItem(groupBox, 0, 0).x, 39 + 10)
        compare(findChild(item("inputAddressRow0"), "inputAddressText").width <= 350, true)
        saveBoth("wallet-select-inputs")
        window.width = 1072; window.height = 620
        tryVerify(() => window.contentItem.height === 620)
        waitForRendering(window.contentItem)
        columns()
        window.width = 1280; window.height = 720
        tryVerify(() => window.contentItem.height === 720)
        // The AMP wallet holds no output yet: an empty list under a ticked
        // select-all box; the regular outputs chosen stay chosen and counted.
        click("inputsWalletBox")
        tryVerify(() => item("inputsWalletBox").menuOpen)
        save("wallet-select-inputs-menu")
        click("inputsWalletBoxEntry1")
        tryCompare(App.walletState, "inputsWallet", 2)
        tryCompare(item("inputGroups"), "count", 0)
        compare(item("selectAllInputs").value, true)
        compare(item("selectAllInputs").enabled, true)
        tryCompare(findChild(item("selectAllInputs"), "checkBoxTick"), "opacity", 1)
        compare(item("inputCount").text, "2 / 256")
        compare(item("inputTotal").text, "1.25000000")
        save("wallet-select-inputs-empty")
        // Its list arrives: choosing under AMP adds to the choice; unticking
        // select all there clears the regular outputs too.
        verify(driver.post('load_addresses { account: AMP_ addresses { address: "lq1amp" unconfidential_address: "ex1amp" index: 0 is_internal: false script_type: P2WPKH } }'))
        verify(driver.post('load_utxos { account: AMP_ utxos { txid: "dd44" vout: 0 asset_id: "' + policy + '" amount: 50000000 address: "lq1amp" is_internal: false is_confidential: true } }'))
        tryVerify(() => item("utxo0_0") !== null)
        // An output of the AMP account carries the badge.
        compare(findChild(item("utxo0_0"), "inputAmp").visible, true)
        compare(findChild(item("utxo0_0"), "inputAmp").text, "AMP")
        tryCompare(item("selectAllInputs"), "value", false)
        click("utxo0_0")
        tryCompare(item("inputCount"), "text", "3 / 256")
        compare(item("inputTotal").text, "1.75000000")
        tryCompare(item("selectAllInputs"), "value", true)
        saveBoth("wallet-select-inputs-amp-chosen")
        click("selectAllInputs")
        tryCompare(App.walletState, "selectedInputCount", 0)
        compare(item("inputCount").text, "0 / 256")
        // Collapsing a group, closing and opening again: the regular wallet,
        // every group expanded, the choice as it was.
        click("utxo0_0")
        click("inputGroup0")
        tryVerify(() => item("utxo0_0") === null)
        compare(item("inputGroupBox0").height, 43)
        click("inputsDone")
        tryVerify(() => item("dSelectInputsDialog") === null)
        App.walletState.openDialog("DSelectInputsPopup")
        tryVerify(() => item("dSelectInputsDialog") !== null)
        compare(App.walletState.inputsWallet, 1)
        compare(item("inputsWalletBox").current, 0)
        tryVerify(() => item("utxo0_1") !== null)
        compare(App.walletState.selectedInputCount, 1)
        compare(item("inputAddress0").value, false)
        click("inputsWalletBox")
        tryVerify(() => item("inputsWalletBox").menuOpen)
        click("inputsWalletBoxEntry1")
        tryCompare(App.walletState, "inputsWallet", 2)
        tryVerify(() => item("utxo0_0") !== null)
        compare(item("inputGroupBox0").height, 43 * 2)
        compare(item("inputAddress0").value, true)
        // A menu closed without a choice goes back to the regular wallet.
        click("inputsWalletBox")
        tryVerify(() => item("inputsWalletBox").menuOpen)
        driver.keyClick(window, Qt.Key_Escape)
        tryCompare(App.walletState, "inputsWallet", 1)
        verify(item("dSelectInputsDialog") !== null, "Escape closed the menu only")
        // So does a click beside the menu.
        click("inputsWalletBox")
        tryVerify(() => item("inputsWalletBox").menuOpen)
        click("inputsWalletBoxEntry1")
        tryCompare(App.walletState, "inputsWallet", 2)
        click("inputsWalletBox")
        tryVerify(() => item("inputsWalletBox").menuOpen)
        click("inputGroups")
        tryVerify(() => !item("inputsWalletBox").menuOpen)
        tryCompare(App.walletState, "inputsWallet", 1)
        verify(item("dSelectInputsDialog") !== null, "the click closed the menu only")
        click("inputsDone")
        tryCompare(App.dialogs.open, "length", 0)
        // The send form's coin-control button: with a choice, 24 high, filled,
        // a tick before the count.
        App.mainFrame.send()
        tryVerify(() => item("selectInputs") !== null && item("selectInputs").visible)
        click("selectInputs")
        tryVerify(() => item("utxo0_1") !== null && item("utxo0_1").visible)
        click("utxo0_1")
        click("inputsDone")
        tryVerify(() => item("dSelectInputsDialog") === null)
        const inputs = item("selectInputs")
        tryCompare(inputs, "text", qsTranslate("DSendDialog", "%n INPUTS", "", 1))
        compare(inputs.height, 24)
        compare(String(inputs.icon.source), "qrc:/assets/check.svg")
        tryVerify(() => Qt.colorEqual(findChild(inputs, "buttonBackground").color, "#2cccbf"), 2000, String(findChild(inputs, "buttonBackground").color))
        save("wallet-send-inputs-chosen")
        App.desktopDialog.closePopups()
        tryCompare(App.dialogs.open, "length", 0)
        App.walletState.clearInputs()
    }

    function test_6_export_writes_the_chosen_file() {
        showPage("DHomePage.qml")
        // A load left running by an earlier case ends first: the export's own load starts from idle.
        if (App.walletState.loadState === "loading")
            verify(driver.post("load_transactions { " + txItem("a1", Date.now() - 3600000, 25000000, false) + " }"))
        tryCompare(App.walletState, "loadState", "empty")
        verify(item("exportButton").enabled, App.walletState.exportState)
        const loads = driver.requestsOf("load_transactions").length
        click("exportButton")
        tryVerify(() => item("dExportCsvDialog") !== null)
        // The export asks for the transactions afresh; "Export" waits for them.
        tryVerify(() => driver.requestsOf("load_transactions").length === loads + 1)
        compare(App.walletState.exportState, "loading")
        verify(!item("exportSave").enabled)
        verify(driver.post("load_transactions { " + txItem("a1", Date.now() - 3600000, 25000000, false) + " }"))
        tryCompare(App.walletState, "exportState", "loaded")
        verify(item("exportSave").enabled)
        // "Export" with its icon at the start, "Close" at the end (the right
        // end, or the left one when mirrored).
        const exportButton = item("exportSave"), close = item("exportClose")
        compare([exportButton.width, exportButton.height, close.width, close.height], [245, 44, 245, 44])
        compare(exportButton.icon.source.toString(), "qrc:/assets/export.svg")
        verify(App.rightToLeft ? exportButton.x > close.x : exportButton.x < close.x)
        compare(item("dExportCsvDialog").height, 230)
        // Both 40 in from the dialog's sides, the title over the middle.
        const box = item("dExportCsvDialog")
        const left = i => i.mapToItem(box, 0, 0).x
        const [first, last] = App.rightToLeft ? [close, exportButton] : [exportButton, close]
        compare(left(first), 40)
        compare(left(last) + last.width, box.width - 40)
        const title = item("exportTitle")
        compare(left(title) + title.width / 2, box.width / 2)
        saveBoth("wallet-export")
        const dialog = findChild(item("dExportCsvDialog"), "csvSaveDialog")
        verify(dialog !== null)
        // Its button saves, as the log's does.
        compare(dialog.acceptLabel, qsTranslate("DExportCsvDialog", "Save"))
        // While the place is chosen the toolbar's export is off; a cancel is only logged.
        click("exportSave")
        tryVerify(() => dialog.visible)
        compare(App.walletState.csvSaveState, "loading")
        verify(!item("exportButton").enabled)
        dialog.reject()
        tryCompare(App.walletState, "csvSaveState", "error")
        verify(item("dExportCsvDialog") !== null)
        verify(item("exportResult") === null || !item("exportResult").visible)
        verify(item("exportButton").enabled)
        const path = driver.tempPath("transactions.csv")
        click("exportSave")
        tryVerify(() => dialog.visible)
        dialog.accept()
        tryCompare(App.dialogs.open, "length", 0)
        compare(App.walletState.csvSaveState, "data")
        verify(driver.readFile(path).startsWith("txid,type,timestamp,network fee,memo"))
        // Every popup closed while the place is chosen (a payment link, a
        // web-app or local request): the save ends, the export is on again.
        click("exportButton")
        tryVerify(() => item("dExportCsvDialog") !== null)
        if (App.walletState.exportState === "loading")
            verify(driver.post("load_transactions { " + txItem("a1", Date.now() - 3600000, 25000000, false) + " }"))
        tryVerify(() => item("exportSave").enabled)
        const again = findChild(item("dExportCsvDialog"), "csvSaveDialog")
        click("exportSave")
        tryVerify(() => again.visible)
        compare(App.walletState.csvSaveState, "loading")
        const save = App.walletState.csvSaveRequest
        verify(save !== 0)
        verify(fileDialogOnTop(), "the place is chosen over the export")
        App.desktopDialog.closePopups()
        tryCompare(App.dialogs.open, "length", 0)
        // The save dialog goes with its export, and the save it chose for has ended.
        compare(App.walletState.csvSaveRequest, 0)
        tryVerify(() => App.walletState.csvSaveState !== "loading")
        // The place's dialog is gone with the export's, not left over the page.
        tryVerify(() => fileDialogsShown() === 0, 2000, "a file dialog left in the window")
        verify(item("exportButton").enabled)
    }

    // A tip of a page control stays under what comes over the page, also
    // when the mouse rested on the control as it came: a dialog route turns
    // the page beneath off (as the routes do), and a dialog popup lies over
    // the tip.
    function test_6z_a_page_tip_stays_under_what_covers_the_page() {
        showPage("DHomePage.qml")
        const button = item("exportButton")
        const tip = findChild(button, "exportTip")
        verify(tip !== null)
        mouseMove(button, button.width / 2, button.height / 2)
        tryVerify(() => tip.opened)
        verify(driver.popupLayer(window, tip.contentItem) >= 0)
        page.enabled = false
        tryVerify(() => !tip.visible, 2000, "the tip over the route that covers its page")
        page.enabled = true
        tryVerify(() => tip.opened)
        App.walletState.openDialog("DViewTxPopup")
        const dialog = item("dViewTxPopup")
        verify(dialog !== null)
        // Gone, or drawn under the dialog.
        const under = () => !tip.visible || driver.popupLayer(window, tip.contentItem) < driver.popupLayer(window, dialog)
        tryVerify(under, 2000, "the tip over the dialog")
        save("wallet-dialog-over-a-tip")
        App.desktopDialog.closePopups()
        tryCompare(App.dialogs.open, "length", 0)
        mouseMove(window.contentItem, 1, window.height - 1)
        tryVerify(() => !tip.visible)
    }

    function test_7_addresses() {
        showPage("DAddressesPage.qml")
        tryVerify(() => driver.requestsOf("load_addresses").length >= 2)
        verify(driver.post('load_addresses { account: REG addresses { address: "lq1own" unconfidential_address: "ex1own" index: 0 is_internal: false script_type: P2WPKH } addresses { address: "lq1change" unconfidential_address: "ex1change" index: 0 is_internal: true script_type: P2WPKH } }'))
        verify(driver.post('load_utxos { account: REG utxos { txid: "aa11" vout: 0 asset_id: "' + policy + '" amount: 100000000 address: "lq1own" is_internal: false is_confidential: true } }'))
        // Empty addresses are hidden until "Show all".
        tryCompare(item("addressList"), "count", 1)
        App.walletState.setAddressesShowAll(true)
        tryCompare(item("addressList"), "count", 2)
        // Each row's cells stand under their heads, mirrored too: the
        // output's asset icon in the Asset column, the index in its own.
        const span = it => { const a = it.mapToItem(null, 0, 0).x; return [a, a + it.width] }
        const inside = (it, head) => { const [a, b] = span(it), [c, d] = span(head); return a >= c - 1 && b <= d + 1 }
        const firstRow = item("addressList").itemAtIndex(0)
        tryVerify(() => firstRow !== null && findChild(firstRow, "addressAssetIcon") !== null)
        const assetIcon = [...Array(6).keys()].map(i => findChild(findChild(firstRow, "addressCell" + i), "addressAssetIcon")).find(i => i && i.visible)
        verify(assetIcon !== undefined, "the row shows its output's asset")
        verify(inside(assetIcon, item("addressesHead4")), "the icon at " + span(assetIcon) + ", the Asset column at " + span(item("addressesHead4")))
        for (let i = 0; i < 6; ++i)
            verify(inside(findChild(firstRow, "addressCell" + i), item("addressesHead" + i)), "cell " + i)
        // The head is one line, straight over the first row.
        const head = item("addressesHead0")
        verify(firstRow.mapToItem(null, 0, 0).y - head.mapToItem(null, 0, head.height).y <= Theme.gapM + 1, "the rows follow the head")
        compare(findChild(firstRow, "addressCell0").children[0].text, "Regular")
        saveBoth("wallet-addresses")
        window.width = 1088; window.height = 880
        if (page) { page.width = 1088; page.height = 880 }
        tryVerify(() => window.contentItem.height === 880)
        save("wallet-addresses-default")
        window.width = 1280; window.height = 720
        if (page) { page.width = 1280; page.height = 720 }
        tryVerify(() => window.contentItem.height === 720)
        // The filter menus: the current entry greyed, the others white, readable
        // on the menu's dark surface; a choice filters, a dismissal shows all.
        click("walletFilterBox")
        tryVerify(() => item("walletFilterBox").menuOpen)
        const entry0 = item("walletFilterBoxEntry0")
        verify(Qt.colorEqual(item("walletFilterBoxEntry0").contentItem.color, Theme.menuCurrent), "the current value")
        verify(Qt.colorEqual(item("walletFilterBoxEntry2").contentItem.color, Theme.white))
        // The menu's rows end 9 above the button's top; three rows and the padding make 114.
        const box = item("walletFilterBox")
        compare(box.mapToItem(null, 0, 0).y - entry0.mapToItem(null, 0, 0).y, 3 * Theme.menuEntryHeight + Theme.menuPadding)
        save("wallet-addresses-menu")
        click("walletFilterBoxEntry1")
        tryCompare(App.walletState, "addressesWallet", 1)
        compare(item("walletFilterBoxText").text, qsTranslate("DAddressesPage", "Regular"))
        click("walletFilterBox")
        tryVerify(() => item("walletFilterBox").menuOpen)
        driver.keyClick(window, Qt.Key_Escape)
        tryCompare(App.walletState, "addressesWallet", 0)
        compare(item("walletFilterBoxText").text, qsTranslate("DAddressesPage", "All"))
        click("balanceFilterBox")
        tryVerify(() => item("balanceFilterBox").menuOpen)
        click("balanceFilterBoxEntry1")
        tryCompare(App.walletState, "addressesShowAll", false)
        click("balanceFilterBox")
        tryVerify(() => item("balanceFilterBox").menuOpen)
        driver.keyClick(window, Qt.Key_Escape)
        tryCompare(App.walletState, "addressesShowAll", true)
        const list = item("addressList")
        tryVerify(() => list.itemAtIndex(0) !== null)
        driver.clickItem(window, list.itemAtIndex(0))
        tryVerify(() => item("dAddressDetails") !== null)
        // "#Tx:" ends the first line; the explorer buttons carry their own pictures.
        const txLabel = item("detailsTxLabel"), address = item("detailsAddress")
        verify(Math.abs(txLabel.mapToItem(null, 0, txLabel.height / 2).y - address.mapToItem(null, 0, address.height / 2).y) < address.height,
               "the count stands on the address's line")
        compare(item("detailsTxCount").text, "1")
        compare(String(item("detailsAddressCopy").icon.source), "qrc:/assets/copy2.svg")
        compare(String(item("detailsAddressExplorer").icon.source), "qrc:/assets/share3.svg")
        compare(String(item("detailsUnconfidentialExplorer").icon.source), "qrc:/assets/share2.svg")
        const c1 = item("detailsAddressCopy"), c2 = item("detailsUnconfidentialCopy")
        tryVerify(() => c2.mapToItem(null, 0, 0).x === c1.mapToItem(null, 0, 0).x, 2000, "the buttons line up")
        compare(item("detailsOutputTxid0").selectByMouse, true)
        // The outputs' last heading is whole, inside the dialog, at both window sizes.
        const wholeHeading = size => {
            const heading = item("outputsHeader5"), box = item("dAddressDetails")
            tryVerify(() => heading.width > 0)
            compare(heading.text, qsTranslate("DAddressDetailsDialog", "Unblinded"))
            verify(!heading.truncated, size)
            if (App.rightToLeft) verify(heading.mapToItem(box, heading.width - heading.contentWidth, 0).x >= 0, size)
            else verify(heading.mapToItem(box, heading.contentWidth, 0).x <= box.width, size)
        }
        wholeHeading("default")
        window.width = 1072; window.height = 620
        tryVerify(() => window.contentItem.height === 620)
        wholeHeading("minimum")
        window.width = 1280; window.height = 720
        tryVerify(() => window.contentItem.height === 720)
        saveBoth("wallet-address-details")
        closeDialogs()
    }

    // One account's failed load says so in the table's place; the filters
    // stay. A new opening of the tab asks again and shows the lists.
    function test_7a_addresses_that_fail_to_load() {
        showPage("DAddressesPage.qml")
        tryVerify(() => driver.requestsOf("load_addresses").length >= 2)
        const error = findChild(page, "addressesError")
        verify(!error.visible)
        // One account's error reply fails the list, the other still loading.
        verify(driver.post('load_addresses { account: REG error_msg: "wallet is gone" }'))
        tryVerify(() => error.visible)
        compare(error.text, qsTranslate("DAddressesPage", "Error loading addresses"))
        verify(!findChild(page, "addressList").visible)
        verify(findChild(page, "addressesFilters").visible)
        verify(findChild(page, "walletFilterBox").visible)
        // Centred in the space the table takes.
        const area = error.parent, c = error.mapToItem(area, error.width / 2, error.height / 2)
        verify(Math.abs(c.x - area.width / 2) < 1 && Math.abs(c.y - area.height / 2) < 1)
        saveBoth("wallet-addresses-error")
        showPage("DAddressesPage.qml")
        tryVerify(() => !findChild(page, "addressesError").visible)
        verify(driver.post('load_addresses { account: REG addresses { address: "lq1own" unconfidential_address: "ex1own" index: 0 is_internal: false script_type: P2WPKH } }'))
        verify(driver.post('load_utxos { account: REG utxos { txid: "aa11" vout: 0 asset_id: "' + policy + '" amount: 100000000 address: "lq1own" is_internal: false is_confidential: true } }'))
        tryCompare(findChild(page, "addressList"), "count", 1)
        verify(findChild(page, "addressList").visible)
    }

    // A list that leaves out the AMP account the library cannot reach says
    // so above the regular account's rows, in the library's words; a whole
    // list lets the notice go.
    function test_7c_an_amp_account_left_out_is_said_above_the_lists() {
        const reason = "the AMP wallet is disconnected"
        const missing = ' missing_account { account: AMP_ reason: "' + reason + '" }'
        const said = qsTranslate("AmpMissingNotice", "The AMP account could not be loaded: {}").replace("{}", reason)
        showPage("DAddressesPage.qml")
        tryVerify(() => driver.requestsOf("load_addresses").length >= 2)
        verify(driver.post('load_addresses { account: REG addresses { address: "lq1own" unconfidential_address: "ex1own" index: 0 is_internal: false script_type: P2WPKH } }'))
        verify(driver.post('load_utxos { account: REG utxos { txid: "aa11" vout: 0 asset_id: "' + policy + '" amount: 100000000 address: "lq1own" is_internal: false is_confidential: true } }'))
        verify(driver.post('load_addresses { account: AMP_' + missing + ' }'))
        verify(driver.post('load_utxos { account: AMP_' + missing + ' }'))
        const notice = findChild(page, "ampMissingNotice")
        tryVerify(() => notice.visible)
        compare(notice.text, said)
        tryCompare(findChild(page, "addressList"), "count", 1)
        verify(findChild(page, "addressList").mapToItem(null, 0, 0).y >= notice.mapToItem(null, 0, notice.height).y,
               "the notice stands above the table")
        saveBoth("wallet-addresses-amp-missing")
        verify(driver.post('load_addresses { account: AMP_ }'))
        tryVerify(() => !notice.visible)

        showPage("DTxHistoryPage.qml")
        verify(driver.post("load_transactions { " + txItem("a1", Date.now() - 3600000, 25000000, false) + missing + " }"))
        const above = findChild(page, "ampMissingNotice")
        tryVerify(() => above.visible)
        compare(above.text, said)
        tryVerify(() => item("txHistoryRow0") !== null)
        save("wallet-history-amp-missing")
        verify(driver.post("load_transactions { " + txItem("a1", Date.now() - 3600000, 25000000, false) + " }"))
        tryVerify(() => !above.visible)

        // Coin control says it while it offers the AMP wallet's outputs.
        App.walletState.openDialog("DSelectInputsPopup")
        tryVerify(() => item("dSelectInputsDialog") !== null)
        verify(driver.post('load_addresses { account: REG addresses { address: "lq1own" unconfidential_address: "ex1own" index: 0 is_internal: false script_type: P2WPKH } }'))
        verify(driver.post('load_utxos { account: REG utxos { txid: "aa11" vout: 0 asset_id: "' + policy + '" amount: 100000000 address: "lq1own" is_internal: false is_confidential: true } }'))
        verify(driver.post('load_addresses { account: AMP_' + missing + ' }'))
        verify(driver.post('load_utxos { account: AMP_' + missing + ' }'))
        const inputs = findChild(item("dSelectInputsDialog"), "ampMissingNotice")
        verify(inputs !== null)
        verify(!inputs.visible, "hidden while the regular wallet is offered")
        App.walletState.setInputsWallet(2)
        tryVerify(() => inputs.visible)
        compare(inputs.text, said)
        save("wallet-select-inputs-amp-missing")
        App.walletState.setInputsWallet(1)
        closeDialogs()
        verify(driver.post('load_addresses { account: AMP_ }'))
        tryCompare(App.walletState, "ampMissing", "")
    }

    // A line above the first row only; the list is back at the place it
    // was left when the tab is built again.
    function test_7b_addresses_keep_their_place() {
        showPage("DAddressesPage.qml")
        tryVerify(() => driver.requestsOf("load_addresses").length >= 2)
        let rows = "", outs = ""
        for (let i = 0; i < 30; ++i) {
            rows += ' addresses { address: "lq1row' + i + '" unconfidential_address: "ex1row' + i + '" index: ' + i + ' is_internal: false script_type: P2WPKH }'
            outs += ' utxos { txid: "ee' + i + '" vout: 0 asset_id: "' + policy + '" amount: 1000 address: "lq1row' + i + '" is_internal: false is_confidential: true }'
        }
        verify(driver.post('load_addresses { account: REG' + rows + ' }'))
        verify(driver.post('load_utxos { account: REG' + outs + ' }'))
        let list = findChild(page, "addressList")
        tryCompare(list, "count", 30)
        tryVerify(() => list.itemAtIndex(1) !== null)
        verify(findChild(list.itemAtIndex(0), "addressTopDivider0").visible)
        verify(!findChild(list.itemAtIndex(1), "addressTopDivider1").visible)
        compare(list.itemAtIndex(0).height, list.itemAtIndex(1).height)
        const from = list.mapToItem(null, list.width / 2, list.height - 10)
        driver.dragAt(window, from.x, from.y, from.x, from.y - list.height / 2, 10)
        tryVerify(() => !list.moving && list.contentY > 0)
        const kept = list.contentY
        showPage("DAddressesPage.qml")
        list = findChild(page, "addressList")
        verify(driver.post('load_addresses { account: REG' + rows + ' }'))
        verify(driver.post('load_utxos { account: REG' + outs + ' }'))
        tryCompare(list, "contentY", kept)
        save("wallet-addresses-kept-place")
    }

    // Every popup closed while the system's file dialog of one is open (a
    // payment link, a transaction shown, a request): the file dialog goes
    // too, none is left over the page to open or save nothing.
    function test_7d_file_dialogs_go_with_their_popups() {
        showPage("DHomePage.qml")
        const cases = [
            { open: () => App.mainFrame.importTx(), owner: "dImportOutputsDialog", button: "importChoose", name: "import" },
            { open: () => App.walletState.openDialog("DViewTxPopup"), owner: "dViewTxPopup", button: "viewTxExport", name: "view-tx" },
        ]
        for (const c of cases) {
            c.open()
            tryVerify(() => item(c.owner) !== null, 2000, c.name)
            compare(fileDialogsShown(), 0, c.name)
            click(c.button)
            tryVerify(() => fileDialogsShown() === 1, 2000, c.name)
            verify(fileDialogOnTop(), c.name + ": the file dialog over its popup")
            save("wallet-file-dialog-" + c.name)
            App.desktopDialog.closePopups()
            tryCompare(App.dialogs.open, "length", 0)
            tryVerify(() => item(c.owner) === null, 2000, c.name)
            tryVerify(() => fileDialogsShown() === 0, 2000, c.name + ": a file dialog left in the window")
        }
    }

    function test_8_import_outputs_file_opens_its_review() {
        showPage("DHomePage.qml")
        const path = driver.tempPath("BreVisto_1_unsigned.json")
        verify(driver.writeFile(path, '{"type":"brevisto_app","version":"2","timestamp":1,"receivers":[{"address":"lq1imported","asset_id":"' + policy + '","satoshi":1000,"account":1}]}'))
        App.mainFrame.importTx()
        tryVerify(() => item("dImportOutputsDialog") !== null)
        const open = findChild(item("dImportOutputsDialog"), "outputsOpenDialog")
        verify(open !== null)
        // A pasted text that is no link says so; CONTINUE stays off.
        verify(!item("importContinue").enabled)
        driver.setClipboard("  no link at all\n")
        click("importPaste")
        compare(item("importLinkField").text, "no link at all")
        tryCompare(item("importLinkError"), "text", "Invalid hash or url")
        verify(!item("importContinue").enabled)
        save("wallet-import")
        // Emptying the field clears the error.
        click("importLinkField")
        driver.keyChord(window, Qt.Key_A, Qt.ControlModifier)
        driver.keyClick(window, Qt.Key_Delete)
        tryVerify(() => driver.findItem(window, "importLinkError") === null)
        const before = driver.requestsOf("create_tx").length
        // A file that is no outputs file: its refusal in the dialog's message bar, nothing sent.
        const broken = driver.tempPath("broken.json")
        verify(driver.writeFile(broken, '{"type":"brevisto_app",'))
        open.selectedFile = "file://" + broken
        click("importChoose")
        tryVerify(() => open.visible)
        open.accept()
        tryCompare(App.walletState, "toast", qsTranslate("OutputsFile", "Json file syntax error"))
        tryVerify(() => item("walletToast") !== null && item("walletToast").visible)
        compare(item("walletToastText").text, qsTranslate("OutputsFile", "Json file syntax error"))
        verify(item("dImportOutputsDialog") !== null)
        compare(driver.requestsOf("create_tx").length, before)
        save("wallet-import-refused")
        click("walletToast")
        tryCompare(App.walletState, "toast", "")
        // No file chosen: the earlier refusal is said again.
        click("importChoose")
        tryVerify(() => open.visible)
        open.reject()
        tryCompare(App.walletState, "toast", qsTranslate("OutputsFile", "Json file syntax error"))
        // The message ends with its dialog.
        driver.clickItem(window, findChild(item("dImportOutputsDialog"), "closeButton"))
        tryVerify(() => item("dImportOutputsDialog") === null)
        compare(App.walletState.toast, "")
        // The file the user picks in a new import dialog.
        App.mainFrame.importTx()
        tryVerify(() => item("dImportOutputsDialog") !== null)
        const again = findChild(item("dImportOutputsDialog"), "outputsOpenDialog")
        again.selectedFile = "file://" + path
        click("importChoose")
        tryVerify(() => again.visible)
        again.accept()
        tryVerify(() => driver.requestsOf("create_tx").length === before + 1)
        verify(driver.requestsOf("create_tx")[before].indexOf('address: "lq1imported"') > 0)
        tryVerify(() => item("dSendDialog") !== null)
        compare(App.walletState.toast, "")
        closeDialogs()
        App.walletState.closeReview()
        page.destroy()
        page = null
    }

    function test_8a_a_pasted_swap_link_opens_the_markets_tab() {
        showPage("DHomePage.qml")
        App.mainFrame.tap(0)
        const before = driver.requestsOf("start_order").length
        App.mainFrame.importTx()
        tryVerify(() => item("dImportOutputsDialog") !== null)
        driver.setClipboard("https://app.brevisto.example/swap/?order_id=77&private_id=p1")
        click("importPaste")
        // The desktop bar counts its tabs its own way: 1 is the markets tab.
        tryVerify(() => item("dImportOutputsDialog") === null)
        compare(App.mainFrame.item, "markets")
        compare(App.mainFrame.currentIndex, 1)
        tryVerify(() => driver.requestsOf("start_order").length === before + 1)
        const sent = driver.requestsOf("start_order")[before]
        verify(sent.indexOf("order_id: 77") >= 0, sent)
        verify(sent.indexOf('private_id: "p1"') >= 0, sent)
        App.mainFrame.tap(0)
        page.destroy()
        page = null
    }

    function test_9_asset_information_and_its_send() {
        showPage("DHomePage.qml")
        tryVerify(() => item("assetRow1") !== null)
        click("assetRow1")
        tryVerify(() => item("dAssetInfoDialog") !== null)
        const asked = driver.requestsOf("asset_details")
        verify(asked[asked.length - 1].indexOf(usdt) > 0)
        verify(item("assetInfoCirculating") === null)
        verify(driver.post('asset_details { asset_id: "' + usdt + '" stats { issued_amount: 500000000000 burned_amount: 100000000 offline_amount: 0 has_blinded_issuances: false } }'))
        tryCompare(item("assetInfoBalance"), "text", "2500.00000000")
        tryVerify(() => item("assetInfoCirculating") !== null)
        // Round labelled icon buttons; the id's copy sign; the explorer's link sign.
        compare(findChild(item("assetInfoSwap"), "iconButtonIcon").source.toString(), "qrc:/assets/asset_swap_arrows.svg")
        compare(findChild(item("assetInfoSend"), "iconButtonIcon").source.toString(), "qrc:/assets/top_right_arrow.svg")
        compare(item("assetInfoCopy").icon.source.toString(), "qrc:/assets/copy2.svg")
        compare(item("assetInfoFooter").height, 124)
        saveBoth("wallet-asset-info")
        click("assetInfoSend")
        tryVerify(() => item("dSendDialog") !== null)
        compare(App.walletState.sendAssetId, usdt)
        closeDialogs()
        App.walletState.closeReview()
        // "Swap": the markets tab with a fresh swap, nothing of an earlier one kept.
        App.swap.peg.setSendAmount("0.5")
        compare(App.swap.peg.sendAmount, "0.5")
        click("assetRow1")
        tryVerify(() => item("dAssetInfoDialog") !== null)
        click("assetInfoSwap")
        tryCompare(App.dialogs.open, "length", 0)
        tryCompare(App.mainFrame, "currentIndex", 1)
        compare(App.swap.peg.sendAmount, "")
        App.mainFrame.tap(0)
    }

    function test_9z_a_pending_peg_in_the_panel_opens_the_peg_popup() {
        showPage("DHomePage.qml")
        verify(driver.post('updated_pegs { order_id: "0c0d" items { id: "pegout9" created_at: ' + Date.now() + ' peg { is_peg_in: false amount_send: 20000000 amount_recv: 19800000 addr_send: "lq1deposit" addr_recv: "bc1qpayoutaddress" txid_send: "ts9" } } fee_rate: 6 bitcoin_network_fee: 900 }'))
        tryVerify(() => item("unconfirmedListRow0") !== null)
        click("unconfirmedListRow0")
        tryVerify(() => item("dPegDialog") !== null)
        compare(item("dPegDialog").width, 634)
        tryCompare(item("pegFeeRate"), "text", "6 sat/vbyte")
        compare(item("pegTypeName").text, "Peg-Out")
        tryCompare(item("pegTypeIcon"), "status", Image.Ready)
        // The sent side in red with a minus, the received side in green with a plus.
        const sent = findChild(item("pegSentRow"), "amount")
        const recv = findChild(item("pegRecvRow"), "amount")
        compare(sent.text, "-0.20000000 L-BTC")
        compare(recv.text, "+0.19800000 BTC")
        verify(Qt.colorEqual(sent.color, "#ff7878"), String(sent.color))
        verify(Qt.colorEqual(recv.color, "#b3ff85"), String(recv.color))
        compare(item("pegConversionRate").text, "99.00%")
        // The date's figures in Latin digits, as the amounts' are, in every language.
        const date = item("pegDate").text
        verify(/[0-9]{4}/.test(date) && !/[\u0660-\u0669\u06f0-\u06f9]/.test(date), date)
        verify(item("pegFeeEdit").visible)
        verify(!item("pegPayOutLink").enabled)
        click("pegCopyId")
        compare(driver.clipboard(), "ts9")
        tryCompare(App.walletState, "copiedNotice", qsTranslate("app::providers::wallet_state::WalletState", "Copied"))
        saveBoth("wallet-peg-popup")
        // A notice longer than the title band is cut at its end: it stays
        // inside the frame and left of the close button.
        const pegNotice = findChild(item("dPegDialog"), "copiedNotice")
        pegNotice.detail = "ts9".repeat(120)
        waitForRendering(window.contentItem)
        const framed = item("dPegDialog"), at = pegNotice.mapToItem(framed, 0, 0)
        verify(at.x >= Theme.gapL, "the notice starts at " + at.x)
        verify(at.x + pegNotice.width <= framed.width - Theme.gapL, "the notice ends at " + (at.x + pegNotice.width))
        // The close button stands at the right, or at the left when mirrored.
        const close = findChild(framed, "closeButton"), closeAt = close.mapToItem(framed, 0, 0)
        verify(at.x + pegNotice.width <= closeAt.x || at.x >= closeAt.x + close.width,
               "the notice (" + at.x + " to " + (at.x + pegNotice.width) + ") clear of the close button at " + closeAt.x)
        verify(findChild(pegNotice, "copiedNoticeText").truncated, "the long text is cut")
        App.walletState.dismissCopied()
        // In the smallest window the popup stays inside it and its body
        // scrolls to the explorer buttons.
        window.width = 1072; window.height = 620
        tryVerify(() => window.contentItem.height === 620)
        const popup = item("dPegDialog")
        tryVerify(() => popup.height <= 620 - 2 * Theme.gapM, 2000, "the popup is " + popup.height + " high")
        const scroll = findChild(popup, "dialogBodyScroll")
        verify(scroll.interactive)
        scroll.contentY = scroll.contentHeight - scroll.height
        const link = item("pegPayOutLink"), bottom = link.mapToItem(window.contentItem, 0, link.height).y
        verify(bottom <= 620, "the explorer button ends at " + bottom)
        save("wallet-peg-popup-min-end")
        window.width = 1280; window.height = 720
        tryVerify(() => window.contentItem.height === 720)
        driver.keyClick(window, Qt.Key_Escape)
        tryVerify(() => driver.findItem(window, "dPegDialog") === null)

        // A pending peg-in has no payout yet: it opens by its deposit.
        verify(driver.post('updated_pegs { order_id: "0e0f" items { id: "pegin9" created_at: ' + (Date.now() + 60000) + ' peg { is_peg_in: true amount_send: 30000000 amount_recv: 29700000 addr_send: "bc1qpegindepositaddress" addr_recv: "lq1payout" txid_send: "bt9" } } }'))
        tryVerify(() => item("unconfirmedListRow1") !== null)
        click("unconfirmedListRow0")
        tryVerify(() => item("dPegDialog") !== null)
        tryCompare(item("pegTypeName"), "text", "Peg-In")
        compare(findChild(item("pegSentRow"), "amount").text, "-0.30000000 BTC")
        compare(findChild(item("pegRecvRow"), "amount").text, "+0.29700000 L-BTC")
        compare(item("pegConversionRate").text, "99.00%")
        compare(item("pegTxid").text, "bt9")
        compare(item("pegFeeEdit"), null, "a peg-in's fee is not the wallet's to change")
        verify(!item("pegPayOutLink").enabled)
        save("wallet-peg-in-popup")
        driver.keyClick(window, Qt.Key_Escape)
        tryVerify(() => driver.findItem(window, "dPegDialog") === null)
    }

    // Runs last: the AMP asset it adds stays in the wallet.
    function test_9zz_the_asset_picker_and_the_amp_chip() {
        const amp = "aa" + policy.substring(2)
        verify(driver.post('new_asset { asset_id: "' + amp + '" name: "Tokenised Bond" ticker: "TBND" icon: "" precision: 0 swap_market: false amp_market: true unregistered: false instant_swaps: false payjoin: false }'))
        verify(driver.post('balance_update { account: AMP_ balances { asset_id: "' + amp + '" amount: 40 } }'))
        showPage("DHomePage.qml")
        // The home list marks the AMP asset with the small badge.
        tryVerify(() => item("ampFlag") !== null)
        compare(item("ampFlag").text, "AMP")
        window.update()
        waitForRendering(window.contentItem)
        save("wallet-home-amp-asset")
        App.mainFrame.send()
        tryVerify(() => item("dSendDialog") !== null)
        compare(App.walletState.sendAssetId, policy)
        verify(item("sendAmpChip") === null)
        click("amountField")
        type("0.1")
        compare(App.walletState.sendAmount, "0.1")
        // The picker lists every asset on offer with its balance.
        click("assetButton")
        tryVerify(() => item("dPaymentSelectAsset") !== null)
        // It publishes what the form offers, none disabled, and lists those rows.
        compare(App.walletState.paymentAvailableAssets, App.walletState.sendOfferedAssets)
        compare(App.walletState.paymentDisabledAssets.length, 0)
        const rows = App.walletState.paymentPickerRows
        compare(rows.length, 3)
        const ampIndex = rows.findIndex(r => r.assetId === amp)
        verify(ampIndex >= 0)
        compare(rows[ampIndex].amount, "40")
        compare(rows[ampIndex].ampMarket, true)
        tryVerify(() => item("pickerRow" + ampIndex) !== null && item("pickerRow" + ampIndex).width > 0)
        tryVerify(() => item("pickerAmount_TBND") !== null)
        compare(item("pickerAmount_TBND").text, "40")
        window.update()
        waitForRendering(window.contentItem)
        save("wallet-send-asset-picker")
        // The asset already chosen keeps the amount.
        click("pickerRow" + rows.findIndex(r => r.assetId === policy))
        tryVerify(() => item("dPaymentSelectAsset") === null)
        compare(App.walletState.sendAmount, "0.1")
        // Closed, it keeps no lists.
        compare(App.walletState.paymentAvailableAssets.length, 0)
        tryVerify(() => item("amountField").activeFocus)
        // Another asset takes its place, empties the amount and, being an AMP
        // asset, shows the chip in the amount's header.
        click("assetButton")
        tryVerify(() => item("dPaymentSelectAsset") !== null)
        tryVerify(() => item("pickerRow" + ampIndex) !== null && item("pickerRow" + ampIndex).width > 0)
        window.update()
        waitForRendering(window.contentItem)
        click("pickerRow" + ampIndex)
        tryCompare(App.walletState, "sendAssetId", amp)
        compare(App.walletState.sendAmount, "")
        compare(item("assetButtonTicker").text, "TBND")
        tryVerify(() => item("sendAmpChip") !== null)
        tryVerify(() => item("amountField").activeFocus)
        save("wallet-send-amp")
        // The close icon closes the picker without a choice.
        click("assetButton")
        tryVerify(() => item("dPaymentSelectAsset") !== null)
        window.update()
        waitForRendering(window.contentItem)
        driver.keyClick(window, Qt.Key_Escape)
        tryVerify(() => item("dPaymentSelectAsset") === null)
        compare(App.walletState.sendAssetId, amp)
        closeDialogs()
        App.walletState.closeReview()
        // At the window's minimum the list scrolls to its last asset rather than being cut.
        let ampBalances = 'balances { asset_id: "' + amp + '" amount: 40 }'
        for (let i = 1; i <= 4; ++i) {
            const id = "d" + i + policy.substring(2)
            verify(driver.post('new_asset { asset_id: "' + id + '" name: "Token ' + i + '" ticker: "TK' + i + '" icon: "" precision: 0 swap_market: false amp_market: false unregistered: false instant_swaps: false payjoin: false }'))
            ampBalances += ' balances { asset_id: "' + id + '" amount: ' + (10 * i) + ' }'
        }
        verify(driver.post('balance_update { account: AMP_ ' + ampBalances + ' }'))
        page.width = 1072
        page.height = 620
        const list = item("assetList")
        tryVerify(() => list.count === 7, 5000, "rows: " + list.count)
        tryVerify(() => list.contentHeight > list.height, 5000, list.contentHeight + " in " + list.height)
        list.positionViewAtEnd()
        tryVerify(() => item("assetRow6") !== null)
        const last = item("assetRow6")
        const bottom = last.mapToItem(list, 0, last.height).y
        verify(bottom <= list.height + 1, "last row ends at " + bottom + " of " + list.height)
        window.update()
        waitForRendering(window.contentItem)
        save("wallet-home-minimum")
        page.width = window.width
        page.height = window.height
    }
}
