import QtQuick
import QtQuick.Controls
import QtTest
import Brevisto 1.0
import "qrc:/Brevisto/Theme"

// The desktop markets tab over the real state and the stand-in library: the
// library's replies are scripted, the user's part is real key and mouse
// input, and every view and dialog leaves a screenshot.
TestCase {
    id: tc
    name: "Markets"
    when: windowShown

    readonly property string policy: "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d"
    readonly property string usdt: "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2"
    readonly property string eurx: "18729918ab4bca843656f08d4dd877bed6641fbd596a0a963abbf199cfeb3cec"
    readonly property string pair: 'asset_pair { base: "' + policy + '" quote: "' + usdt + '" }'
    property var window: null
    property var page: null
    property var backdrop: null

    function init() {
        if (!desktopFlavour) skip("desktop screens")
        closeDialogs()
    }

    function initTestCase() {
        if (!desktopFlavour) return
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
        tryVerify(() => driver.post('env_settings { policy_asset_id: "' + policy + '" usdt_asset_id: "' + usdt + '" eurx_asset_id: "' + eurx + '" }'))
        for (const [id, ticker] of [[policy, "L-BTC"], [usdt, "USDt"], [eurx, "EURx"]])
            verify(driver.post('new_asset { asset_id: "' + id + '" name: "' + ticker + '" ticker: "' + ticker + '" icon: "" precision: 8 swap_market: true amp_market: false unregistered: false instant_swaps: false }'))
        verify(driver.post('balance_update { account: REG balances { asset_id: "' + policy + '" amount: 125000000 } balances { asset_id: "' + usdt + '" amount: 2500000000000 } }'))
        verify(driver.post('server_connected { }'))
        verify(driver.post('market_list { markets { ' + pair + ' fee_asset: QUOTE type: STABLECOIN } markets { asset_pair { base: "' + policy + '" quote: "' + eurx + '" } fee_asset: QUOTE type: STABLECOIN } }'))
    }

    function cleanupTestCase() {
        if (page) page.destroy()
        if (window) window.destroy()
    }

    function save(name) {
        window.update()
        waitForRendering(window.contentItem)
        verify(driver.grabWindow(window, screensDir + "/" + name + "-" + flavour + ".png"), name)
    }
    function item(name) { return driver.findItem(window, name) }

    // The texts shown under `top` that do not fit, as "text (why)": elided,
    // or laid out on one line wider than their box.
    function cutTexts(top) {
        const cut = []
        const walk = it => {
            if (!it || !it.visible || it.opacity === 0) return
            if (it.truncated !== undefined && typeof it.text === "string" && it.text.trim() !== "" && it.width > 0) {
                if (it.truncated) cut.push(it.text + " (elided" + (it.objectName ? ": " + it.objectName : "") + ")")
                else if (it.wrapMode === Text.NoWrap && it.contentWidth > it.width + 1) cut.push(it.text + " (too wide: " + it.contentWidth + " > " + it.width + ")")
            }
            for (let i = 0; i < it.children.length; ++i) walk(it.children[i])
        }
        walk(top)
        return cut
    }

    // Whether `text` is a time left of minutes and seconds, as the table of
    // the language shown writes it ("59m 59s" in English).
    function minutesLeft(text) {
        const format = qsTranslate("TimeLeft", "%1m %2s", "minutes and seconds")
        const pattern = format.replace(/[.*+?^${}()|[\]\\]/g, "\\$&").replace(/%[12]/g, "\\d+")
        return new RegExp("^" + pattern + "$").test(text)
    }

    // The contrast ratio of two colours (1 for the same, 21 for black on white).
    function contrast(a, b) {
        const lin = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        const lum = c => 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
        const la = lum(a), lb = lum(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }
    // The screen at the default window and at the smallest one the desktop allows.
    // The screen at 1088 by 880 and at the smallest window the desktop
    // allows (1072 by 620); the page under test follows the window.
    function saveSizes(name) {
        const w = window.width, h = window.height
        for (const [sw, sh] of [[1088, 880], [1072, 620]]) {
            window.width = sw; window.height = sh
            if (page) { page.width = sw; page.height = sh }
            tryVerify(() => window.contentItem.height === sh)
            window.update()
            waitForRendering(window.contentItem)
            save(name + "-" + sw + "x" + sh)
        }
        window.width = w; window.height = h
        if (page) { page.width = w; page.height = h }
        tryVerify(() => window.contentItem.height === h)
    }
    function saveBoth(name) {
        save(name)
        const w = window.width, h = window.height
        window.width = 1072; window.height = 620
        if (page) { page.width = 1072; page.height = 620 }
        tryVerify(() => window.contentItem.height === 620)
        save(name + "-min")
        window.width = w; window.height = h
        if (page) { page.width = w; page.height = h }
        tryVerify(() => window.contentItem.height === h)
    }
    function click(name) {
        const i = item(name)
        verify(i !== null, name)
        driver.clickItem(window, i)
    }
    // A tracking slider runs from -5 at its left in every language: its
    // scale's ends stand under the slider's ends they name.
    function checkTrackingScale(sliderName, minName, maxName) {
        const slider = item(sliderName), low = item(minName), high = item(maxName)
        verify(slider !== null && low !== null && high !== null, sliderName)
        const mid = slider.mapToItem(null, slider.width / 2, 0).x
        verify(low.mapToItem(null, low.width, 0).x < mid, "-5.0% at the left")
        verify(high.mapToItem(null, 0, 0).x > mid, "+5.0% at the right")
        return { slider: slider, low: low, high: high }
    }
    // The tracking control under the switch's 34-high row: the slider 8
    // below it with eleven hatch marks, the scale 8 below the slider, and
    // the colours of the scale's halves (`left` and `right`) on the end
    // labels and the track's ends.
    function checkTrackingControl(scale, left, right) {
        const row = scale.slider.parent.children[0]
        compare(row.height, 34, "the switch's row")
        // The control's own label, in the chosen language too.
        verify(!App.rightToLeft || row.children[0].text !== "Track index price", row.children[0].text)
        compare(scale.slider.y, row.height + 8, "the slider 8 below the row")
        const labels = scale.low.parent
        compare(labels.y, scale.slider.y + scale.slider.height + 8, "the scale 8 below the slider")
        compare(scale.slider.hatchTicks().xs.length, 11)
        compare([scale.low.text, scale.high.text], ["-5.0%", "+5.0%"])
        compare(String(scale.low.color), String(left), "the left label")
        compare(String(scale.high.color), String(right), "the right label")
        compare(String(scale.slider.leftColor), String(left), "the track's left end")
        compare(String(scale.slider.rightColor), String(right), "the track's right end")
    }
    // With the thumb right of the middle only the part from the middle to
    // the thumb is filled, leaning to the right half's colour; the track's
    // left part and its part beyond the thumb stay plain.
    function checkTrackFill(slider, right) {
        // The canvas keeps its drawing in the screen's pixels.
        const ctx = slider.contentItem.getContext("2d"), r = slider.trackRect(), k = Screen.devicePixelRatio
        const at = f => {
            const d = ctx.getImageData(Math.floor((r.left + f * (r.right - r.left)) * k), Math.floor((r.top + r.bottom) / 2 * k), 1, 1).data
            return { r: d[0] / 255, g: d[1] / 255, b: d[2] / 255, a: d[3] / 255 }
        }
        const near = (a, b) => Math.max(Math.abs(a.r - b.r), Math.abs(a.g - b.g), Math.abs(a.b - b.b), Math.abs(a.a - b.a)) < 0.03
        let seen = ""
        const drawn = () => {
            const plain = at(0.92), left = at(0.25), filled = at(0.66)
            seen = [left, filled, plain].map(c => [c.r, c.g, c.b, c.a].map(v => v.toFixed(2)).join(",")).join(" / ")
            return near(left, plain) && !near(filled, plain)
                    && (filled.r - plain.r > filled.g - plain.g) === (right.r > right.g)
        }
        // The canvas repaints on its own time: look until the new drawing is there.
        if (!drawn()) console.log("tracking track (left / before the thumb / beyond it) as first drawn: " + seen)
        tryVerify(drawn, 3000, "the track filled from the middle to the thumb")
    }
    function type(text) { driver.typeText(window, text) }
    // Opens the page's product overlay and waits until it stands open.
    function openProducts() {
        const header = findChild(page, "productHeader")
        // A closing overlay has gone first.
        tryVerify(() => !header.overlayShown, 2000, "the overlay has closed before")
        driver.clickItem(window, header)
        tryVerify(() => header.overlayOpened, 2000, "the overlay has opened")
    }
    function closeDialogs() {
        while (App.dialogs.open.length > 0) App.dialogs.close(App.dialogs.open[0].id)
    }
    function showPage() {
        if (page) { page.visible = false; page.destroy(); page = null }
        const c = Qt.createComponent("qrc:/Brevisto/Desktop/Markets/DMarketsPage.qml")
        verify(c.status === Component.Ready, c.errorString())
        page = c.createObject(backdrop, { width: window.width, height: window.height })
        verify(page !== null)
        // The first stable market is chosen and its book asked for (the
        // page of the case before may still hold another one).
        App.market.selectPair(policy, usdt)
        tryVerify(() => App.market.productName === "L-BTC / USDt")
    }
    function publicOrder(id, dir, amount, price) {
        return 'list { order_id { id: ' + id + ' } ' + pair + ' trade_dir: ' + dir + ' amount: ' + amount + ' price: ' + price + ' two_step: false }'
    }
    function ownOrder(id, dir, amount, price, extra) {
        return 'order_id { id: ' + id + ' } ' + pair + ' trade_dir: ' + dir + ' orig_amount: ' + amount + ' active_amount: ' + amount + ' price: ' + price + ' two_step: false ' + (extra || "")
    }
    function book() {
        verify(driver.post('public_orders { ' + pair + ' ' + publicOrder(1, "BUY", 50000000, 24900) + publicOrder(2, "BUY", 20000000, 24950)
                           + publicOrder(3, "SELL", 10000000, 25100) + publicOrder(4, "SELL", 30000000, 25200) + ' }'))
        verify(driver.post('market_price { ' + pair + ' ind_price: 25000.5 last_price: 25010 }'))
    }

    function test_1_catalogue_book_and_product_overlay() {
        showPage()
        verify(driver.requestsOf("market_subscribe").length >= 1)
        book()
        tryCompare(App.market.book, "count", 2)
        tryVerify(() => item("indexPriceText") !== null && item("indexPriceText").text === "25000.5")
        save("markets-book")
        openProducts()
        tryVerify(() => item("product:L-BTC/EURx") !== null)
        // Each kind takes a third, an empty one too.
        const stable = item("productColumn0"), empty = item("productColumn2")
        verify(stable.width > 100)
        compare(empty.width, stable.width)
        save("markets-products")
        click("product:L-BTC/EURx")
        tryCompare(App.market, "productName", "L-BTC / EURx")
        tryVerify(() => !findChild(page, "productHeader").overlayShown, 2000, "the overlay has closed")
        compare(App.market.book.count, 1)
    }

    function test_2_limit_order_reviewed_submitted_and_shown() {
        showPage()
        book()
        // Letters never reach the amount.
        click("limitAmountField")
        type("0a.5")
        tryCompare(App.market, "limitAmount", "0.5")
        // The index price fills the limit price.
        click("indexPriceButton")
        tryCompare(App.market, "limitPrice", "25000.5")
        verify(item("limitOrderButton").enabled)
        save("markets-limit")
        // Enter in the price field does nothing; the order button opens the review.
        click("limitPriceField")
        driver.keyClick(window, Qt.Key_Return)
        compare(App.dialogs.open.length, 0)
        click("limitOrderButton")
        tryVerify(() => item("dLimitReviewOrderDialog") !== null)
        compare(driver.requestsOf("order_submit").length, 0)
        click("ttlButton")
        tryVerify(() => item("ttl1") !== null)
        click("ttl1")
        tryCompare(App.market.review, "ttlLabel", "1h")
        // Tracking on: a tap above each end label gives that end's offset.
        click("trackingSwitch")
        tryVerify(() => App.market.review.tracking === true)
        // The slider spans the dialog once laid out; the switch's knob ends its slide.
        tryCompare(item("trackingSlider"), "width", item("reviewSubmit").width)
        const knob = item("trackingSwitchTrack").children[0], switchTrack = item("trackingSwitchTrack")
        tryVerify(() => knob.x === switchTrack.width - knob.width - 2, 3000, "the knob at the on end")
        const scale = checkTrackingScale("trackingSlider", "trackingMin", "trackingMax")
        const tapAbove = label => {
            const at = label.mapToItem(null, label.width / 2, 0)
            driver.clickAt(window, at.x, scale.slider.mapToItem(null, 0, scale.slider.height / 2).y)
        }
        tapAbove(scale.high)
        tryVerify(() => App.market.review.trackingValue > 4, 3000, "the +5.0% end")
        verify(item("trackingText").text.startsWith("+"), item("trackingText").text)
        save("markets-limit-review-tracking")
        tapAbove(scale.low)
        tryVerify(() => App.market.review.trackingValue < -4, 3000, "the -5.0% end")
        // A buy order gains below the index price: the left half is the good side.
        const st = Theme.trackingPriceStyle
        checkTrackingControl(scale, st.goodSideColor, st.badSideColor)
        compare(String(scale.slider.thumbFill), String(st.goodThumbColor), "below the index, good for a buy")
        const r = scale.slider.trackRect()
        const plus2 = scale.slider.mapToItem(null, r.left + 0.7 * (r.right - r.left), scale.slider.height / 2)
        driver.clickAt(window, plus2.x, plus2.y)
        tryVerify(() => Math.abs(App.market.review.trackingValue - 2) < 0.05, 3000, "+2 %")
        compare(String(scale.slider.thumbFill), String(st.badThumbColor), "above the index, bad for a buy")
        checkTrackFill(scale.slider, st.badSideColor)
        saveBoth("markets-limit-review-tracking-buy")
        // From the keyboard Delete brings the offset to 0 and its dark blue
        // thumb; an arrow moves it by 0.01 %.
        driver.keyClick(window, Qt.Key_Tab)
        driver.keyChord(window, Qt.Key_Tab, Qt.ShiftModifier)
        tryVerify(() => scale.slider.visualFocus, 3000, "keyboard focus on the slider")
        driver.keyClick(window, Qt.Key_Delete)
        tryCompare(App.market.review, "trackingValue", 0)
        compare(String(scale.slider.thumbFill), String(Theme.deepNavy))
        compare(item("trackingText").text, "0.0%")
        driver.keyClick(window, Qt.Key_Right)
        tryCompare(App.market.review, "trackingValue", 0.01)
        compare(item("trackingText").text, "+0.01%")
        compare(String(scale.slider.thumbFill), String(st.badThumbColor))
        click("trackingSwitch")
        tryVerify(() => App.market.review.tracking === false)
        tryVerify(() => knob.x === 2, 3000, "the knob back at the off end")
        // The tracking switch ends where the rows above it end (at their
        // left in a mirrored layout).
        const track = item("trackingSwitchTrack"), row = item("ttlButton")
        verify(track.width > 0)
        const end = it => Math.round(it.mapToItem(null, App.rightToLeft ? 0 : it.width, 0).x)
        compare(end(track), end(row))
        // The sign type is explained by its help icon's tooltip.
        const help = item("signTypeHelp")
        compare(String(help.source), "qrc:/assets/help.svg")
        tryCompare(help, "status", Image.Ready)
        compare([help.width, help.height], [20, 20])
        const tip = findChild(help, "signTypeTip")
        mouseMove(help, help.width / 2, help.height / 2)
        tryVerify(() => tip.opened, 3000, "the tooltip on hover")
        compare(tip.text.split("\n\n").length, 2, "two blocks, one empty line between them")
        // The app's tip: the theme's box, its light text readable on it and
        // wrapped inside the box, the box inside the window.
        verify(Qt.colorEqual(tip.background.color, Theme.tooltipBackground))
        verify(Qt.colorEqual(tip.contentItem.color, Theme.tooltipText))
        compare(tip.contentItem.font.pixelSize, Theme.tooltipTextSize)
        compare(tip.background.radius, Theme.tooltipRadius)
        verify(contrast(tip.contentItem.color, tip.background.color) >= 7)
        verify(tip.contentItem.lineCount > 1 && tip.contentItem.contentWidth <= tip.availableWidth, "the lines wrap inside the box")
        const box = tip.background.mapToItem(null, 0, 0)
        verify(box.x >= 0 && box.y >= 0 && box.x + tip.width <= window.width && box.y + tip.height <= window.height, "inside the window")
        save("markets-limit-review-tip")
        mouseMove(window.contentItem, 1, 1)
        tryVerify(() => !tip.visible)
        save("markets-limit-review")
        click("reviewSubmit")
        tryVerify(() => driver.requestsOf("order_submit").length === 1)
        const sent = driver.requestsOf("order_submit")[0]
        verify(sent.indexOf("base_amount: 50000000") >= 0, sent)
        verify(sent.indexOf("ttl_seconds: 3600") >= 0, sent)
        tryVerify(() => item("dLimitReviewOrderDialog") === null)
        const own = ownOrder(500, "BUY", 50000000, 25000.5, "ttl_seconds: 3600")
        verify(driver.post('own_order_created { ' + own + ' }'))
        verify(driver.post('order_submit { submit_succeed { ' + own + ' } request_id: ' + driver.lastRequestId("order_submit") + ' }'))
        tryVerify(() => item("dOrderSubmitDialog") !== null)
        // The amount in the base asset, price and total in the quote, each
        // after its asset's icon.
        for (const id of [policy, usdt]) {
            const icon = findChild(item("dOrderSubmitDialog"), "icon:" + id)
            verify(icon !== null && icon.visible && icon.width === 20, id)
        }
        // Price and total at the quote asset's precision (8 here), each with
        // the quote asset's icon and ticker.
        for (const [row, value, ticker, id] of [["submitAmountRow", "0.50", "L-BTC", policy],
                                                ["submitPriceRow", "25000.50000000", "USDt", usdt],
                                                ["submitTotalRow", "12500.25000000", "USDt", usdt]]) {
            const r = item(row)
            compare(findChild(r, "value").text, value, row)
            compare(findChild(r, "ticker").text, ticker, row)
            verify(findChild(r, "icon:" + id).visible, row)
        }
        // These assets have no pictures: their letters' discs stand out from
        // the dialog's box.
        const disc = findChild(findChild(item("submitPriceRow"), "icon:" + usdt), "assetPlaceholder")
        verify(disc.visible)
        const dialogBox = findChild(item("dOrderSubmitDialog"), "dialogBackground").color
        verify(contrast(disc.color, dialogBox) >= 2, "disc " + disc.color + " on " + dialogBox + ": " + contrast(disc.color, dialogBox))
        saveBoth("markets-submit-success")
        click("submitResultClose")
        tryCompare(App.dialogs.open, "length", 0)
        tryCompare(App.market.ownOrders, "count", 1)
        tryVerify(() => item("workingOrders") !== null, 3000, "working orders list")
        tryVerify(() => item("expiry0") !== null && minutesLeft(item("expiry0").text), 3000, item("expiry0") ? item("expiry0").text : "no expiry")
        // The row is a borderless button with square corners; a press only
        // highlights it.
        const orderRow = item("workingOrder0")
        compare([orderRow.kind, orderRow.background.radius], ["withoutBorder", 0])
        // Its background changes (the red of an expiring order) in 300 ms.
        compare(orderRow.colorDuration, 300)
        driver.clickItem(window, item("expiry0"))
        verify(orderRow.pressing)
        compare(App.dialogs.open.length, 0)
        save("markets-working-orders")
        saveSizes("markets-working-orders")
    }

    function test_2b_enter_in_the_limit_amount_submits_at_once() {
        showPage()
        book()
        App.market.setLimitAmount("")
        click("limitAmountField")
        type("0.25")
        tryCompare(App.market, "limitAmount", "0.25")
        click("indexPriceButton")
        tryCompare(App.market, "limitPrice", "25000.5")
        const before = driver.requestsOf("order_submit").length
        click("limitAmountField")
        driver.keyClick(window, Qt.Key_Return)
        tryVerify(() => driver.requestsOf("order_submit").length === before + 1)
        verify(item("dLimitReviewOrderDialog") === null)
        verify(driver.requestsOf("order_submit")[before].indexOf("base_amount: 25000000") >= 0)
        // One Enter, one order: the next waits for the answer.
        driver.keyClick(window, Qt.Key_Return)
        compare(driver.requestsOf("order_submit").length, before + 1)
        verify(driver.post('order_submit { error: "server busy" request_id: ' + driver.lastRequestId("order_submit") + ' }'))
        tryVerify(() => item("dOrderSubmitDialog") !== null)
        click("submitResultClose")
        tryCompare(App.dialogs.open, "length", 0)
    }

    function test_3_working_order_edited_and_cancelled() {
        verify(driver.post('portfolio_prices { prices_usd { key: "' + policy + '" value: 97000.5 } prices_usd { key: "' + usdt + '" value: 1 } }'))
        showPage()
        tryCompare(App.market.ownOrders, "count", 1)
        // The row's actions are icons; its amount cell carries the asset's icon.
        for (const name of ["editOrder0", "deleteOrder0"]) {
            compare(item(name).text, "", name + " is an icon button")
            compare(item(name).width, 24)
        }
        compare(String(item("deleteOrder0").icon.source), "qrc:/assets/delete.svg")
        // A private order's share link is copied with the "Copied" notice.
        verify(driver.post('own_order_created { ' + ownOrder(501, "SELL", 10000000, 26000, 'private_id: "p1"') + ' }'))
        tryCompare(App.market.ownOrders, "count", 2)
        const copyRow = () => [0, 1].find(i => item("copyOrder" + i) !== null && item("copyOrder" + i).visible)
        tryVerify(() => copyRow() !== undefined, 3000, "a copy button on the private order")
        // The public order has none.
        compare([0, 1].filter(i => item("copyOrder" + i) !== null && item("copyOrder" + i).visible).length, 1)
        click("copyOrder" + copyRow())
        verify(driver.clipboard().indexOf("order_id=501&private_id=p1") > 0, driver.clipboard())
        tryCompare(App.walletState, "copiedNotice", qsTranslate("app::providers::wallet_state::WalletState", "Copied"))
        App.walletState.dismissCopied()
        verify(driver.post('own_order_removed { id: 501 }'))
        tryCompare(App.market.ownOrders, "count", 1)
        saveBoth("markets-working-orders")
        // The time left is whole at the smallest window too, its buttons beside it.
        for (const [w, h] of [[1072, 620], [1280, 720]]) {
            window.width = w; window.height = h
            page.width = w; page.height = h
            tryVerify(() => window.contentItem.height === h)
            const expiry = item("expiry0")
            tryVerify(() => minutesLeft(expiry.text) && !expiry.truncated, 2000, w + ": " + expiry.text)
            // The buttons follow the text: at its right, or at its left when mirrored.
            const edit = item("editOrder0")
            if (App.rightToLeft) verify(expiry.mapToItem(null, 0, 0).x >= edit.mapToItem(null, edit.width, 0).x, w + ": the text clear of the buttons")
            else verify(expiry.mapToItem(null, expiry.width, 0).x <= edit.mapToItem(null, 0, 0).x, w + ": the text clear of the buttons")
            verify(!item("orderPair0").truncated, w + ": the trading pair whole")
            // The side, type and two-step words and their headings end a gap
            // before the next column.
            for (const [name, heading] of [["orderSide0", 4], ["orderType0", 5], ["orderTwoStep0", 6]]) {
                for (const label of [item(name), item("workingOrdersHeading" + heading)])
                    verify(label.implicitWidth + Theme.gapXS <= label.width, w + ": " + label.text + " " + label.implicitWidth + " in " + label.width)
            }
            // No text of the tab is cut, in any language.
            window.update()
            waitForRendering(window.contentItem)
            compare(cutTexts(page), [], w + ": texts cut")
        }
        click("editOrder0")
        tryVerify(() => item("dEditOrderDialog") !== null)
        const field = item("editAmountField")
        compare(field.text, "0.5")
        // Each field's asset box carries the asset's icon.
        compare(item("editAmountFieldAssetIcon").assetId, policy)
        compare(item("editPriceFieldAssetIcon").assetId, usdt)
        verify(item("editAmountFieldAssetIcon").visible)
        field.selectAll()
        type("0.6")
        tryCompare(App.market.edit, "amount", "0.6")
        // Each field says its value in the default currency, following the
        // typed text, and the wallet's balance of its asset.
        const currency = App.walletState.currencyTicker !== "" ? " " + App.walletState.currencyTicker : ""
        tryCompare(item("editAmountFieldFiat"), "text", "≈ 58 200.30" + currency)
        compare(item("editPriceFieldFiat").text, "≈ 25 000.50" + currency)
        verify(item("editAmountFieldBalanceLine").visible)
        compare(item("editAmountFieldBalance").text, "1.25000000")
        compare(item("editPriceFieldBalance").text, "25000.00000000")
        compare(item("editPriceFieldBalanceIcon").uniqueKey, usdt)
        // A buy delivers the quote asset and receives the base: each row's
        // ticker comes after its asset's icon.
        verify(findChild(item("editDeliver"), "icon:" + usdt).visible)
        verify(findChild(item("editReceive"), "icon:" + policy).visible)
        saveBoth("markets-edit")
        click("editAccept")
        tryVerify(() => driver.requestsOf("order_edit").length === 1)
        verify(driver.requestsOf("order_edit")[0].indexOf("base_amount: 60000000") >= 0)
        tryCompare(App.dialogs.open, "length", 0)
        // A refused edit shows the library's text.
        verify(driver.post('order_edit { success: false error_msg: "price out of range" request_id: ' + driver.lastRequestId("order_edit") + ' }'))
        tryVerify(() => item("messageErrorText") !== null && item("messageErrorText").text === "price out of range")
        save("markets-edit-error")
        click("messageErrorClose")
        tryCompare(App.dialogs.open, "length", 0)
        // Delete asks first; Enter answers no.
        click("deleteOrder0")
        tryVerify(() => item("dDeleteOrderDialog") !== null)
        save("markets-delete-question")
        driver.keyClick(window, Qt.Key_Return)
        tryCompare(App.dialogs.open, "length", 0)
        compare(driver.requestsOf("order_cancel").length, 0)
        click("deleteOrder0")
        tryVerify(() => item("deleteYes") !== null)
        click("deleteYes")
        tryVerify(() => driver.requestsOf("order_cancel").length === 1)
        verify(driver.post('own_order_removed { id: 500 }'))
        tryCompare(App.market.ownOrders, "count", 0)
        tryVerify(() => item("workingOrdersEmpty") !== null)
    }

    function test_4_market_order_previewed_and_accepted() {
        showPage()
        click("modeSwitch")
        tryCompare(App.market, "limitMode", false)
        click("sideSwitch")
        tryCompare(App.market, "sell", true)
        click("marketAmountField")
        // Through the amount formatters: "05" reads 0.5, a comma is the point.
        type("05")
        tryCompare(item("marketAmountField"), "text", "0.5")
        driver.keyChord(window, Qt.Key_A, Qt.ControlModifier)
        type("0,01")
        tryCompare(item("marketAmountField"), "text", "0.01")
        tryCompare(App.market, "marketAmount", "0.01")
        // The asset box: the icon and the ticker, which a resting pointer shows whole.
        verify(item("marketAmountFieldAssetIcon").visible)
        compare(item("marketAmountFieldTicker").fullText, App.market.marketAmountTicker)
        compare(item("marketAmountFieldAssetBox").width, 160)
        tryVerify(() => driver.requestsOf("start_quotes").length >= 1)
        verify(driver.post('quote { ' + pair + ' asset_type: BASE amount: 1000000 trade_dir: SELL success { quote_id: 9 base_amount: 1000000 quote_amount: 25000000000 server_fee: 20000 fixed_fee: 100 ttl_milliseconds: 30000 price_taker: 25000 send_amount: 1000000 recv_amount: 24980000000 } }'))
        tryCompare(App.market, "quoteKind", "success")
        // Under the amount: the wallet's balance of the asset sold, its
        // value in the default currency beside the label.
        compare(item("marketAmountFieldBalance").text, "1.25000000")
        tryVerify(() => item("marketAmountFieldFiat").visible && item("marketAmountFieldFiat").text.startsWith("≈ 970."))
        // MAX and the quote's ticker stand clear of the fields' scroll bar
        // (at the right, or at the left when mirrored).
        const scroll = item("orderFieldsScroll")
        const bar = scroll.interactive ? Theme.scrollbarThickness : 0
        const left = scroll.mapToItem(null, 0, 0).x
        for (const [name, i] of [["MAX", item("marketAmountFieldMax")], ["the delivered ticker", findChild(item("quoteDeliver"), "ticker")]]) {
            verify(i !== null && i.visible, name)
            if (App.rightToLeft) verify(i.mapToItem(null, 0, 0).x >= left + bar, name + " under the scroll bar")
            else verify(i.mapToItem(null, i.width, 0).x <= left + scroll.width - bar, name + " under the scroll bar")
        }
        save("markets-market-quote")
        click("marketOrderButton")
        tryVerify(() => item("dPreviewOrderDialog") !== null)
        for (const id of [policy, usdt]) {
            const icon = findChild(item("dPreviewOrderDialog"), "icon:" + id)
            verify(icon !== null && icon.visible && icon.width === 20, id)
        }
        saveBoth("markets-preview")
        click("previewAccept")
        tryVerify(() => driver.requestsOf("accept_quote").length === 1)
        verify(!item("previewAccept").enabled)
        verify(driver.post('accept_quote { quote_id: 9 success { txid: "c0ffee" } }'))
        tryCompare(App.market.preview, "acceptState", "accepting")
        // The server took the swap: after a lost link the preview still
        // waits for its transaction, and its quote cannot be accepted again.
        verify(driver.post('server_disconnected { }'))
        verify(driver.post('server_connected { }'))
        wait(0)
        compare(App.market.preview.acceptState, "accepting")
        verify(!item("previewAccept").enabled)
        save("markets-preview-taken-after-a-lost-link")
        verify(driver.post('updated_txs { items { id: "c0ffee" created_at: 1700000000000 tx { txid: "c0ffee" network_fee: 250 memo: "" balances { asset_id: "' + policy + '" amount: -1000000 } balances { asset_id: "' + usdt + '" amount: 24980000000 } } } }'))
        tryVerify(() => item("dPreviewOrderDialog") === null)
        tryVerify(() => item("dTxDialog") !== null)
        save("markets-swap-done")
        closeDialogs()
    }

    // One order, its price on every screen: the form and the proposal give
    // the quote's price (quote over base amount, before fees) at the quote
    // asset's precision, the proposal beside the fees that the delivered
    // amount holds and with each figure's value in the default currency;
    // the swap's popup gives what was paid per unit, fees included,
    // grouped, after "1 L-BTC =".
    function test_4a_a_market_order_price_on_its_three_screens() {
        showPage()
        verify(driver.post('portfolio_prices { prices_usd { key: "' + policy + '" value: 25000 } prices_usd { key: "' + usdt + '" value: 1 } }'))
        if (App.market.limitMode) click("modeSwitch")
        tryCompare(App.market, "limitMode", false)
        if (App.market.sell) click("sideSwitch")
        tryCompare(App.market, "sell", false)
        click("marketAmountField")
        type("0.01")
        tryCompare(App.market, "marketAmount", "0.01")
        tryVerify(() => driver.requestsOf("start_quotes").length >= 1)
        // Buying 0.01 L-BTC at 25000: 250 USDt, and 0.02 + 0.005 USDt of fees.
        verify(driver.post('quote { ' + pair + ' asset_type: BASE amount: 1000000 trade_dir: BUY success { quote_id: 11 base_amount: 1000000 quote_amount: 25000000000 server_fee: 2000000 fixed_fee: 500000 ttl_milliseconds: 30000 price_taker: 25000 send_amount: 25002500000 recv_amount: 1000000 } }'))
        tryCompare(App.market, "quoteKind", "success")
        const value = (row, part) => findChild(item(row), part).text
        compare(value("quoteDeliver", "value"), "250.02500000")
        compare(value("marketQuotePrice", "value"), "25000.00000000")
        compare(value("marketQuotePrice", "ticker"), "USDt")
        saveSizes("markets-market-quote-buy")
        click("marketOrderButton")
        tryVerify(() => item("dPreviewOrderDialog") !== null)
        compare(value("previewPrice", "value"), "25000.00000000")
        compare(value("previewDeliver", "value"), "250.02500000")
        compare(value("previewReceive", "value"), "0.01000000")
        // The fees that make the delivered amount more than amount x price.
        compare(value("previewFixedFee", "value"), "0.00500000")
        compare(value("previewServerFee", "value"), "0.02000000")
        compare(value("previewServerFee", "ticker"), "USDt")
        // Under each of the three figures its value in the default currency.
        for (const [row, starts] of [["previewDeliver", "≈ 250."], ["previewReceive", "≈ 250.00"], ["previewPrice", "≈ 25 000.00"]]) {
            const fiat = findChild(item(row), "fiat")
            verify(fiat !== null && fiat.visible, row)
            verify(fiat.text.startsWith(starts), row + ": " + fiat.text)
        }
        saveSizes("markets-preview-buy")
        click("previewAccept")
        tryVerify(() => driver.requestsOf("accept_quote").length >= 1)
        verify(driver.post('accept_quote { quote_id: 11 success { txid: "c0ffee11" } }'))
        verify(driver.post('updated_txs { items { id: "c0ffee11" created_at: 1700000000000 tx { txid: "c0ffee11" network_fee: 250 memo: "" balances { asset_id: "' + usdt + '" amount: -25002500000 } balances { asset_id: "' + policy + '" amount: 1000000 } } } }'))
        tryVerify(() => item("dPreviewOrderDialog") === null)
        tryVerify(() => item("dTxDialog") !== null)
        compare(item("txPrice").text, "1 L-BTC = 25 002.50 USDt")
        saveSizes("markets-swap-done-buy")
        closeDialogs()
        // The side the later cases start from.
        click("sideSwitch")
        tryCompare(App.market, "sell", true)
    }

    // An amount typed for one asset and direction is never read in another:
    // a change of direction or side empties the field, which takes the keys.
    function test_4b_a_new_direction_or_side_empties_the_amount_and_focuses_it() {
        showPage()
        if (App.market.limitMode) click("modeSwitch")
        tryCompare(App.market, "limitMode", false)
        for (const change of ["sideSwitch", "marketSideSwitch", "sideSwitch", "marketSideSwitch"]) {
            click("marketAmountField")
            type("0.5")
            tryCompare(App.market, "marketAmount", "0.5")
            // The keys elsewhere first (the switch reached with Tab, say).
            item(change).forceActiveFocus()
            verify(!item("marketAmountField").activeFocus)
            click(change)
            tryCompare(item("marketAmountField"), "text", "", 2000, change)
            compare(App.market.marketAmount, "", change)
            tryVerify(() => item("marketAmountField").activeFocus, 2000, change)
        }
        compare(App.market.quoteSide, false)
    }

    function test_5_taken_order_failure_and_chart() {
        showPage()
        book()
        tryCompare(App.market.book, "count", 2)
        click("bid0")
        tryVerify(() => driver.requestsOf("start_order").length === 1)
        verify(driver.post('start_order { order_id: 2 error: "order not found" request_id: ' + driver.lastRequestId("start_order") + ' }'))
        tryVerify(() => item("startOrderFailureText") !== null)
        save("markets-start-order-error")
        click("startOrderFailureClose")
        tryCompare(App.dialogs.open, "length", 0)
        click("chartButton")
        tryVerify(() => driver.requestsOf("charts_subscribe").length === 1)
        verify(driver.post('charts_subscribe { ' + pair + ' data { time: "2026-12-14T00:00:00Z" open: 24000 close: 24500 high: 24800 low: 23900 volume: 1.5 } data { time: "2026-12-14T01:00:00Z" open: 24500 close: 24300 high: 24700 low: 24100 volume: 2 } data { time: "2026-12-14T02:00:00Z" open: 24300 close: 25000 high: 25100 low: 24200 volume: 3 } }'))
        tryCompare(App.market.candles, "count", 3)
        tryVerify(() => item("candleChart") !== null)
        tryVerify(() => item("stat3") !== null && item("stat3").text === "4.17%")
        // The prices carry their value in the default currency; the change has none.
        verify(driver.post('portfolio_prices { prices_usd { key: "' + usdt + '" value: 1 } }'))
        tryCompare(item("statValueLine2"), "text", "\u2248 25 000.00")
        compare(item("statValueLine3").text, "")
        verify(item("chartPairHeader").visible)
        save("markets-chart")
        // The arrow unfolds both assets' details over the chart.
        verify(item("chartPairAsset0") === null)
        compare(String(item("chartDetailsArrow").source), "qrc:/assets/arrow_up2.svg")
        click("chartDetailsToggle")
        tryVerify(() => item("chartPairAsset1") !== null)
        verify(item("chartPairDetails") !== null)
        compare(String(item("chartDetailsArrow").source), "qrc:/assets/arrow_down2.svg")
        const explorer = item("chartExplorer1").url
        verify(explorer.indexOf("/asset/" + usdt) > 0, explorer)
        verify(item("chartIssuer0") === null || !item("chartIssuer0").visible, "no issuer domain, no issuer row")
        save("markets-chart-details")
        click("chartDetailsToggle")
        tryVerify(() => item("chartPairAsset0") === null)
        click("chartBackButton")
        tryVerify(() => driver.requestsOf("charts_unsubscribe").length === 1)
        tryCompare(App.market, "chartShown", false)
    }

    function test_6_history_pages() {
        showPage()
        click("tab_history")
        tryVerify(() => driver.requestsOf("load_history").length >= 1)
        // Not answered yet: the history is loading, not known to be empty.
        tryCompare(item("historyEmpty"), "text", qsTranslate("DWorkingHistoryOrders", "Loading ..."))
        verify(item("historyEmpty").visible)
        save("markets-history-loading")
        let entries = ""
        for (let i = 0; i < 20; ++i)
            entries += ' list { id: ' + (1700000000000 + i * 60000) + ' order_id { id: ' + i + ' } ' + pair + ' trade_dir: SELL base_amount: 100000 quote_amount: 25000000 price: 25000 status: CONFIRMED txid: "t' + i + '" }'
        verify(driver.post('load_history { total: 30' + entries + ' }'))
        tryCompare(App.market.history, "count", 20)
        // Each amount after its asset's icon.
        tryVerify(() => item("historySent0") !== null)
        for (const [cell, assetId, amount] of [["historySent0", policy, "0.00100000"], ["historyReceived0", usdt, "0.25000000"]]) {
            compare(findChild(item(cell), "icon").assetId, assetId, cell)
            compare(findChild(item(cell), "amount").text, amount, cell)
        }
        // The transactions tables' link icon, 14 by 14.
        compare(String(item("historyLink0").icon.source), "qrc:/assets/link2.svg")
        compare([item("historyLink0").icon.width, item("historyLink0").icon.height], [14, 14])
        save("markets-history")
        const before = driver.requestsOf("load_history").length
        const list = item("historyList")
        list.positionViewAtEnd()
        tryVerify(() => driver.requestsOf("load_history").length === before + 1)
        const more = driver.requestsOf("load_history")[before]
        verify(more.indexOf("skip: 20") >= 0 && more.indexOf("count: 10") >= 0, more)
        // A row is a borderless button with square corners; a press only
        // highlights it.
        list.positionViewAtBeginning()
        const row = item("historyRow0")
        compare([row.kind, row.background.radius], ["withoutBorder", 0])
        const opened = App.dialogs.open.length
        driver.clickItem(window, findChild(row, "historyStatus0"))
        verify(row.pressing)
        compare(App.dialogs.open.length, opened)
        // Another tab and back: the history starts again, empty, with a new first page.
        click("tab_orders")
        tryCompare(App.market.history, "count", 0)
        const again = driver.requestsOf("load_history").length
        const discarded = driver.latestRequestId("load_history")
        click("tab_history")
        tryVerify(() => driver.requestsOf("load_history").length === again + 1)
        const first = driver.requestsOf("load_history")[again]
        verify(first.indexOf("skip: 0") >= 0 && first.indexOf("count: 20") >= 0, first)
        // The answer to the page asked before the tab went fills nothing.
        verify(driver.post('load_history { request_id: ' + discarded + ' total: 30' + entries.split(" list ").slice(0, 3).join(" list ") + ' }'))
        compare(App.market.history.count, 0)
        verify(driver.post('load_history { total: 30' + entries + ' }'))
        tryCompare(App.market.history, "count", 20)
    }

    function test_7_stokr_restrictions_popup() {
        showPage()
        const token = "a1".repeat(32)
        verify(driver.post('new_asset { asset_id: "' + token + '" name: "Token" ticker: "TKN" icon: "" precision: 0 swap_market: false amp_market: true unregistered: false instant_swaps: false domain_agent: "stokr.example" domain_agent_link: "https://stokr.example/tkn" amp_asset_restrictions { allowed_countries: "DEU" allowed_countries: "USA" } }'))
        verify(driver.post('market_added { asset_pair { base: "' + token + '" quote: "' + policy + '" } fee_asset: QUOTE type: AMP }'))
        App.market.selectPair(token, policy)
        tryCompare(App.pageStatus, "status", "stokrRestrictionsInfo")
        // The notice is a route over the main page: the pages of this file step aside.
        backdrop.visible = false
        tryVerify(() => item("screen:DStokrCountryRestrictionsInfoPopup") !== null)
        verify(item("stokrCountryPanel") === null, "the list starts closed")
        click("stokrCountryArrow")
        tryVerify(() => item("stokrCountryList") !== null && item("stokrCountryList").count === 247)
        tryCompare(item("stokrCountryArrow").contentItem, "rotation", -180)
        save("markets-stokr-restrictions")
        click("stokrCountrySearch")
        type("united")
        tryCompare(item("stokrCountryList"), "count", 3)
        save("markets-stokr-search")
        item("stokrCountrySearch").clear()
        tryCompare(item("stokrCountryList"), "count", 247)
        click("stokrRegister")
        tryCompare(driver, "openedLinks", ["https://stokr.example/tkn"])
        click("stokrClose")
        tryCompare(App.pageStatus, "status", "registered")
        tryVerify(() => item("screen:DStokrCountryRestrictionsInfoPopup") === null)
        // The same market again: no second notice in a row.
        App.market.selectPair(token, policy)
        wait(0)
        compare(App.pageStatus.status, "registered")
        // The need-register steps and their link.
        App.pageStatus.setStatus("stokrNeedRegister")
        tryVerify(() => item("screen:DStokrNeedRegisterPopup") !== null)
        save("markets-stokr-need-register")
        click("stokrRegister")
        tryCompare(driver.openedLinks, "length", 2)
        click("stokrClose")
        tryCompare(App.pageStatus, "status", "registered")
        backdrop.visible = true
        App.market.selectPair(policy, usdt)
    }

    function test_8_locked_jade_unlocks_before_an_order() {
        showPage()
        driver.setJadeId("tcp:127.0.0.1:30121")
        if (App.market.limitMode) click("modeSwitch")
        tryCompare(App.market, "limitMode", false)
        tryVerify(() => item("marketOrderButton") !== null)
        const button = item("marketOrderButton")
        tryCompare(button, "text", qsTranslate("MarketPanel", "Unlock").toUpperCase())
        verify(button.enabled)
        save("markets-jade-unlock")
        const unlocks = driver.requestsOf("jade_unlock").length
        click("marketOrderButton")
        tryCompare(driver.requestsOf("jade_unlock"), "length", unlocks + 1)
        verify(driver.post('jade_unlock { success: true }'))
        tryCompare(button, "text", qsTranslate("app::providers::market::MarketState", "Continue").toUpperCase())
        driver.setJadeId("")
    }

    function test_9_product_columns_keep_their_places_while_the_page_stays() {
        showPage()
        // Every text field of the page selects in the theme's colours.
        const fields = []
        const walk = it => {
            if (!it) return
            if (it.selectionColor !== undefined && it.selectedTextColor !== undefined) fields.push(it)
            const kids = it.children || []
            for (let i = 0; i < kids.length; ++i) walk(kids[i])
        }
        walk(page)
        verify(fields.length > 0)
        for (const f of fields) {
            compare(f.selectionColor.toString(), Theme.textSelection.toString(), f.objectName)
            compare(f.selectedTextColor.toString(), Theme.textSelected.toString(), f.objectName)
        }
        let tokens = ""
        for (let i = 0; i < 30; ++i) {
            const id = "dd" + ("0" + i).slice(-2) + "0".repeat(60)
            verify(driver.post('new_asset { asset_id: "' + id + '" name: "T' + i + '" ticker: "T' + i + '" icon: "" precision: 8 swap_market: true amp_market: false unregistered: false instant_swaps: false }'))
            tokens += 'markets { asset_pair { base: "' + id + '" quote: "' + policy + '" } fee_asset: QUOTE type: TOKEN } '
        }
        const stable = 'markets { ' + pair + ' fee_asset: QUOTE type: STABLECOIN } markets { asset_pair { base: "' + policy + '" quote: "' + eurx + '" } fee_asset: QUOTE type: STABLECOIN } '
        verify(driver.post('market_list { ' + stable + tokens + '}'))
        openProducts()
        let column = null
        tryVerify(() => (column = item("productList:TOKEN")) !== null && column.contentHeight > column.height + 200,
                  5000, "the token column is taller than the overlay")
        // The desktop bar: 4 px.
        compare(column.ScrollBar.vertical.contentItem.width, 4)
        const from = column.mapToItem(null, column.width / 2, column.height * 0.8)
        driver.dragAt(window, from.x, from.y, from.x, from.y - column.height * 0.5, 12)
        tryVerify(() => !column.moving && column.contentY > 50, 5000, "the column has moved")
        const place = column.contentY
        // Choosing another market rebuilds the columns: the token column stands where it was.
        click("product:L-BTC/EURx")
        tryCompare(App.market, "productName", "L-BTC / EURx")
        openProducts()
        tryVerify(() => (column = item("productList:TOKEN")) !== null)
        tryCompare(column, "contentY", place)
        save("markets-products-kept")
        driver.keyClick(window, Qt.Key_Escape)
        tryVerify(() => !findChild(page, "productHeader").overlayShown, 2000, "the overlay has closed")
        // A new visit of the markets tab starts every column at the top.
        App.mainFrame.tap(0)
        App.mainFrame.tap(1)
        openProducts()
        tryVerify(() => (column = item("productList:TOKEN")) !== null && column.contentHeight > column.height + 200)
        compare(column.contentY, column.originY)
        driver.keyClick(window, Qt.Key_Escape)
        tryVerify(() => !findChild(page, "productHeader").overlayShown, 2000, "the overlay has closed")
        verify(driver.post('market_list { ' + stable + '}'))
    }

    // The home tab's panel without the markets page: the history pages in,
    // a tracking order's edit prices itself on its market, a refused edit
    // says why.
    function test_9b_home_panel_history_and_edits() {
        if (page) { page.visible = false; page.destroy(); page = null }
        // The window's own home tab, the markets tab left.
        App.mainFrame.tap(0)
        tryVerify(() => item("dMarkets") === null)
        tryCompare(App.market, "productName", "")
        // A home page over the backdrop, for the eye.
        const c = Qt.createComponent("qrc:/Brevisto/Desktop/Wallet/DHomePage.qml")
        verify(c.status === Component.Ready, c.errorString())
        page = c.createObject(backdrop, { width: window.width, height: window.height })
        verify(page !== null)
        const inPage = name => { const i = findChild(page, name); verify(i !== null, name); driver.clickItem(window, i) }
        tryVerify(() => findChild(page, "tab_history") !== null)
        inPage("tab_history")
        tryVerify(() => findChild(page, "historyList") !== null)
        // A new entry reaches the home tab's history.
        const before = App.market.history.count
        verify(driver.post('history_updated { order { id: 1700000999000 order_id { id: 99 } ' + pair + ' trade_dir: SELL base_amount: 100000 quote_amount: 25000000 price: 25000 status: MEMPOOL txid: "t99" } is_new: true }'))
        tryCompare(App.market.history, "count", before + 1)
        save("home-history")
        page.width = 1072
        page.height = 620
        window.update()
        waitForRendering(window.contentItem)
        save("home-history-minimum")
        page.width = window.width
        page.height = window.height

        verify(driver.post('own_orders { list { ' + ownOrder(600, "SELL", 10000000, 25500, "price_tracking: 1.02") + ' } }'))
        inPage("tab_orders")
        tryVerify(() => findChild(page, "editOrder0") !== null)
        const subscribes = driver.requestsOf("market_subscribe").length
        inPage("editOrder0")
        tryVerify(() => item("dEditOrderDialog") !== null)
        tryVerify(() => driver.requestsOf("market_subscribe").length === subscribes + 1)
        verify(driver.post('market_price { ' + pair + ' ind_price: 25000 last_price: 25010 }'))
        tryCompare(App.market.edit, "price", "25500")
        verify(item("editAccept").enabled)
        // A tracking order keeps its kind: the switch shows it on and takes
        // no input; the price field only follows the index.
        const fixedSwitch = item("editTrackingSwitch")
        verify(fixedSwitch.visible)
        compare(fixedSwitch.Accessible.checked, true)
        compare([fixedSwitch.width, fixedSwitch.height], [40, 22])
        verify(item("editPriceField").readOnly)
        click("editTrackingSwitch")
        compare(App.market.edit.tracking, true)
        // The thumb at +2 % stands right of the middle, towards "+5.0%".
        const scale = checkTrackingScale("editTrackingSlider", "editTrackingMin", "editTrackingMax")
        const thumb = scale.slider.mapToItem(null, scale.slider.thumbX(), 0).x
        verify(thumb > scale.slider.mapToItem(null, scale.slider.width / 2, 0).x
               && thumb < scale.high.mapToItem(null, scale.high.width, 0).x, "the thumb towards +5.0%")
        // A sell order gains above the index price: the right half is the
        // good side, and +2 % is good.
        const st = Theme.trackingPriceStyle
        checkTrackingControl(scale, st.badSideColor, st.goodSideColor)
        compare(String(scale.slider.thumbFill), String(st.goodThumbColor))
        checkTrackFill(scale.slider, st.goodSideColor)
        // Back, Accept and Delete at 120 by 39; Delete with its 24-pixel icon.
        for (const name of ["editBack", "editAccept", "editDelete"])
            compare([item(name).width, item(name).height], [120, 39], name)
        compare(String(item("editDelete").icon.source), "qrc:/assets/delete.svg")
        compare(item("editDelete").icon.width, 24)
        saveBoth("home-edit-tracking")
        click("editAccept")
        tryVerify(() => driver.requestsOf("order_edit").length >= 1)
        const sent = driver.requestsOf("order_edit")[driver.requestsOf("order_edit").length - 1]
        verify(sent.indexOf("price_tracking: 1.02") >= 0, sent)
        tryCompare(App.dialogs.open, "length", 0)
        verify(driver.post('order_edit { success: false error_msg: "price out of range" request_id: ' + driver.lastRequestId("order_edit") + ' }'))
        tryVerify(() => item("messageErrorText") !== null && item("messageErrorText").text === "price out of range")
        save("home-edit-error")
        click("messageErrorClose")
        tryCompare(App.dialogs.open, "length", 0)
        verify(driver.post('own_orders { }'))
        page.visible = false
        page.destroy()
        page = null
    }

    // In the default window (1088 by 880: a tab 772 high under the top
    // toolbar and above the bottom bar) both order forms show whole, a market
    // order's quote rows included; in the smallest window (1072 by 620) the
    // fields scroll and the order button stays in sight.
    // A second separator refused in the limit amount: its note lies in a
    // room of its own after the amount's block, over neither the price's
    // label and field nor the amount's MAX and balance, at either window size.
    function test_9x_a_refused_separator_note_covers_nothing() {
        showPage()
        book()
        const wasSell = App.market.sell
        App.market.setSell(true)
        click("limitAmountField")
        driver.keyChord(window, Qt.Key_A, Qt.ControlModifier)
        driver.keyClick(window, Qt.Key_Delete)
        type("1.2.")
        const note = findChild(item("limitAmountField"), "separatorRefusedNote")
        verify(note !== null)
        tryVerify(() => note.opened)
        const under = ["limitPriceFieldLabel", "limitPriceField", "limitPriceFieldAssetBox", "limitAmountFieldMax",
                       "limitAmountFieldBalanceLine", "limitAmountFieldAssetBox", "limitAmountField"]
        const w = window.width, h = window.height
        for (const [sw, sh] of [[1088, 880], [1072, 620]]) {
            window.width = sw; window.height = sh
            page.width = sw; page.height = sh
            tryVerify(() => window.contentItem.height === sh)
            tryVerify(() => driver.coveredBy(window, note.background, under).length === 0, 2000,
                      sw + "x" + sh + ": " + driver.coveredBy(window, note.background, under))
            save("markets-separator-note-" + sw + "x" + sh)
        }
        window.width = w; window.height = h
        page.width = w; page.height = h
        App.market.setLimitAmount("")
        App.market.setSell(wasSell)
    }

    function test_9y_order_forms_show_whole_in_the_default_window() {
        showPage()
        const tab = (w, h) => { page.width = w; page.height = h - Theme.topBarHeight - Theme.bottomBarHeight }
        const orderPanel = findChild(page, "orderPanel")
        const inPanel = name => {
            const i = item(name)
            const top = i.mapToItem(orderPanel, 0, 0).y
            return i.visible && top >= 0 && top + i.height <= orderPanel.height
        }
        const shot = name => {
            let saved = false
            page.grabToImage(r => saved = r.saveToFile(screensDir + "/" + name + "-" + flavour + (App.rightToLeft ? "-ar" : "") + ".png"))
            tryVerify(() => saved)
        }
        tab(1088, 880)
        if (!App.market.limitMode) click("modeSwitch")
        tryCompare(App.market, "limitMode", true)
        tryVerify(() => item("orderFieldsScroll") && !item("orderFieldsScroll").interactive, 2000, "the limit form scrolls")
        tryVerify(() => inPanel("limitOrderButton"), 2000, "the limit form's button")
        shot("markets-limit-default")
        click("modeSwitch")
        tryCompare(App.market, "limitMode", false)
        click("marketAmountField")
        type("0.01")
        tryVerify(() => driver.requestsOf("start_quotes").length >= 1)
        verify(driver.post('quote { ' + pair + ' asset_type: BASE amount: 1000000 trade_dir: BUY success { quote_id: 19 base_amount: 1000000 quote_amount: 25000000000 server_fee: 20000 fixed_fee: 100 ttl_milliseconds: 30000 price_taker: 25000 send_amount: 25000000000 recv_amount: 1000000 } }'))
        tryCompare(App.market, "quoteKind", "success")
        tryVerify(() => item("quoteDeliver") !== null && item("quoteDeliver").visible)
        tryVerify(() => !item("orderFieldsScroll").interactive, 2000, "the market form scrolls")
        for (const name of ["quoteDeliver", "marketOrderButton"]) tryVerify(() => inPanel(name), 2000, name)
        shot("markets-market-default")
        tab(1072, 620)
        tryVerify(() => inPanel("marketOrderButton"), 2000, "the order button in the smallest window")
        shot("markets-market-smallest")
        page.width = window.width
        page.height = window.height
        click("modeSwitch")
        tryCompare(App.market, "limitMode", true)
    }

    function test_9z_the_panels_share_the_height_and_nothing_overlaps() {
        showPage()
        const panel = findChild(page, "dTxAndOrdersPanel")
        // The upper band keeps 380 of the tab, or the order panel's whole
        // height where that is more: the lower panel takes the rest below a
        // gap of 16, but never less than 172.
        const band = Math.max(380, findChild(page, "orderPanel").wholeHeight + 16)
        verify(band < 720 - 16 - 172, "the band " + band)
        for (const h of [900, 720, 620, 568, 500]) {
            page.height = h
            tryCompare(panel, "height", Math.max(h - 16 - band, 172), 2000, "a tab " + h + " high")
        }
        // The smallest window's tab: 1072 by 620 less the toolbars.
        page.height = 620 - Theme.topBarHeight - Theme.bottomBarHeight
        page.width = 1072
        // The empty table's text stays inside its panel, under the tabs.
        const empty = findChild(page, "workingOrdersEmpty")
        verify(empty !== null && empty.visible)
        // (once the narrower tab has laid its panels out again)
        const inside = () => { const top = empty.mapToItem(panel, 0, 0).y; return top >= 0 && top + empty.height <= panel.height }
        tryVerify(inside, 2000, "the empty text lies inside the panel: " + empty.mapToItem(panel, 0, 0).y + " of " + panel.height)
        // The limit form's MAX ends clear of the fields' scroll bar, which
        // stands at the left in a mirrored layout.
        const max = findChild(page, "limitAmountFieldMax"), scroll = findChild(page, "orderFieldsScroll")
        verify(max !== null && max.visible && scroll !== null, "the limit form with MAX")
        tryVerify(() => scroll.interactive, 2000, "the fields scroll in the short tab")
        const bar = scroll.ScrollBar.vertical
        const barLeft = bar.mapToItem(scroll, 0, 0).x
        const maxLeft = max.mapToItem(scroll, 0, 0).x
        if (App.rightToLeft) {
            verify(barLeft < scroll.width / 2, "the bar at the left")
            verify(maxLeft >= barLeft + bar.width, "MAX starts at " + maxLeft + ", the bar ends at " + (barLeft + bar.width))
        } else {
            verify(maxLeft + max.width <= barLeft, "MAX ends at " + (maxLeft + max.width) + ", the bar starts at " + barLeft)
        }
        save("markets-tab-min")
        page.width = window.width
        page.height = window.height
    }
}
