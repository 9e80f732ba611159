import QtQuick
import QtQuick.Window
import QtTest
import Brevisto 1.0
import "qrc:/Brevisto/Theme"
import "qrc:/Brevisto/Controls"

// The cached asset picture over the wallet state's icons, and the outlined
// field with its caption in the top edge.
TestCase {
    id: tc
    name: "CachedImageAndHint"
    when: windowShown

    readonly property string policy: "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d"
    readonly property string withIcon: "aa00000000000000000000000000000000000000000000000000000000000001"
    readonly property string noIcon: "aa00000000000000000000000000000000000000000000000000000000000002"
    readonly property string badIcon: "aa00000000000000000000000000000000000000000000000000000000000003"
    // The token whose record the app carries itself.
    readonly property string builtinToken: "0db21df3ca7d71f0fb9aafb019e67d0a23c3c79a11eb9e8c4e32e1cb5910e2da"
    // An 8 by 8 opaque red PNG.
    readonly property string redPng: "iVBORw0KGgoAAAANSUhEUgAAAAgAAAAICAYAAADED76LAAAAEklEQVR4nGP4z8DwHx9mGBkKAMLXf4EvceABAAAAAElFTkSuQmCC"

    Component {
        id: host
        Window {
            width: 520
            height: 300
            visible: true
            color: Theme.background
            // Under the components, so the screenshots show them as on a page.
            Rectangle { anchors.fill: parent; color: Theme.background }
        }
    }

    function asset(id, icon) {
        return 'new_asset { asset_id: "' + id + '" name: "Test ' + id.slice(-1) + '" ticker: "T' + id.slice(-1)
            + '" icon: "' + icon + '" precision: 8 swap_market: false amp_market: false unregistered: false'
            + ' instant_swaps: false payjoin: false }'
    }

    function init() {
        failOnWarning(/.*/)
    }

    function initTestCase() {
        driver.startClient()
        tryVerify(() => driver.post('env_settings { policy_asset_id: "' + policy + '" usdt_asset_id: "" eurx_asset_id: "" }'))
        verify(driver.post(asset(withIcon, redPng)))
        verify(driver.post(asset(noIcon, "")))
        verify(driver.post(asset(badIcon, "bm90IGEgcGljdHVyZQ==")))
        // Announced with a red icon: the built-in record's picture stands.
        verify(driver.post(asset(builtinToken, redPng)))
    }

    function makeWindow() {
        const w = createTemporaryObject(host, null)
        w.requestActivate()
        tryVerify(() => w.active)
        return w
    }

    function make(w, text) {
        return Qt.createQmlObject('import QtQuick; import QtQuick.Controls; import "qrc:/Brevisto/Controls"; '
                                  + 'import "qrc:/Brevisto/Theme"; ' + text, w.contentItem)
    }

    function grab(item) {
        item.Window.window.update()
        waitForRendering(item)
        return grabImage(item)
    }

    function shot(w, name) {
        let saved = false
        w.contentItem.grabToImage(r => saved = r.saveToFile(screensDir + "/" + name + "-" + flavour + ".png"))
        tryVerify(() => saved)
    }

    function child(item, name) {
        for (let i = 0; i < item.children.length; ++i) {
            const c = item.children[i]
            if (c.objectName === name) return c
            const found = child(c, name)
            if (found) return found
        }
        return null
    }

    // --- cached memory image ---
    function test_cached_image_shows_the_bytes_at_its_size() {
        const w = makeWindow()
        const img = make(w, 'BrevistoCachedMemoryImage { x: 20; y: 20; width: 40; height: 40; uniqueKey: "' + withIcon + '" }')
        tryCompare(img, "shown", "ready")
        const picture = child(img, "cachedImage")
        verify(picture.visible)
        verify(!child(img, "helpIcon").visible)
        compare([picture.width, picture.height], [40, 40])
        // Decoded at the size asked for, and drawn: red in the middle.
        compare([picture.sourceSize.width, picture.sourceSize.height], [40, 40])
        const g = grab(img)
        compare(Qt.colorEqual(g.pixel(20, 20), "#ff0000"), true, String(g.pixel(20, 20)))
    }

    function test_cached_image_falls_back_to_the_help_icon_data() {
        return [
            { tag: "empty icon bytes", key: noIcon },
            { tag: "bytes that are no picture", key: badIcon },
            { tag: "an asset the wallet does not know", key: "bb" + withIcon.slice(2) },
        ]
    }

    function test_cached_image_falls_back_to_the_help_icon(data) {
        const w = makeWindow()
        const img = make(w, 'BrevistoCachedMemoryImage { x: 20; y: 20; width: 24; height: 24; uniqueKey: "' + data.key + '" }')
        tryCompare(img, "shown", "help")
        const help = child(img, "helpIcon")
        verify(help.visible)
        verify(!child(img, "cachedImage").visible)
        compare([help.width, help.height], [24, 24])
        tryCompare(help, "status", Image.Ready)
    }

    function test_cached_image_without_a_key_shows_the_outlined_help_icon() {
        const w = makeWindow()
        const img = make(w, 'BrevistoCachedMemoryImage { width: 24; height: 24 }')
        tryCompare(img, "shown", "ready")
        verify(!child(img, "helpIcon").visible)
        // An outline: a light ring whose inside shows the page, unlike the filled icon's.
        const g = grab(img)
        // The grab holds device pixels from the window's corner.
        const s = Screen.devicePixelRatio
        const at = (x, y) => g.pixel(Math.floor(x * s), Math.floor(y * s))
        const ring = at(12, 3)
        verify(ring.r > 0.6 && ring.g > 0.6, String(ring))
        verify(Qt.colorEqual(at(6, 12), Theme.background), String(at(6, 12)))
    }

    function test_cached_image_of_the_builtin_token_ignores_the_announced_icon() {
        const w = makeWindow()
        const img = make(w, 'BrevistoCachedMemoryImage { width: 40; height: 40; uniqueKey: "' + builtinToken + '" }')
        tryCompare(img, "shown", "ready")
        const g = grab(img)
        // The token's dark disc left of its letter, not the announced red.
        const s = Screen.devicePixelRatio
        const c = g.pixel(Math.floor(8 * s), Math.floor(20 * s))
        verify(!Qt.colorEqual(c, "#ff0000"), String(c))
        verify(c.b > c.r && c.b > 0.25, String(c))
    }

    function test_cached_image_help_icon_fits_a_wide_slot() {
        const w = makeWindow()
        const img = make(w, 'BrevistoCachedMemoryImage { width: 60; height: 20; uniqueKey: "' + noIcon + '" }')
        tryCompare(img, "shown", "help")
        const help = child(img, "helpIcon")
        compare([help.width, help.height], [20, 20])
        compare(help.x, 20)
    }

    function test_cached_image_shows_a_vector_picture() {
        const w = makeWindow()
        const img = make(w, 'BrevistoCachedMemoryImage { width: 32; height: 32; uniqueKey: "' + noIcon + '"; assetSvg: "qrc:/assets/btc_logo.svg" }')
        tryCompare(img, "shown", "ready")
        verify(child(img, "cachedImage").visible)
    }

    function test_cached_image_is_an_empty_box_while_loading() {
        const w = makeWindow()
        const img = make(w, 'BrevistoCachedMemoryImage { width: 32; height: 32; uniqueKey: "' + noIcon + '" }')
        tryCompare(img, "shown", "help")
        img.uniqueKey = withIcon
        // The decode runs off the UI thread: nothing is drawn before it answers.
        compare(img.shown, "loading")
        verify(!child(img, "cachedImage").visible)
        verify(!child(img, "helpIcon").visible)
        tryCompare(img, "shown", "ready")
        make(w, 'BrevistoCachedMemoryImage { x: 60; width: 75; height: 75; uniqueKey: "' + withIcon + '" }')
        make(w, 'BrevistoCachedMemoryImage { x: 160; width: 75; height: 75; uniqueKey: "' + noIcon + '" }')
        const token = make(w, 'BrevistoCachedMemoryImage { x: 260; width: 75; height: 75; uniqueKey: "' + builtinToken + '" }')
        const none = make(w, 'BrevistoCachedMemoryImage { x: 360; width: 75; height: 75 }')
        tryCompare(token, "shown", "ready")
        tryCompare(none, "shown", "ready")
        wait(0)
        shot(w, "cached-memory-image")
    }

    // A list deletes a row it lets go of on a later turn of the event loop,
    // and the row's cells on a turn after that; a change of the wallet's
    // records in between asks their pictures for nothing (once the row's
    // context is gone the image would load without an engine and bring the
    // program down).
    function test_a_released_row_asks_its_pictures_for_nothing() {
        const w = makeWindow()
        // A transaction that received an asset without an icon.
        verify(driver.post('load_transactions { txs { id: "b1" created_at: ' + Date.now() + ' tx { txid: "b1" network_fee: 250'
                           + ' memo: "" balances { asset_id: "' + noIcon + '" amount: 1000 } } } }'))
        const table = createTemporaryQmlObject('import QtQuick; import Brevisto 1.0; import "qrc:/Brevisto/Desktop/Wallet"; '
                                               + 'TxTable { width: 500; height: 200; rows: App.walletState.transactions; '
                                               + 'flexes: [1, 1, 1, 1, 1, 1] }', w.contentItem)
        tryVerify(() => findChild(table, "Row0") !== null)
        const icon = findChild(findChild(table, "Row0"), "cellAsset3")
        verify(icon.visible)
        const picture = Array.from(icon.children).find(c => String(c.source).startsWith("image://asseticon/"))
        // No picture for the asset and none on its way: a new record of the asset asks again.
        tryVerify(() => picture.status !== Image.Loading && (picture.status !== Image.Ready || picture.implicitWidth === 0))
        const asked = String(picture.source)
        verify(driver.post(asset(noIcon, "").replace('name: "Test 2"', 'name: "Test 2, renamed"')))
        tryVerify(() => String(picture.source) !== asked, 2000, "a row on the list asks again")
        tryVerify(() => picture.status !== Image.Loading)
        // The table lets go of its row.
        table.rows = []
        // The row's cells are taken off the table and wait for their delete;
        // on a busy machine the delete may already have come, and then
        // nothing is left that could ask.
        tryVerify(() => !icon.parent || icon.parent.parent === null, 5000, "the row's cells wait for their delete")
        if (!icon.parent) return
        const released = String(picture.source)
        verify(driver.post(asset(noIcon, "")))
        App.walletState.resetReceive()
        compare(String(picture.source), released, "the released row asked for its picture")
        verify(picture.status !== Image.Loading, "the released row asked for its picture")
        wait(0)
    }

    // Each icon is decoded once per size and then served from the cache;
    // it is asked for again only when its asset's record changes (an icon
    // that arrives later), never for other changes of the wallet's records.
    function test_asset_pictures_ask_again_only_when_their_asset_changes() {
        const late = "aa00000000000000000000000000000000000000000000000000000000000004"
        verify(driver.post(asset(late, "")))
        const w = makeWindow()
        const views = [
            { name: "cached image", text: 'BrevistoCachedMemoryImage { width: 24; height: 24; uniqueKey: "%1" }' },
            { name: "desktop icon", text: 'import "qrc:/Brevisto/Desktop/Wallet"; AssetIcon { assetId: "%1"; ticker: "T" }' },
            { name: "phone icon", text: 'import "qrc:/Brevisto/Phone/Wallet"; PhoneAssetIcon { size: 24; assetId: "%1"; ticker: "T" }' },
        ]
        const pictureOf = v => Array.from(v.children).find(c => String(c.source).startsWith("image://asseticon/"))
        const shown = []
        for (const [i, v] of views.entries()) {
            // One column per view: the picture, the same again, the late one.
            const first = make(w, v.text.arg(withIcon))
            first.x = 20 + 60 * i
            first.y = 20
            const picture = pictureOf(first)
            verify(picture !== undefined, v.name)
            tryCompare(picture, "status", Image.Ready, 5000, v.name)
            // A second view of the same picture at the same size: from the cache at once.
            const second = make(w, v.text.arg(withIcon))
            second.x = first.x
            second.y = 70
            compare(pictureOf(second).status, Image.Ready, v.name + ": served from the cache")
            const missing = make(w, v.text.arg(late))
            missing.x = first.x
            missing.y = 120
            tryVerify(() => pictureOf(missing).status !== Image.Loading, 5000, v.name)
            shown.push({ name: v.name, view: missing })
        }
        shot(w, "asset-pictures-before-a-late-icon")
        // Other changes of the wallet's records ask for nothing.
        App.walletState.resetReceive()
        for (const s of shown) verify(pictureOf(s.view).status !== Image.Loading, s.name + ": asked again")
        // The asset's icon arrives: each view shows it.
        verify(driver.post(asset(late, redPng)))
        for (const s of shown) {
            tryCompare(pictureOf(s.view), "status", Image.Ready, 5000, s.name)
            tryVerify(() => pictureOf(s.view).implicitWidth > 0, 5000, s.name)
        }
        wait(0)
        shot(w, "asset-pictures-after-a-late-icon")
    }

    // --- hint border container ---
    function test_hint_border_caption_sits_in_the_top_edge() {
        const w = makeWindow()
        const box = make(w, 'CustomHintBorderContainer { x: 20; y: 40; width: 300; hintText: "Amount"; '
                         + 'DButton { anchors.fill: parent; objectName: "inner"; text: "Pick" } }')
        compare(box.height, 48)
        const caption = child(box, "hintCaption")
        verify(caption.width > 16)
        compare(box.captionWidth, caption.width)
        compare(caption.x, 10)
        compare(caption.y, -caption.height / 2)
        compare(caption.leftPadding, 8)
        compare(caption.rightPadding, 8)
        compare(box.gapStart, 10)
        const path = child(box, "hintBorderOutline").data[0]
        compare(path.strokeWidth, 2)
        verify(Qt.colorEqual(path.strokeColor, "#2b6f95"))
        compare([path.startX, path.startY], [box.captionWidth + 10, 0])
        // The content is the box's own: a click on it reaches the button.
        const inner = child(box, "inner")
        compare([inner.width, inner.height], [300, 48])
        let clicks = 0
        inner.clicked.connect(() => clicks++)
        mouseClick(inner)
        compare(clicks, 1)
        // The outline is drawn, and open under the caption.
        const g = grab(box)
        verify(!Qt.colorEqual(g.pixel(150, 47), "#00000000"), "bottom edge drawn")
        shot(w, "hint-border-container")
    }

    function test_hint_border_narrower_than_its_caption_starts_the_gap_at_w_minus_c() {
        const w = makeWindow()
        const box = make(w, 'CustomHintBorderContainer { x: 20; y: 40; hintText: "A rather long caption" }')
        const c = box.captionWidth
        box.width = c + 4
        compare(box.gapStart, 4)
        const path = child(box, "hintBorderOutline").data[0]
        compare(path.startX, c + 4)
        box.width = c + 30
        compare(box.gapStart, 10)
        compare(path.startX, c + 10)
    }
}
