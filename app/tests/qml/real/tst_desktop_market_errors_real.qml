import QtQuick
import QtTest
import Brevisto 1.0

// The desktop markets page's refusals end to end: the real client library
// logs in with the fixture wallet and trades with the trading server's
// market side, which no longer gives out its resting order and refuses
// two-step orders. Taking the resting order ends on "Order error" with the
// server's words; a click beside it keeps it, Enter and its button close
// it, and taking the order again asks the server again. A two-step limit
// order ends on "Order submit error" with the server's words; a click
// beside it keeps it, Enter closes it, and the same form, sent online,
// places its order.
TestCase {
    id: tc
    name: "DesktopMarketErrorsRealLibrary"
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
        verify(driver.fundFixtureWith(1000000))
        if (App.pageStatus.status !== "registered") App.pageStatus.setStatus("registered")
        item("desktopWalletMain")
        click("tabButton1")
        item("dMarkets")
        tryVerify(() => App.market.hasMarket && App.market.productName !== "", 60000, "the stable market is shown")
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
    function requests(name) { return driver.marketRequests().filter(n => n === name).length }
    function save(name) {
        window.update()
        waitForRendering(window.contentItem)
        verify(driver.grabWindow(window, screensDir + "/desktop_market_error_" + name + ".png"), name)
    }
    // A click on the dimmed page beside the dialog.
    function clickBeside() { driver.clickAt(window, 20, window.height - 20) }
    function startOrderError() {
        const dialog = item("dStartOrderFailureDialog", 30000)
        compare(App.dialogs.open.length, 1)
        compare(findChild(dialog, "dialogTitleText").text, "Order error")
        const text = item("startOrderFailureText").text
        verify(text.indexOf("the order is gone") >= 0, text)
        return dialog
    }

    function test_1_a_refused_start_order_shows_the_server_words_until_closed() {
        click("bid0", 30000)
        tryVerify(() => requests("get_order") === 1, 30000, "the order is asked for")
        startOrderError()
        save("start_order")
        // Not dismissed by a click beside it.
        clickBeside()
        wait(0)
        driver.drain()
        item("dStartOrderFailureDialog")
        // Enter presses its button.
        driver.keyClick(window, Qt.Key_Return)
        gone("dStartOrderFailureDialog")
        tryCompare(App.dialogs.open, "length", 0)
        tryVerify(() => App.market.startOrderFailure.kind === "", 10000, "the failure is cleared")
        item("orderBook")

        // Nothing is left held: the same order is asked for again, and its
        // dialog closes by its button.
        click("bid0")
        tryVerify(() => requests("get_order") === 2, 30000, "the order is asked for again")
        startOrderError()
        click("startOrderFailureClose")
        gone("dStartOrderFailureDialog")
        tryCompare(App.dialogs.open, "length", 0)
        tryVerify(() => App.market.startOrderFailure.kind === "", 10000, "the failure is cleared")
    }

    function test_2_a_refused_limit_order_shows_the_server_words_and_the_form_places_it_after() {
        if (!App.market.limitMode) click("modeSwitch")
        tryCompare(App.market, "limitMode", true)
        if (!App.market.sell) click("sideSwitch")
        tryCompare(App.market, "sell", true)
        tryVerify(() => parseFloat(App.market.balanceText) >= 0.01, 60000, "the funding is synced")
        click("limitAmountField")
        type("0.01")
        click("limitPriceField")
        type("26000")
        tryVerify(() => App.market.limitButtonEnabled)
        click("limitOrderButton")
        item("dLimitReviewOrderDialog")
        // Sent as a two-step order, which the server refuses.
        click("signTypeSwitch")
        tryVerify(() => App.market.review.online === false, 10000, "two-step")
        click("reviewSubmit")
        const refused = item("dOrderSubmitDialog", 60000)
        tryVerify(() => App.market.submitResult.kind === "error", 30000, "refused")
        // The title row holds only the close button; the title stands under the error mark.
        compare(findChild(refused, "dialogTitleText").text, "")
        compare(item("submitErrorTitle").text, "Order submit error")
        verify(item("submitErrorText").text.indexOf("orders are paused") >= 0, item("submitErrorText").text)
        compare(item("submitResultClose").text, "Close")
        compare(requests("add_offline"), 1)
        save("submit")
        clickBeside()
        wait(0)
        driver.drain()
        item("dOrderSubmitDialog")
        driver.keyClick(window, Qt.Key_Return)
        gone("dOrderSubmitDialog")
        tryCompare(App.dialogs.open, "length", 0)
        tryVerify(() => App.market.submitResult.kind === "none", 10000, "the reply is cleared")
        // The form keeps its values for another try.
        compare(App.market.limitAmount, "0.01")
        compare(App.market.limitPrice, "26000")
        save("after_submit")

        // The same order sent online goes through.
        tryVerify(() => App.market.limitButtonEnabled)
        click("limitOrderButton")
        item("dLimitReviewOrderDialog")
        if (!App.market.review.online) click("signTypeSwitch")
        tryVerify(() => App.market.review.online === true, 10000, "online")
        click("reviewSubmit")
        item("dOrderSubmitDialog", 60000)
        tryVerify(() => App.market.submitResult.kind === "success", 30000, "placed")
        compare(requests("add_order"), 1)
        save("submit_then_placed")
        click("submitResultClose")
        tryCompare(App.dialogs.open, "length", 0)
        click("tab_orders")
        item("workingOrder0", 30000)
        tryCompare(App.market.ownOrders, "count", 1)
    }
}
