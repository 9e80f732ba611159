import QtQuick
import QtTest
import Brevisto 1.0

// The phone-style request dialog over the stand-in library: a sign request
// shows every recipient's address and amount whole, and a connect request
// names its site and scope in full; a tap answers each.
TestCase {
    id: tc
    name: "PhoneConnect"
    when: windowShown

    readonly property string policy: "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d"
    property var window: null

    function init() {
        if (desktopFlavour) skip("phone-style request dialog")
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
        verify(driver.post('session_list { sessions { session_id: "s1" domain: "dex.example" is_local: false } }'))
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
        window.update()
        waitForRendering(window.contentItem)
        verify(driver.grabWindow(window, screensDir + "/phone_connect_" + name + "-" + flavour + ".png"), name)
    }
    function answers() { return driver.requestsOf("signer_response") }

    function test_1_sign_request_shows_every_recipient_on_its_line() {
        const addresses = []
        let recipients = ""
        for (let i = 0; i < 3; ++i) {
            addresses.push("tlq1qqrecipient" + i + "cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccend" + i)
            recipients += 'recipients { address: "' + addresses[i] + '" amount: ' + (987654321012 + i) + ' asset_id: "' + policy + '" } '
        }
        verify(driver.post('signer_request { req_id: "p1" origin: "dex.example" ttl_milliseconds: 60000 sign { '
                           + 'balances { asset_id: "' + policy + '" amount: -2962962963039 } ' + recipients + 'network_fee: 250 } }'))
        item("connectRequestDialog")
        const list = item("signRecipientsList")
        compare(list.count, 3)
        for (let i = 0; i < 3; ++i) {
            list.positionViewAtIndex(i, ListView.Contain)
            // One line of at most 170, both ends of the address kept around "…".
            const address = item("recipientAddress" + i)
            compare(address.fullText, addresses[i])
            compare(address.lineCount, 1)
            verify(address.width <= 170, "address " + i + " is " + address.width + " wide")
            const [head, tail] = address.text.split("\u2026")
            verify(tail !== undefined && addresses[i].startsWith(head) && addresses[i].endsWith(tail) && head.length > 0 && tail.length > 0,
                   address.text)
            const amount = item("recipientAmount" + i)
            verify(Math.abs(amount.mapToItem(null, 0, amount.height / 2).y - address.mapToItem(null, 0, address.height / 2).y) < 2,
                   "the amount on the address's line")
            compare(amount.text, "9876.5432101" + (2 + i) + " L-BTC")
            verify(!amount.truncated, "amount " + i + " whole")
        }
        const balance = item("balanceAmount0")
        compare(balance.text, "-29629.62963039")
        verify(!balance.truncated)
        list.positionViewAtBeginning()
        save("sign_request")

        driver.clickItem(window, item("requestAccept"))
        tryCompare(answers(), "length", 1)
        verify(answers()[0].indexOf('req_id: "p1" accept: true') >= 0, answers()[0])
        tryVerify(() => driver.findItem(window, "connectRequestDialog") === null)
    }

    function test_2_connect_request_names_site_and_scope_whole() {
        const origin = "a-very-long-web-application-name-that-does-not-fit-one-line.dex.example:8443"
        verify(driver.post('signer_request { req_id: "p2" origin: "' + origin + '" ttl_milliseconds: 60000 connect { } }'))
        item("connectRequestDialog")
        const shown = item("requestOrigin")
        compare(shown.text, origin)
        verify(!shown.truncated, "the site whole")
        const dialog = item("connectRequestDialog")
        verify(shown.mapToItem(dialog, shown.width, 0).x <= dialog.width, "inside the dialog")
        save("connect_request")
        driver.clickItem(window, item("requestAccept"))
        tryCompare(answers(), "length", 2)
        verify(answers()[1].indexOf('req_id: "p2" accept: true') >= 0, answers()[1])
        tryVerify(() => driver.findItem(window, "connectRequestDialog") === null)
    }

    // The sessions dialog: a program on this computer carries the computer
    // mark and "[local]", and its automatic signing is labelled; a web site
    // carries neither.
    function test_3_sessions_mark_a_local_program_and_label_autosign() {
        verify(driver.post('session_list { sessions { session_id: "s1" domain: "dex.example" is_local: false } '
                           + 'sessions { session_id: "s2" domain: "desk-app" is_local: true } }'))
        tryCompare(App.connectView, "sessionCount", 2)
        driver.clickItem(window, item("connectionsButton"))
        item("sessionsDialog")
        compare(item("sessionDomain1").text, qsTranslate("SessionsDialog", "%1 [local]").arg("desk-app"))
        verify(item("sessionComputer1").visible)
        verify(item("sessionAutosign1").visible)
        const label = item("sessionAutosignLabel1")
        verify(label.visible)
        compare(label.text, qsTranslate("SessionsDialog", "Autosign"))
        compare(item("sessionDomain0").text, "dex.example")
        for (const name of ["sessionComputer0", "sessionAutosign0", "sessionAutosignLabel0"]) {
            const shown = driver.findItem(window, name)
            verify(shown === null || !shown.visible, name)
        }
        save("sessions_local")
        driver.keyClick(window, Qt.Key_Back)
        tryVerify(() => driver.findItem(window, "sessionsDialog") === null)
    }
}
