import QtQuick
import QtTest
import Brevisto 1.0

// The phone-style markets end to end: the real client library logs in with
// the fixture wallet, syncs it from the Electrum peer and trades with the
// trading server's market side. By taps and typing the user reads the book,
// looks at the pair picker and the chart, places a two-step limit order,
// finds it among the working orders and cancels it, then sells at a quote
// and accepts it: the dealer completes the swap and the wallet receives it.
TestCase {
    id: tc
    name: "PhoneMarketsRealLibrary"
    when: windowShown

    property var window: null
    property var tab: null
    property var backdrop: null

    function initTestCase() {
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = c.createObject(null, { width: 400, height: 800 })
        tryVerify(() => App.rootMounted)
        window.requestActivate()
        tryVerify(() => window.active)
        driver.loginFixture()
        tryVerify(() => driver.loggedIn(), 60000, "the fixture wallet logs in")
        // One output of exactly 0.01 of the policy asset: the two-step half spends it whole.
        verify(driver.fundFixtureWith(1000000))
        if (App.pageStatus.status !== "registered") App.pageStatus.setStatus("registered")
        tryCompare(App.navigator, "top", "WalletMain")
        // The tab as the main page shows it, over the main page's route.
        const t = Qt.createComponent("qrc:/Brevisto/Phone/Markets/MarketsTab.qml")
        verify(t.status === Component.Ready, t.errorString())
        backdrop = Qt.createQmlObject('import QtQuick; import Brevisto 1.0; import "qrc:/Brevisto/Controls"; FocusScope { Keys.onBackPressed: e => { App.backRequested(); e.accepted = true }; BackgroundPainter { anchors.fill: parent } }', window.contentItem)
        backdrop.width = 400
        backdrop.height = 800
        backdrop.visible = Qt.binding(() => App.navigator.top === "WalletMain")
        tab = t.createObject(backdrop, { width: 400, height: 744 })
    }

    function cleanupTestCase() {
        if (tab) tab.destroy()
        if (backdrop) backdrop.destroy()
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
    function back() { driver.keyClick(window, Qt.Key_Back) }
    function save(name) {
        window.update()
        waitForRendering(window.contentItem)
        verify(driver.grabWindow(window, screensDir + "/phone_markets_" + name + "-real.png"), name)
    }

    function test_1_the_book_of_the_stable_market() {
        tryVerify(() => App.market.hasMarket && App.market.productName !== "", 60000, "the stable market is shown")
        tryVerify(() => item("bid0").enabled, 30000, "the resting bid")
        compare(App.market.book.count, 1)
        save("tab")
        // The picker and back.
        click("pairButton")
        tryCompare(App.navigator, "top", "MarketSelectPopup")
        item("product0_0")
        save("picker")
        back()
        tryCompare(App.navigator, "top", "WalletMain")
        // The chart while its page is shown.
        click("chartButton")
        tryCompare(App.navigator, "top", "MarketChartsPopup")
        tryVerify(() => App.market.candles.count >= 1, 30000, "the candles")
        save("charts")
        back()
        tryCompare(App.navigator, "top", "WalletMain")
        // The chart lets go once its page has played its exit.
        tryVerify(() => !App.market.chartShown, 5000, "the chart unsubscribed")
    }

    function test_2_limit_order_placed_listed_and_cancelled() {
        click("limitOrderButton")
        tryCompare(App.pageStatus, "status", "marketLimit")
        item("screen:MarketLimitPage")
        back()
        compare(App.pageStatus.status, "marketLimit", "no back step from the order page")
        click("sellBuySwitch")
        tryCompare(App.market, "sell", true)
        // The whole funding output, sold at 26000.
        tryVerify(() => parseFloat(App.market.balanceText) === 0.01, 60000, "the funding is synced")
        click("limitAmount")
        type("0.01")
        click("limitPrice")
        type("26000")
        tryVerify(() => App.market.limitButtonEnabled)
        save("limit")
        click("limitContinue")
        item("mobileOrderSubmit", 60000)
        tryCompare(App.market.submitResult, "kind", "success")
        compare(driver.offlineOrderCount(), 1)
        save("submit_success")
        click("submitResultClose")
        tryCompare(App.pageStatus, "status", "registered")
        tryCompare(App.market, "ordersView", true)
        item("workingOrder0", 30000)
        save("orders")
        click("deleteOrder0")
        item("mobileDeleteOrder")
        save("delete")
        click("deleteYes")
        tryCompare(App.market.ownOrders, "count", 0, 30000)
        item("workingOrdersEmpty")
        save("orders_empty")
        click("marketsSegment")
    }

    function test_3_market_order_completes_as_a_swap() {
        click("marketOrderButton")
        tryCompare(App.pageStatus, "status", "marketSwap")
        item("screen:MarketSwapPage")
        if (!App.market.sell) click("sellBuySwitch")
        tryCompare(App.market, "sell", true)
        click("marketAmount")
        type("0.001")
        tryCompare(App.market, "quoteKind", "success", 30000)
        item("quoteSuccess")
        save("market")
        back()
        compare(App.pageStatus.status, "marketSwap", "no back step from the order page")
        click("marketContinue")
        item("mobileOrderPreview")
        save("preview")
        click("previewAccept")
        tryVerify(() => driver.swapCompleted(), 60000, "the dealer completes the swap")
        // One press, one accept: the button stays disabled.
        verify(!item("previewAccept").enabled)
        save("preview_accepting")
        verify(driver.mineSwap())
        // Once the wallet has the swap its details replace the order page.
        tryCompare(App.pageStatus, "status", "txDetails", 60000)
        tryCompare(App.dialogs.open, "length", 0)
    }
}
