import QtQuick
import QtTest
import Brevisto 1.0

// The desktop AMP-ID pages by mouse over the stand-in library: the register
// page with the services' securities and their registration states, the
// STOKR dialog (copy, sign-up page, close), the VIZa login while its
// request is on its way, and the submit and finish dialogs; screenshots in
// build/screens/desktop_amp_*.png.
TestCase {
    id: tc
    name: "DesktopAmp"
    when: windowShown

    property var window: null
    readonly property string ampId: "GA3DS3emT12zDF4RGywBvJqZfhefNp"
    readonly property string stokrAsset: "11".repeat(32)
    readonly property string vizaAsset: "22".repeat(32)
    readonly property string nativeDesc: "ct(slip77(0bd3b5f2c9a1),elwpkh([73c5da0a/84h/1776h/0h]xpub6CRFzUgHFDaiDAQFNX7VeV9JNPDRabq6NYSpzVZ8zW8ANUCiDdenkb1gBoEZuXNZb3wPc1SVcDXgD2ww5UBtTb8s8ArAbTkoRQ8qn34KgcY/<0;1>/*))"
    readonly property string nestedDesc: "ct(slip77(0bd3b5f2c9a1),elsh(wpkh([73c5da0a/49h/1776h/0h]xpub6C7VuRRtqAxzYoZb4ACQjM6nXoekCmzP5hPCt3URN7LJPcTWbLmPJyzwMk2W7fs3Gc9ZDdg8JDRrDkKwVJexHDhpwqMszXKrV1vA7zBhUt1/<0;1>/*)))"

    function init() {
        failOnWarning(/.*/)
    }

    function initTestCase() {
        if (!desktopFlavour) return
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = c.createObject(null, { width: 1280, height: 900 })
        verify(window !== null)
        tryVerify(() => App.rootMounted)
        window.requestActivate()
        tryVerify(() => window.active)
        driver.startClient()
        for (const [id, ticker, agent] of [[stokrAsset, "STKX", "stokr.example"], [vizaAsset, "TAVO", "viza.example"]])
            verify(driver.post('new_asset { asset_id: "' + id + '" name: "' + ticker + '" ticker: "' + ticker
                               + '" icon: "" precision: 0 swap_market: false amp_market: true unregistered: false'
                               + ' instant_swaps: false domain_agent: "' + agent + '" }'))
        verify(driver.post('login { success { native_segwit_descriptor: "' + nativeDesc + '" nested_segwit_descriptor: "' + nestedDesc + '" } }'))
        verify(driver.post('register_amp { amp_id: "' + ampId + '" }'))
    }

    function cleanupTestCase() {
        if (window) window.destroy()
    }

    function item(name) {
        let found = null
        tryVerify(() => (found = driver.findItem(window, name)) !== null, 5000, name)
        return found
    }
    function click(name) {
        const i = item(name)
        tryVerify(() => i.enabled, 5000, name + " enabled")
        driver.clickItem(window, i)
    }
    function save(name) {
        window.update()
        waitForRendering(window.contentItem)
        verify(driver.grabWindow(window, screensDir + "/desktop_amp_" + name + "-" + flavour + ".png"), name)
    }
    // The screen at 1088 by 880 and at the smallest window the desktop
    // allows (1072 by 620).
    function saveSizes(name) {
        const w = window.width, h = window.height
        for (const [sw, sh] of [[1088, 880], [1072, 620]]) {
            window.width = sw; window.height = sh
            tryVerify(() => window.contentItem.height === sh)
            window.update()
            waitForRendering(window.contentItem)
            save(name + "-" + sw + "x" + sh)
        }
        window.width = w; window.height = h
        tryVerify(() => window.contentItem.height === h)
    }
    // The screen at the default window and at the smallest one the desktop allows.
    function saveBoth(name) {
        save(name)
        const w = window.width, h = window.height
        window.width = 1072; window.height = 620
        tryVerify(() => window.contentItem.height === 620)
        save(name + "-min")
        window.width = w; window.height = h
        tryVerify(() => window.contentItem.height === h)
    }
    function status(s) { tryCompare(App.pageStatus, "status", s) }
    // The register page's and a service box's texts, in the language in use.
    function page(text) { return qsTranslate("DAmpRegisterPage", text) }
    function box(text) { return qsTranslate("DAmpServiceBox", text) }
    function checks() { return driver.requestsOf("gaid_status") }

    function test_1_register_page_checks_both_services() {
        if (!desktopFlavour) skip("desktop screens")
        const before = checks().length
        App.pageStatus.setStatus("ampRegister")
        item("screen:DAmpRegister")
        tryCompare(item("ampIdText"), "text", ampId)
        // Both services are asked about their security; until they answer the
        // buttons check and do nothing.
        tryVerify(() => checks().length >= before + 2)
        compare(item("stokrBoxRegister").text, box("CHECKING..."))
        verify(!item("stokrBoxRegister").enabled)
        compare(item("ampNotNowButton").text, page("NOT NOW"))
        verify(driver.findItem(window, "ampContinueButton") === null)
        save("register_checking")
        verify(driver.post('gaid_status { gaid: "' + ampId + '" asset_id: "' + stokrAsset + '"' + ' request_id: ' + driver.lastRequestId("gaid_status", stokrAsset) + ' }'))
        verify(driver.post('gaid_status { gaid: "' + ampId + '" asset_id: "' + vizaAsset + '" error: "not registered"' + ' request_id: ' + driver.lastRequestId("gaid_status", vizaAsset) + ' }'))
        tryCompare(item("stokrBoxRegister"), "text", box("REGISTERED"))
        verify(!item("stokrBoxRegister").enabled)
        tryCompare(item("vizaBoxRegister"), "text", box("REGISTER"))
        verify(item("vizaBoxRegister").enabled)
        compare(item("ampContinueButton").text, page("CONTINUE"))
        verify(driver.findItem(window, "ampNotNowButton") === null)
        // Each box's label and securities start at its start side: the
        // left, or the right when mirrored.
        const centre = i => i.mapToItem(null, i.width / 2, 0).x
        for (const name of ["stokrBox", "vizaBox"]) {
            const box = item(name)
            for (const part of ["securitiesLabel", "securityToken"]) {
                const p = findChild(box, part)
                verify(p !== null && p.visible, name + ": " + part)
                verify(App.rightToLeft ? centre(p) > centre(box) : centre(p) < centre(box), name + ": " + part + " at " + centre(p))
            }
        }
        save("register")
        driver.setClipboard("")
        click("ampIdCopy")
        tryVerify(() => driver.clipboard() === ampId)
    }

    // A security's icon that the registry sends after the page is shown
    // replaces the help icon there.
    function test_1a_a_late_security_icon_shows() {
        if (!desktopFlavour) skip("desktop screens")
        App.pageStatus.setStatus("ampRegister")
        item("screen:DAmpRegister")
        const icon = findChild(item("stokrBox"), "securityIcon")
        verify(icon !== null)
        tryCompare(icon, "shown", "help")
        // An 8 by 8 opaque red PNG.
        const redPng = "iVBORw0KGgoAAAANSUhEUgAAAAgAAAAICAYAAADED76LAAAAEklEQVR4nGP4z8DwHx9mGBkKAMLXf4EvceABAAAAAElFTkSuQmCC"
        verify(driver.post('new_asset { asset_id: "' + stokrAsset + '" name: "STKX" ticker: "STKX" icon: "' + redPng
                           + '" precision: 0 swap_market: false amp_market: true unregistered: false'
                           + ' instant_swaps: false domain_agent: "stokr.example" }'))
        tryCompare(icon, "shown", "ready", 5000)
        saveSizes("register_late_icon")
    }

    // From 1088 by 880 down to the smallest window the desktop allows, the
    // register page keeps its margins (70 above, 59 below) and its bottom
    // button and note inside the window. What does not fit scrolls above
    // the bottom button: scrolled to its end by the wheel, or to a register
    // button by Tab, the boxes' buttons show whole and clear of the bottom
    // button, and nothing of the scroll area lies under it.
    function test_1b_register_page_keeps_its_margins_and_scrolls() {
        if (!desktopFlavour) skip("desktop screens")
        App.pageStatus.setStatus("ampRegister")
        item("screen:DAmpRegister")
        // The AMP ID told again after another: the page checks both
        // services anew, and the answers below are those checks'.
        const before = checks().length
        verify(driver.post('register_amp { amp_id: "GA2another" }'))
        verify(driver.post('register_amp { amp_id: "' + ampId + '" }'))
        tryVerify(() => checks().length >= before + 4)
        verify(driver.post('gaid_status { gaid: "' + ampId + '" asset_id: "' + stokrAsset + '" error: "not registered"' + ' request_id: ' + driver.lastRequestId("gaid_status", stokrAsset) + ' }'))
        verify(driver.post('gaid_status { gaid: "' + ampId + '" asset_id: "' + vizaAsset + '" error: "not registered"' + ' request_id: ' + driver.lastRequestId("gaid_status", vizaAsset) + ' }'))
        tryCompare(item("stokrBoxRegister"), "text", box("REGISTER"))
        tryCompare(item("vizaBoxRegister"), "text", box("REGISTER"))
        const rect = i => { const p = i.mapToItem(null, 0, 0); return { name: i.objectName, x: p.x, y: p.y, w: i.width, h: i.height } }
        const text = r => r.name + " " + r.x + "," + r.y + " " + r.w + "x" + r.h
        const inside = (a, b) => a.x >= b.x && a.y >= b.y - 0.5 && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h + 0.5
        const apart = (a, b) => a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y
        const w = window.width, h = window.height
        for (const [sw, sh] of [[1088, 880], [1072, 620]]) {
            window.width = sw; window.height = sh
            tryVerify(() => window.contentItem.height === sh)
            waitForRendering(window.contentItem)
            const tag = sw + "x" + sh + ": "
            const flick = item("ampRegisterScroll")
            const shown = { name: "window", x: 0, y: 0, w: sw, h: sh }
            const scroll = rect(flick)
            const bottomButton = rect(item("ampNotNowButton"))
            const note = rect(item("ampSkipNote"))
            compare(scroll.y, 70, tag + "the top margin")
            compare(note.y + note.h, sh - 59, tag + "the bottom margin")
            for (const b of [bottomButton, note]) {
                verify(inside(b, shown), tag + text(b) + " past the window")
                verify(apart(b, scroll), tag + text(b) + " over " + text(scroll))
            }
            // The short window scrolls; the tall one shows everything at once.
            compare(flick.contentHeight > flick.height, sh < 700, tag + "scrolls")
            const buttons = () => ["stokrBoxRegister", "vizaBoxRegister"].map(n => rect(item(n)))
            mouseWheel(flick, flick.width / 2, flick.height / 2, 0, -1200)
            tryVerify(() => flick.atYEnd, 3000, tag + "scrolled to the end")
            for (const b of buttons()) {
                verify(inside(b, rect(flick)), tag + text(b) + " cut by " + text(scroll))
                verify(apart(b, bottomButton), tag + text(b) + " under " + text(bottomButton))
            }
            save("register_scrolled-" + sw + "x" + sh)
            // Back at the top, Tab brings a register button into view.
            mouseWheel(flick, flick.width / 2, flick.height / 2, 0, 1200)
            tryVerify(() => flick.atYBeginning, 3000, tag + "back at the top")
            const stokr = item("stokrBoxRegister")
            item("ampNotNowButton").forceActiveFocus()
            for (let i = 0; i < 8 && !stokr.activeFocus; ++i) driver.keyClick(window, Qt.Key_Tab)
            verify(stokr.activeFocus, tag + "Tab reaches the STOKR button")
            tryVerify(() => inside(rect(stokr), rect(flick)), 3000, tag + text(rect(stokr)) + " in view")
        }
        window.width = w; window.height = h
        tryVerify(() => window.contentItem.height === h)
    }

    function test_2_stokr_dialog_copies_and_opens_the_sign_up_page() {
        if (!desktopFlavour) skip("desktop screens")
        App.pageStatus.setStatus("stokrLogin")
        item("screen:DAmpLogin")
        save("stokr_login")
        // The AMP ID's line starts at its row's start, opposite the copy icon.
        compare(item("stokrAmpId").effectiveHorizontalAlignment, App.rightToLeft ? Text.AlignRight : Text.AlignLeft)
        driver.setClipboard("")
        click("stokrCopyRow")
        tryVerify(() => driver.clipboard() === ampId)
        // The copy is said with the AMP ID, clear of the dialog's button.
        tryCompare(item("copiedNoticeText"), "text", qsTranslate("app::providers::wallet_state::WalletState", "Copied") + ": " + ampId)
        const notice = item("copiedNotice"), open = item("stokrOpenButton")
        const n = notice.mapToItem(null, 0, 0), o = open.mapToItem(null, 0, 0)
        verify(n.y + notice.height <= o.y || o.y + open.height <= n.y, "the notice over OPEN IN BROWSER")
        saveBoth("stokr_login_copied")
        // However long what it names, the notice stays between the logo and
        // the close button (the logo at the left, or at the right when
        // mirrored), cut at its end.
        notice.detail = "GA3DS3emT12zDF4RGywBvJqZfhefNp".repeat(6)
        for (const [w, h] of [[1280, 900], [1072, 620]]) {
            window.width = w; window.height = h
            tryVerify(() => window.contentItem.height === h)
            waitForRendering(window.contentItem)
            const [first, last] = App.rightToLeft ? [item("dialogClose"), item("dialogLogo")] : [item("dialogLogo"), item("dialogClose")]
            const left = first.mapToItem(null, first.width, 0).x
            const right = last.mapToItem(null, 0, 0).x
            const x = notice.mapToItem(null, 0, 0).x
            verify(x >= left && x + notice.width <= right, w + ": the notice at " + x + "..." + (x + notice.width)
                   + " between " + left + " and " + right)
            verify(findChild(notice, "copiedNoticeText").truncated, "the long text is cut")
        }
        window.width = 1280; window.height = 900
        tryVerify(() => window.contentItem.height === 900)
        App.walletState.dismissCopied()
        click("stokrOpenButton")
        tryVerify(() => driver.openedLinks.length > 0 && driver.openedLinks[driver.openedLinks.length - 1].endsWith("/signup"))
        click("dialogClose")
        status("ampRegister")
        item("screen:DAmpRegister")
    }

    function test_3_viza_register_opens_the_login_dialog() {
        if (!desktopFlavour) skip("desktop screens")
        App.pageStatus.setStatus("ampRegister")
        verify(driver.post('gaid_status { gaid: "' + ampId + '" asset_id: "' + vizaAsset + '" error: "not registered"' + ' request_id: ' + driver.lastRequestId("gaid_status", vizaAsset) + ' }'))
        tryVerify(() => item("vizaBoxRegister").enabled)
        click("vizaBoxRegister")
        status("vizaRegister")
        item("screen:DAmpLogin")
        // The request is on its way: a spinner where the QR code will be.
        tryVerify(() => item("vizaSpinner").visible && item("vizaSpinner").contentItem.opacity === 1)
        verify(driver.findItem(window, "vizaQrBox") === null, "no QR code without a request")
        save("viza_login")
        click("dialogClose")
        status("ampRegister")
    }

    function test_4_submit_and_finish_dialogs() {
        if (!desktopFlavour) skip("desktop screens")
        App.pageStatus.setStatus("vizaSubmitAmp")
        item("screen:DVizaSubmitAmp")
        tryCompare(item("submitAmpId"), "ampId", ampId)
        verify(driver.findItem(window, "submitWaiting") === null, "not waiting before YES")
        save("viza_submit")
        click("vizaCancelButton")
        status("ampRegister")
        App.pageStatus.setStatus("vizaSubmitFinish")
        item("screen:DVizaSubmitFinishDialog")
        save("viza_finish")
        click("vizaFinishButton")
        status("ampRegister")
    }

    function test_5_continue_leads_to_the_wallet() {
        if (!desktopFlavour) skip("desktop screens")
        App.pageStatus.setStatus("ampRegister")
        click("ampNotNowButton")
        status("registered")
    }
}
