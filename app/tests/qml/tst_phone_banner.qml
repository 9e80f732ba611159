import QtQuick
import QtTest
import Brevisto 1.0

// The phone-style screens of a test environment: its name shows at the top
// of the window, and no page puts a title, text or control under it. The
// receive screen's pictures leave its texts readable.
TestCase {
    id: tc
    name: "PhoneBanner"
    when: windowShown

    readonly property string policy: "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d"
    readonly property string address: "tlq1qqw8re6enadhd82hk9m445kr78e7rlddcu58vypmk9mqa7e989ph30xe8ag7mcqn9rsyu433dcvpas0737sk3sjaqw3484yccj"
    property var window: null

    function init() {
        if (desktopFlavour) skip("phone-style screens")
    }

    function initTestCase() {
        if (desktopFlavour) return
        // The environment is read when the root is made.
        driver.setEnv(6)
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = c.createObject(null, { width: 400, height: 800 })
        tryVerify(() => App.rootMounted)
        window.requestActivate()
        tryVerify(() => window.active)
        driver.startClient()
        tryVerify(() => driver.post('env_settings { policy_asset_id: "' + policy + '" usdt_asset_id: "" eurx_asset_id: "" }'))
        verify(driver.post('new_asset { asset_id: "' + policy + '" name: "Liquid Bitcoin" ticker: "L-BTC" icon: "" precision: 8 swap_market: true amp_market: false unregistered: false instant_swaps: false payjoin: true }'))
        verify(driver.post('balance_update { account: REG balances { asset_id: "' + policy + '" amount: 125000000 } }'))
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
        verify(driver.grabWindow(window, screensDir + "/" + flavour + "_banner_" + name + ".png"), name)
    }

    function rect(i) {
        const p = i.mapToItem(null, 0, 0)
        return { x: p.x, y: p.y, w: i.width, h: i.height }
    }
    function overlap(a, b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h
    }
    function describe(i) {
        const r = rect(i)
        return (i.objectName || String(i)) + (i.text ? " \"" + i.text + "\"" : "") + " at " + r.x + "," + r.y + " " + r.w + "x" + r.h
    }

    // The shown texts and controls of an item's tree: items with a text or
    // a press, visible and of some size.
    function shownControls(root, out) {
        for (let k = 0; k < root.children.length; ++k) {
            const c = root.children[k]
            if (!c.visible || c.opacity === 0) continue
            const hasText = typeof c.text === "string" && c.text !== ""
            const pressable = typeof c.clicked === "function"
            if ((hasText || pressable) && c.width > 0 && c.height > 0) out.push(c)
            shownControls(c, out)
        }
        return out
    }

    // Nothing of the top page lies under the environment's name.
    function clearOfBanner(what) {
        const banner = item("envBanner")
        compare(banner.text, "Local Testnet")
        const b = rect(banner)
        const route = item("route:" + App.navigator.top)
        const controls = shownControls(route, [])
        verify(controls.length > 0, what + ": no controls found")
        for (const c of controls)
            verify(!overlap(b, rect(c)), what + ": under the banner: " + describe(c))
    }

    function test_1_pages_start_under_the_environment_name() {
        App.pageStatus.setStatus("registered")
        tryCompare(App.navigator, "top", "WalletMain")
        item("mainBottomBar")
        // Each tab of the main page.
        for (const tab of [0, 1, 3, 4]) {
            App.phoneWallet.tap(tab)
            window.update()
            waitForRendering(window.contentItem)
            clearOfBanner("tab " + tab)
        }
        App.phoneWallet.tap(0)
        save("home")
        App.pageStatus.setStatus("transactions")
        item("screen:" + App.navigator.top)
        clearOfBanner("transactions")
        save("transactions")
        App.pageStatus.setStatus("registered")
    }

    function test_2_the_asset_picker_starts_under_it_without_a_second_gap() {
        App.pageStatus.setStatus("registered")
        App.phoneWallet.pay()
        App.phoneWallet.setPayAddress("lq1alone")
        App.phoneWallet.payContinue()
        tryCompare(App.pageStatus, "status", "paymentAmountPage")
        const amount = item("amountField")
        tryVerify(() => amount.width > 0)
        clearOfBanner("payment amount")
        driver.clickItem(window, item("tickerButton"))
        const picker = item("assetPicker")
        clearOfBanner("asset picker")
        // The picker's bar sits where the page's own does, with no second gap for the banner.
        const own = named(item("route:" + App.navigator.top), "appBarBack", []).filter(i => !isInside(i, picker))
        compare(own.length, 1)
        compare(rect(findChild(picker, "appBarBack")).y, rect(own[0]).y)
        save("asset_picker")
        driver.clickItem(window, findChild(picker, "appBarBack"))
        tryVerify(() => driver.findItem(window, "assetPicker") === null)
        App.pageStatus.setStatus("registered")
    }

    function test_3_receive_screen_pictures_leave_the_texts_readable() {
        App.pageStatus.setStatus("walletAddressDetail")
        tryVerify(() => driver.requestsOf("get_recv_address").length > 0)
        verify(driver.post('recv_address { addr { addr: "' + address + '" } account: REG' + ' request_id: ' + driver.lastRequestId("get_recv_address") + ' }'))
        item("receiveQr")
        window.update()
        waitForRendering(window.contentItem)
        clearOfBanner("receive")
        // No text of the screen lies under another control or picture.
        const page = item("route:" + App.navigator.top)
        const controls = shownControls(page, [])
        const texts = controls.filter(c => typeof c.text === "string" && c.text !== "" && typeof c.clicked !== "function")
        const pictures = [item("receiveQr"), item("wrapToggle"), item("receiveCopy"), item("receiveShare")]
        for (const t of texts) {
            for (const p of pictures) {
                if (p === t || p.parent === t || t.parent === p || isInside(t, p)) continue
                verify(!overlap(rect(t), rect(p)), describe(t) + " under " + describe(p))
            }
        }
        save("receive")
        App.pageStatus.setStatus("registered")
    }

    function named(root, name, out) {
        for (let k = 0; k < root.children.length; ++k) {
            const c = root.children[k]
            if (c.objectName === name) out.push(c)
            named(c, name, out)
        }
        return out
    }

    function isInside(child, ancestor) {
        for (let p = child.parent; p; p = p.parent) if (p === ancestor) return true
        return false
    }
}
