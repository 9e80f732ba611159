import QtQuick
import QtTest
import Brevisto 1.0
import "qrc:/Brevisto/Theme"

// The desktop toolbar's web-app menus over the stand-in library: a request
// opens the notifications menu without taking the keyboard focus, its card
// answers it once (accepted or refused), a sign request shows every
// recipient and amount whole, "Clear all" refuses what waits, a withdrawn
// request closes the menu, and the connections menu lists the sessions with
// their disconnect and autosign controls.
TestCase {
    id: tc
    name: "ConnectMenus"
    when: windowShown

    // Frames of a menu's reveal, and what to do at each.
    property var samples: []
    property var onSample: null
    Connections {
        id: watch
        target: null
        function onRevealChanged() {
            const m = watch.target
            tc.samples.push({ reveal: m.reveal, height: m.height, card: m.cardHeight, body: m.bodyHeight })
            if (tc.onSample) tc.onSample(m.reveal)
        }
    }

    readonly property string policy: "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d"
    property var window: null

    function init() {
        if (!desktopFlavour) skip("desktop toolbar menus")
    }

    function initTestCase() {
        if (!desktopFlavour) return
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = c.createObject(null, { width: 1280, height: 800 })
        tryVerify(() => App.rootMounted)
        window.requestActivate()
        tryVerify(() => window.active)
        driver.startClient()
        tryVerify(() => driver.post('env_settings { policy_asset_id: "' + policy + '" usdt_asset_id: "" eurx_asset_id: "" }'))
        verify(driver.post('new_asset { asset_id: "' + policy + '" name: "Liquid Bitcoin" ticker: "L-BTC" icon: "" precision: 8 swap_market: true amp_market: false unregistered: false instant_swaps: false payjoin: true }'))
        App.pageStatus.setStatus("registered")
        item("toolbarNotifications")
    }

    function cleanupTestCase() {
        if (window) window.destroy()
    }

    function item(name) {
        let found = null
        tryVerify(() => (found = driver.findItem(window, name)) !== null, 5000, name)
        return found
    }
    function gone(name) {
        tryVerify(() => driver.findItem(window, name) === null, 5000, name + " gone")
    }
    function click(name) {
        const i = item(name)
        // Wait for the menu's opening to end, so the click lands where the item stays.
        const menu = driver.findItem(window, "notificationMenu") || driver.findItem(window, "connectionsMenu")
        if (menu) tryCompare(menu, "reveal", 1)
        driver.clickItem(window, i)
    }
    function save(name) {
        window.update()
        waitForRendering(window.contentItem)
        verify(driver.grabWindow(window, screensDir + "/desktop_connect_" + name + "-" + flavour + ".png"), name)
    }
    function answers() { return driver.requestsOf("signer_response") }
    // A toolbar button's marker sits half an icon off the button's centre,
    // to the right, or to the left when mirrored, where the icon moves too.
    function badgeBesideIcon(badge, button) {
        const b = item(badge), c = item(button)
        const off = b.mapToItem(c, b.width / 2, 0).x - c.width / 2
        compare(off, App.rightToLeft ? -Theme.toolbarIconSize / 2 : Theme.toolbarIconSize / 2, badge)
    }
    // A point of the page far from the menus, on the window's other side.
    function outsideX() { return App.rightToLeft ? window.width - 200 : 200 }
    function menuOpen(name) {
        const m = driver.findItem(window, name)
        return m !== null && m.reveal === 1
    }

    function test_1_connect_request_is_answered_only_by_the_user() {
        verify(driver.post('signer_request { req_id: "r1" origin: "dex.example" ttl_milliseconds: 60000 connect { } }'))
        tryVerify(() => menuOpen("notificationMenu"))
        badgeBesideIcon("notificationsMarker", "toolbarNotifications")
        compare(item("requestOrigin").text, "dex.example")
        // The menu opened by itself: the accept button has no focus, and keys
        // typed meanwhile answer nothing.
        verify(!item("requestAccept:r1").activeFocus)
        driver.keyClick(window, Qt.Key_Return)
        driver.keyClick(window, Qt.Key_Space)
        driver.keyClick(window, Qt.Key_Enter)
        driver.drain()
        compare(answers().length, 0)
        verify(menuOpen("notificationMenu"))
        save("connect_request")

        click("requestAccept:r1")
        tryCompare(answers(), "length", 1)
        verify(answers()[0].indexOf('req_id: "r1" accept: true') >= 0, answers()[0])
        // No request waits any more: the menu closes, the marker goes.
        tryVerify(() => driver.findItem(window, "notificationMenu") === null)
        verify(driver.findItem(window, "notificationsMarker") === null)

        verify(driver.post('signer_request { req_id: "r2" origin: "dex.example" ttl_milliseconds: 60000 connect { } }'))
        tryVerify(() => menuOpen("notificationMenu"))
        click("requestCancel:r2")
        tryCompare(answers(), "length", 2)
        verify(answers()[1].indexOf('req_id: "r2" accept: false') >= 0, answers()[1])
        gone("notificationMenu")
    }

    function test_2_sign_request_shows_every_recipient_whole() {
        verify(driver.post('session_list { sessions { session_id: "s1" domain: "dex.example" is_local: false } }'))
        const addresses = []
        let recipients = ""
        for (let i = 0; i < 3; ++i) {
            addresses.push("tlq1qqrecipient" + i + "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbend" + i)
            recipients += 'recipients { address: "' + addresses[i] + '" amount: ' + (123456789012 + i) + ' asset_id: "' + policy + '" } '
        }
        verify(driver.post('signer_request { req_id: "q1" origin: "dex.example" ttl_milliseconds: 30000 sign { '
                           + 'balances { asset_id: "' + policy + '" amount: -370370367036 } ' + recipients + 'network_fee: 250 } }'))
        tryVerify(() => menuOpen("notificationMenu"))
        const list = item("signRecipientsList")
        compare(list.count, 3)
        for (let i = 0; i < 3; ++i) {
            list.positionViewAtIndex(i, ListView.Contain)
            const address = item("recipientAddress" + i)
            compare(address.text, addresses[i])
            verify(!address.truncated, "address " + i + " whole")
            const amount = item("recipientAmount" + i)
            verify(amount.text.indexOf("L-BTC") > 0, amount.text)
            verify(!amount.truncated)
        }
        compare(item("recipientAmount0").text, "1234.56789012 L-BTC")
        compare(item("recipientAmount2").text, "1234.56789014 L-BTC")
        compare(item("balanceAmount0").text, "-3703.70367036")
        list.positionViewAtBeginning()
        save("sign_request")

        // A stray key does not broadcast it.
        driver.keyClick(window, Qt.Key_Return)
        driver.drain()
        compare(answers().length, 2)
        click("requestAccept:q1")
        tryCompare(answers(), "length", 3)
        verify(answers()[2].indexOf('req_id: "q1" accept: true') >= 0, answers()[2])
        gone("notificationMenu")
    }

    function test_3_clear_all_and_withdrawn_requests() {
        verify(driver.post('signer_request { req_id: "c1" origin: "a.example" ttl_milliseconds: 60000 connect { } }'))
        verify(driver.post('signer_request { req_id: "c2" origin: "b.example" ttl_milliseconds: 60000 connect { } }'))
        tryVerify(() => menuOpen("notificationMenu"))
        click("notificationsClearAll")
        // Clearing only empties the list: no answer goes to the library.
        item("noNotifications")
        driver.drain()
        compare(answers().length, 3)
        // The menu stays, empty.
        verify(menuOpen("notificationMenu"))
        save("notifications_empty")
        // The menu stands inside the window at the edge of the toolbar's
        // buttons (the right one, the left one when mirrored), and keeps to
        // it when the window is resized.
        const gap = () => {
            const c = item("notificationMenu")
            return Math.round(App.rightToLeft ? c.mapToItem(null, 0, 0).x : window.width - c.mapToItem(null, c.width, 0).x)
        }
        const margin = gap()
        verify(margin > 0 && margin < 20, "the menu " + margin + " from the window's edge")
        window.width = 1100
        tryVerify(() => gap() === margin, 5000, "follows the window's edge")
        window.width = 1280
        tryVerify(() => gap() === margin)
        // A press outside closes it.
        driver.clickAt(window, outsideX(), 400)
        gone("notificationMenu")

        // The web app withdraws its only request: the menu closes by itself, unanswered.
        verify(driver.post('signer_request { req_id: "w1" origin: "a.example" ttl_milliseconds: 60000 connect { } }'))
        tryVerify(() => menuOpen("notificationMenu"))
        verify(driver.post('signer_cancel { req_id: "w1" }'))
        gone("notificationMenu")
        compare(answers().length, 3)

        // The bell opens it by the user's hand, with the focus in it.
        click("toolbarNotifications")
        tryVerify(() => menuOpen("notificationMenu"))
        driver.keyClick(window, Qt.Key_Escape)
        gone("notificationMenu")
    }

    function test_3b_keyboard_alone_reaches_the_answer() {
        verify(driver.post('signer_request { req_id: "k1" origin: "dex.example" ttl_milliseconds: 60000 connect { } }'))
        tryVerify(() => menuOpen("notificationMenu"))
        const before = answers().length
        // The user opens the menu from the bell and moves to the button.
        click("toolbarNotifications")
        gone("notificationMenu")
        click("toolbarNotifications")
        tryVerify(() => menuOpen("notificationMenu"))
        const accept = item("requestAccept:k1")
        for (let i = 0; i < 4 && !accept.activeFocus; ++i) driver.keyClick(window, Qt.Key_Tab)
        verify(accept.activeFocus, "Tab reaches the accept button")
        driver.keyClick(window, Qt.Key_Return)
        tryCompare(answers(), "length", before + 1)
        verify(answers()[before].indexOf('req_id: "k1" accept: true') >= 0, answers()[before])
        gone("notificationMenu")
    }

    function test_3c_menus_reveal_from_the_top() {
        const bell = item("toolbarNotifications")
        const popup = bell.menu
        const inner = App.connectMenus.menuHeight
        const answered = answers().length
        let mid = false
        samples = []
        onSample = r => {
            if (!mid && r > 0.4 && r < 0.8) {
                mid = true
                Qt.callLater(() => save("menu_revealing"))
            }
        }
        watch.target = popup
        // A request opens the menu by itself: the card grows downwards, laid
        // out at its full height all the while.
        verify(driver.post('signer_request { req_id: "v1" origin: "dex.example" ttl_milliseconds: 60000 connect { } }'))
        tryVerify(() => menuOpen("notificationMenu"))
        // How many frames the reveal takes follows the machine's speed; on a
        // busy one it can be two. At least one falls between closed and open.
        verify(samples.some(f => f.reveal > 0 && f.reveal < 1), "revealed over more than one frame: " + samples.length)
        const full = App.connectMenus.menuHeight
        verify(full !== inner)
        for (let i = 0; i < samples.length; ++i) {
            const f = samples[i]
            compare(f.card, full)
            compare(f.body, full - 2 * 10, "the body keeps its height at " + f.reveal)
            compare(f.height, Math.ceil(full * f.reveal))
            if (i > 0) verify(f.reveal >= samples[i - 1].reveal, "grows only")
        }
        compare(popup.height, full)
        const shown = popup.shownCount

        // Closed by a press outside and opened again halfway: it grows back
        // from where it was, without leaving the screen.
        samples = []
        let reopened = false
        onSample = r => {
            if (!reopened && r < 0.7) {
                reopened = true
                Qt.callLater(() => App.connectMenus.toggleNotifications())
            }
        }
        driver.clickAt(window, outsideX(), 400)
        tryVerify(() => reopened && popup.reveal === 1, 5000, "grows back")
        compare(popup.shownCount, shown)
        const lowest = Math.min(...samples.map(f => f.reveal))
        verify(lowest > 0 && lowest < 0.7, "turned at " + lowest)
        compare(answers().length, answered, "a press outside answers nothing")

        // The bell pressed twice quickly: the menu closes from wherever the
        // opening had got to.
        click("requestCancel:v1")
        gone("notificationMenu")
        samples = []
        let pressed = false
        onSample = r => {
            if (!pressed && r > 0.3 && r < 0.9) {
                pressed = true
                Qt.callLater(() => driver.clickItem(window, bell))
            }
        }
        driver.clickItem(window, bell)
        gone("notificationMenu")
        watch.target = null
        onSample = null
        verify(pressed)
        const highest = Math.max(...samples.map(f => f.reveal))
        verify(highest < 1, "stopped short at " + highest)
        compare(samples[samples.length - 1].reveal, 0)
        compare(popup.shownCount, shown + 1)
    }

    function test_4_connections_menu_lists_and_stops_sessions() {
        verify(driver.post('session_list { }'))
        tryVerify(() => !item("toolbarConnections").enabled)
        verify(driver.post('session_list { sessions { session_id: "s1" domain: "dex.example" is_local: false } '
                           + 'sessions { session_id: "s2" domain: "localhost" is_local: true } '
                           + 'sessions { session_id: "s3" domain: "another-long-web-application-name.example" is_local: false } }'))
        compare(item("sessionsCount").text, "3")
        badgeBesideIcon("sessionsBadge", "toolbarConnections")
        click("toolbarConnections")
        tryVerify(() => menuOpen("connectionsMenu"))
        save("connections")

        click("sessionDisconnect:dex.example")
        tryCompare(driver.requestsOf("stop_session"), "length", 1)
        verify(driver.requestsOf("stop_session")[0].indexOf('"s1"') >= 0)
        // Autosign is offered for the local session only.
        gone("sessionAutosign:dex.example")
        click("sessionAutosign:localhost")
        tryCompare(item("sessionAutosign:localhost"), "value", true)
        click("sessionAutosign:localhost")
        tryCompare(item("sessionAutosign:localhost"), "value", false)

        click("sessionsDisconnectAll")
        tryCompare(driver.requestsOf("stop_session"), "length", 4)
        // The last session goes: the menu closes and the button is off.
        verify(driver.post('session_list { }'))
        gone("connectionsMenu")
        tryVerify(() => !item("toolbarConnections").enabled)
    }
}
