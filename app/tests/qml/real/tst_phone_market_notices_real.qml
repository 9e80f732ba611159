import QtQuick
import QtTest
import Brevisto 1.0

// The phone-style market notices end to end: the real client library logs
// in with the fixture wallet; the trading server lists a STOKR security
// that may be held in two countries only, on an AMP market, and refuses to
// give out a resting order or to take a two-step one. Picking the
// security's market on the markets tab brings the STOKR notice; its list
// shows and searches the blocked countries, its button opens the
// security's STOKR page, and after "DON'T SHOW AGAIN" the market is shown
// without it. Taking the resting order and placing a limit order end on
// their error popups with the server's words.
TestCase {
    id: tc
    name: "PhoneMarketNoticesRealLibrary"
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
    function gone(name) { tryVerify(() => driver.findItem(window, name) === null, 10000, name + " gone") }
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
        verify(driver.grabWindow(window, screensDir + "/phone_market_notices_" + name + "-real.png"), name)
    }
    function pick(name) {
        click("pairButton")
        tryCompare(App.navigator, "top", "MarketSelectPopup")
        click(name)
    }

    function test_1_the_notice_lists_the_blocked_countries_until_turned_off() {
        tryVerify(() => App.market.hasMarket && App.market.productName !== "", 60000, "the stable market is shown")
        // The security's market, in the AMP listings.
        pick("product1_0")
        tryCompare(App.pageStatus, "status", "stokrRestrictionsInfo")
        tryVerify(() => item("screen:StokrCountryRestrictionsInfoPopup").activeFocus, 10000, "the notice takes the keys")
        verify(App.market.productName.startsWith("STKN / "), App.market.productName)
        save("notice")
        // The system back keeps the notice.
        back()
        compare(App.pageStatus.status, "stokrRestrictionsInfo")

        click("stokrOpenList")
        const list = item("stokrCountryList")
        tryCompare(list, "count", 247)
        verify(list.model.indexOf("Germany (Deutschland)") < 0 && list.model.indexOf("United States (United States)") < 0, "the allowed countries")
        verify(list.model.indexOf("France (France)") >= 0)
        save("countries")
        click("stokrCountrySearch")
        type("united")
        tryCompare(list, "count", 3)
        compare(list.model, ["United Arab Emirates (الإمارات العربية المتحدة)", "United Kingdom (United Kingdom)", "United States Minor Outlying Islands (United States Minor Outlying Islands)"])
        save("countries_search")
        back()
        item("stokrBlockedCountries")
        click("appBarBack")
        gone("stokrBlockedCountries")

        click("stokrRegister")
        tryCompare(driver, "openedLinks", ["https://stokr.example/stkn"])
        compare(App.pageStatus.status, "stokrRestrictionsInfo")
        click("stokrDontShow")
        tryCompare(App.pageStatus, "status", "registered")
        verify(App.market.productName.startsWith("STKN / "), App.market.productName)

        // Turned off: the security's market comes back without the notice.
        pick("product0_0")
        tryCompare(App.navigator, "top", "WalletMain")
        tryVerify(() => !App.market.productName.startsWith("STKN / "))
        pick("product1_0")
        tryCompare(App.navigator, "top", "WalletMain")
        tryVerify(() => App.market.productName.startsWith("STKN / "))
        driver.drain()
        compare(App.pageStatus.status, "registered")
        save("market_after")
    }

    function test_2_refused_orders_end_on_their_error_popups() {
        pick("product0_0")
        tryCompare(App.navigator, "top", "WalletMain")
        tryVerify(() => !App.market.productName.startsWith("STKN / "))
        // Taking the resting bid: the server no longer gives it out.
        click("bid0", 30000)
        item("mobileStartOrderError", 30000)
        compare(item("errorTitle").text, "Order error")
        verify(item("errorMessage").text.indexOf("the order is gone") >= 0, item("errorMessage").text)
        save("start_order_error")
        // The back gesture closes it like its button.
        back()
        gone("mobileStartOrderError")
        compare(App.pageStatus.status, "registered")

        click("limitOrderButton")
        tryCompare(App.pageStatus, "status", "marketLimit")
        if (!App.market.sell) click("sellBuySwitch")
        tryCompare(App.market, "sell", true)
        tryVerify(() => parseFloat(App.market.balanceText) === 0.01, 60000, "the funding is synced")
        click("limitAmount")
        type("0.01")
        click("limitPrice")
        type("26000")
        click("limitContinue")
        item("mobileOrderSubmit", 60000)
        tryCompare(item("errorTitle"), "text", "Order submit error")
        verify(item("errorMessage").text.indexOf("orders are paused") >= 0, item("errorMessage").text)
        save("submit_error")
        click("errorClose")
        gone("mobileOrderSubmit")
        // The form keeps its values for another try.
        compare(App.pageStatus.status, "marketLimit")
        compare(App.market.limitAmount, "0.01")
        compare(App.market.limitPrice, "26000")
        click("headerClose")
        tryCompare(App.pageStatus, "status", "registered")
    }
}
