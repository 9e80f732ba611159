import QtQuick
import QtTest
import Brevisto 1.0
import "qrc:/Brevisto/Theme"

// The desktop AMP-ID registration end to end: the real client library logs
// in with the fixture wallet and its AMP account at the AMP backend test
// peer, which gives the wallet its AMP ID; the trading server lists a VIZa
// and a STOKR security and answers the registration checks; the app's VIZa
// client talks to the VIZa test service over wss on loopback. By mouse, the
// user opens the AMP ID page from the wallet, registers with VIZa (the
// Auth eID login as a QR code, which the service's user approves), submits
// the AMP ID, which the user first declines in the Auth eID app (the page
// says so) and then signs on a second try, and sees the AMP ID registered.
// A refused login, a connection the service drops under the QR code, and an
// account that already holds the AMP ID follow.
TestCase {
    id: tc
    name: "DesktopAmpRealLibrary"
    when: windowShown

    property var window: null
    property var pages: []
    readonly property string declined: "Adding AMP ID failed or cancelled by the user"

    Connections {
        target: App.pageStatus
        function onChanged() { tc.pages.push(App.pageStatus.status) }
    }

    function initTestCase() {
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = c.createObject(null, { width: 1280, height: 720 })
        tryVerify(() => App.rootMounted)
        window.requestActivate()
        tryVerify(() => window.active)
        driver.loginFixture()
        tryVerify(() => driver.loggedIn(), 60000, "the fixture wallet logs in")
        tryVerify(() => driver.libraryAmpId() !== "", 60000, "the AMP account logs in at the backend")
    }

    function cleanupTestCase() {
        if (window) window.destroy()
    }

    function item(name, timeout) {
        let found = null
        tryVerify(() => (found = driver.findItem(window, name)) !== null, timeout || 10000, name)
        return found
    }
    function gone(name, timeout) {
        tryVerify(() => driver.findItem(window, name) === null, timeout || 10000, name + " gone")
    }
    function click(name, timeout) {
        const i = item(name, timeout)
        tryVerify(() => i.enabled, timeout || 10000, name + " enabled")
        driver.clickItem(window, i)
    }
    function save(name) {
        window.update()
        waitForRendering(window.contentItem)
        verify(driver.grabWindow(window, screensDir + "/desktop_amp_real_" + name + ".png"), name)
    }
    // The register page's shot once both services answered and the buttons
    // show the colours of their state.
    function saveRegisterPage(name) {
        for (const button of ["stokrBoxRegister", "vizaBoxRegister"]) {
            const b = item(button)
            tryVerify(() => b.text !== "CHECKING...", 30000, button + " has its answer")
            tryVerify(() => Qt.colorEqual(b.background.color,
                                          Theme.buttonBackground(b.kind, !b.enabled, b.down, b.hovered)),
                      5000, button + " settles")
        }
        save(name)
    }
    function status(s, timeout) {
        tryVerify(() => App.pageStatus.status === s, timeout || 10000, s + " after " + pages.join(" "))
    }
    function tokens(box) {
        const list = item(box).securities
        const out = []
        for (let i = 0; i < list.length; ++i) out.push(list[i].token)
        return out.join(",")
    }

    // From the register page's VIZa box to the QR code of the service's
    // login request; returns that request's id.
    function openVizaLogin(previousRequest) {
        click("vizaBoxRegister")
        status("vizaRegister")
        item("screen:DAmpLogin")
        tryVerify(() => driver.vizaLastRequestId() !== previousRequest, 10000, "the service answers the login")
        const request = driver.vizaLastRequestId()
        const qr = item("vizaQr")
        tryVerify(() => decodeURIComponent(String(qr.source)).endsWith("/app/requests/?request_id=" + request),
                  10000, "the QR code of " + request + ": " + qr.source)
        gone("vizaSpinner")
        return request
    }

    function test_1_amp_id_page_from_the_wallet() {
        // The wallet loads; the page that first shows after a login is left
        // with NOT NOW, and the wallet's AMP ID leads back to it.
        tryVerify(() => App.pageStatus.status === "ampRegister" || App.pageStatus.status === "registered", 60000,
                  "the wallet loads: " + App.pageStatus.status)
        if (App.pageStatus.status === "ampRegister") {
            click("ampNotNowButton")
            status("registered")
        }
        item("desktopWalletMain", 30000)
        tryVerify(() => driver.fixtureBalancesShown(), 60000, "the wallet syncs")
        tryCompare(item("ampIdOpen").contentItem, "text", "AMP ID: " + driver.libraryAmpId())
        click("ampIdOpen")
        // The main page may still be replaced as the wallet finishes
        // loading: the AMP ID is pressed again on the page that stays.
        tryVerify(() => {
            if (App.pageStatus.status === "ampRegister") return true
            const open = driver.findItem(window, "ampIdOpen")
            if (open !== null) driver.clickItem(window, open)
            return false
        }, 20000, "the AMP ID page after " + pages.join(" "))
        item("screen:DAmpRegister")
        const ampId = driver.libraryAmpId()
        verify(ampId.startsWith("GA"), ampId)
        tryCompare(item("ampIdText"), "text", ampId)
        // Each service lists its security; the server finds the AMP ID in
        // neither registration.
        tryCompare(item("vizaBoxRegister"), "text", "REGISTER", 30000)
        tryCompare(item("stokrBoxRegister"), "text", "REGISTER", 30000)
        verify(item("vizaBoxRegister").enabled)
        verify(item("stokrBoxRegister").enabled)
        compare(tokens("vizaBox"), "TAVO")
        compare(tokens("stokrBox"), "STKN")
        const checks = driver.tradingRequests("GaidStatus").map(b => JSON.parse(b))
        verify(checks.some(c => c.gaid === ampId && c.asset_id === driver.vizaSecurity()), JSON.stringify(checks))
        compare(item("ampNotNowButton").text, "NOT NOW")
        saveRegisterPage("register")
    }

    function test_2_viza_add_declined_then_signed() {
        const ampId = driver.libraryAmpId()
        status("ampRegister")
        const first = openVizaLogin("")
        save("login_qr")
        compare(driver.vizaRequests()[0], "loginOrRegister")

        // The user approves the login in the Auth eID app: the service pushes
        // the session, whose account lacks the AMP ID.
        driver.vizaApproveLogin("session-1")
        status("vizaSubmitAmp")
        item("screen:DVizaSubmitAmp")
        tryCompare(item("submitAmpId"), "ampId", ampId)
        gone("submitWaiting")
        save("submit")

        // YES sends the AMP ID; the service waits for the user's signature.
        driver.vizaHoldAddGaid()
        click("vizaYesButton")
        tryVerify(() => driver.vizaAddGaidHeld(), 10000, "the add request reaches the service")
        item("submitWaiting")
        const spinner = item("vizaYesSpinner")
        tryVerify(() => spinner.contentItem.opacity === 1, 5000, "the spinner turns")
        verify(!item("vizaYesButton").enabled)
        save("submit_waiting")

        // The user declines: back on the page, which says so for a while,
        // and the VIZa connection is closed.
        verify(driver.vizaAnswerAddGaid(false))
        status("ampRegister")
        tryCompare(item("ampFailureText"), "text", declined)
        saveRegisterPage("declined")
        tryVerify(() => driver.vizaOpenConnections() === 0, 10000, "the VIZa connection closed")
        gone("ampFailure", 10000)
        compare(driver.vizaAccountGaids().indexOf(ampId), -1)

        // A second try on a new connection: the user signs this time.
        tryCompare(item("vizaBoxRegister"), "text", "REGISTER", 30000)
        const second = openVizaLogin(first)
        verify(second !== first, second)
        compare(driver.vizaHandshakes(), 2)
        driver.vizaApproveLogin("session-2")
        status("vizaSubmitAmp")
        click("vizaYesButton")
        tryVerify(() => driver.vizaAddGaidHeld(), 10000, "the second add request reaches the service")
        item("submitWaiting")
        verify(driver.vizaAnswerAddGaid(true))
        status("vizaSubmitFinish")
        item("screen:DVizaSubmitFinishDialog")
        tryCompare(item("finishAmpId"), "ampId", ampId)
        verify(driver.vizaAccountGaids().indexOf(ampId) >= 0, driver.vizaAccountGaids().join(","))
        save("finish")

        // FINISH: the page asks again and the server now finds the AMP ID
        // registered with VIZa.
        click("vizaFinishButton")
        status("ampRegister")
        tryCompare(item("vizaBoxRegister"), "text", "REGISTERED", 30000)
        tryCompare(item("stokrBoxRegister"), "text", "REGISTER", 30000)
        saveRegisterPage("registered")
    }

    function test_3_refused_login_is_shown_on_the_page() {
        status("ampRegister")
        tryCompare(item("vizaBoxRegister"), "text", "REGISTERED", 30000)
        // On a test network a registered AMP ID can still log in to VIZa.
        const request = openVizaLogin(driver.vizaLastRequestId())
        driver.vizaRefuseLogin("The login was declined in the Auth eID app")
        // The dialog stays with its QR code until the user closes it; the
        // page then shows the service's text.
        tryVerify(() => driver.vizaFailure() === "The login was declined in the Auth eID app", 10000,
                  "the client takes the refusal")
        item("vizaQr")
        click("dialogClose")
        status("ampRegister")
        tryCompare(item("ampFailureText"), "text", "The login was declined in the Auth eID app")
        saveRegisterPage("login_refused")
        gone("ampFailure", 10000)
        compare(driver.vizaLastRequestId(), request)
    }

    function test_4_a_dropped_connection_goes_back_and_the_next_try_reconnects() {
        status("ampRegister")
        const before = driver.vizaHandshakes()
        const request = openVizaLogin(driver.vizaLastRequestId())
        // The link to the service breaks while the QR code waits: the login
        // is gone with it, and the page says so.
        driver.vizaDrop()
        status("ampRegister")
        tryCompare(item("ampFailureText"), "text", "The connection to VIZa was lost. Try again.")
        saveRegisterPage("connection_lost")
        gone("ampFailure", 10000)
        // The next try runs on a new connection with a new login request.
        tryCompare(item("vizaBoxRegister"), "text", "REGISTERED", 30000)
        openVizaLogin(request)
        verify(driver.vizaHandshakes() >= before + 2, driver.vizaHandshakes() + " handshakes")
        click("dialogClose")
        status("ampRegister")
    }

    function test_5_account_holding_the_amp_id_goes_to_the_finish_dialog() {
        status("ampRegister")
        tryCompare(item("vizaBoxRegister"), "text", "REGISTERED", 30000)
        openVizaLogin(driver.vizaLastRequestId())
        driver.vizaApproveLogin("session-3")
        status("vizaSubmitFinish")
        tryCompare(item("finishAmpId"), "ampId", driver.libraryAmpId())
        click("vizaFinishButton")
        status("ampRegister")
        tryCompare(item("vizaBoxRegister"), "text", "REGISTERED", 30000)
        click("ampNotNowButton")
        status("registered")
    }
}
