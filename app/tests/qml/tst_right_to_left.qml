import QtQuick
import QtTest
import Brevisto 1.0

// Arabic lays the screens out mirrored while amounts read left to right, and
// a switch back to English turns the layout back, without a restart.
TestCase {
    id: tc
    name: "RightToLeft"
    when: windowShown

    readonly property string policy: "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d"
    property var window: null
    property var page: null
    property var backdrop: null

    function initTestCase() {
        if (!desktopFlavour) return
        verify(App.setLanguage("ar"))
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = c.createObject(null, { width: 1280, height: 720 })
        tryVerify(() => App.rootMounted)
        const b = Qt.createQmlObject('import QtQuick; import "qrc:/Brevisto/Controls"; BackgroundPainter { z: 10 }', window.contentItem)
        b.anchors.fill = window.contentItem
        backdrop = b
        window.requestActivate()
        tryVerify(() => window.active)
        driver.startClient()
        tryVerify(() => driver.post('env_settings { policy_asset_id: "' + policy + '" usdt_asset_id: "" eurx_asset_id: "" }'))
        verify(driver.post('new_asset { asset_id: "' + policy + '" name: "Liquid Bitcoin" ticker: "L-BTC" icon: "" precision: 8 swap_market: true amp_market: false unregistered: false instant_swaps: false payjoin: true }'))
        verify(driver.post('balance_update { account: REG balances { asset_id: "' + policy + '" amount: 125000000 } }'))
        verify(driver.post("sync_complete { }"))
    }

    function cleanupTestCase() {
        if (window) window.destroy()
        App.setLanguage("en")
    }

    function item(name) { return driver.findItem(window, name) }
    function leftOf(it) { return it.mapToItem(window.contentItem, 0, 0).x }
    function centre(it) { return leftOf(it) + it.width / 2 }

    function test_home_is_mirrored_and_amounts_read_left_to_right() {
        if (!desktopFlavour) skip("desktop screens")
        const c = Qt.createComponent("qrc:/Brevisto/Desktop/Wallet/DHomePage.qml")
        verify(c.status === Component.Ready, c.errorString())
        page = c.createObject(backdrop, { width: window.width, height: window.height })
        verify(App.rightToLeft)
        compare(Qt.application.layoutDirection, Qt.RightToLeft)
        let amount = null
        tryVerify(() => (amount = item("assetAmount0")) !== null && amount.text !== "")
        waitForRendering(page)
        verify(driver.grabWindow(window, screensDir + "/rtl-home-ar-" + flavour + ".png"))

        // The toolbar starts at the right: the logo, first in its row, is
        // at the right edge; in an asset's row the icon is right of the amount.
        const logo = item("liquidLogo")
        verify(centre(logo) > window.width / 2, "logo at " + leftOf(logo))
        const row = item("assetRow0")
        verify(centre(amount) < centre(row), "amount at " + leftOf(amount) + " in a row at " + leftOf(row))
        // The page's own texts are Arabic, the amount keeps its digits and ticker in order.
        verify(/[\u0600-\u06ff]/.test(item("syncNotice") ? item("syncNotice").text : qsTranslate("DHomePage", "Total Value")))
        verify(/^[0-9][0-9 .,]*( L-BTC)?$/.test(amount.text), amount.text)
        verify(!/[\u0590-\u08ff\u200f\u202b\u202e\u2067]/.test(amount.text), amount.text)
        // Inside a sentence an amount is isolated, so the sentence's direction cannot turn it.
        const balance = qsTranslate("DSendDialog", "Balance: %1 %2").arg("1.25").arg("L-BTC")
        verify(/[\u0600-\u06ff]/.test(balance), balance)
        verify(balance.indexOf("\u20661.25 L-BTC\u2069") >= 0, balance)

        // Back in English: the same page lays out left to right again.
        verify(App.setLanguage("en"))
        verify(!App.rightToLeft)
        compare(Qt.application.layoutDirection, Qt.LeftToRight)
        // (rows made again for the new language are looked up again)
        tryVerify(() => item("liquidLogo") && centre(item("liquidLogo")) < window.width / 2, 2000, "logo at " + leftOf(item("liquidLogo")))
        tryVerify(() => item("assetAmount0") && centre(item("assetAmount0")) > centre(item("assetRow0")))
        compare(qsTranslate("DSendDialog", "Balance: %1 %2"), "Balance: %1 %2")
        verify(App.setLanguage("ar"))
        tryVerify(() => item("liquidLogo") && centre(item("liquidLogo")) > window.width / 2)
        page.destroy()
        page = null
    }

    // A transactions table mirrors its columns as a whole: the date at the
    // right, the link at the left, every header over its row's cell, each
    // picture at its cell's start with the text beside it and inside the cell.
    function test_transaction_table_columns_mirror_as_a_whole() {
        if (!desktopFlavour) skip("desktop screens")
        verify(App.rightToLeft)
        const c = Qt.createComponent("qrc:/Brevisto/Desktop/Wallet/DHomePage.qml")
        verify(c.status === Component.Ready, c.errorString())
        page = c.createObject(backdrop, { width: window.width, height: window.height })
        verify(driver.post('updated_txs { items { id: "r1" created_at: ' + (Date.now() - 1000) + ' confs { count: 0 total: 2 } tx { txid: "r1" network_fee: 250 memo: "" balances { asset_id: "' + policy + '" amount: 5000000 } } } }'))
        let row = null
        tryVerify(() => (row = item("unconfirmedListRow0")) !== null)
        const header = item("unconfirmedListHeader")
        waitForRendering(page)
        verify(driver.grabWindow(window, screensDir + "/rtl-home-unconfirmed-ar-" + flavour + ".png"))
        const column = (parent, i) => findChild(parent, "column" + i)
        verify(leftOf(column(header, 0)) > leftOf(column(header, 5)), "date at " + leftOf(column(header, 0)) + ", link at " + leftOf(column(header, 5)))
        for (let i = 0; i < 6; ++i)
            compare(Math.round(leftOf(column(row, i))), Math.round(leftOf(column(header, i))), "column " + i)
        // The type's picture and the received amount's asset at the start
        // (the right) of their cells, their texts left of them, all inside.
        for (const [i, pictureName] of [[1, "rowTypeIcon"], [3, "cellAsset3"]]) {
            const cell = column(row, i), picture = findChild(cell, pictureName), text = findChild(cell, "cell" + i)
            verify(picture !== null && picture.visible && text !== null && text.text !== "", "column " + i)
            compare(Math.round(leftOf(picture) + picture.width), Math.round(leftOf(cell) + cell.width), "column " + i + ": the picture at the start")
            verify(leftOf(text) >= leftOf(cell) && leftOf(text) + text.width <= leftOf(picture) + 0.5,
                   "column " + i + ": text from " + leftOf(text) + " to " + (leftOf(text) + text.width) + ", picture at " + leftOf(picture) + ", cell from " + leftOf(cell))
            verify(text.contentWidth <= text.width, "column " + i + ": the text whole")
        }
        // The amount still reads left to right.
        verify(/^[0-9.]+ L-BTC$/.test(findChild(column(row, 3), "cell3").text), findChild(column(row, 3), "cell3").text)
        // The link button stands in the link column.
        const link = item("unconfirmedListLink0")
        verify(link !== null && centre(link) < leftOf(column(row, 4)), "link at " + leftOf(link))
        verify(driver.post('updated_txs { items { id: "r1" created_at: ' + (Date.now() - 1000) + ' confs { count: 2 total: 2 } tx { txid: "r1" network_fee: 250 memo: "" balances { asset_id: "' + policy + '" amount: 5000000 } } } }'))
        page.destroy()
        page = null
    }

    // A row of a label, an amount and its ticker mirrors as a whole, but the
    // amount stays left of its ticker ("0.5 L-BTC", never "L-BTC 0.5").
    function test_amounts_stay_before_their_tickers() {
        if (!desktopFlavour) skip("desktop screens")
        verify(App.rightToLeft)
        const c = Qt.createComponent("qrc:/Brevisto/Phone/Markets/QuoteBox.qml")
        verify(c.status === Component.Ready, c.errorString())
        const box = c.createObject(backdrop, { width: 360, view: {
            deliverAmount: "0.50000000", deliverTicker: "L-BTC",
            receiveAmount: "25000.00", receiveTicker: "USDt",
            price: "50000.00", priceTicker: "USDt" } })
        waitForRendering(box)
        for (const name of ["quoteDeliver", "quoteReceive", "quotePrice"]) {
            const amount = findChild(box, name), ticker = findChild(box, name + "Ticker")
            verify(amount !== null && ticker !== null, name)
            verify(leftOf(amount) + amount.width <= leftOf(ticker), name + ": amount at " + leftOf(amount) + ", ticker at " + leftOf(ticker))
            verify(centre(ticker) < leftOf(box) + box.width / 2, name + ": the figure is at the left, after the label")
        }
        box.destroy()
    }

    // The desktop's market and transaction rows mirror as a whole: the label
    // (or the asset) at the right, the figure at the left, the amount still
    // before its ticker and its text untouched.
    function test_desktop_market_and_transaction_rows_keep_figures_left_to_right() {
        if (!desktopFlavour) skip("desktop screens")
        verify(App.rightToLeft)
        const c = Qt.createComponent("qrc:/Brevisto/Desktop/Markets/MarketAssetRow.qml")
        verify(c.status === Component.Ready, c.errorString())
        for (const compact of [false, true]) {
            const row = c.createObject(backdrop, { width: 420, compact: compact, label: qsTranslate("DPreviewOrderDialog", "Deliver"),
                                                   amount: "0.50000000", ticker: "L-BTC" })
            waitForRendering(row)
            const value = findChild(row, "value"), ticker = findChild(row, "ticker")
            verify(value !== null && ticker !== null)
            const what = compact ? "compact row" : "row"
            verify(leftOf(value) + value.implicitWidth <= leftOf(ticker) + 0.5, what + ": amount at " + leftOf(value) + ", ticker at " + leftOf(ticker))
            verify(centre(ticker) < leftOf(row) + row.width / 2, what + ": the figure is at the left")
            // The label takes the right, clear of the figure.
            const name = findChild(row, "label")
            verify(name !== null && leftOf(name) >= leftOf(ticker) + ticker.width, what + ": label at " + leftOf(name))
            verify(leftOf(name) + name.width <= leftOf(row) + row.width + 0.5, what + ": label within the row")
            row.destroy()
        }

        const t = Qt.createComponent("qrc:/Brevisto/Desktop/Wallet/TxDetailsAssetRow.qml")
        verify(t.status === Component.Ready, t.errorString())
        const tx = t.createObject(backdrop, { width: 420, framed: true, assetId: policy, ticker: "L-BTC", amount: "-0.00012000" })
        waitForRendering(tx)
        const asset = findChild(tx, "ticker"), amount = findChild(tx, "amount")
        verify(asset !== null && amount !== null)
        verify(centre(asset) > leftOf(tx) + tx.width / 2 && centre(amount) < leftOf(tx) + tx.width / 2,
               "ticker at " + leftOf(asset) + ", amount at " + leftOf(amount))
        compare(amount.text, "-0.00012000")
        tx.destroy()
    }

    // The markets' product overlay opens over the page beside the order
    // panel, which stands at the right when mirrored; each market's pair
    // still reads "base / quote" from left to right.
    function test_product_overlay_opens_over_the_page_and_pairs_read_left_to_right() {
        if (!desktopFlavour) skip("desktop screens")
        verify(App.rightToLeft)
        const usdt = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2"
        verify(driver.post('new_asset { asset_id: "' + usdt + '" name: "USDt" ticker: "USDt" icon: "" precision: 8 swap_market: true amp_market: false unregistered: false instant_swaps: false }'))
        verify(driver.post('server_connected { }'))
        verify(driver.post('market_list { markets { asset_pair { base: "' + policy + '" quote: "' + usdt + '" } fee_asset: QUOTE type: STABLECOIN } }'))
        const c = Qt.createComponent("qrc:/Brevisto/Desktop/Markets/DMarketsPage.qml")
        verify(c.status === Component.Ready, c.errorString())
        const marketsPage = c.createObject(backdrop, { width: window.width, height: window.height })
        App.market.selectPair(policy, usdt)
        tryVerify(() => App.market.productName === "L-BTC / USDt", 5000, "product " + App.market.productName)
        const panel = findChild(marketsPage, "orderPanel")
        verify(centre(panel) > window.width / 2, "the order panel at " + leftOf(panel))
        // The book's index price reads "25000.5 USDt" as well.
        verify(driver.post('market_price { asset_pair { base: "' + policy + '" quote: "' + usdt + '" } ind_price: 25000.5 last_price: 25010 }'))
        let price = null
        tryVerify(() => (price = item("indexPriceText")) !== null && price.text === "25000.5")
        const priceTicker = item("indexPriceTicker")
        waitForRendering(marketsPage)
        verify(price.width > 0 && leftOf(price) + price.width <= leftOf(priceTicker), "price at " + leftOf(price) + ", ticker at " + leftOf(priceTicker))
        const header = findChild(panel, "productHeader")
        driver.clickItem(window, header)
        tryVerify(() => header.overlayOpened, 2000, "the overlay has opened")
        const shown = item("productColumns")
        verify(shown !== null)
        waitForRendering(window.contentItem)
        verify(driver.grabWindow(window, screensDir + "/rtl-products-ar-" + flavour + ".png"))
        verify(leftOf(shown) >= 0 && leftOf(shown) + shown.width <= leftOf(panel) + panel.width,
               "overlay from " + leftOf(shown) + " to " + (leftOf(shown) + shown.width) + ", panel ends at " + (leftOf(panel) + panel.width))
        const product = item("product:L-BTC/USDt")
        verify(product !== null)
        const base = findChild(product, "productBase"), quote = findChild(product, "productQuote")
        verify(base !== null && quote !== null)
        verify(leftOf(base) + base.width <= leftOf(quote), "base at " + leftOf(base) + ", quote at " + leftOf(quote))
        verify(centre(quote) > leftOf(product) + product.width / 2, "the pair starts at the right of its row")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !header.overlayShown, 2000, "the overlay has closed")
        marketsPage.destroy()
    }

    // A PIN field mirrors as a whole: the eye at the left, the dots from the
    // right edge with their margin, clear of the eye.
    function test_pin_field_starts_its_dots_at_the_right() {
        if (!desktopFlavour) skip("desktop screens")
        verify(App.rightToLeft)
        const c = Qt.createComponent("qrc:/Brevisto/Desktop/Onboarding/PinDots.qml")
        verify(c.status === Component.Ready, c.errorString())
        const field = c.createObject(backdrop, { objectName: "rtlPin", width: 344, digits: "123456" })
        waitForRendering(field)
        const text = findChild(field, "rtlPinText"), eye = findChild(field, "rtlPinEye")
        verify(text !== null && eye !== null)
        verify(centre(eye) < centre(field), "the eye at " + leftOf(eye))
        compare(text.effectiveHorizontalAlignment, Text.AlignRight)
        verify(text.contentWidth < text.width, "the dots leave room")
        field.hidden = false
        compare(text.text, "123456")
        field.destroy()
    }

    // Arabic letters join: buttons and headings do not space them apart
    // (the English look spaces its capitals a little).
    function test_arabic_letters_are_not_spaced_apart() {
        if (!desktopFlavour) skip("desktop screens")
        verify(App.rightToLeft)
        const make = (file, props) => {
            const c = Qt.createComponent(file)
            verify(c.status === Component.Ready, c.errorString())
            return c.createObject(backdrop, props)
        }
        const button = make("qrc:/Brevisto/Controls/DButton.qml", { text: qsTranslate("FirstLaunchPage", "IMPORT WALLET") })
        const big = make("qrc:/Brevisto/Phone/Onboarding/PhoneBigButton.qml", { text: qsTranslate("FirstLaunchPage", "IMPORT WALLET") })
        for (const b of [button, big]) compare(b.font.letterSpacing, 0, String(b))
        verify(App.setLanguage("en"))
        for (const b of [button, big]) compare(b.font.letterSpacing, 0.5, String(b))
        verify(App.setLanguage("ar"))
        for (const b of [button, big]) compare(b.font.letterSpacing, 0, String(b))
        button.destroy()
        big.destroy()
    }

    // The texts of an item tree that hold Arabic-script letters, each with
    // its letter and word spacing.
    function arabicTexts(root) {
        const out = []
        const walk = it => {
            if (!it || !it.visible) return
            if (typeof it.text === "string" && it.font && /[\u0600-\u06FF]/.test(it.text)) {
                out.push({ text: it.text, letter: it.font.letterSpacing, word: it.font.wordSpacing })
            }
            for (let i = 0; it.children && i < it.children.length; ++i) walk(it.children[i])
            if (it.contentItem && it.contentItem.parent !== it) walk(it.contentItem)
        }
        walk(root)
        return out
    }

    // On the screens that show "Send" and "Settings" (the desktop toolbar,
    // bottom bar and settings; the phone home, bottom bar, settings and
    // payment pages), in Arabic and Urdu, no text of Arabic script is spaced
    // apart, and the word stands whole in one text.
    function test_running_screens_leave_arabic_script_unspaced_data() {
        const rows = []
        const screens = [
            { name: "main", phone: false, file: "Desktop/DesktopWalletMain.qml", word: "Send", context: "TopToolbar" },
            { name: "settings", phone: false, file: "Desktop/Settings/SettingsPage.qml", word: "Settings", context: "SettingsPage" },
            { name: "home", phone: true, file: "Phone/Wallet/HomeTab.qml", word: "", context: "" },
            { name: "bottom-bar", phone: true, file: "Phone/Wallet/MainBottomNavigationBar.qml", word: "", context: "" },
            { name: "settings", phone: true, file: "Phone/Settings/SettingsPage.qml", word: "Settings", context: "SettingsPage" },
            { name: "amount", phone: true, file: "Phone/Wallet/PaymentAmountPage.qml", word: "Send", context: "PaymentAmountPage" },
            { name: "confirm", phone: true, file: "Phone/Wallet/PaymentConfirmPage.qml", word: "SEND", context: "PaymentConfirmPage" },
        ]
        for (const code of ["ar", "ur"]) {
            for (const s of screens) rows.push(Object.assign({ tag: code + "-" + (s.phone ? "phone-" : "desktop-") + s.name, code: code }, s))
        }
        return rows
    }
    function test_running_screens_leave_arabic_script_unspaced(data) {
        if (data.phone === desktopFlavour) skip("the other interface")
        if (!window) {
            const w = Qt.createComponent("qrc:/Brevisto/Main.qml")
            verify(w.status === Component.Ready, w.errorString())
            window = w.createObject(null, { width: 400, height: 800 })
            tryVerify(() => App.rootMounted)
            const b = Qt.createQmlObject('import QtQuick; import "qrc:/Brevisto/Controls"; BackgroundPainter { z: 10 }', window.contentItem)
            b.anchors.fill = window.contentItem
            backdrop = b
        }
        const before = App.language
        verify(App.setLanguage(data.code))
        const c = Qt.createComponent("qrc:/Brevisto/" + data.file)
        verify(c.status === Component.Ready, c.errorString())
        const screen = createTemporaryObject(c, backdrop, { width: window.width, height: data.name === "bottom-bar" ? 72 : window.height })
        verify(screen !== null)
        waitForRendering(screen)
        const texts = arabicTexts(screen)
        verify(texts.length > 0, data.file)
        if (data.word !== "") {
            const word = qsTranslate(data.context, data.word)
            verify(/[\u0600-\u06FF]/.test(word), word)
            verify(texts.some(t => t.text.indexOf(word) >= 0), word + " not on the screen: " + texts.map(t => t.text).join(" | "))
        }
        const spaced = texts.filter(t => t.letter !== 0 || t.word !== 0)
        compare(spaced.map(t => t.text + " " + t.letter + "/" + t.word).join(" | "), "")
        verify(driver.grabWindow(window, screensDir + "/rtl-unspaced-" + data.tag + ".png"))
        screen.destroy()
        verify(App.setLanguage(before))
    }

    // A receive address in groups of four reads left to right: its first
    // group at the left, the next after it on the same line.
    function test_grouped_address_reads_left_to_right() {
        if (!desktopFlavour) skip("desktop screens")
        verify(App.rightToLeft)
        const c = Qt.createComponent("qrc:/Brevisto/Controls/WrappedAddressReceive.qml")
        verify(c.status === Component.Ready, c.errorString())
        const address = c.createObject(backdrop, { width: 360, address: "lq1qqf8er278e6nyvuwtgf39e6ewvdcnjupn9a86" })
        waitForRendering(address)
        const first = findChild(address, "group0"), second = findChild(address, "group1")
        compare(first.text, "lq1q")
        compare(first.y, second.y)
        verify(first.x < second.x && first.x < address.width / 2, "first group at " + first.x + ", second at " + second.x)
        address.destroy()
    }

    // The back arrows point the way the page reads from: right in Arabic,
    // left again in English; the close cross is never turned.
    function test_back_arrows_point_right() {
        if (!desktopFlavour) skip("desktop screens")
        verify(App.rightToLeft)
        const make = (file, props) => {
            const c = Qt.createComponent(file)
            verify(c.status === Component.Ready, c.errorString())
            return c.createObject(backdrop, props)
        }
        const back = make("qrc:/Brevisto/Controls/CustomBackButton.qml", { backAction: () => {} })
        const cross = make("qrc:/Brevisto/Controls/CustomBackButton.qml", { cross: true, backAction: () => {} })
        const desktop = make("qrc:/Brevisto/Controls/DBackButton.qml", {})
        const icons = [back, desktop].map(b => findChild(b, "backIcon"))
        for (const i of icons) compare(i.mirror, true, String(i.source))
        compare(findChild(cross, "backIcon").mirror, false)
        verify(App.setLanguage("en"))
        for (const i of icons) compare(i.mirror, false, String(i.source))
        verify(App.setLanguage("ar"))
        for (const i of icons) compare(i.mirror, true, String(i.source))
        for (const b of [back, cross, desktop]) b.destroy()
    }

    // A keypad keeps its digits where they are: 1 at the left, 3 at the right.
    function test_keypad_keeps_its_digits_left_to_right() {
        if (!desktopFlavour) skip("desktop screens")
        verify(App.rightToLeft)
        const c = Qt.createComponent("qrc:/Brevisto/Desktop/Onboarding/PinKeypad.qml")
        verify(c.status === Component.Ready, c.errorString())
        const pad = c.createObject(backdrop, { width: 360 })
        waitForRendering(pad)
        const one = findChild(pad, "pinKey0"), three = findChild(pad, "pinKey2")
        verify(one !== null && three !== null)
        verify(centre(one) < centre(three), "1 at " + leftOf(one) + ", 3 at " + leftOf(three))
        pad.destroy()
    }
}
