import QtQuick
import QtTest
import Brevisto 1.0
import "qrc:/Brevisto/Theme"

// The phone-style markets screens over the real state and the stand-in
// library: the tab with its book and own orders, the pair picker, the limit
// and market order pages, the preview and the result popups, driven by
// clicks and typing; each view leaves a screenshot.
TestCase {
    id: tc
    name: "PhoneMarkets"
    when: windowShown

    readonly property string policy: "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d"
    readonly property string usdt: "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2"
    readonly property string eurx: "18729918ab4bca843656f08d4dd877bed6641fbd596a0a963abbf199cfeb3cec"
    readonly property string amp: "aa00000000000000000000000000000000000000000000000000000000000001"
    readonly property string pair: 'asset_pair { base: "' + policy + '" quote: "' + usdt + '" }'
    property var window: null
    property var tab: null
    property var backdrop: null

    function init() {
        if (desktopFlavour) skip("phone-style screens")
        // The country names in their own scripts: Qt says so when a font of
        // the machine lacks one and it falls back to the next.
        failOnWarning(/^(?!.*OpenType support missing for )/)
        while (App.dialogs.open.length > 0) App.dialogs.close(App.dialogs.open[0].id)
        App.pageStatus.setStatus("registered")
        tryCompare(App.navigator, "top", "WalletMain")
        App.market.setOrdersView(false)
    }

    function initTestCase() {
        if (desktopFlavour) return
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = c.createObject(null, { width: 400, height: 800 })
        tryVerify(() => App.rootMounted)
        window.requestActivate()
        tryVerify(() => window.active)
        driver.startClient()
        verify(driver.post('env_settings { policy_asset_id: "' + policy + '" usdt_asset_id: "' + usdt + '" eurx_asset_id: "' + eurx + '" }'))
        for (const [id, ticker, isAmp] of [[policy, "L-BTC", false], [usdt, "USDt", false], [eurx, "EURx", false], [amp, "AMPX", true]])
            verify(driver.post('new_asset { asset_id: "' + id + '" name: "' + ticker + '" ticker: "' + ticker + '" icon: "" precision: 8 swap_market: ' + !isAmp + ' amp_market: ' + isAmp + ' unregistered: false instant_swaps: false }'))
        verify(driver.post('balance_update { account: REG balances { asset_id: "' + policy + '" amount: 125000000 } }'))
        verify(driver.post('market_list { markets { ' + pair + ' fee_asset: QUOTE type: STABLECOIN } markets { asset_pair { base: "' + policy + '" quote: "' + eurx + '" } fee_asset: QUOTE type: STABLECOIN } markets { asset_pair { base: "' + amp + '" quote: "' + policy + '" } fee_asset: QUOTE type: AMP } }'))
        App.pageStatus.setStatus("registered")
        // The tab as the main page shows it, over the main page's route.
        const t = Qt.createComponent("qrc:/Brevisto/Phone/Markets/MarketsTab.qml")
        verify(t.status === Component.Ready, t.errorString())
        backdrop = Qt.createQmlObject('import QtQuick; import Brevisto 1.0; import "qrc:/Brevisto/Controls"; FocusScope { Keys.onBackPressed: e => { App.backRequested(); e.accepted = true }; BackgroundPainter { anchors.fill: parent } }', window.contentItem)
        backdrop.width = 400
        backdrop.height = 800
        backdrop.visible = Qt.binding(() => App.navigator.top === "WalletMain")
        tab = t.createObject(backdrop, { width: 400, height: 800 - 56 })
        tryCompare(App.market, "productName", "L-BTC / USDt")
    }

    function cleanupTestCase() {
        if (tab) tab.destroy()
        if (backdrop) backdrop.destroy()
        if (window) window.destroy()
    }

    function save(name) {
        window.update()
        waitForRendering(window.contentItem)
        verify(driver.grabWindow(window, screensDir + "/phone_markets_" + name + "-" + flavour + ".png"), name)
    }
    function item(name) {
        let found = null
        tryVerify(() => (found = driver.findItem(window, name)) !== null, 5000, name)
        return found
    }
    function click(name) {
        const i = item(name)
        tryVerify(() => i.enabled, 5000, name + " enabled")
        driver.clickItem(window, i)
    }
    function type(text) { driver.typeText(window, text) }
    function gone(name) { tryVerify(() => driver.findItem(window, name) === null, 5000, name + " gone") }
    function back() { driver.keyClick(window, Qt.Key_Back) }
    function ownOrder(id, base, quote, extra) {
        return 'list { order_id { id: ' + id + ' } asset_pair { base: "' + base + '" quote: "' + quote + '" } trade_dir: SELL orig_amount: 50000000 active_amount: 50000000 price: 25000 two_step: true ' + (extra || "") + ' }'
    }

    // Before the server answers the book is not known: it says so instead
    // of "No active bids" and "No active offers".
    function test_0_without_the_server_the_book_says_connecting() {
        const connecting = item("bookConnecting")
        verify(connecting.visible)
        compare(connecting.text, qsTranslate("MarketsTab", "Connecting ..."))
        const bid = driver.findItem(window, "bid0")
        if (bid !== null) compare(bid.emptyText, "")
        const ask = driver.findItem(window, "ask0")
        if (ask !== null) compare(ask.emptyText, "")
        save("book_connecting")
    }

    function test_1_book_picker_and_back() {
        verify(driver.post('server_connected { }'))
        verify(driver.post('public_orders { ' + pair + ' list { order_id { id: 1 } ' + pair + ' trade_dir: BUY amount: 50000000 price: 24900 two_step: false } list { order_id { id: 3 } ' + pair + ' trade_dir: SELL amount: 10000000 price: 25100 two_step: false } }'))
        verify(driver.post('market_price { ' + pair + ' ind_price: 25000.5 last_price: 25010 }'))
        tryCompare(item("pairPrice"), "text", "25000.5")
        tryVerify(() => item("bid0").enabled && item("ask0").enabled)
        save("tab")
        click("pairButton")
        tryCompare(App.navigator, "top", "MarketSelectPopup")
        item("product1_0")
        save("picker")
        // Back closes the picker and keeps the market.
        back()
        tryCompare(App.navigator, "top", "WalletMain")
        compare(App.market.productName, "L-BTC / USDt")
        click("pairButton")
        click("product0_1")
        tryCompare(App.navigator, "top", "WalletMain")
        tryCompare(App.market, "productName", "L-BTC / EURx")
        click("pairButton")
        click("product0_0")
        tryCompare(App.market, "productName", "L-BTC / USDt")
        tryVerify(() => item("bid0").enabled)
        // The server goes away: "Connecting ..." over a book without rows to tap.
        verify(driver.post('server_disconnected { }'))
        tryVerify(() => item("bookConnecting").visible)
        tryVerify(() => !item("bid0").enabled && !item("ask0").enabled)
        compare(item("bid0").emptyText, "")
        save("book_disconnected")
        verify(driver.post('server_connected { }'))
        tryVerify(() => item("bid0").enabled && item("ask0").enabled)
        verify(driver.post('server_disconnected { }'))
    }

    // The picker fills the shown market's row with the accent cyan, and a
    // row held down takes it too while another market is shown; let go, the
    // held row's market is shown.
    function test_1a_picker_rows_fill_with_the_accent_cyan() {
        click("pairButton")
        tryCompare(App.navigator, "top", "MarketSelectPopup")
        const fill = name => findChild(item(name), "productFill").color.toString()
        const cyan = Theme.accentCyan.toString()
        compare(App.market.productName, "L-BTC / USDt")
        tryCompare({ get c() { return fill("product0_0") } }, "c", cyan)
        compare(fill("product0_1"), Theme.transparent.toString())
        const held = item("product0_1")
        mousePress(held, held.width / 2, held.height / 2)
        tryCompare({ get c() { return fill("product0_1") } }, "c", cyan)
        save("picker_held")
        mouseRelease(held, held.width / 2, held.height / 2)
        tryCompare(App.navigator, "top", "WalletMain")
        tryCompare(App.market, "productName", "L-BTC / EURx")
        click("pairButton")
        tryCompare({ get c() { return fill("product0_1") } }, "c", cyan)
        compare(fill("product0_0"), Theme.transparent.toString())
        click("product0_0")
        tryCompare(App.market, "productName", "L-BTC / USDt")
    }

    function test_2_orders_view_cards_and_delete() {
        click("ordersSegment")
        tryCompare(App.market, "ordersView", true)
        compare(item("emptyOrdersText").text, qsTranslate("WorkingOrdersEmpty", "Connecting ..."))
        verify(driver.post('server_connected { }'))
        tryCompare(item("emptyOrdersText"), "text", qsTranslate("WorkingOrdersEmpty", "No working orders"))
        verify(driver.findItem(window, "bookConnecting") === null, "connected: the book is what the server says")
        save("orders_empty")
        verify(driver.post('own_orders { ' + ownOrder(7, policy, usdt) + ownOrder(8, policy, amp, 'private_id: "p1" ttl_seconds: 90') + ' }'))
        item("workingOrder1")
        compare(item("workingOrder0").isAmp, false)
        verify(item("workingOrder1").isAmp)
        verify(item("copyOrder1").visible)
        // The private order's share link goes to the clipboard, and a bar says so.
        driver.setClipboard("")
        click("copyOrder1")
        tryVerify(() => driver.clipboard().indexOf("private_id=p1") > 0, 5000, driver.clipboard())
        tryCompare(item("orderLinkCopied"), "opacity", 1)
        // The time left counts down from 1m 30s, its units from the table.
        const format = qsTranslate("TimeLeft", "%1m %2s", "minutes and seconds")
        const counted = new RegExp("^" + format.replace("%1", "1").replace("%2", "[0-9]+") + "$")
        verify(counted.test(item("workingOrder1").expiry), item("workingOrder1").expiry)
        // The total's value in the default currency (none known here).
        compare(item("orderFiatValue").text, "≈ 0.0")
        save("orders")
        // "No" sends nothing; "Yes" asks the server to cancel.
        click("deleteOrder0")
        item("mobileDeleteOrder")
        save("delete")
        click("deleteNo")
        tryCompare(App.dialogs.open, "length", 0)
        compare(driver.requestsOf("order_cancel").length, 0)
        click("deleteOrder0")
        click("deleteYes")
        tryCompare(driver.requestsOf("order_cancel"), "length", 1)
        verify(driver.requestsOf("order_cancel")[0].indexOf("id: 7") >= 0)
        verify(driver.post('own_order_removed { id: 7 }'))
        verify(driver.post('own_order_removed { id: 8 }'))
        tryCompare(App.market.ownOrders, "count", 0)
        click("marketsSegment")
        tryCompare(App.market, "ordersView", false)
    }

    function test_3_limit_order_sent_once_two_step_and_its_result() {
        click("limitOrderButton")
        tryCompare(App.pageStatus, "status", "marketLimit")
        item("screen:MarketLimitPage")
        // Back has no step from here: the page stays.
        back()
        compare(App.pageStatus.status, "marketLimit")
        if (!App.market.sell) click("sellBuySwitch")
        tryCompare(App.market, "sell", true)
        click("limitAmount")
        type("0.5")
        // A second separator refused: its note lies in its own room under
        // the amount's card, over neither the balance line nor the price.
        type(".")
        const note = findChild(item("limitAmount"), "separatorRefusedNote")
        tryVerify(() => note.opened)
        const under = ["limitAmountNote", "limitAmountFiat", "limitAmountMax", "limitPrice"]
        tryVerify(() => driver.coveredBy(window, note.background, under).length === 0, 2000,
                  String(driver.coveredBy(window, note.background, under)))
        save("limit_separator_note")
        click("limitPrice")
        tryVerify(() => !note.visible)
        compare(App.market.limitAmount, "0.5")
        type("25000")
        tryCompare(App.market, "limitPrice", "25000")
        click("ttlChooser")
        click("ttl1")
        tryCompare(item("ttlLabel"), "text", "1h")
        // The sign type stays two-step.
        driver.clickItem(window, item("signTypeSwitch"))
        compare(App.market.review.online, false)
        save("limit")
        const before = driver.requestsOf("order_submit").length
        const button = item("limitContinue")
        driver.clickItem(window, button)
        driver.clickItem(window, button)
        tryCompare(driver.requestsOf("order_submit"), "length", before + 1)
        const sent = driver.requestsOf("order_submit")[before]
        verify(sent.indexOf("two_step: true") >= 0, sent)
        verify(sent.indexOf("ttl_seconds: 3600") >= 0, sent)
        verify(!item("limitContinue").enabled)
        verify(driver.post('order_submit { error: "not enough funds" request_id: ' + driver.lastRequestId("order_submit") + ' }'))
        item("mobileOrderSubmit")
        tryCompare(item("errorMessage"), "text", "not enough funds")
        save("submit_error")
        click("errorClose")
        tryCompare(App.dialogs.open, "length", 0)
        // The form keeps its values after a refusal.
        compare(App.market.limitAmount, "0.5")
        compare(App.pageStatus.status, "marketLimit")
        // An AMP ID the asset's issuer does not know yet: where to register it.
        click("limitContinue")
        tryCompare(driver.requestsOf("order_submit"), "length", before + 2)
        verify(driver.post('order_submit { unregistered_gaid { domain_agent: "agent.example" } request_id: ' + driver.lastRequestId("order_submit") + ' }'))
        item("mobileOrderSubmit")
        tryCompare(item("errorTitle"), "text", qsTranslate("app::providers::market::MarketState", "Unregistered AMP ID"))
        compare(item("registrationLink").url, "https://agent.example")
        save("submit_unregistered_gaid")
        click("registrationLink")
        tryVerify(() => driver.openedLinks.length > 0 && driver.openedLinks[driver.openedLinks.length - 1] === "https://agent.example")
        back()
        tryCompare(App.dialogs.open, "length", 0)
        compare(App.market.limitPrice, "25000")
        click("limitContinue")
        tryCompare(driver.requestsOf("order_submit"), "length", before + 3)
        verify(driver.post('order_submit { submit_succeed { order_id { id: 9 } ' + pair + ' trade_dir: SELL orig_amount: 50000000 active_amount: 50000000 price: 25000 two_step: true } request_id: ' + driver.lastRequestId("order_submit") + ' }'))
        item("submitSuccess")
        save("submit_success")
        click("submitResultClose")
        tryCompare(App.pageStatus, "status", "registered")
        tryCompare(App.market, "ordersView", true)
        compare(App.market.limitAmount, "")
        click("marketsSegment")
    }

    function test_4_market_order_preview_accepts_once() {
        click("marketOrderButton")
        tryCompare(App.pageStatus, "status", "marketSwap")
        item("screen:MarketSwapPage")
        if (!App.market.sell) click("sellBuySwitch")
        tryCompare(App.market, "sell", true)
        click("marketAmount")
        type("0.01")
        tryVerify(() => driver.requestsOf("start_quotes").length > 0)
        const starts = driver.requestsOf("start_quotes")
        const sub = /client_sub_id: (-?\d+)/.exec(starts[starts.length - 1])[1]
        verify(driver.post('quote { ' + pair + ' asset_type: BASE amount: 1000000 trade_dir: SELL client_sub_id: ' + sub + ' success { quote_id: 77 base_amount: 1000000 quote_amount: 250000000 server_fee: 2000 fixed_fee: 100 ttl_milliseconds: 30000 price_taker: 25000 send_amount: 1000000 recv_amount: 250000000 } }'))
        tryCompare(App.market, "quoteKind", "success")
        item("quoteSuccess")
        tryCompare(item("quoteDeliver"), "text", "0.01000000")
        save("market")
        verify(driver.post('portfolio_prices { prices_usd { key: "' + policy + '" value: 25000 } prices_usd { key: "' + usdt + '" value: 1 } }'))
        click("marketContinue")
        item("mobileOrderPreview")
        // Under the three figures of the quote their values in the default currency.
        for (const [row, starts] of [["previewDeliver", "≈ 250.00"], ["previewReceive", "≈ 2.50"], ["previewPrice", "≈ 250.00"]]) {
            const fiat = findChild(item(row), "fiat")
            verify(fiat !== null, row)
            tryVerify(() => fiat.visible && fiat.text.startsWith(starts), 3000, row + ": " + fiat.text)
        }
        save("preview")
        const before = driver.requestsOf("accept_quote").length
        const accept = item("previewAccept")
        driver.clickItem(window, accept)
        driver.clickItem(window, accept)
        tryCompare(driver.requestsOf("accept_quote"), "length", before + 1)
        verify(!item("previewAccept").enabled)
        // Cancel closes the preview; the close button of the header the page.
        click("previewCancel")
        tryCompare(App.dialogs.open, "length", 0)
        // The back gesture closes the preview like its back arrow.
        click("marketContinue")
        item("mobileOrderPreview")
        back()
        tryCompare(App.dialogs.open, "length", 0)
        compare(App.pageStatus.status, "marketSwap")
        click("headerClose")
        tryCompare(App.pageStatus, "status", "registered")
        // The next visit starts with an empty amount and no quote.
        compare(App.market.marketAmount, "0.01")
        const stops = driver.requestsOf("stop_quotes").length
        click("marketOrderButton")
        tryCompare(App.pageStatus, "status", "marketSwap")
        tryCompare(item("marketAmount"), "text", "")
        compare(App.market.marketAmount, "")
        compare(App.market.quoteKind, "none")
        verify(!item("marketContinue").enabled)
        verify(driver.requestsOf("stop_quotes").length > stops)
        click("headerClose")
        tryCompare(App.pageStatus, "status", "registered")
    }

    // A swap the server took: after a lost link the preview still waits for
    // its transaction, Accept stays disabled, and the transaction shows.
    function test_4c_a_swap_the_server_took_stays_accepting_after_a_lost_link() {
        click("marketOrderButton")
        tryCompare(App.pageStatus, "status", "marketSwap")
        item("screen:MarketSwapPage")
        if (!App.market.sell) click("sellBuySwitch")
        tryCompare(App.market, "sell", true)
        click("marketAmount")
        type("0.01")
        tryVerify(() => driver.requestsOf("start_quotes").length > 0)
        const starts = driver.requestsOf("start_quotes")
        const sub = /client_sub_id: (-?\d+)/.exec(starts[starts.length - 1])[1]
        verify(driver.post('quote { ' + pair + ' asset_type: BASE amount: 1000000 trade_dir: SELL client_sub_id: ' + sub + ' success { quote_id: 78 base_amount: 1000000 quote_amount: 250000000 server_fee: 2000 fixed_fee: 100 ttl_milliseconds: 30000 price_taker: 25000 send_amount: 1000000 recv_amount: 250000000 } }'))
        tryCompare(App.market, "quoteKind", "success")
        click("marketContinue")
        item("mobileOrderPreview")
        const before = driver.requestsOf("accept_quote").length
        click("previewAccept")
        tryCompare(driver.requestsOf("accept_quote"), "length", before + 1)
        verify(driver.requestsOf("accept_quote")[before].startsWith("accept_quote { quote_id: 78 terms {"))
        verify(driver.post('accept_quote { quote_id: 78 success { txid: "beef78" } }'))
        tryCompare(App.market.preview, "acceptState", "accepting")
        verify(driver.post('server_disconnected { }'))
        verify(driver.post('server_connected { }'))
        wait(0)
        compare(App.market.preview.acceptState, "accepting")
        verify(!item("previewAccept").enabled)
        save("preview_taken_after_a_lost_link")
        verify(driver.post('updated_txs { items { id: "beef78" created_at: 1700000000000 tx { txid: "beef78" network_fee: 250 memo: "" balances { asset_id: "' + policy + '" amount: -1000000 } balances { asset_id: "' + usdt + '" amount: 249997900 } } } }'))
        gone("mobileOrderPreview")
    }

    // The market order's amount field: the balance of its asset on either
    // side and in either direction, and the amount's value in the default
    // currency.
    function test_4a_market_amount_shows_its_balance_and_value_on_both_sides() {
        verify(driver.post('portfolio_prices { prices_usd { key: "' + policy + '" value: 25000 } prices_usd { key: "' + usdt + '" value: 1 } }'))
        verify(driver.post('conversion_rates { usd_conversion_rates { key: "USD" value: 1 } }'))
        App.settings.setDefaultCurrency("USD")
        verify(driver.post('balance_update { account: REG balances { asset_id: "' + policy + '" amount: 125000000 } balances { asset_id: "' + usdt + '" amount: 3000000000 } }'))
        click("marketOrderButton")
        tryCompare(App.pageStatus, "status", "marketSwap")
        item("screen:MarketSwapPage")
        for (const sell of [true, false]) {
            if (App.market.sell !== sell) click("sellBuySwitch")
            tryCompare(App.market, "sell", sell)
            for (const quoteSide of [false, true]) {
                if (App.market.quoteSide !== quoteSide) App.market.setQuoteSide(quoteSide)
                tryCompare(App.market, "quoteSide", quoteSide)
                const tag = (sell ? "sell " : "buy ") + (quoteSide ? "quote" : "base")
                tryCompare(item("marketAmountNote"), "text", qsTranslate("MarketSwapPage", "Balance: %1").arg(quoteSide ? "30.00000000" : "1.25000000"), 5000, tag)
                verify(item("marketAmountNote").visible, tag)
                // The current side is highlighted in the buy colour, the other is not.
                const current = findChild(item("sideSwitch"), quoteSide ? "trueSide" : "falseSide")
                const other = findChild(item("sideSwitch"), quoteSide ? "falseSide" : "trueSide")
                verify(Qt.colorEqual(current.color, Theme.marketBuy), tag + ": " + current.color)
                verify(!Qt.colorEqual(other.color, Theme.marketBuy), tag)
            }
        }
        App.market.setQuoteSide(false)
        tryCompare(App.market, "quoteSide", false)
        click("marketAmount")
        type("0.01")
        tryCompare(item("marketAmountFiat"), "text", qsTranslate("MarketSwapPage", "≈ %1 %2").arg("250.00").arg("USD"))
        verify(item("marketAmountFiat").visible)
        save("market_balance_and_value")
        // A new direction empties the amount, and the field takes the keys.
        item("sellBuySwitch").forceActiveFocus()
        click("sellBuySwitch")
        tryCompare(App.market, "marketAmount", "")
        tryCompare(item("marketAmount"), "text", "")
        tryVerify(() => item("marketAmount").activeFocus)
        click("headerClose")
        tryCompare(App.pageStatus, "status", "registered")
    }

    function test_5_charts_page_subscribes_while_shown() {
        const before = driver.requestsOf("charts_unsubscribe").length
        click("chartButton")
        tryCompare(App.navigator, "top", "MarketChartsPopup")
        verify(driver.post('charts_subscribe { ' + pair + ' data { time: "2026-12-15T00:00:00Z" open: 24000 close: 25000 high: 25500 low: 23900 volume: 10 } }'))
        tryCompare(App.market.candles, "count", 1)
        click("statsExpand")
        item("statsExpanded")
        // The prices carry their value in the default currency; the change has none.
        compare(App.market.productName, "L-BTC / USDt")
        verify(driver.post('portfolio_prices { prices_usd { key: "' + policy + '" value: 25000 } prices_usd { key: "' + usdt + '" value: 1 } }'))
        item("statFiat:low")
        tryVerify(() => /^\u2248 23 900\.00( \S+)?$/.test(item("statFiat:low").text), 5000, item("statFiat:low").text)
        verify(/^\u2248 25 500\.00( \S+)?$/.test(item("statFiat:high").text), item("statFiat:high").text)
        verify(driver.findItem(window, "statFiat:change") === null, "no value line under the change")
        // The asset section: each asset's explorer page; the issuer only with a domain.
        item("statsAssetInfo")
        compare(findChild(item("statsExplorer0"), "link").url.indexOf("/asset/" + policy) > 0, true)
        compare(findChild(item("statsExplorer1"), "link").url.indexOf("/asset/" + usdt) > 0, true)
        verify(driver.findItem(window, "statsIssuer1") === null, "no domain, no issuer")
        verify(driver.post('new_asset { asset_id: "' + usdt + '" name: "USDt" ticker: "USDt" icon: "" precision: 8 swap_market: true amp_market: false unregistered: false instant_swaps: false domain: "tether.example" }'))
        item("statsIssuer1")
        compare(findChild(item("statsIssuer1"), "link").url, "https://tether.example")
        save("charts")
        verify(driver.post('new_asset { asset_id: "' + usdt + '" name: "USDt" ticker: "USDt" icon: "" precision: 8 swap_market: true amp_market: false unregistered: false instant_swaps: false }'))
        back()
        tryCompare(App.navigator, "top", "WalletMain")
        // The charts page unsubscribes when it goes, once its exit has played.
        tryVerify(() => driver.requestsOf("charts_unsubscribe").length === before + 1, 5000)
    }

    // Whether the badge of a field is shown (a hidden item is not found).
    function badge(name, shown, what) {
        tryVerify(() => (driver.findItem(window, name) !== null) === shown, 5000, what)
    }
    function test_5a_amp_badge_marks_the_amount_fields_of_an_amp_asset() {
        // AMPX / L-BTC: only the AMPX side carries the badge; on L-BTC / USDt
        // neither does.
        const cases = [
            { product: "product1_0", name: "AMPX / L-BTC", limitAmount: true, limitPrice: false, base: true, quote: false },
            { product: "product0_0", name: "L-BTC / USDt", limitAmount: false, limitPrice: false, base: false, quote: false },
        ]
        for (const c of cases) {
            click("pairButton")
            click(c.product)
            tryCompare(App.market, "productName", c.name)
            click("limitOrderButton")
            tryCompare(App.pageStatus, "status", "marketLimit")
            badge("limitAmountAmp", c.limitAmount, c.name + " amount")
            badge("limitPriceAmp", c.limitPrice, c.name + " price")
            if (c.limitAmount) {
                compare(item("limitAmountAmp").text, "AMP")
                save("limit_amp")
            }
            click("headerClose")
            tryCompare(App.pageStatus, "status", "registered")
            click("marketOrderButton")
            tryCompare(App.pageStatus, "status", "marketSwap")
            // The market amount field follows the side the amount is typed in.
            for (const quoteSide of [false, true]) {
                if (App.market.quoteSide !== quoteSide) click("sideSwitch")
                tryCompare(App.market, "quoteSide", quoteSide)
                badge("marketAmountAmp", quoteSide ? c.quote : c.base, c.name + " side " + quoteSide)
            }
            if (App.market.quoteSide) click("sideSwitch")
            tryCompare(App.market, "quoteSide", false)
            click("headerClose")
            tryCompare(App.pageStatus, "status", "registered")
        }
    }

    function test_6_stokr_notices_close_by_their_buttons_only() {
        // A STOKR security with country restrictions brings its notice with
        // the searchable list of the countries it leaves out.
        const token = "a1".repeat(32)
        verify(driver.post('new_asset { asset_id: "' + token + '" name: "Token" ticker: "TKN" icon: "" precision: 0 swap_market: false amp_market: true unregistered: false instant_swaps: false domain_agent: "stokr.example" domain_agent_link: "https://stokr.example/tkn" amp_asset_restrictions { allowed_countries: "DEU" allowed_countries: "USA" } }'))
        verify(driver.post('market_added { asset_pair { base: "' + token + '" quote: "' + policy + '" } fee_asset: QUOTE type: AMP }'))
        click("pairButton")
        click("product1_1")
        tryCompare(App.pageStatus, "status", "stokrRestrictionsInfo")
        item("screen:StokrCountryRestrictionsInfoPopup")
        click("stokrOpenList")
        const list = item("stokrCountryList")
        tryCompare(list, "count", 247)
        compare(list.model[0], "Afghanistan (افغانستان)")
        save("stokr_countries")
        click("stokrCountrySearch")
        type("UNITED")
        tryCompare(list, "count", 3)
        save("stokr_countries_search")
        type("x")
        tryCompare(list, "count", 0)
        item("stokrCountrySearch").clear()
        tryCompare(list, "count", 247)
        // Only its back arrow closes the list, over the notice.
        back()
        item("stokrBlockedCountries")
        click("appBarBack")
        gone("stokrBlockedCountries")
        compare(App.pageStatus.status, "stokrRestrictionsInfo")
        click("stokrRegister")
        tryVerify(() => driver.openedLinks[driver.openedLinks.length - 1] === "https://stokr.example/tkn")
        click("popupClose")
        tryCompare(App.pageStatus, "status", "registered")
        compare(App.market.productName, "TKN / L-BTC")
        click("pairButton")
        click("product0_0")
        tryCompare(App.market, "productName", "L-BTC / USDt")

        App.pageStatus.setStatus("stokrRestrictionsInfo")
        tryVerify(() => item("screen:StokrCountryRestrictionsInfoPopup").activeFocus)
        save("stokr_restrictions")
        back()
        compare(App.pageStatus.status, "stokrRestrictionsInfo")
        click("popupClose")
        tryCompare(App.pageStatus, "status", "registered")
        App.pageStatus.setStatus("stokrNeedRegister")
        item("screen:StokrNeedRegisterPopup")
        save("stokr_register")
        click("popupClose")
        tryCompare(App.pageStatus, "status", "registered")
        App.pageStatus.setStatus("stokrRestrictionsInfo")
        click("stokrDontShow")
        tryCompare(App.pageStatus, "status", "registered")
    }

    function test_7_locked_jade_unlocks_first_and_the_signing_shows_the_time_left() {
        driver.setJadeId("tcp:127.0.0.1:30121")
        click("marketOrderButton")
        tryCompare(App.pageStatus, "status", "marketSwap")
        const button = item("marketContinue")
        tryCompare(button, "text", qsTranslate("MarketSwapPage", "Unlock").toUpperCase())
        verify(button.enabled)
        save("jade_unlock")
        const unlocks = driver.requestsOf("jade_unlock").length
        click("marketContinue")
        tryCompare(driver.requestsOf("jade_unlock"), "length", unlocks + 1)
        compare(App.dialogs.open.length, 0)
        verify(driver.post('jade_unlock { success: true }'))
        tryCompare(button, "text", qsTranslate("app::providers::market::MarketState", "Continue").toUpperCase())
        if (!App.market.sell) click("sellBuySwitch")
        click("marketAmount")
        type("0.01")
        tryVerify(() => driver.requestsOf("start_quotes").length > 0)
        const starts = driver.requestsOf("start_quotes")
        const sub = /client_sub_id: (-?\d+)/.exec(starts[starts.length - 1])[1]
        verify(driver.post('quote { ' + pair + ' asset_type: BASE amount: 1000000 trade_dir: SELL client_sub_id: ' + sub + ' success { quote_id: 78 base_amount: 1000000 quote_amount: 250000000 server_fee: 2000 fixed_fee: 100 ttl_milliseconds: 30000 price_taker: 25000 send_amount: 1000000 recv_amount: 250000000 } }'))
        tryCompare(App.market, "quoteKind", "success")
        click("marketContinue")
        item("mobileOrderPreview")
        // Accept asks the user with the Jade's authorisation flag up; a
        // refused PIN sends nothing and lowers it.
        driver.setPinProtection(true)
        const accepts = driver.requestsOf("accept_quote").length
        click("previewAccept")
        item("pinUnlockDialog")
        verify(App.settings.jade.authInProgress)
        save("jade_accept_pin")
        const pin = App.dialogs.open.filter(d => d.kind === "pinUnlock")
        compare(pin.length, 1)
        App.dialogs.close(pin[0].id)
        tryVerify(() => !App.settings.jade.authInProgress)
        gone("pinUnlockDialog")
        compare(driver.requestsOf("accept_quote").length, accepts)
        item("mobileOrderPreview")
        driver.setPinProtection(false)
        // The device signs the swap: its panel counts the quote's seconds down.
        verify(driver.post('jade_status { status: SIGN_SWAP }'))
        item("jadeInfoPanel:sign")
        tryVerify(() => item("jadeInfoTtl").visible)
        verify(/^[0-9]+ s\.$/.test(item("jadeInfoTtlValue").text), item("jadeInfoTtlValue").text)
        save("jade_sign_ttl")
        verify(driver.post('jade_status { status: IDLE }'))
        gone("jadeInfoDialog")
        if (driver.findItem(window, "mobileOrderPreview") !== null) click("previewCancel")
        gone("mobileOrderPreview")
        tryCompare(App.dialogs.open, "length", 0)
        click("headerClose")
        tryCompare(App.pageStatus, "status", "registered")
        driver.setJadeId("")
    }

    function test_8_pair_picker_opened_from_the_tab_keeps_its_place() {
        // Enough markets to scroll.
        let list = ""
        for (let i = 0; i < 30; ++i) {
            const id = "cc" + ("0" + i).slice(-2) + "0".repeat(60)
            verify(driver.post('new_asset { asset_id: "' + id + '" name: "T' + i + '" ticker: "T' + i + '" icon: "" precision: 8 swap_market: true amp_market: false unregistered: false instant_swaps: false }'))
            list += 'markets { asset_pair { base: "' + id + '" quote: "' + policy + '" } fee_asset: QUOTE type: TOKEN } '
        }
        verify(driver.post('market_list { markets { ' + pair + ' fee_asset: QUOTE type: STABLECOIN } ' + list + '}'))
        click("pairButton")
        tryCompare(App.navigator, "top", "MarketSelectPopup")
        const view = item("productColumns")
        tryVerify(() => view.contentHeight > view.height + 200, 5000, "the list is taller than the page")
        const from = view.mapToItem(null, view.width / 2, view.height * 0.8)
        driver.dragAt(window, from.x, from.y, from.x, from.y - view.height * 0.5, 12)
        tryVerify(() => !view.moving && view.contentY > 50, 5000, "the list has moved")
        const place = view.contentY
        back()
        tryCompare(App.navigator, "top", "WalletMain")
        click("pairButton")
        const again = item("productColumns")
        tryCompare(again, "contentY", place)
        save("picker_kept_place")
        back()
        tryCompare(App.navigator, "top", "WalletMain")
        // An order page opened in between starts the picker at the top again.
        click("marketOrderButton")
        tryCompare(App.pageStatus, "status", "marketSwap")
        click("headerClose")
        tryCompare(App.pageStatus, "status", "registered")
        click("pairButton")
        tryCompare(App.navigator, "top", "MarketSelectPopup")
        const fresh = item("productColumns")
        tryVerify(() => fresh.contentHeight > fresh.height + 200)
        compare(fresh.contentY, fresh.originY)
        back()
        tryCompare(App.navigator, "top", "WalletMain")
        verify(driver.post('market_list { markets { ' + pair + ' fee_asset: QUOTE type: STABLECOIN } markets { asset_pair { base: "' + policy + '" quote: "' + eurx + '" } fee_asset: QUOTE type: STABLECOIN } markets { asset_pair { base: "' + amp + '" quote: "' + policy + '" } fee_asset: QUOTE type: AMP } }'))
    }
}
