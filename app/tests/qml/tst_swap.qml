import QtQuick
import QtTest
import Brevisto 1.0

// The instant swap and peg tabs over the real state and the stand-in
// library: the library's replies are scripted, the user's part is real key
// and mouse input, and every state leaves a screenshot.
TestCase {
    id: tc
    name: "Swap"
    when: windowShown

    readonly property string policy: "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d"
    readonly property string usdt: "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2"
    readonly property string btc: "0000000000000000000000000000000000000000000000000000000000000000"
    property var window: null
    property var page: null
    property var backdrop: null

    function init() {
        failOnWarning(/.*/)
        closeDialogs()
    }

    function cleanup() {
        if (page) { page.visible = false; page.destroy(); page = null }
        closeDialogs()
    }

    // The id of the peg-out preview asked for last, which its answer echoes.
    function lastPreviewId() {
        const asked = driver.requestsOf("peg_out_amount").slice(-1)[0]
        return /request_id: (\d+)/.exec(asked)[1]
    }
    // The id the last request of a kind carries, which the library echoes.
    function lastRequestId(kind) {
        const asked = driver.requestsOf(kind).slice(-1)[0]
        return /request_id: (\d+)/.exec(asked)[1]
    }
    function asset(id, ticker, instant) {
        return 'new_asset { asset_id: "' + id + '" name: "' + ticker + '" ticker: "' + ticker + '" icon: "" precision: 8 swap_market: true amp_market: false unregistered: false instant_swaps: ' + instant + ' }'
    }

    function initTestCase() {
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = desktopFlavour ? c.createObject(null, { width: 1280, height: 720 })
                                : c.createObject(null, { width: 400, height: 800 })
        tryVerify(() => App.rootMounted)
        const b = Qt.createQmlObject('import QtQuick; import "qrc:/Brevisto/Controls"; BackgroundPainter { z: 10 }', window.contentItem)
        b.anchors.fill = window.contentItem
        backdrop = b
        window.requestActivate()
        tryVerify(() => window.active)
        driver.startClient()
        tryVerify(() => driver.post('env_settings { policy_asset_id: "' + policy + '" usdt_asset_id: "' + usdt + '" eurx_asset_id: "" }'))
        verify(driver.post(asset(policy, "L-BTC", false)))
        verify(driver.post(asset(usdt, "USDt", true)))
        verify(driver.post(asset(btc, "BTC", false)))
        verify(driver.post('balance_update { account: REG balances { asset_id: "' + policy + '" amount: 125000000 } balances { asset_id: "' + usdt + '" amount: 250000000000 } }'))
        verify(driver.post('market_list { markets { asset_pair { base: "' + policy + '" quote: "' + usdt + '" } fee_asset: QUOTE type: STABLECOIN } }'))
        verify(driver.post('server_connected { }'))
        verify(driver.post('server_status { min_peg_in_amount: 100000 min_peg_out_amount: 200000 server_fee_percent_peg_in: 0.1 server_fee_percent_peg_out: 0.1 bitcoin_fee_rates { blocks: 1 value: 8 } bitcoin_fee_rates { blocks: 2 value: 4 } bitcoin_fee_rates { blocks: 6 value: 2 } }'))
    }

    function cleanupTestCase() {
        if (window) window.destroy()
    }

    function save(name) {
        window.update()
        waitForRendering(window.contentItem)
        verify(driver.grabWindow(window, screensDir + "/" + name + "-" + flavour + ".png"), name)
    }

    function item(name) { return driver.findItem(window, name) }
    // On the desktop, at the default window (1088 by 880) and the smallest
    // (1072 by 620); the phone's window as it is.
    function saveSizes(name) {
        if (!desktopFlavour) { save(name); return }
        const w = window.width, h = window.height
        for (const [sw, sh, suffix] of [[1088, 880, ""], [1072, 620, "-min"]]) {
            window.width = sw; window.height = sh
            if (page) { page.width = sw; page.height = sh }
            tryVerify(() => window.contentItem.height === sh)
            save(name + suffix)
        }
        window.width = w; window.height = h
        if (page) { page.width = w; page.height = h }
        tryVerify(() => window.contentItem.height === h)
    }

    function click(name) {
        const i = item(name)
        verify(i !== null, name)
        driver.clickItem(window, i)
    }

    function type(text) { driver.typeText(window, text) }
    // The fee dialog's line for a rate, in the language in use.
    function newFee(rate) {
        return qsTranslate("DFeeRatesDialog", "New fee: %1").arg(qsTranslate("DFeeRatesDialog", "%1 sats").arg(rate))
    }

    function showPage(url) {
        if (page) { page.visible = false; page.destroy() }
        const c = Qt.createComponent(url)
        verify(c.status === Component.Ready, c.errorString())
        page = c.createObject(backdrop, { width: window.width, height: window.height })
        verify(page !== null)
        page.forceActiveFocus()
        // Laid out before the first click: a mirrored row places its items
        // from its right end, which it knows only once laid out.
        waitForRendering(window.contentItem)
    }

    function closeDialogs() {
        while (App.dialogs.open.length > 0) App.dialogs.close(App.dialogs.open[0].id)
    }

    function success(id, send, recv) {
        return 'success { quote_id: ' + id + ' base_amount: ' + send + ' quote_amount: ' + recv + ' server_fee: 1000 fixed_fee: 0 ttl_milliseconds: 30000 price_taker: 97000.5 send_amount: ' + send + ' recv_amount: ' + recv + ' }'
    }

    function quote(result) {
        return 'quote { asset_pair { base: "' + policy + '" quote: "' + usdt + '" } asset_type: BASE amount: 1 trade_dir: SELL ' + result + ' }'
    }

    function test_1_quotes_fill_the_receive_side_and_accepting_shows_the_swap() {
        if (!desktopFlavour) skip("desktop screens")
        showPage("qrc:/Brevisto/Desktop/Swap/DInstantSwapPage.qml")
        tryVerify(() => App.swap.instant.topAsset.ticker === "L-BTC")
        tryVerify(() => driver.requestsOf("start_quotes").length >= 1)
        verify(driver.post(quote('ind_price { price_taker: 97000.5 }')))
        tryCompare(item("indexPrice"), "text", "1 L-BTC = 97000.5 USDt")
        save("instant-swap")
        click("swapDeliverField")
        type("0.1")
        tryVerify(() => driver.requestsOf("start_quotes").slice(-1)[0].indexOf("amount: 10000000 ") > 0)
        verify(!item("swapButton").enabled)
        verify(driver.post(quote(success(41, 10000000, 970005000000))))
        tryCompare(App.swap.instant, "bottomAmount", "9700.05000000")
        tryVerify(() => item("swapButton").enabled)
        save("instant-swap-quote")
        // A second quote replaces the first on screen: Enter takes the one shown.
        verify(driver.post(quote(success(42, 10000000, 970006000000))))
        tryCompare(App.swap.instant, "quoteId", "42")
        keyClick(Qt.Key_Return)
        tryVerify(() => driver.requestsOf("accept_quote").length === 1)
        // The quote shown, with its terms: what the library signs.
        const sent = driver.requestsOf("accept_quote")[0]
        verify(sent.startsWith("accept_quote { quote_id: 42 terms {"), sent)
        verify(sent.indexOf("send_amount: 10000000 recv_amount: 970006000000") > 0, sent)
        tryVerify(() => App.swap.instant.locked)
        save("instant-swap-accepting")
        verify(driver.post('accept_quote { quote_id: 42 success { txid: "swap1" } }'))
        // The server took the swap: a lost link leaves it on screen, its
        // amounts locked, until its transaction reaches the wallet.
        verify(driver.post('server_disconnected { }'))
        verify(driver.post('server_connected { }'))
        wait(0)
        verify(App.swap.instant.locked)
        compare(App.swap.instant.topAmount, "0.1")
        compare(App.swap.instant.bottomAmount, "9700.06000000")
        compare(App.dialogs.open.length, 0)
        save("instant-swap-taken-after-a-lost-link")
        verify(driver.post('updated_txs { items { id: "swap1" created_at: 1700000000 tx { txid: "swap1" network_fee: 250 vsize: 1000 memo: "" balances { asset_id: "' + policy + '" amount: -10000000 } balances { asset_id: "' + usdt + '" amount: 970006000000 } } } }'))
        tryVerify(() => App.dialogs.open.length === 1)
        compare(App.dialogs.open[0].kind, "DTxPopup")
        closeDialogs()
        tryVerify(() => !App.swap.instant.locked)
        compare(App.swap.instant.topAmount, "")
    }

    function test_2_enter_before_a_quote_accepts_nothing_later() {
        if (!desktopFlavour) skip("desktop screens")
        showPage("qrc:/Brevisto/Desktop/Swap/DInstantSwapPage.qml")
        tryVerify(() => App.swap.instant.topAsset.ticker === "L-BTC")
        const before = driver.requestsOf("accept_quote").length
        click("swapDeliverField")
        type("0.2")
        keyClick(Qt.Key_Return)
        verify(driver.post(quote(success(43, 20000000, 1940010000000))))
        tryVerify(() => item("swapButton").enabled)
        wait(0)
        compare(driver.requestsOf("accept_quote").length, before)
    }

    function test_3_an_expired_quote_says_so() {
        if (!desktopFlavour) skip("desktop screens")
        showPage("qrc:/Brevisto/Desktop/Swap/DInstantSwapPage.qml")
        tryVerify(() => App.swap.instant.topAsset.ticker === "L-BTC")
        click("swapDeliverField")
        type("0.3")
        verify(driver.post(quote(success(44, 30000000, 2910015000000))))
        tryVerify(() => item("swapButton").enabled)
        click("swapButton")
        tryVerify(() => driver.requestsOf("accept_quote").slice(-1)[0].startsWith("accept_quote { quote_id: 44 terms {"))
        verify(driver.post('accept_quote { quote_id: 44 error: "Quote expired" }'))
        tryVerify(() => item("dAcceptQuoteErrorDialog") !== null)
        compare(item("acceptQuoteErrorText").text, "Quote expired")
        compare(item("swapDeliverError").text, "Quote expired")
        save("instant-swap-quote-expired")
        click("acceptQuoteErrorClose")
        tryCompare(App.dialogs.open, "length", 0)
        tryVerify(() => !App.swap.instant.locked)
    }

    function test_4_peg_in_generates_its_deposit_address_once() {
        if (!desktopFlavour) skip("desktop screens")
        App.swap.peg.switchToPegs()
        showPage("qrc:/Brevisto/Desktop/Peg/DPegInOutPage.qml")
        tryVerify(() => driver.requestsOf("active_page").slice(-1)[0] === "active_page: PEG_IN")
        verify(driver.post('subscribed_value { peg_in_wallet_balance: 0 }'))
        tryVerify(() => item("pegInInfoLines") !== null && item("pegInInfoLines").visible)
        // No instant peg-in wallet balance: the notice and the fee line, no amounts.
        verify(item("pegInInstantUnavailable") !== null)
        verify(item("pegInFeeLine") !== null)
        verify(item("pegInLess") === null)
        save("peg-in")
        verify(driver.post('subscribed_value { peg_in_wallet_balance: 150000000 }'))
        tryVerify(() => item("pegInLess") !== null)
        verify(item("pegInInstantUnavailable") === null)
        for (const name of ["pegInLess", "pegInGreater", "pegInReleased"])
            verify(item(name).text.indexOf(App.swap.peg.pegInWalletBalance + " BTC") > 0, name)
        verify(App.swap.peg.pegInWalletBalance !== "")
        save("peg-in-instant")
        const before = driver.requestsOf("peg_in_request").length
        click("generateAddress")
        tryVerify(() => !item("generateAddress").enabled)
        click("generateAddress")
        compare(driver.requestsOf("peg_in_request").length, before + 1)
        verify(driver.post('pegin_wait_tx { order_id: "o1" peg_addr: "bc1qdepositaddressfortheteststhatisratherlong0000" recv_addr: "lq1recv" request_id: ' + lastRequestId("peg_in_request") + ' }'))
        tryCompare(item("pegInAddress"), "text", "bc1qdepositaddressfortheteststhatisratherlong0000")
        tryCompare(item("pegInQr"), "status", Image.Ready)
        // The copy button stands at the start of the address's column, as
        // the minimum above it: the left, or the right when mirrored (once
        // its row is laid out without the generate button).
        waitForRendering(window.contentItem)
        const edge = i => Math.round(i.mapToItem(null, App.rightToLeft ? i.width : 0, 0).x)
        compare(edge(item("copyAddress")), edge(item("pegInMinimum")))
        save("peg-in-address")
        click("copyAddress")
        compare(driver.clipboard(), "bc1qdepositaddressfortheteststhatisratherlong0000")
    }

    function test_5_peg_out_with_the_chosen_fee_rate() {
        if (!desktopFlavour) skip("desktop screens")
        App.swap.peg.switchToPegs()
        showPage("qrc:/Brevisto/Desktop/Peg/DPegInOutPage.qml")
        click("pegOutButton")
        tryCompare(App.swap.peg, "swapType", "pegOut")
        tryVerify(() => driver.requestsOf("active_page").slice(-1)[0] === "active_page: PEG_OUT")
        // Each side shows its asset's own picture from the wallet's images;
        // the help icon stands in for an asset without one.
        const icon = name => findChild(item(name), "assetIcon")
        compare(icon("pegOutReceive").uniqueKey, "0".repeat(64))
        compare(icon("pegOutDeliver").uniqueKey, App.swap.peg.deliverAssetId)
        tryCompare(icon("pegOutDeliver"), "shown", "help")
        verify(driver.post('new_asset { asset_id: "' + App.swap.peg.deliverAssetId + '" name: "Liquid Bitcoin" ticker: "L-BTC" icon: "iVBORw0KGgoAAAANSUhEUgAAAAQAAAAECAYAAACp8Z5+AAAAEklEQVR4nGP4z8DwHxkzkC4AADxAH+HggXe0AAAAAElFTkSuQmCC" precision: 8 swap_market: true amp_market: false unregistered: false instant_swaps: false payjoin: true }'))
        // Shown again: the picture is asked for anew.
        showPage("qrc:/Brevisto/Desktop/Peg/DPegInOutPage.qml")
        tryCompare(App.swap.peg, "swapType", "pegOut")
        tryCompare(icon("pegOutDeliver"), "shown", "ready")
        verify(driver.post('new_asset { asset_id: "' + App.swap.peg.deliverAssetId + '" name: "Liquid Bitcoin" ticker: "L-BTC" icon: "" precision: 8 swap_market: true amp_market: false unregistered: false instant_swaps: false payjoin: true }'))
        click("feeRateButton")
        tryVerify(() => item("dFeeRatesDialog") !== null)
        // A new peg-out's rates in their plain decimal form.
        tryCompare(item("feeNewValue"), "text", newFee("4.0"))
        save("peg-out-fee-rates")
        // A tap beside the dialog closes it and keeps the rate as it was.
        const rateBefore = App.swap.peg.feeRate
        click("feeChoice:8.0")
        mouseClick(window.contentItem, 4, 4)
        tryCompare(App.dialogs.open, "length", 0)
        compare(App.swap.peg.feeRate, rateBefore)
        click("feeRateButton")
        tryVerify(() => item("dFeeRatesDialog") !== null)
        click("feeChoice:8.0")
        tryCompare(item("feeNewValue"), "text", newFee("8.0"))
        click("feeSave")
        tryCompare(App.dialogs.open, "length", 0)
        compare(App.swap.peg.feeRate, "8.0")
        click("pegOutDeliverField")
        type("0.5")
        tryVerify(() => driver.requestsOf("peg_out_amount").slice(-1)[0].startsWith("peg_out_amount { amount: 50000000 is_send_entered: true fee_rate: 8 request_id: "))
        verify(driver.post('peg_out_amount { amounts { send_amount: 49990000 recv_amount: 49500000 is_send_entered: true fee_rate: 8 } request_id: ' + lastPreviewId() + ' }'))
        tryCompare(App.swap.peg, "recvAmount", "0.49500000")
        // The amount delivered, in the default currency.
        verify(item("pegOutDeliverFiat") === null || !item("pegOutDeliverFiat").visible)
        verify(driver.post('portfolio_prices { prices_usd { key: "' + policy + '" value: 97000.5 } }'))
        tryVerify(() => item("pegOutDeliverFiat") !== null && item("pegOutDeliverFiat").visible)
        verify(item("pegOutDeliverFiat").text.startsWith("≈ 48 500.25"), item("pegOutDeliverFiat").text)
        verify(!item("pegConfirm").enabled)
        click("pegOutAddress")
        type("nonsense")
        tryVerify(() => item("pegOutAddressError") !== null)
        save("peg-out-wrong-address")
        // The paste action takes the clipboard's first line as typed.
        driver.setClipboard("  bc1qpayoutaddress\n")
        const paste = findChild(item("pegOutAddress"), "pasteAction")
        verify(paste !== null && paste.visible, "the address field offers a paste")
        driver.clickItem(window, paste)
        tryVerify(() => item("pegOutAddressLabel") !== null)
        compare(App.swap.peg.recvAddress, "bc1qpayoutaddress")
        // The address starts at its chip's start, opposite the clear button.
        compare(item("pegOutAddressText").effectiveHorizontalAlignment, App.rightToLeft ? Text.AlignRight : Text.AlignLeft)
        tryVerify(() => item("pegConfirm").enabled)
        save("peg-out")
        // At the smallest window (a tab some 480 high) the view scrolls as a
        // whole: its bar shows, and at the end the warning stands clear
        // above the button.
        page.width = 1072; page.height = 480
        const scroll = item("pegOutScroll")
        tryVerify(() => scroll.interactive, 2000, "the peg-out view scrolls")
        save("peg-out-min")
        scroll.contentY = scroll.contentHeight - scroll.height
        const warning = item("pegOutWarning")
        const button = item("pegConfirm")
        verify(warning.mapToItem(null, 0, warning.height).y <= button.mapToItem(null, 0, 0).y, "the warning is not under the button")
        save("peg-out-min-end")
        scroll.contentY = 0
        page.width = window.width; page.height = window.height
        tryVerify(() => button.mapToItem(null, 0, button.height).y <= window.height)
        click("pegConfirm")
        tryVerify(() => driver.requestsOf("peg_out_request").length === 1)
        verify(driver.requestsOf("peg_out_request")[0].startsWith(
                'peg_out_request { send_amount: 50000000 recv_amount: 49500000 is_send_entered: true fee_rate: 8 recv_addr: "bc1qpayoutaddress" request_id: '))
        tryVerify(() => !item("pegConfirm").enabled)
        verify(App.swap.peg.sent)
        // The library could not place it: the spinner stops, the error shows,
        // and the form, as typed, can be edited and sent again.
        verify(driver.post('peg_result { request_id: ' + lastRequestId("peg_out_request") + ' error_msg: "Request timeout" }'))
        tryVerify(() => App.dialogs.open.length === 1)
        save("peg-out-failed-dialog")
        driver.keyClick(window, Qt.Key_Escape)
        tryCompare(App.dialogs.open, "length", 0)
        verify(!App.swap.peg.sent)
        verify(!findChild(item("pegConfirm"), "pegConfirmSpinner").running, "the spinner stopped")
        verify(!App.swap.peg.amountsLocked)
        compare(App.swap.peg.sendAmount, "0.5")
        tryVerify(() => item("pegConfirm").enabled)
        save("peg-out-failed")
        click("pegConfirm")
        tryVerify(() => driver.requestsOf("peg_out_request").length === 2)
        tryVerify(() => !item("pegConfirm").enabled)
        // A late answer of the request that failed ends nothing.
        verify(driver.post('peg_result { request_id: ' + /request_id: (\d+)/.exec(driver.requestsOf("peg_out_request")[0])[1] + ' peg_out_sent { order_id: "0a0a" deposit_txid: "deposit4" } }'))
        verify(App.swap.peg.sent)
        compare(App.swap.peg.sendAmount, "0.5")
        // The deposit is sent before the server reports the peg: the form is
        // free again, and the deposit's details open once the wallet sees it.
        verify(driver.post('peg_result { request_id: ' + lastRequestId("peg_out_request") + ' peg_out_sent { order_id: "0a0b" deposit_txid: "deposit5" } }'))
        tryVerify(() => !App.swap.peg.sent)
        compare(App.swap.peg.sendAmount, "")
        verify(driver.post('send_result { tx_item { id: "deposit5" created_at: ' + Date.now() + ' confs { count: 0 total: 2 } tx { txid: "deposit5" network_fee: 30 memo: "" balances { asset_id: "' + policy + '" amount: -50000000 } } } }'))
        tryVerify(() => App.dialogs.open.length === 1)
        driver.keyClick(window, Qt.Key_Escape)
        tryCompare(App.dialogs.open, "length", 0)
        save("peg-out-after-deposit")
    }

    function test_6_a_pending_peg_out_fee_bump() {
        if (!desktopFlavour) skip("desktop screens")
        verify(driver.post('updated_pegs { order_id: "0a0b" items { id: "pegout1" created_at: 1700000000 peg { is_peg_in: false amount_send: 50000000 amount_recv: 49500000 addr_send: "lq1deposit" addr_recv: "bc1qpayoutaddress" txid_send: "ts1" } } fee_rate: 8 bitcoin_network_fee: 1400 }'))
        verify(driver.post('swap_succeed { id: "pegout1" created_at: 1700000000 peg { is_peg_in: false amount_send: 50000000 amount_recv: 49500000 addr_send: "lq1deposit" addr_recv: "bc1qpayoutaddress" txid_send: "ts1" } }'))
        tryVerify(() => item("dPegDialog") !== null)
        tryCompare(item("pegFeeRate"), "text", "8 sat/vbyte")
        compare(item("pegConversionRate").text, "99.00%")
        compare(item("pegStatus").text, qsTranslate("TransItemHelper", "Initiated"))
        compare(item("pegBitcoinNetworkFee").text, "1400 sats")
        verify(item("pegPayInLink").enabled)
        verify(!item("pegPayOutLink").enabled, "no payout yet")
        // The details scroll in the default window; the bar stands in the
        // frame's margin beside the body, at the right or mirrored at the left.
        const bar = findChild(item("dPegDialog"), "dialogBodyScrollBar"), body = item("dialogBodyScroll")
        tryVerify(() => body.interactive && bar.visible, 2000, "the details scroll")
        const barLeft = bar.mapToItem(null, 0, 0).x, bodyLeft = body.mapToItem(null, 0, 0).x
        if (App.rightToLeft) verify(barLeft + bar.width <= bodyLeft, "the bar at " + barLeft + ", the body from " + bodyLeft)
        else verify(barLeft >= bodyLeft + body.width, "the bar at " + barLeft + ", the body to " + (bodyLeft + body.width))
        save("peg-details")
        click("pegFeeEdit")
        tryVerify(() => item("feeNewValue") !== null && item("feeNewValue").text === newFee("8.00"))
        save("peg-out-fee-bump")
        // The slider's right end: half as much again as the placed rate, so a bump can raise the fee.
        // The scale under it reads the same way in every language: the lowest rate at the left end.
        const slider = item("feeSlider"), low = item("feeMinValue"), high = item("feeMaxValue")
        verify(low.mapToItem(null, 0, 0).x < slider.mapToItem(null, slider.width / 2, 0).x, "the lowest rate at the left")
        verify(high.mapToItem(null, high.width, 0).x > slider.mapToItem(null, slider.width / 2, 0).x, "the highest rate at the right")
        driver.clickAt(window, slider.mapToItem(null, slider.width - 2, slider.height / 2).x, slider.mapToItem(null, slider.width - 2, slider.height / 2).y)
        tryVerify(() => App.swap.peg.feeDialogValue > 7.5)
        click("feeChoice:8.00")
        click("feeSave")
        tryVerify(() => driver.requestsOf("peg_edit").length === 1)
        compare(driver.requestsOf("peg_edit")[0],
                'peg_edit { order_id: "0a0b" fee_rate: 8 request_id: ' + driver.lastRequestId("peg_edit") + ' }')
        closeDialogs()
    }

    function test_7_the_phone_tab_swaps_with_the_same_view() {
        if (desktopFlavour) skip("the phone-style main page's tab")
        showPage("qrc:/Brevisto/Phone/Swap/InstantSwapTab.qml")
        tryVerify(() => App.swap.instant.topAsset.ticker === "L-BTC")
        tryVerify(() => driver.requestsOf("start_quotes").length >= 1)
        click("swapDeliverField")
        type("0.1")
        tryVerify(() => driver.requestsOf("start_quotes").slice(-1)[0].indexOf("amount: 10000000 ") > 0)
        verify(driver.post(quote(success(51, 10000000, 970005000000))))
        tryCompare(App.swap.instant, "bottomAmount", "9700.05000000")
        tryVerify(() => item("swapButton").enabled)
        save("phone-instant-swap-quote")
        click("swapButton")
        tryVerify(() => driver.requestsOf("accept_quote").length === 1)
        verify(driver.requestsOf("accept_quote")[0].startsWith("accept_quote { quote_id: 51 terms {"))
        tryVerify(() => App.swap.instant.locked)
        verify(driver.post('accept_quote { quote_id: 51 error: "Quote expired" }'))
        tryVerify(() => App.dialogs.open.length === 1)
        compare(App.dialogs.open[0].kind, "DAcceptQuoteErrorDialog")
        closeDialogs()
        tryVerify(() => !App.swap.instant.locked)
        // A swap the server took stays on the tab across a lost link.
        click("swapDeliverField")
        type("0.1")
        tryVerify(() => driver.requestsOf("start_quotes").slice(-1)[0].indexOf("amount: 10000000 ") > 0)
        verify(driver.post(quote(success(52, 10000000, 970005000000))))
        tryVerify(() => item("swapButton").enabled)
        click("swapButton")
        tryVerify(() => driver.requestsOf("accept_quote").length === 2)
        verify(driver.post('accept_quote { quote_id: 52 success { txid: "swap52" } }'))
        verify(driver.post('server_disconnected { }'))
        verify(driver.post('server_connected { }'))
        wait(0)
        verify(App.swap.instant.locked)
        compare(App.swap.instant.bottomAmount, "9700.05000000")
        save("phone-instant-swap-taken-after-a-lost-link")
        verify(driver.post('updated_txs { items { id: "swap52" created_at: 1700000000 tx { txid: "swap52" network_fee: 250 vsize: 1000 memo: "" } } }'))
        tryVerify(() => !App.swap.instant.locked)
    }

    // A Jade wallet on the phone-style tab: a locked device is only asked to
    // unlock; the next press asks the user once, with the Jade's
    // authorisation flag up while the PIN is asked; the device's signing
    // panel counts the accepted quote down; the next swap on the same
    // visit asks nothing, a new visit asks again.
    function test_7b_a_jade_wallet_on_the_phone_tab_unlocks_and_asks_once() {
        if (desktopFlavour) skip("the phone-style main page's tab")
        driver.setJadeId("tcp:127.0.0.1:30121")
        driver.setPinProtection(true)
        showPage("qrc:/Brevisto/Phone/Swap/InstantSwapTab.qml")
        tryVerify(() => App.swap.instant.topAsset.ticker === "L-BTC")
        click("swapDeliverField")
        type("0.1")
        tryVerify(() => driver.requestsOf("start_quotes").slice(-1)[0].indexOf("amount: 10000000 ") > 0)
        verify(driver.post(quote(success(61, 10000000, 970005000000))))
        tryVerify(() => item("swapButton").enabled)
        tryCompare(App.swap.instant, "swapText", "Unlock")
        save("phone-instant-swap-jade-unlock")
        const unlocks = driver.requestsOf("jade_unlock").length
        const accepts = driver.requestsOf("accept_quote").length
        click("swapButton")
        tryCompare(driver.requestsOf("jade_unlock"), "length", unlocks + 1)
        compare(App.dialogs.open.length, 0, "no PIN before the device is unlocked")
        verify(driver.post('jade_unlock { success: true }'))
        tryCompare(App.swap.instant, "swapText", "Swap")
        click("swapButton")
        tryVerify(() => item("pinUnlockDialog") !== null)
        verify(App.settings.jade.authInProgress)
        compare(driver.requestsOf("accept_quote").length, accepts, "nothing before the PIN")
        save("phone-instant-swap-jade-pin")
        for (const d of "123456") click("pinKey" + (d === "0" ? 10 : Number(d) - 1))
        click("pinKey11")
        verify(driver.reply('decrypt_pin { mnemonic: "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about" }'))
        tryCompare(driver.requestsOf("accept_quote"), "length", accepts + 1)
        verify(!App.settings.jade.authInProgress)
        verify(driver.requestsOf("accept_quote").slice(-1)[0].startsWith("accept_quote { quote_id: 61 terms {"))
        // The device signs: its panel shows the accepted quote's seconds left.
        verify(driver.post('jade_status { status: SIGN_SWAP }'))
        tryVerify(() => item("jadeInfoTtl") !== null && item("jadeInfoTtl").visible)
        verify(/^[0-9]+ s\.$/.test(item("jadeInfoTtlValue").text), item("jadeInfoTtlValue").text)
        verify(Number(item("jadeInfoTtlValue").text.split(" ")[0]) <= 30)
        save("phone-instant-swap-jade-signing")
        verify(driver.post('jade_status { status: IDLE }'))
        verify(driver.post('accept_quote { quote_id: 61 error: "jade response timeout" }'))
        tryVerify(() => App.dialogs.open.length === 1 && App.dialogs.open[0].kind === "DAcceptQuoteErrorDialog")
        closeDialogs()
        tryVerify(() => !App.swap.instant.locked)
        // The same visit: the next swap asks nothing.
        click("swapDeliverField")
        type("0.1")
        tryVerify(() => App.swap.instant.topAmount === "0.1")
        verify(driver.post(quote(success(62, 10000000, 970005000000))))
        tryVerify(() => item("swapButton").enabled)
        click("swapButton")
        tryCompare(driver.requestsOf("accept_quote"), "length", accepts + 2)
        compare(App.dialogs.open.length, 0, "no second PIN on the same visit")
        verify(driver.post('accept_quote { quote_id: 62 error: "jade response timeout" }'))
        tryVerify(() => App.dialogs.open.length === 1)
        closeDialogs()
        tryVerify(() => !App.swap.instant.locked)
        // A new visit asks again; a refusal sends nothing and lowers the flag.
        page.visible = false
        page.destroy()
        page = null
        tryVerify(() => App.swap.instant.topAsset.ticker === undefined, 5000, "the screen has gone")
        showPage("qrc:/Brevisto/Phone/Swap/InstantSwapTab.qml")
        tryVerify(() => App.swap.instant.topAsset.ticker === "L-BTC")
        click("swapDeliverField")
        type("0.1")
        tryVerify(() => driver.requestsOf("start_quotes").slice(-1)[0].indexOf("amount: 10000000 ") > 0)
        verify(driver.post(quote(success(63, 10000000, 970005000000))))
        tryVerify(() => item("swapButton").enabled)
        click("swapButton")
        tryVerify(() => item("pinUnlockDialog") !== null)
        verify(App.settings.jade.authInProgress)
        closeDialogs()
        tryVerify(() => !App.settings.jade.authInProgress)
        tryVerify(() => !App.swap.instant.locked)
        compare(driver.requestsOf("accept_quote").length, accepts + 2)
        driver.setPinProtection(false)
        driver.setJadeId("")
    }

    function test_8a_the_desktop_asset_button_opens_select_currency() {
        if (!desktopFlavour) skip("the desktop picker dialog")
        showPage("qrc:/Brevisto/Desktop/Swap/DInstantSwapPage.qml")
        tryVerify(() => App.swap.instant.topAsset.ticker === "L-BTC")
        // The balance line: "Balance", the balance, the asset's 16 icon, the
        // ticker. Mirrored, "Balance" comes first at the right, and the
        // figure still reads left to right: the balance, the icon, the ticker.
        const icon = item("swapDeliverBalanceIcon")
        verify(icon !== null && icon.visible)
        compare([icon.width, icon.height], [16, 16])
        const left = i => i.mapToItem(null, 0, 0).x, right = i => left(i) + i.width
        const balance = item("swapDeliverBalance"), ticker = item("swapDeliverBalanceTicker")
        const label = item("swapDeliverBalanceLine").children[0]
        compare(label.text, qsTranslate("DropdownAmountBalanceLine", "Balance"))
        verify(right(balance) <= left(icon) && right(icon) <= left(ticker),
               "balance " + left(balance) + ", icon " + left(icon) + ", ticker " + left(ticker))
        verify(App.rightToLeft ? right(ticker) <= left(label) : right(label) <= left(balance), "the label at the line's start")
        const offered = App.swap.instant.topAssets.map(a => a.assetId)
        driver.clickItem(window, findChild(item("swapDeliver"), "tickerButton"))
        tryVerify(() => item("dPaymentSelectAsset") !== null)
        compare(App.walletState.paymentAvailableAssets, offered)
        const rows = App.walletState.paymentPickerRows
        const usdtRow = rows.findIndex(r => r.ticker === "USDt")
        verify(usdtRow >= 0, JSON.stringify(rows))
        tryVerify(() => item("pickerRow" + usdtRow) !== null)
        save("instant-swap-select-currency")
        click("pickerRow" + usdtRow)
        tryVerify(() => item("dPaymentSelectAsset") === null)
        tryVerify(() => App.swap.instant.topAsset.ticker === "USDt", 5000, App.swap.instant.topAsset.ticker)
        App.swap.instant.pickTopAsset(policy)
        tryVerify(() => App.swap.instant.topAsset.ticker === "L-BTC")
    }

    function test_8_an_amp_asset_side_carries_the_amp_badge() {
        showPage(desktopFlavour ? "qrc:/Brevisto/Desktop/Swap/DInstantSwapPage.qml" : "qrc:/Brevisto/Phone/Swap/InstantSwapTab.qml")
        tryVerify(() => App.swap.instant.bottomAsset.ticker === "USDt")
        verify(item("ampFlag:swapDeliver") === null)
        verify(item("ampFlag:swapReceive") === null)
        // The same asset record, now an AMP asset.
        verify(driver.post('new_asset { asset_id: "' + usdt + '" name: "USDt" ticker: "USDt" icon: "" precision: 8 swap_market: true amp_market: true unregistered: false instant_swaps: true }'))
        tryVerify(() => item("ampFlag:swapReceive") !== null)
        compare(item("ampFlag:swapReceive").text, "AMP")
        verify(item("ampFlag:swapDeliver") === null)
        save((desktopFlavour ? "" : "phone-") + "instant-swap-amp")
        verify(driver.post(asset(usdt, "USDt", true)))
        tryVerify(() => item("ampFlag:swapReceive") === null)
    }
    function test_9_b_the_phone_peg_out_address_opens_the_empty_scan_page() {
        if (desktopFlavour) skip("the phone-style peg tab")
        showPage("qrc:/Brevisto/Phone/Peg/PegInOutTab.qml")
        click("pegOutButton")
        tryVerify(() => App.swap.peg.swapType === "pegOut")
        tryVerify(() => item("pegOutAddress") !== null && item("pegOutAddress").visible)
        // A tap on the side already shown starts it afresh.
        App.swap.peg.setSendAmount("0.5")
        tryCompare(App.swap.peg, "sendAmount", "0.5")
        click("pegOutButton")
        tryCompare(App.swap.peg, "sendAmount", "")
        compare(App.swap.peg.swapType, "pegOut")
        const scan = findChild(item("pegOutAddress"), "scanAction")
        verify(scan !== null && scan.visible, "the address field offers a scan")
        // The empty field has no hint, as on the desktop.
        compare(findChild(item("pegOutAddress"), "addressField").placeholderText, "")
        save("phone-peg-out")
        driver.clickItem(window, scan)
        tryVerify(() => App.dialogs.open.length === 1)
        compare(App.dialogs.open[0].kind, "PhoneScan")
        save("phone-peg-out-scan")
        closeDialogs()
        tryVerify(() => item("scanDialog") === null)
        compare(driver.requestsOf("peg_out_request").length, 0)
        // The bitcoin address read from the QR code becomes the payout address.
        driver.clickItem(window, scan)
        tryVerify(() => item("scanDialog") !== null && item("scanDialog").visible)
        const field = item("scanText").field
        driver.clickItem(window, field)
        tryVerify(() => field.activeFocus)
        type("bcrt1qscannedpayout")
        tryVerify(() => item("scanContinue").enabled)
        click("scanContinue")
        tryVerify(() => item("scanDialog") === null)
        tryCompare(App.swap.peg, "recvAddress", "bcrt1qscannedpayout")
        compare(driver.requestsOf("peg_out_request").length, 0)
        click("pegInButton")
        tryVerify(() => App.swap.peg.swapType !== "pegOut")
    }
    // The phone's peg-out has the desktop's amount rows: the value in the
    // default currency, "Insufficient funds" and the network error on the
    // first row, MAX, the address that becomes a label with its close
    // button, and the chosen fee rate with its arrow and the warning.
    function test_9_d_the_phone_peg_out_has_the_shared_amount_rows() {
        if (desktopFlavour) skip("the phone-style peg tab")
        showPage("qrc:/Brevisto/Phone/Peg/PegInOutTab.qml")
        click("pegOutButton")
        tryVerify(() => App.swap.peg.swapType === "pegOut")
        const shown = name => item(name) !== null && item(name).visible
        tryVerify(() => shown("feeRateButton"))
        waitForRendering(window.contentItem)
        tryCompare(findChild(item("feeRateButton"), "feeRateText"), "text",
                   qsTranslate("FeeRatesDropdown", "Fee rate: %1 sat/vbyte").arg("4.0"))
        const arrow = findChild(item("feeRateButton"), "feeRateArrow")
        compare([arrow.width, arrow.height, arrow.visible], [16, 16, true])
        verify(shown("pegOutWarning"))
        // MAX puts the whole balance in; too much says so on the first row.
        click("pegOutMax")
        tryCompare(App.swap.peg, "sendAmount", "1.25000000")
        click("pegOutDeliverField")
        driver.keyClick(window, Qt.Key_End)
        for (let i = 0; i < 12; ++i) driver.keyClick(window, Qt.Key_Backspace)
        type("2")
        tryVerify(() => shown("pegOutInsufficient"))
        compare(item("pegOutInsufficient").text, qsTranslate("PegOutForm", "Insufficient funds"))
        driver.keyClick(window, Qt.Key_Backspace)
        type("0.5")
        tryVerify(() => !shown("pegOutInsufficient"))
        verify(driver.post('portfolio_prices { prices_usd { key: "' + policy + '" value: 97000.5 } }'))
        tryVerify(() => shown("pegOutDeliverFiat"))
        verify(item("pegOutDeliverFiat").text.startsWith("≈ "), item("pegOutDeliverFiat").text)
        tryVerify(() => driver.requestsOf("peg_out_amount").slice(-1)[0].indexOf("amount: 50000000 ") > 0)
        // The answer of the request for 0.5 carries the error.
        verify(driver.post('peg_out_amount { error_msg: "amount below the minimum" request_id: ' + lastPreviewId() + ' }'))
        tryVerify(() => shown("pegOutSendError"))
        compare(item("pegOutSendError").text, "amount below the minimum")
        // A wrong address says so; a valid one becomes the label.
        click("pegOutAddress")
        type("nonsense")
        tryVerify(() => shown("pegOutAddressError"))
        for (let i = 0; i < 8; ++i) driver.keyClick(window, Qt.Key_Backspace)
        type("bc1qpayoutaddress")
        tryVerify(() => shown("pegOutAddressLabel"))
        tryCompare(item("pegOutAddressText"), "text", "bc1qpayoutaddress")
        verify(!shown("pegOutAddress"))
        save("phone-peg-out-rows")
        click("pegOutAddressClear")
        tryVerify(() => shown("pegOutAddress"))
        compare(App.swap.peg.recvAddress, "")
        tryVerify(() => item("pegOutAddress").field.activeFocus)
        click("pegInButton")
        tryVerify(() => App.swap.peg.swapType !== "pegOut")
    }

    // The peg-out form's look on both interfaces: the broadcast warning in
    // white at 13, a long network error whole in a row that scrolls, the
    // address label in its own blue with the address on up to two lines,
    // and the confirm button's spinner 84 right of its centre.
    // The walk's stuck button: a peg-out the library could not place frees
    // the tab with its error, and the same form goes out again.
    function test_9_f_a_failed_phone_peg_out_frees_its_form() {
        if (desktopFlavour) skip("the phone-style peg tab")
        showPage("qrc:/Brevisto/Phone/Peg/PegInOutTab.qml")
        click("pegOutButton")
        tryVerify(() => App.swap.peg.swapType === "pegOut")
        click("pegOutDeliverField")
        type("0.5")
        tryVerify(() => driver.requestsOf("peg_out_amount").slice(-1)[0].indexOf("amount: 50000000 ") > 0)
        verify(driver.post('peg_out_amount { amounts { send_amount: 49990000 recv_amount: 49500000 is_send_entered: true fee_rate: 4 } request_id: ' + lastPreviewId() + ' }'))
        tryCompare(App.swap.peg, "recvAmount", "0.49500000")
        click("pegOutAddress")
        type("bc1qpayoutaddress")
        tryVerify(() => item("pegAccept").enabled)
        const before = driver.requestsOf("peg_out_request").length
        click("pegAccept")
        tryVerify(() => driver.requestsOf("peg_out_request").length === before + 1)
        tryVerify(() => App.swap.peg.sent)
        verify(App.swap.peg.amountsLocked)
        verify(driver.post('peg_result { request_id: ' + lastRequestId("peg_out_request") + ' error_msg: "Request timeout" }'))
        tryVerify(() => App.dialogs.open.length === 1)
        save("phone-peg-out-failed-dialog")
        closeDialogs()
        tryCompare(App.dialogs.open, "length", 0)
        verify(!App.swap.peg.sent)
        verify(!App.swap.peg.amountsLocked)
        compare(App.swap.peg.sendAmount, "0.5")
        tryVerify(() => item("pegAccept").enabled)
        save("phone-peg-out-failed")
        click("pegAccept")
        tryVerify(() => driver.requestsOf("peg_out_request").length === before + 2)
        verify(driver.post('peg_result { request_id: ' + lastRequestId("peg_out_request") + ' peg_out_sent { order_id: "0c0d" deposit_txid: "deposit9" } }'))
        tryVerify(() => !App.swap.peg.sent)
        compare(App.swap.peg.sendAmount, "")
        click("pegInButton")
        tryVerify(() => App.swap.peg.swapType !== "pegOut")
    }

    function test_9_e_the_peg_out_form_look() {
        showPage(desktopFlavour ? "qrc:/Brevisto/Desktop/Peg/DPegInOutPage.qml" : "qrc:/Brevisto/Phone/Peg/PegInOutTab.qml")
        click("pegOutButton")
        tryVerify(() => App.swap.peg.swapType === "pegOut")
        const shown = name => item(name) !== null && item(name).visible
        tryVerify(() => shown("pegOutWarning"))
        App.swap.peg.clearRecvAddress()
        tryVerify(() => shown("pegOutAddress"))
        const warning = findChild(item("pegOutWarning"), "warningText")
        verify(Qt.colorEqual(warning.color, "#ffffff"), warning.color)
        compare(warning.font.pixelSize, 13)
        compare(findChild(item("pegOutAddress"), "addressField").placeholderText, "")

        click("pegOutDeliverField")
        type("0.3")
        tryVerify(() => driver.requestsOf("peg_out_amount").slice(-1)[0].indexOf("amount: 30000000 ") > 0)
        const longError = "the peg-out amount is below the minimum that the server takes for a peg-out today"
        verify(driver.post('peg_out_amount { error_msg: "' + longError + '" request_id: ' + lastPreviewId() + ' }'))
        tryVerify(() => shown("pegOutSendError"))
        const error = item("pegOutSendError"), row = item("pegOutSendErrorScroll")
        compare(error.text, longError)
        compare(error.elide, Text.ElideNone)
        verify(error.implicitWidth > row.width, "the text is longer than its row")
        verify(row.interactive, "and the row scrolls")
        const rowEnd = row.mapToItem(null, row.width, 0).x
        verify(rowEnd <= item("pegOutDeliver").mapToItem(null, item("pegOutDeliver").width, 0).x + 1, "the row ends inside the form")
        saveSizes("peg-out-long-error")

        const address = "bc1qrp33g0q5c5txsp9arysrx4k6zdkfs4nce4xj0gdcccefvpysxf3qccfmv3"
        click("pegOutAddress")
        type(address)
        tryVerify(() => shown("pegOutAddressLabel"))
        verify(Qt.colorEqual(item("pegOutAddressLabel").color, "#226f99"), item("pegOutAddressLabel").color)
        const text = item("pegOutAddressText")
        tryCompare(text, "text", address)
        verify(text.lineCount <= 2 && text.height <= item("pegOutAddressLabel").height, text.lineCount)
        if (!desktopFlavour) compare(text.lineCount, 2)
        saveSizes("peg-out-long-address")

        const spinner = desktopFlavour ? findChild(item("pegConfirm"), "pegConfirmSpinner") : findChild(item("pegAccept"), "pegAcceptSpinner")
        verify(spinner !== null)
        compare([spinner.width, spinner.height], [32, 32])
        compare(spinner.x, spinner.parent.width / 2 + 84)
        click("pegOutAddressClear")
        click("pegInButton")
        tryVerify(() => App.swap.peg.swapType !== "pegOut")
    }

    // The peg-in address page carries the peg tab's peg-in lines, with the
    // server's instant peg-in figures.
    // A second separator refused in an amount of the instant swap or the
    // peg-out: its note lies in a room of its own under the field, over
    // none of the lines below (the balance, the rate, MAX), at either
    // window size.
    function test_9_f_a_refused_separator_note_covers_nothing() {
        if (!desktopFlavour) skip("desktop screens")
        const cases = [
            { page: "qrc:/Brevisto/Desktop/Swap/DInstantSwapPage.qml", field: "swapDeliverField", name: "swap",
              under: ["swapDeliverBalanceLine", "swapToggle", "indexPrice", "swapReceive", "swapDeliverMax"] },
            { page: "qrc:/Brevisto/Desktop/Peg/DPegInOutPage.qml", field: "pegOutDeliverField", name: "peg-out",
              under: ["pegOutBalance", "pegOutMax", "pegToggle", "pegOutReceive"] },
        ]
        for (const c of cases) {
            if (c.name === "peg-out") App.swap.peg.switchToPegs()
            showPage(c.page)
            if (c.name === "peg-out") {
                click("pegOutButton")
                tryCompare(App.swap.peg, "swapType", "pegOut")
            }
            click(c.field)
            type("1.2.")
            const note = findChild(item(c.field), "separatorRefusedNote")
            verify(note !== null, c.name)
            tryVerify(() => note.opened, 2000, c.name)
            const w = window.width, h = window.height
            for (const [sw, sh] of [[1088, 880], [1072, 620]]) {
                window.width = sw; window.height = sh
                page.width = sw; page.height = sh
                tryVerify(() => window.contentItem.height === sh)
                tryVerify(() => driver.coveredBy(window, note.background, c.under).length === 0, 2000,
                          c.name + " " + sw + "x" + sh + ": " + driver.coveredBy(window, note.background, c.under))
                save(c.name + "-separator-note-" + sw + "x" + sh)
            }
            window.width = w; window.height = h
            page.width = w; page.height = h
            driver.keyChord(window, Qt.Key_A, Qt.ControlModifier)
            driver.keyClick(window, Qt.Key_Delete)
        }
    }

    function test_9_c_the_phone_peg_in_address_page_shows_the_peg_in_lines() {
        if (desktopFlavour) skip("the phone-style peg-in address page")
        verify(driver.post('pegin_wait_tx { peg_addr: "bcrt1qpegaddresstest0000000000000000000000" recv_addr: "tlq1recv" }'))
        verify(driver.post('subscribed_value { peg_in_wallet_balance: 150000000 }'))
        showPage("qrc:/Brevisto/Phone/Peg/PegInAddressPage.qml")
        tryVerify(() => item("pegInAddressText") !== null && item("pegInAddressText").visible)
        tryVerify(() => item("pegInDescription") !== null && item("pegInDescription").visible)
        const lines = findChild(item("pegInDescription"), "pegInInfoLines")
        verify(lines !== null && lines.visible)
        compare(lines.gap, 8)
        const less = findChild(lines, "pegInLess")
        verify(less !== null && less.visible)
        verify(less.text.indexOf(App.swap.peg.pegInWalletBalance + " BTC") > 0, less.text)
        save("phone-peg-in-address")
    }
    function test_9_the_phone_sides_choose_their_asset_on_the_picker_page() {
        if (desktopFlavour) skip("the phone-style picker page")
        showPage("qrc:/Brevisto/Phone/Swap/InstantSwapTab.qml")
        tryVerify(() => App.swap.instant.topAsset.ticker === "L-BTC")
        const offered = App.swap.instant.topAssets.map(a => a.assetId)
        verify(offered.length > 1, JSON.stringify(offered))
        const tickerButton = () => findChild(item("swapDeliver"), "tickerButton")
        driver.clickItem(window, tickerButton())
        // The picker page covers the tab and offers the side's assets.
        tryVerify(() => item("swapAssetPicker") !== null)
        compare(App.walletState.paymentAvailableAssets, offered)
        tryCompare(item("pickerList"), "count", offered.length)
        save("phone-instant-swap-picker")
        // Back leaves the side's asset as it was.
        click("appBarBack")
        tryVerify(() => item("swapAssetPicker") === null)
        compare(App.walletState.paymentAvailableAssets.length, 0)
        compare(App.swap.instant.topAsset.ticker, "L-BTC")
        // A row chosen closes the page and becomes the side's asset.
        driver.clickItem(window, tickerButton())
        tryVerify(() => item("swapAssetPicker") !== null)
        let row = null
        tryVerify(() => {
            for (let i = 0; i < offered.length && row === null; ++i) {
                const r = item("pickerRow" + i)
                if (r !== null && r.ticker === "USDt") row = r
            }
            return row !== null
        }, 5000, "the USDt row")
        driver.clickItem(window, row)
        tryVerify(() => item("swapAssetPicker") === null)
        tryVerify(() => App.swap.instant.topAsset.ticker === "USDt", 5000, App.swap.instant.topAsset.ticker)
        App.swap.instant.pickTopAsset(policy)
        tryVerify(() => App.swap.instant.topAsset.ticker === "L-BTC")
    }
}
