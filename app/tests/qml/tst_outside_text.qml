import QtQuick
import QtTest
import Brevisto 1.0

// Texts that come from outside (the asset registry, a web app's origin and
// its session, a memo) are shown as they are: markup in them neither styles
// the text nor makes the app fetch the picture it names, in the stock
// controls' lists as in the app's own texts.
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
        window.update()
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

    // The shown texts holding the markup of `path` read it as plain text.
    function shownPlainOf(path, where) {
        let found = null
        const needle = '/' + path + '"'
        tryVerify(() => (found = driver.markupTexts(window, needle)).seen >= 1, 5000, "the markup is shown " + where)
        compare(found.rich, [], where)
    }
    function find(name) {
        let found = null
        tryVerify(() => (found = driver.findItem(window, name)) !== null, 5000, name)
        return found
    }
    function closeDialogs() {
        while (App.dialogs.open.length > 0) App.dialogs.close(App.dialogs.open[0].id)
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
        closeDialogs()
    }

    function test_2_fee_assets_sessions_and_memos() {
        const hits = driver.trapHits
        // The web app withdraws its request: its menu or dialog goes.
        verify(driver.post('signer_cancel { req_id: "o1" }'))
        closeDialogs()
        // A fee asset of the send dialog's list, named by the registry.
        const feeAsset = "ab00000000000000000000000000000000000000000000000000000000000002"
        verify(driver.post('new_asset { asset_id: "' + feeAsset + '" name: "Fee" ticker: ' + quoted(markup("fee"))
                           + ' icon: "" precision: 8 swap_market: false amp_market: false unregistered: false'
                           + ' instant_swaps: false payjoin: true }'))
        verify(driver.post('balance_update { account: REG balances { asset_id: "' + policy + '" amount: 1000 }'
                           + ' balances { asset_id: "' + feeAsset + '" amount: 5000 } }'))
        if (desktopFlavour) {
            App.mainFrame.send()
            find("dSendDialog")
            // The fee row comes with the first output.
            driver.setClipboard("lq1first")
            driver.clickItem(window, find("addressPaste"))
            tryCompare(App.walletState, "sendAddress", "lq1first")
            driver.clickItem(window, find("amountField"))
            driver.typeText(window, "0.000001")
            tryVerify(() => find("addOutput").enabled)
            driver.clickItem(window, find("addOutput"))
            const box = find("feeAssetBox")
            tryVerify(() => box.assets.length >= 2, 5000, "the fee assets are offered")
            driver.clickItem(window, box)
            tryVerify(() => box.menuOpen, 5000, "the fee asset menu opens")
            shownPlainOf("fee", "in the fee asset list")
            const row = box.assets.findIndex(a => a.assetId === feeAsset)
            verify(row >= 0, "the registry's fee asset is offered")
            driver.clickItem(window, find("feeAssetChoice" + row))
            tryVerify(() => !box.menuOpen)
            tryCompare(box, "currentId", feeAsset)
            shownPlainOf("fee", "as the chosen fee asset")
            save("fee_assets")
            closeDialogs()
        }

        // A web app's session, in the list of connections.
        verify(driver.post('session_list { sessions { session_id: "s1" domain: ' + quoted(markup("session"))
                           + ' is_local: false } }'))
        if (desktopFlavour) {
            const button = find("toolbarConnections")
            tryVerify(() => button.enabled)
            // The request's menu, open from before, goes first: a press beside it only closes it.
            tryVerify(() => { const m = driver.findItem(window, "notificationMenu"); return m === null || !m.visible })
            driver.clickItem(window, button)
            tryVerify(() => { const m = driver.findItem(window, "connectionsMenu"); return m !== null && m.reveal === 1 },
                      5000, "the connections menu opens")
        } else {
            driver.clickItem(window, find("navItem0"))
            driver.clickItem(window, find("connectionsButton"))
            find("sessionsDialog")
        }
        shownPlainOf("session", "in the connections")
        save("sessions")
        driver.keyClick(window, Qt.Key_Escape)
        closeDialogs()
        verify(driver.post('session_list { }'))
        tryVerify(() => { const m = driver.findItem(window, "connectionsMenu"); return m === null || !m.visible })

        // A memo, in the transaction's details.
        verify(driver.post('updated_txs { items { id: "m1" created_at: ' + (Date.now() - 1000) + ' tx { txid: "m1"'
                           + ' network_fee: 250 memo: ' + quoted(markup("memo")) + ' balances { asset_id: "' + policy
                           + '" amount: -1250 } } } }'))
        if (desktopFlavour) {
            App.mainFrame.tap(3)
            driver.clickItem(window, find("txHistoryRow0"))
            find("dTxDialog")
        } else {
            App.pageStatus.setStatus("transactions")
            driver.clickItem(window, find("txRow0"))
            tryCompare(App.pageStatus, "status", "txDetails")
        }
        // The desktop shows the memo in its edit field, which takes no markup at all.
        if (desktopFlavour) compare(find("memoField").text, markup("memo"))
        else shownPlainOf("memo", "in the details")
        save("memo")
        closeDialogs()
        App.pageStatus.setStatus("registered")
        if (desktopFlavour) App.mainFrame.tap(0)
        compare(driver.trapHits, hits, "no picture was fetched")
    }
}
