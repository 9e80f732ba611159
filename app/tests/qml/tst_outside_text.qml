import QtQuick
import QtTest
import Brevisto 1.0

// Texts that come from outside (the asset registry, a web app's origin) are
// shown as they are: markup in them neither styles the text nor makes the
// app fetch the picture it names.
TestCase {
    id: tc
    name: "OutsideText"
    when: windowShown

    readonly property string policy: "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d"
    readonly property string crafted: "ab00000000000000000000000000000000000000000000000000000000000001"
    property var window: null
    property int port: 0
    // The markup a crafted registry entry or web app would send.
    function markup(path) {
        return '<b>x</b><img src="http://127.0.0.1:' + port + '/' + path + '">'
    }
    // As a protocol text field.
    function quoted(text) { return '"' + text.replace(/"/g, '\\"') + '"' }

    function initTestCase() {
        port = driver.openTrap()
        verify(port > 0)
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = c.createObject(null, desktopFlavour ? { width: 1280, height: 720 } : { width: 400, height: 800 })
        tryVerify(() => App.rootMounted)
        window.requestActivate()
        tryVerify(() => window.active)
        driver.startClient()
        tryVerify(() => driver.post('env_settings { policy_asset_id: "' + policy + '" usdt_asset_id: "" eurx_asset_id: "" }'))
        verify(driver.post('new_asset { asset_id: "' + policy + '" name: "Liquid Bitcoin" ticker: "L-BTC" icon: "" precision: 8 swap_market: true amp_market: false unregistered: false instant_swaps: false payjoin: true }'))
    }

    function cleanupTestCase() {
        if (window) window.destroy()
    }

    function save(name) {
        waitForRendering(window.contentItem)
        verify(driver.grabWindow(window, screensDir + "/outside_text_" + name + "-" + flavour + ".png"), name)
    }

    // Every shown text holding the markup reads it as plain text.
    function shownPlain(min, where) {
        let found = null
        tryVerify(() => (found = driver.markupTexts(window, "<img")).seen >= min, 5000, "the markup is shown " + where)
        compare(found.rich, [])
        return found.seen
    }

    function test_1_registry_names_and_web_app_origins() {
        verify(driver.post('new_asset { asset_id: "' + crafted + '" name: ' + quoted(markup("name"))
                           + ' ticker: ' + quoted(markup("ticker")) + ' icon: "" precision: 8 swap_market: false'
                           + ' amp_market: false unregistered: false instant_swaps: false payjoin: false'
                           + ' domain: ' + quoted(markup("domain")) + ' }'))
        verify(driver.post('balance_update { account: REG balances { asset_id: "' + policy + '" amount: 1000 }'
                           + ' balances { asset_id: "' + crafted + '" amount: 5000 } }'))
        App.pageStatus.setStatus("registered")
        // The phone-style asset list is a tab of its own.
        if (!desktopFlavour) {
            let tab = null
            tryVerify(() => (tab = driver.findItem(window, "navItem1")) !== null)
            driver.clickItem(window, tab)
        }
        const onHome = shownPlain(1, "on the home page")
        save("asset")

        verify(driver.post('signer_request { req_id: "o1" origin: ' + quoted(markup("origin"))
                           + ' ttl_milliseconds: 60000 connect { } }'))
        shownPlain(onHome + 1, "with the request")
        save("origin")

        // The same markup read as rich text does reach the trap: the trap
        // works, and the screens above made no connection before it.
        const control = Qt.createQmlObject('import QtQuick; Text { textFormat: Text.RichText }', window.contentItem)
        control.text = markup("control")
        tryVerify(() => driver.trapHits > 0, 10000, "rich text fetches its picture")
        compare(driver.trapHits, 1)
        control.destroy()
    }
}
