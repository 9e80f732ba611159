import QtQuick
import QtTest
import Brevisto 1.0

// The desktop pages that show the server's figures say when the trading
// server is not connected, and stop presenting those figures as live; the
// notice goes when the connection comes and returns when it is lost. The
// stand-in library plays the connection messages; the window has the
// minimum desktop size.
TestCase {
    id: tc
    name: "ConnectionNotice"
    when: windowShown

    readonly property string policy: "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d"
    readonly property string usdt: "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2"
    readonly property string pair: 'asset_pair { base: "' + policy + '" quote: "' + usdt + '" }'
    property var window: null
    property var page: null
    property var backdrop: null

    function initTestCase() {
        if (!desktopFlavour) return
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = c.createObject(null, { width: 1072, height: 620 })
        tryVerify(() => App.rootMounted)
        // The pages under test cover the root's page, as the main frame's tabs do.
        const b = Qt.createQmlObject('import QtQuick; import "qrc:/Brevisto/Controls"; BackgroundPainter { z: 10 }', window.contentItem)
        b.anchors.fill = window.contentItem
        backdrop = b
        window.requestActivate()
        tryVerify(() => window.active)
        driver.startClient()
        tryVerify(() => driver.post('env_settings { policy_asset_id: "' + policy + '" usdt_asset_id: "' + usdt + '" eurx_asset_id: "" }'))
        for (const [id, ticker] of [[policy, "L-BTC"], [usdt, "USDt"]])
            verify(driver.post('new_asset { asset_id: "' + id + '" name: "' + ticker + '" ticker: "' + ticker + '" icon: "" precision: 8 swap_market: true amp_market: false unregistered: false instant_swaps: false payjoin: true }'))
        verify(driver.post('balance_update { account: REG balances { asset_id: "' + policy + '" amount: 125000000 } balances { asset_id: "' + usdt + '" amount: 250000000000 } }'))
        verify(driver.post('market_list { markets { ' + pair + ' fee_asset: QUOTE type: STABLECOIN } }'))
    }

    function cleanupTestCase() {
        if (page) page.destroy()
        if (window) window.destroy()
    }

    function item(name) { return driver.findItem(window, name) }
    function save(name) {
        window.update()
        waitForRendering(window.contentItem)
        verify(driver.grabWindow(window, screensDir + "/" + name + "-" + flavour + ".png"), name)
    }
    function showPage(file) {
        if (page) { page.visible = false; page.destroy(); page = null }
        while (App.dialogs.open.length > 0) App.dialogs.close(App.dialogs.open[0].id)
        const c = Qt.createComponent("qrc:/Brevisto/Desktop/" + file)
        verify(c.status === Component.Ready, c.errorString())
        page = c.createObject(backdrop, { width: window.width, height: window.height })
        verify(page !== null)
    }
    function setConnected(on) {
        verify(driver.post(on ? 'server_connected { }' : 'server_disconnected { }'))
        tryCompare(App.wallet.serverConnection, "text", on ? "true" : "false")
    }

    function openAssetInfo() {
        showPage("Wallet/DHomePage.qml")
        tryVerify(() => item("assetRow1") !== null)
        driver.clickItem(window, item("assetRow1"))
        tryVerify(() => item("dAssetInfoDialog") !== null)
    }
    function openMarkets() {
        showPage("Markets/DMarketsPage.qml")
        App.market.selectPair(policy, usdt)
        tryVerify(() => App.market.productName === "L-BTC / USDt")
        tryVerify(() => item("bid0") !== null)
    }

    // Each page: how to show it, what says it is connecting (`said` reads
    // its text, "" when nothing is said, and `context` names the text's
    // table) and what is dimmed meanwhile.
    function test_pages_say_when_the_server_is_not_connected_data() {
        const notice = name => () => { const i = item(name); return i && i.visible ? i.text : "" }
        return [
            { tag: "home", show: () => showPage("Wallet/DHomePage.qml"), said: notice("homeConnecting"), dimmed: "assetsPanel",
              context: "DHomePage", clearOf: { notice: "homeConnecting", panels: ["assetsPanel", "dTxAndOrdersPanel"] } },
            { tag: "transactions", show: () => showPage("Wallet/DTxHistoryPage.qml"), said: notice("txHistoryConnecting"), dimmed: "txHistory",
              context: "ConnectionNotice" },
            { tag: "asset details", show: openAssetInfo, said: notice("assetInfoConnecting"), dimmed: "assetInfoBalance",
              context: "ConnectionNotice" },
            { tag: "markets", show: openMarkets, said: () => item("bid0").emptyText, dimmed: "orderBook",
              context: "OrdersView", connectedText: qsTranslate("OrdersView", "No active bids") },
        ]
    }
    function test_pages_say_when_the_server_is_not_connected(data) {
        if (!desktopFlavour) skip("desktop screens")
        setConnected(false)
        data.show()
        const opacity = () => {
            let o = 1
            for (let i = item(data.dimmed); i !== null; i = i.parent) o *= i.opacity
            return o
        }
        const connecting = qsTranslate(data.context, "Connecting ...")
        tryCompare({ get text() { return data.said() } }, "text", connecting)
        verify(opacity() < 1, "the last figures known are not shown as live")
        // The notice covers none of the panels beside it (the window has
        // the minimum size).
        for (const name of data.clearOf ? data.clearOf.panels : []) {
            const said = item(data.clearOf.notice), other = item(name)
            const a = said.mapToItem(window.contentItem, 0, 0, said.width, said.height)
            const b = other.mapToItem(window.contentItem, 0, 0, other.width, other.height)
            verify(a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y,
                   "the notice over " + name)
        }
        save("connecting-" + data.tag.replace(" ", "-"))

        setConnected(true)
        tryCompare({ get text() { return data.said() } }, "text", data.connectedText || "")
        compare(opacity(), 1)

        setConnected(false)
        tryCompare({ get text() { return data.said() } }, "text", connecting)
        verify(opacity() < 1)
    }

    // An Electrum server the library cannot reach is named in place of the
    // sync spinner, whatever the trading server does: the sentence in the
    // user's language around the server and the library's reason as the
    // library gives it; once it is reached the words go and the wait for
    // the sync shows again.
    function test_home_names_an_unreachable_electrum_server() {
        if (!desktopFlavour) skip("desktop screens")
        setConnected(true)
        showPage("Wallet/DHomePage.qml")
        // (read without the word joiners that keep the server's name on one line)
        const said = () => { const i = item("homeConnecting"); return i && i.visible ? i.text.replace(/\u2060/g, "") : "" }
        const spinning = () => { const i = item("homeSyncSpinner"); return i !== null && i.visible }
        tryVerify(() => said() === "" && spinning())
        const reason = "SOCKS5 proxy error: Connection refused"
        const english = "Not connected to the Electrum server electrum.example.org:50002: " + reason
        const words = qsTranslate("app::providers::wallet_state::WalletState", "Not connected to the Electrum server %1: %2")
            .arg("electrum.example.org:50002").arg(reason)
        verify(driver.post('electrum_status { error_msg: "' + english + '" problem: UNREACHABLE server: "electrum.example.org:50002" reason: "' + reason + '" }'))
        tryCompare({ get text() { return said() } }, "text", words)
        if (App.language !== "en" && App.language !== "") verify(!words.startsWith("Not connected"), "said in " + App.language)
        verify(!spinning(), "no spinner waits for a server that is not reached")
        // The balances are dimmed: they are the last ones known.
        const dimmed = () => {
            let o = 1
            for (let i = item("assetsPanel"); i !== null; i = i.parent) o *= i.opacity
            return o
        }
        verify(dimmed() < 1)
        // Whole at the minimum window and at the default one, clear of the
        // toolbar's other items and of the assets below.
        const whole = tag => {
            const n = findChild(page, "homeConnecting")
            // Laid out and drawn at this size first.
            waitForRendering(window.contentItem)
            tryVerify(() => !n.truncated && n.lineCount <= 2, 2000, tag + ": " + n.lineCount + " lines")
            const a = n.mapToItem(window.contentItem, 0, 0, n.width, n.height)
            for (const name of ["liquidLogo", "exportButton", "assetsPanel"]) {
                const o = findChild(page, name)
                const b = o.mapToItem(window.contentItem, 0, 0, o.width, o.height)
                verify(a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y,
                       tag + ": the words over " + name)
            }
        }
        save("home-electrum-unreachable")
        whole("minimum")
        // The same at the default window, and a server whose data the wallet
        // refuses in the same words of the language.
        const refused = qsTranslate("app::providers::wallet_state::WalletState", "The Electrum server %1 sent data the wallet refuses: %2")
            .arg("electrum.example.org:50002").arg("invalid data")
        verify(driver.post('electrum_status { error_msg: "The Electrum server electrum.example.org:50002 sent data the wallet refuses: invalid data" problem: REFUSED_DATA server: "electrum.example.org:50002" reason: "invalid data" }'))
        tryCompare({ get text() { return said() } }, "text", refused)
        whole("refused data")
        save("home-electrum-refused")
        // A library that names no kind of trouble: its sentence as it stands.
        verify(driver.post('electrum_status { error_msg: "' + english + '" }'))
        tryCompare({ get text() { return said() } }, "text", english)
        verify(driver.post('electrum_status { error_msg: "' + english + '" problem: UNREACHABLE server: "electrum.example.org:50002" reason: "' + reason + '" }'))
        tryCompare({ get text() { return said() } }, "text", words)
        window.width = 1280; window.height = 720
        page.width = 1280; page.height = 720
        waitForRendering(window.contentItem)
        whole("default")
        save("home-electrum-unreachable-default")
        window.width = 1088; window.height = 880
        page.width = 1088; page.height = 880
        waitForRendering(window.contentItem)
        whole("1088x880")
        save("home-electrum-unreachable-1088x880")
        window.width = 1072; window.height = 620
        page.width = 1072; page.height = 620
        setConnected(false)
        compare(said(), words)
        // A language chosen meanwhile says it at once in its words.
        const before = App.language
        const other = before === "pl" ? "es" : "pl"
        App.setLanguage(other)
        tryVerify(() => said() !== words, 3000, "said again in " + other + ": " + said())
        verify(said().endsWith(reason), said())
        App.setLanguage(before)
        tryCompare({ get text() { return said() } }, "text", words)
        setConnected(true)
        verify(driver.post('electrum_status { }'))
        tryVerify(() => said() === "" && spinning())
        compare(dimmed(), 1)
    }

    // Offline, the markets' book and the instant swap say, whole, that the
    // trading server they wait for cannot be reached (not the Electrum
    // server's words), and "Connecting ..." while only the trading server
    // is still awaited; connected, they say nothing.
    function test_offline_markets_and_swap_name_the_unreachable_server() {
        if (!desktopFlavour) skip("desktop screens")
        setConnected(false)
        const words = "Not connected to the Electrum server electrum.example.org:50002: Connection refused"
        const said = qsTranslate("app::providers::wallet_state::WalletState", "The trading server cannot be reached.")
        const connecting = qsTranslate("app::providers::wallet_state::WalletState", "Connecting ...")
        for (const c of [{ file: "Swap/DInstantSwapPage.qml", name: "swapServerNotice", shot: "swap-offline" },
                         { file: "Markets/DMarketsPage.qml", name: "bookServerNotice", shot: "markets-offline" }]) {
            showPage(c.file)
            verify(driver.post('electrum_status { error_msg: "' + words + '" }'))
            const text = () => { const i = item(c.name); return i && i.visible ? (i.emptyText !== undefined ? i.emptyText : i.text) : "" }
            tryVerify(() => text() === said, 3000, c.file + ": " + text())
            verify(!item(c.name).truncated, c.file + ": the notice is whole")
            if (c.name === "swapServerNotice") {
                const notice = item(c.name), card = item("instantSwapCard")
                verify(notice.mapToItem(null, 0, notice.height).y <= card.mapToItem(null, 0, 0).y, "the notice stands above the card")
            }
            save(c.shot)
            verify(driver.post('electrum_status { }'))
            // (the book's halves say it themselves)
            tryVerify(() => text() === (c.name === "swapServerNotice" ? connecting : ""), 3000, c.file + ": " + text())
            setConnected(true)
            if (c.name === "swapServerNotice") tryVerify(() => text() === "", 3000, text())
            setConnected(false)
        }
        page.destroy()
        page = null
    }

    // Before the server has listed a market the Chart button still opens the
    // chart view, which says why it has nothing to draw; back returns.
    function test_markets_chart_says_why_it_is_empty() {
        if (!desktopFlavour) skip("desktop screens")
        setConnected(false)
        verify(driver.post('market_list { }'))
        // A markets page shown before lets its market go first.
        showPage("Wallet/DHomePage.qml")
        const connecting = qsTranslate("app::providers::market::MarketState", "Connecting ...")
        tryCompare(App.market, "chartNotice", connecting)
        showPage("Markets/DMarketsPage.qml")
        tryVerify(() => item("chartButton") !== null)
        driver.clickItem(window, item("chartButton"))
        tryVerify(() => item("chartNotice") !== null && item("chartNotice").visible)
        compare(item("chartNotice").text, connecting)
        save("markets-chart-not-connected")
        driver.clickItem(window, item("chartBackButton"))
        tryVerify(() => !App.market.chartShown)
        verify(driver.post('market_list { markets { ' + pair + ' fee_asset: QUOTE type: STABLECOIN } }'))
    }
}
