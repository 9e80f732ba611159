import QtQuick
import QtQuick.Window
import QtTest
import Brevisto 1.0
import "qrc:/Brevisto/Theme"
import "qrc:/Brevisto/Controls"

// The address and amount fields of the forms, under real key and mouse input.
TestCase {
    name: "AmountFields"
    when: windowShown

    function init() {
        failOnWarning(/.*/)
    }

    Component {
        id: host
        Window {
            width: 640
            height: 420
            visible: true
            color: Theme.background
            Rectangle { anchors.fill: parent; color: Theme.background }
        }
    }

    function makeWindow() {
        const w = createTemporaryObject(host, null)
        w.requestActivate()
        tryVerify(() => w.active)
        return w
    }
    function make(w, text) {
        return Qt.createQmlObject('import QtQuick; import Brevisto 1.0; import "qrc:/Brevisto/Controls"; ' + text, w.contentItem)
    }

    function test_amount_typing_data() {
        return [
            { tag: "comma first", precision: 8, keys: "0,5", shown: "0.5" },
            { tag: "groups", precision: 8, keys: "1234567", shown: "1 234 567" },
            { tag: "signs and letters dropped", precision: 8, keys: "-1a,2,3", shown: "1.23" },
            { tag: "no point at precision 0", precision: 0, keys: "12.5", shown: "125" },
        ]
    }
    function test_amount_typing(data) {
        const w = makeWindow()
        const f = make(w, "TickerAmountTextField { x: 20; y: 20; width: 500; "
                       + "asset: ({ id: 'x', ticker: 'L-BTC', precision: " + data.precision + " }) }")
        const edits = []
        f.edited.connect(v => edits.push(v))
        driver.clickItem(w, f.field)
        tryVerify(() => f.field.activeFocus)
        driver.typeText(w, data.keys)
        compare(f.text, data.shown)
        compare(edits[edits.length - 1], data.shown)
    }

    function test_amount_underline_and_asset_choice() {
        const w = makeWindow()
        const f = make(w, "TickerAmountTextField { x: 20; y: 20; width: 500; hintText: '0'; "
                       + "asset: ({ id: 'x', ticker: 'USDt', precision: 2 }) }")
        const line = findChild(f, "amountUnderline")
        compare(line.color.toString(), Theme.scrollTrackBlue.toString())
        f.error = true
        compare(line.color.toString(), Theme.danger.toString())
        f.readOnly = true  // read-only: muted whatever the flags
        compare(line.color.toString(), Theme.scrollTrackBlue.toString())
        f.readOnly = false
        f.error = false
        driver.clickItem(w, f.field)
        tryCompare(line, "color", Theme.accent)
        let asked = 0
        f.assetChoiceRequested.connect(() => asked++)
        driver.clickItem(w, findChild(f, "tickerButton"))
        compare(asked, 1)
        f.assetChoiceDisabled = true
        verify(!findChild(f, "tickerArrow").visible)
        driver.clickItem(w, findChild(f, "tickerButton"))
        compare(asked, 1)
        f.asset = null  // an unknown asset shows nothing
        verify(!f.visible)
    }

    function test_address_field() {
        const w = makeWindow()
        const f = make(w, "ShareCopyScanTextFormField { x: 20; y: 20; hasScan: true }")
        const suffix = findChild(f, "addressSuffix")
        compare(suffix.width, 64)
        const paste = findChild(f, "pasteAction"), scan = findChild(f, "scanAction")
        verify(paste.mapToItem(null, 0, 0).x < scan.mapToItem(null, 0, 0).x)
        driver.clickItem(w, f.field)
        tryVerify(() => f.field.activeFocus)
        driver.typeText(w, "  ab-c d1 ")
        compare(f.text, "abcd1")
        // A tap on an action clears the field first and keeps the focus away for a moment.
        let textAtScan = null
        f.scanRequested.connect(() => textAtScan = f.text)
        driver.clickItem(w, scan)
        compare(textAtScan, "")
        verify(!f.field.activeFocus)
        verify(f.field.focusBlocked)
        tryVerify(() => !f.field.focusBlocked, 1000)
        f.hasPaste = false
        f.hasScan = false
        verify(!suffix.visible)
        compare(suffix.width, 0)
        // The paste card belongs to the phone-style interface only.
        Helpers.copyToClipboard("  VJLaddress  ")
        const g = make(w, "ShareCopyScanTextFormField { x: 20; y: 200; isAddress: t => t === 'VJLaddress' }")
        compare(findChild(g, "pasteCard").visible, !desktopFlavour)
    }

    function test_enter_to_dismiss_and_address_groups() {
        const w = makeWindow()
        const d = make(w, "EnterToDismiss { width: 100; height: 40 }")
        let dismissed = 0
        d.dismiss.connect(() => dismissed++)
        d.forceActiveFocus()
        driver.keyClick(w, Qt.Key_Enter)  // the number-pad Enter does not count
        driver.keyClick(w, Qt.Key_Return)
        compare(dismissed, desktopFlavour ? 1 : 0)
        const a = make(w, "WrappedAddressReceive { y: 60; width: 600; "
                       + "address: 'VJLCzWcuyvLUDz6BFrBWjhcnahzAwrFGnB2hjgJtnkhTwRv3Gtx8BxoRkp8b5CKKGDxzpUxPN9A7kC7w' }")
        compare(a.groups.length, 20)
        compare(a.groupColor(0), Theme.accent)
        compare(a.groupColor(1), Theme.accent)
        compare(a.groupColor(2), Theme.white)
        compare(a.groupColor(19), Theme.accent)
        a.address = "abcdefghijklmnop"  // four groups or fewer: all bright
        for (let i = 0; i < 4; ++i) compare(a.groupColor(i), Theme.accent)
        make(w, "Column { y: 160; spacing: 12; "
             + "TickerAmountTextField { width: 560; hintText: '0'; asset: ({ id: 'x', ticker: 'L-BTC', precision: 8 }) } "
             + "EnterAmountSeparator { width: 560 } "
             + "BreVistoTextField { width: 300; placeholderText: 'Host' } "
             + "ShareCopyScanTextFormField { hasScan: true; errorText: 'Invalid address' } }")
        let saved = false
        w.contentItem.grabToImage(r => saved = r.saveToFile(screensDir + "/fields-" + flavour + ".png"))
        tryVerify(() => saved)
    }
}
