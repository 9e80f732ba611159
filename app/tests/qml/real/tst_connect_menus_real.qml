import QtQuick
import QtTest
import Brevisto 1.0

// Web-app requests on the desktop end to end: the real client library logs
// the fixture wallet in at the relay test peer; a web app's connect request
// and sign requests arrive through the relay and are answered by mouse in
// the toolbar's notifications menu (accepted, refused), the relay sees each
// answer, and the connections menu stops the session.
TestCase {
    id: tc
    name: "ConnectMenusRealLibrary"
    when: windowShown

    property var window: null

    function initTestCase() {
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = c.createObject(null, { width: 1280, height: 800 })
        tryVerify(() => App.rootMounted)
        window.requestActivate()
        tryVerify(() => window.active)
        driver.loginFixture()
        tryVerify(() => driver.loggedIn(), 60000, "the fixture wallet logs in")
        if (App.pageStatus.status !== "registered") App.pageStatus.setStatus("registered")
        item("desktopWalletMain")
        tryVerify(() => driver.connectLinked(), 60000, "the wallet logs in at the relay")
    }

    function cleanupTestCase() {
        if (window) window.destroy()
    }

    function item(name, timeout) {
        let found = null
        tryVerify(() => (found = driver.findItem(window, name)) !== null, timeout || 10000, name)
        return found
    }
    function gone(name) {
        tryVerify(() => driver.findItem(window, name) === null, 30000, name + " gone")
    }
    function menuOpen(name) {
        const m = driver.findItem(window, name)
        return m !== null && m.reveal === 1
    }
    function click(name) {
        const i = item(name, 30000)
        tryVerify(() => i.enabled, 10000, name + " enabled")
        driver.clickItem(window, i)
    }
    function save(name) {
        window.update()
        waitForRendering(window.contentItem)
        verify(driver.grabWindow(window, screensDir + "/desktop_connect_" + name + "-real.png"), name)
    }
    function actions(kind) { return driver.connectActions().filter(a => a.indexOf(kind) >= 0) }

    function test_1_connect_request_accepted_and_refused() {
        driver.pushConnectRequest("r1", "dex.example", 60000)
        tryVerify(() => menuOpen("notificationMenu"), 30000, "the menu opens for the request")
        compare(item("requestOrigin").text, "dex.example")
        // Keys meant for something else answer nothing.
        driver.keyClick(window, Qt.Key_Return)
        driver.keyClick(window, Qt.Key_Space)
        save("connect_request")
        compare(driver.connectActions().length, 0)
        click("requestAccept:r1")
        tryVerify(() => actions("AcceptLoginRequest").length === 1, 30000, "accepted at the relay")
        gone("notificationMenu")
        tryCompare(App.connectView, "sessionCount", 1, 30000)
        compare(item("sessionsCount").text, "1")

        driver.pushConnectRequest("r2", "dex.example", 60000)
        tryVerify(() => menuOpen("notificationMenu"), 30000)
        click("requestCancel:r2")
        tryVerify(() => actions("CancelLoginRequest").length === 1, 30000, "refused at the relay")
        gone("notificationMenu")
    }

    function test_2_sign_requests_broadcast_and_refused() {
        // The wallet knows the coin a request spends before one arrives.
        tryVerify(() => driver.fixtureBalancesShown(), 60000, "the wallet's coins")
        verify(driver.pushSignRequest("q1", "dex.example", 60000, 20000000))
        tryVerify(() => menuOpen("notificationMenu"), 30000, "the menu opens for the sign request")
        const list = item("signRecipientsList")
        tryCompare(list, "count", 2)
        const first = item("recipientAddress0")
        verify(first.text.length > 40 && !first.truncated, first.text)
        verify(!item("recipientAmount0").truncated)
        compare(item("recipientAmount0").text.indexOf("0.2"), 0)
        // The coin it spends leaves the wallet.
        compare(item("signBalancesList").count, 1)
        verify(item("balanceAmount0").text.indexOf("-0.") === 0, item("balanceAmount0").text)
        save("sign_request")
        click("requestAccept:q1")
        tryVerify(() => actions("AcceptSignRequest").length === 1, 30000, "signed and answered at the relay")
        verify(actions("AcceptSignRequest")[0].indexOf('"q1"') >= 0)
        gone("notificationMenu")

        verify(driver.pushSignRequest("q2", "dex.example", 60000, 10000000))
        tryVerify(() => menuOpen("notificationMenu"), 30000)
        click("requestCancel:q2")
        tryVerify(() => actions("CancelSignRequest").length === 1, 30000, "refused at the relay")
        gone("notificationMenu")
        compare(actions("AcceptSignRequest").length, 1)
    }

    function test_3_connections_menu_stops_the_session() {
        click("toolbarConnections")
        tryVerify(() => menuOpen("connectionsMenu"))
        save("connections")
        click("sessionDisconnect:dex.example")
        tryVerify(() => actions("StopSession").length === 1, 30000, "stopped at the relay")
        tryCompare(App.connectView, "sessionCount", 0, 30000)
        gone("connectionsMenu")
        verify(!item("toolbarConnections").enabled)
    }
}
