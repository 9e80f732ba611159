import QtQuick
import QtTest
import Brevisto 1.0

// The phone-style request dialog and locked page over the stand-in library:
// a web app's signing request lists its balances, recipients and fee, and
// back refuses it once; the locked page shows the login's failure.
TestCase {
    id: tc
    name: "PhoneWallet"
    when: windowShown

    readonly property string policy: "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d"
    property var window: null

    function init() {
        if (desktopFlavour) skip("phone-style screens")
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
        tryVerify(() => driver.post('env_settings { policy_asset_id: "' + policy + '" usdt_asset_id: "" eurx_asset_id: "" }'))
        verify(driver.post('new_asset { asset_id: "' + policy + '" name: "Liquid Bitcoin" ticker: "L-BTC" icon: "" precision: 8 swap_market: true amp_market: false unregistered: false instant_swaps: false payjoin: true }'))
        App.pageStatus.setStatus("registered")
    }

    function cleanupTestCase() {
        if (window) window.destroy()
    }

    function item(name) {
        let found = null
        tryVerify(() => (found = driver.findItem(window, name)) !== null, 5000, name)
        return found
    }
    function save(name) {
        waitForRendering(window.contentItem)
        verify(driver.grabWindow(window, screensDir + "/" + flavour + "_wallet_" + name + ".png"), name)
    }

    function test_sign_request_lists_recipients_and_back_refuses_once() {
        verify(driver.post('session_list { sessions { session_id: "s1" domain: "dex.example" is_local: false } }'))
        let recipients = ""
        for (let i = 0; i < 4; ++i)
            recipients += 'recipients { address: "tlq1qqrecipient' + i + 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaend' + i + '" amount: ' + (1000 * (i + 1)) + ' asset_id: "' + policy + '" } '
        verify(driver.post('signer_request { req_id: "q1" origin: "dex.example" ttl_milliseconds: 30000 sign { '
                           + 'balances { asset_id: "' + policy + '" amount: -12345 } ' + recipients + 'network_fee: 250 } }'))
        item("connectRequestDialog")
        compare(App.connectView.request.kind, "sign")
        compare(App.connectView.request.recipients.length, 4)
        compare(App.connectView.request.recipients[1].amount, "0.00002")
        compare(App.connectView.request.networkFee, "0.0000025")
        save("sign_request")
        // A stray Enter answers nothing.
        driver.keyClick(window, Qt.Key_Return)
        driver.keyClick(window, Qt.Key_Enter)
        compare(driver.requestsOf("signer_response").length, 0)
        verify(driver.findItem(window, "connectRequestDialog") !== null)
        driver.keyClick(window, Qt.Key_Back)
        tryVerify(() => driver.findItem(window, "connectRequestDialog") === null)
        const answers = driver.requestsOf("signer_response")
        compare(answers.length, 1)
        verify(answers[0].indexOf('req_id: "q1"') >= 0 && answers[0].indexOf("accept: false") >= 0, answers[0])
        compare(App.pageStatus.status, "registered")
    }

    function test_locked_page_shows_the_login_failure() {
        App.pageStatus.setStatus("lockedWalet")
        item("screen:WalletLocked")
        driver.loginError("")
        tryCompare(item("unlockError"), "text", "Could not unlock your wallet. Please try again.")
        save("locked_error")
        driver.keyClick(window, Qt.Key_Back)
        compare(App.pageStatus.status, "lockedWalet")
        App.pageStatus.setStatus("registered")
    }
}
