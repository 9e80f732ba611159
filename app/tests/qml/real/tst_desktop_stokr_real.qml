import QtQuick
import QtTest
import Brevisto 1.0

// The desktop STOKR notice end to end: the real client library logs in with
// the fixture wallet; the trading server lists a STOKR security that may be
// held in two countries only, on an AMP market. Choosing that market on the
// Swap Markets tab brings the notice with its searchable list of blocked
// countries and the security's STOKR page; closed, it comes back with the
// next choice of the security; after "DON'T SHOW AGAIN" it stays away.
TestCase {
    id: tc
    name: "DesktopStokrRealLibrary"
    when: windowShown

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
    function gone(name) { tryVerify(() => driver.findItem(window, name) === null, 10000, name + " gone") }
    function click(name, timeout) {
        const i = item(name, timeout)
        tryVerify(() => i.enabled, timeout || 10000, name + " enabled")
        driver.clickItem(window, i)
    }
    function type(text) { driver.typeText(window, text) }
    function save(name) {
        window.update()
        waitForRendering(window.contentItem)
        verify(driver.grabWindow(window, screensDir + "/desktop_stokr_" + name + "-real.png"), name)
    }
    // Chooses a market in the product list by its base ticker.
    function choose(base) {
        click("productHeader")
        const columns = item("productColumns")
        // Clicked once the list stands open and laid out.
        tryCompare(item("productArrow"), "rotation", -180)
        let row = null
        tryVerify(() => (row = findRow(columns, base)) !== null && row.width > 0, 10000, base + " listed")
        window.update()
        waitForRendering(window.contentItem)
        driver.clickItem(window, row)
        // A loaded machine may still be moving the list under the first
        // click: the row is clicked again while it stands open.
        tryVerify(() => {
            if (App.market.baseTicker === base) return true
            const again = findRow(columns, base)
            if (again !== null && again.width > 0) driver.clickItem(window, again)
            return false
        }, 10000, base + " shown, not " + App.market.baseTicker)
        // The list closes before anything under it is clicked.
        tryCompare(item("productArrow"), "rotation", 0)
        // The market's reactions run after the click, as between two taps.
        driver.drain()
    }
    function findRow(node, base) {
        if (node.objectName && node.objectName.startsWith("product:" + base + "/") && node.visible) return node
        for (let i = 0; i < node.children.length; ++i) {
            const found = findRow(node.children[i], base)
            if (found !== null) return found
        }
        return null
    }

    function test_1_the_notice_lists_the_blocked_countries_until_turned_off() {
        click("tabButton1")
        item("dMarkets")
        tryVerify(() => App.market.hasMarket && App.market.productName !== "", 60000, "the stable market is shown")
        const stable = App.market.baseTicker
        choose("STKN")
        tryCompare(App.pageStatus, "status", "stokrRestrictionsInfo")
        item("screen:DStokrCountryRestrictionsInfoPopup")
        click("stokrCountryArrow")
        const list = item("stokrCountryList")
        tryCompare(list, "count", 247)
        verify(list.model.indexOf("Germany (Deutschland)") < 0 && list.model.indexOf("United States (United States)") < 0, "the allowed countries")
        verify(list.model.indexOf("France (France)") >= 0)
        tryCompare(item("stokrCountryArrow").contentItem, "rotation", -180)
        save("notice")
        click("stokrCountrySearch")
        type("united")
        tryCompare(list, "count", 3)
        save("search")
        click("stokrRegister")
        tryCompare(driver, "openedLinks", ["https://stokr.example/stkn"])
        click("stokrClose")
        tryCompare(App.pageStatus, "status", "registered")
        gone("screen:DStokrCountryRestrictionsInfoPopup")

        // Closed, not turned off: the next choice of the security shows it again.
        choose(stable)
        choose("STKN")
        tryCompare(App.pageStatus, "status", "stokrRestrictionsInfo")
        click("stokrDontShow")
        tryCompare(App.pageStatus, "status", "registered")
        gone("screen:DStokrCountryRestrictionsInfoPopup")
        choose(stable)
        choose("STKN")
        compare(App.pageStatus.status, "registered")
        save("market_after")
    }
}
