import QtQuick
import QtTest
import Brevisto 1.0

// The desktop Swap Markets tab end to end: the real client library logs in
// with the fixture wallet, syncs it from the Electrum peer and trades with
// the trading server's market side. By mouse and keyboard the user reads the
// book and the chart, reviews and places a limit order, edits it and
// cancels it, sells at a quote through the swap proposal (the dealer
// completes the swap and the wallet receives it) and reads the history.
TestCase {
    id: tc
    name: "DesktopMarketsRealLibrary"
    when: windowShown

    readonly property string fxusd: "38d68765bcfd5922123b0cb878bf2ab99591d1230d3f9285748b7805a5ddaef3"
    property var window: null

    function initTestCase() {
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = c.createObject(null, { width: 1280, height: 720 })
        tryVerify(() => App.rootMounted)
        window.requestActivate()
        tryVerify(() => window.active)
        driver.loginFixture()
        tryVerify(() => driver.loggedIn(), 60000, "the fixture wallet logs in")
        verify(driver.fundFixtureWith(1000000))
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
    function click(name, timeout) {
        const i = item(name, timeout)
        tryVerify(() => i.enabled, timeout || 10000, name + " enabled")
        driver.clickItem(window, i)
    }
    function type(text) { driver.typeText(window, text) }
    function save(name) {
        window.update()
        waitForRendering(window.contentItem)
        verify(driver.grabWindow(window, screensDir + "/desktop_markets_" + name + "-real.png"), name)
    }
    function sell() {
        if (!App.market.sell) click("sideSwitch")
        tryCompare(App.market, "sell", true)
    }

    function test_1_book_and_chart() {
        click("tabButton1")
        item("dMarkets")
        tryVerify(() => App.market.hasMarket && App.market.productName !== "", 60000, "the stable market is shown")
        item("bid0", 30000)
        compare(App.market.book.count, 1)
        tryVerify(() => App.market.connected, 30000, "the server connection is shown ")
        save("book")
        click("productHeader")
        item("productColumns")
        tryCompare(item("productArrow"), "rotation", -180)
        save("products")
        driver.keyClick(window, Qt.Key_Escape)
        tryVerify(() => driver.findItem(window, "productColumns") === null)
        click("chartButton")
        tryVerify(() => App.market.candles.count >= 1, 30000, "the candles")
        item("candleChart")
        save("chart")
        click("chartBackButton")
        tryCompare(App.market, "chartShown", false)
        item("orderBook")
    }

    function test_2_limit_order_reviewed_placed_edited_and_cancelled() {
        sell()
        tryVerify(() => parseFloat(App.market.balanceText) >= 0.01, 60000, "the funding is synced")
        click("limitAmountField")
        type("0.001")
        click("limitPriceField")
        type("26000")
        tryVerify(() => App.market.limitButtonEnabled)
        save("limit")
        // The order button opens the review; nothing is placed without one.
        click("limitOrderButton")
        item("dLimitReviewOrderDialog")
        compare(driver.marketRequests().filter(n => n === "add_order").length, 0)
        save("limit_review")
        click("reviewSubmit")
        item("dOrderSubmitDialog", 60000)
        tryCompare(App.market.submitResult, "kind", "success")
        tryVerify(() => driver.marketRequests().filter(n => n === "add_order").length === 1)
        save("submit_success")
        click("submitResultClose")
        tryCompare(App.dialogs.open, "length", 0)
        click("tab_orders")
        item("workingOrder0", 30000)
        tryCompare(App.market.ownOrders, "count", 1)
        save("working_orders")
        // The edit dialog: a new amount.
        click("editOrder0")
        item("dEditOrderDialog")
        const field = item("editAmountField")
        compare(field.text, "0.001")
        field.selectAll()
        type("0.002")
        tryCompare(App.market.edit, "amount", "0.002")
        save("edit")
        click("editAccept")
        tryVerify(() => driver.marketRequests().filter(n => n === "edit_order").length === 1, 30000, "the edit")
        tryCompare(App.dialogs.open, "length", 0)
        tryVerify(() => item("orderAmount0").text.indexOf("0.002") >= 0, 30000,
                  "the edited amount: " + item("orderAmount0").text + " " + JSON.stringify(App.dialogs.open))
        // A second order needs a review of its own.
        click("limitAmountField")
        type("0.001")
        if (App.market.limitPrice === "") {
            click("limitPriceField")
            type("26000")
            click("limitAmountField")
        }
        tryVerify(() => App.market.limitButtonEnabled, 10000, "amount " + App.market.limitAmount + " price " + App.market.limitPrice)
        save("limit_again")
        click("limitOrderButton")
        item("dLimitReviewOrderDialog")
        driver.keyClick(window, Qt.Key_Escape)
        tryCompare(App.dialogs.open, "length", 0)
        compare(driver.marketRequests().filter(n => n === "add_order").length, 1)
        // Cancelled after the question.
        click("deleteOrder0")
        item("dDeleteOrderDialog")
        click("deleteYes")
        tryCompare(App.market.ownOrders, "count", 0, 30000)
        item("workingOrdersEmpty")
        save("working_orders_empty")
    }

    function test_3_market_order_quoted_previewed_and_accepted() {
        click("modeSwitch")
        tryCompare(App.market, "limitMode", false)
        sell()
        click("marketAmountField")
        type("0.001")
        tryCompare(App.market, "quoteKind", "success", 30000)
        item("marketQuoteSuccess")
        // The dealer's price is the book's: 25 000 per L-BTC, not a hundredth of it.
        compare(parseFloat(App.market.quoteView.price), 25000)
        save("market_quote")
        click("marketOrderButton")
        item("dPreviewOrderDialog")
        save("preview")
        click("previewAccept")
        tryVerify(() => driver.swapCompleted(), 60000, "the dealer completes the swap")
        verify(!item("previewAccept").enabled, "one press, one accept")
        verify(driver.mineSwap())
        // Once the wallet has the swap its details replace the proposal.
        item("dTxDialog", 60000)
        tryVerify(() => driver.findItem(window, "dPreviewOrderDialog") === null)
        save("swap_done")
        while (App.dialogs.open.length > 0) App.dialogs.close(App.dialogs.open[0].id)
    }

    function test_4_order_history() {
        click("tab_history")
        tryVerify(() => App.market.history.count >= 1, 30000, "the history page")
        item("historyStatus0")
        verify(driver.marketRequests().indexOf("load_history") >= 0)
        save("history")
    }
}
