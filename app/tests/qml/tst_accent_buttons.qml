import QtQuick
import QtTest
import Brevisto 1.0
import "qrc:/Brevisto/Theme"

// The main buttons of the screens in the fill their screen gives them: the
// accent colour for the action buttons that ask for it, the big-button blue
// where a screen leaves the fill as it is. Each row brings its screen up in
// the running app over the stand-in library, as a user would reach it, and
// reads the colour the button is drawn in.
TestCase {
    id: tc
    name: "AccentButtons"
    when: windowShown

    readonly property string policy: "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d"
    readonly property string usdt: "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2"
    readonly property string btc: "0000000000000000000000000000000000000000000000000000000000000000"
    property var window: null
    property var page: null
    property var backdrop: null

    function asset(id, ticker, instant) {
        return 'new_asset { asset_id: "' + id + '" name: "' + ticker + '" ticker: "' + ticker + '" icon: "" precision: 8 swap_market: true amp_market: false unregistered: false instant_swaps: ' + instant + ' }'
    }

    function initTestCase() {
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = desktopFlavour ? c.createObject(null, { width: 1088, height: 880 })
                                : c.createObject(null, { width: 400, height: 800 })
        tryVerify(() => App.rootMounted)
        backdrop = Qt.createQmlObject('import QtQuick; import "qrc:/Brevisto/Controls"; BackgroundPainter { z: 10; visible: false }', window.contentItem)
        backdrop.anchors.fill = window.contentItem
        window.requestActivate()
        tryVerify(() => window.active)
        driver.startClient()
        tryVerify(() => driver.post('env_settings { policy_asset_id: "' + policy + '" usdt_asset_id: "' + usdt + '" eurx_asset_id: "" }'))
        verify(driver.post(asset(policy, "L-BTC", false)))
        verify(driver.post(asset(usdt, "USDt", true)))
        verify(driver.post(asset(btc, "BTC", false)))
        verify(driver.post('balance_update { account: REG balances { asset_id: "' + policy + '" amount: 125000000 } }'))
        verify(driver.post('market_list { markets { asset_pair { base: "' + policy + '" quote: "' + usdt + '" } fee_asset: QUOTE type: STABLECOIN } }'))
        verify(driver.post('server_connected { }'))
        verify(driver.post('server_status { min_peg_in_amount: 100000 min_peg_out_amount: 200000 server_fee_percent_peg_in: 0.1 server_fee_percent_peg_out: 0.1 bitcoin_fee_rates { blocks: 2 value: 4 } }'))
    }

    function cleanupTestCase() {
        if (window) window.destroy()
    }

    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        if (page) { page.visible = false; page.destroy(); page = null }
        backdrop.visible = false
        while (App.dialogs.open.length > 0) App.dialogs.close(App.dialogs.open[0].id)
    }

    function item(name) {
        let found = null
        tryVerify(() => (found = driver.findItem(window, name)) !== null && found.visible, 5000, name)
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
        verify(driver.grabWindow(window, screensDir + "/buttons_" + name + "-" + flavour + ".png"), name)
    }
    function showPage(url) {
        const c = Qt.createComponent(url)
        verify(c.status === Component.Ready, c.errorString())
        backdrop.visible = true
        page = c.createObject(backdrop, { width: window.width, height: window.height })
        verify(page !== null)
        page.forceActiveFocus()
        waitForRendering(window.contentItem)
    }

    // A testnet server on the phone's network page: SAVE asks for a restart.
    function restartNeeded() {
        click("showTestnet")
        const fold = item("testnetServers"), row = item("server_brevisto_5")
        tryVerify(() => row.mapToItem(fold, 0, row.height).y <= fold.height, 5000, "the testnet rows unfold")
        click("server_brevisto_5")
        tryCompare(item("server_brevisto_5"), "value", true)
        verify(App.settings.phone.needRestart)
        click("networkSave")
    }

    // flavour, how the screen is reached (a page status, a page shown over
    // the main page, then the user's clicks), its button, the fill.
    function test_main_button_fill_data() {
        const restartNeeded = tc.restartNeeded
        const accent = "accent", blue = "bigButtonBlue"
        return [
            { tag: "desktop first launch CREATE NEW WALLET", desktop: true, status: "noWallet", button: "createWalletButton", fill: accent },
            { tag: "desktop instant swap", desktop: true, url: "qrc:/Brevisto/Desktop/Swap/DInstantSwapPage.qml", button: "swapButton", fill: accent },
            { tag: "desktop peg-out confirm", desktop: true, url: "qrc:/Brevisto/Desktop/Peg/DPegInOutPage.qml", pegs: true, clicks: ["pegOutButton"], button: "pegConfirm", fill: accent },
            { tag: "phone GENERATE", desktop: false, status: "generateWalletAddress", button: "generateButton", fill: accent },
            { tag: "phone payment CONTINUE", desktop: false, status: "paymentPage", button: "payContinue", fill: accent },
            { tag: "phone market order CONTINUE", desktop: false, status: "marketSwap", button: "marketContinue", fill: accent },
            { tag: "phone limit order CONTINUE", desktop: false, status: "marketLimit", button: "limitContinue", fill: accent },
            { tag: "phone instant swap", desktop: false, url: "qrc:/Brevisto/Phone/Swap/InstantSwapTab.qml", button: "swapButton", fill: accent },
            { tag: "phone peg-out confirm", desktop: false, url: "qrc:/Brevisto/Phone/Peg/PegInOutTab.qml", pegs: true, clicks: ["pegOutButton"], button: "pegAccept", fill: accent },
            { tag: "phone peg-in confirm", desktop: false, url: "qrc:/Brevisto/Phone/Peg/PegInOutTab.qml", pegs: true, clicks: ["pegInButton"], button: "pegAccept", fill: accent },
            { tag: "phone REGISTER ON STOKR", desktop: false, status: "stokrRestrictionsInfo", button: "stokrRegister", fill: accent },
            { tag: "phone STOKR steps REGISTER ON STOKR", desktop: false, status: "stokrNeedRegister", button: "stokrRegister", fill: accent },
            { tag: "phone network SAVE", desktop: false, status: "settingsNetwork", clicks: ["server_blockstream_0"], button: "networkSave", fill: accent },
            { tag: "phone restart notice OK", desktop: false, status: "settingsNetwork", act: restartNeeded, button: "settingsErrorButton", fill: accent },
            { tag: "phone delete wallet YES", desktop: false, status: "settingsPage", clicks: ["settingsDelete"], button: "deleteYes", fill: accent },
            { tag: "phone UNLOCK", desktop: false, status: "lockedWalet", button: "unlockButton", fill: blue },
            { tag: "phone GIVE BLUETOOTH PERMISSIONS", desktop: false, status: "jadeBluetoothPermission", button: "jadeGivePermissionsButton", fill: blue },
        ]
    }

    function test_main_button_fill(data) {
        if (data.desktop !== desktopFlavour) skip(data.desktop ? "desktop screen" : "phone-style screen")
        if (data.pegs) App.swap.peg.switchToPegs()
        App.pageStatus.setStatus(data.status || "registered")
        if (data.url) showPage(data.url)
        for (const name of data.clicks || []) click(name)
        if (data.act) data.act()
        const button = item(data.button)
        mouseMove(window.contentItem, 1, 1)
        const c = button.background.color
        // A disabled big button keeps its fill at half alpha.
        compare(Qt.rgba(c.r, c.g, c.b, 1).toString(), Theme[data.fill].toString())
        const file = data.tag.replace(/[^A-Za-z]+/g, "_")
        save(file)
        if (desktopFlavour) {
            // The smallest window the desktop allows.
            window.width = 1072
            window.height = 620
            if (page) { page.width = window.width; page.height = window.height }
            save(file + "_small")
            window.width = 1088
            window.height = 880
        }
    }
}
