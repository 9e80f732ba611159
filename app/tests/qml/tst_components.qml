import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import "qrc:/Brevisto/Theme"
import "qrc:/Brevisto/Controls"

// The shared desktop kit: slider, selection controls, frames and scaffolds,
// indicators and text pieces, with keyboard and mouse input.
TestCase {
    id: tc
    name: "Components"
    when: windowShown

    function init() {
        failOnWarning(/.*/)
    }

    Component {
        id: host
        Window {
            width: 700
            height: 560
            visible: true
            color: Theme.background
            // Under the components, so the screenshots show them as on a page.
            Rectangle { anchors.fill: parent; color: Theme.background }
        }
    }

    function makeWindow() {
        const w = createTemporaryObject(host, null)
        w.requestActivate()
        tryVerify(() => w.active)
        return w
    }

    function make(w, text, props) {
        const c = Qt.createQmlObject('import QtQuick; import QtQuick.Controls; import "qrc:/Brevisto/Controls"; '
                                     + 'import "qrc:/Brevisto/Theme"; ' + text, w.contentItem)
        for (const k in props) c[k] = props[k]
        return c
    }

    function shot(w, name) {
        let saved = false
        w.contentItem.grabToImage(r => saved = r.saveToFile(screensDir + "/" + name + "-" + flavour + ".png"))
        tryVerify(() => saved)
    }

    // --- slider ---
    function test_slider_geometry() {
        const w = makeWindow()
        const s = make(w, "BreVistoSlider { width: 300 }", {})
        compare(s.implicitWidth, 144)
        compare(s.implicitHeight, 34)
        const r = s.trackRect()
        compare([r.left, r.top, r.right, r.bottom], [2, 9, 296, 11])
        compare(s.trackWidth(), 294)
        const t = s.hatchTicks()
        compare(t.xs.length, 11)
        compare(t.xs[0], 3)
        fuzzyCompare(t.xs[1] - t.xs[0], 29.2, 1e-9)
        compare([t.top, t.bottom], [24, 34])
        s.hasHatchMarks = false
        compare(s.implicitHeight, 20)
        // The middle of a centred range, and which marks are active.
        s.from = -5; s.to = 5; s.value = 0; s.axisInteraction = "center"
        compare(s.thumbX(), 2 + 294 / 2)
        compare(s.ringColor(), s.thumbRing)
        s.value = 2
        const active = []
        for (let v = -5; v <= 5; ++v) if (s.markActive(v)) active.push(v)
        compare(active, [0, 1, 2])
        compare(s.ringColor(), s.rightColor)
        s.value = -1
        compare(s.ringColor(), s.leftColor)
    }

    function test_slider_mouse() {
        const w = makeWindow()
        const s = make(w, "BreVistoSlider { x: 50; y: 50; width: 300 }", {})
        const got = []
        s.moved.connect(f => got.push(f))
        mouseClick(s, 0, 10)
        mouseClick(s, 299, 10)
        compare(got, [0, 1])
        got.length = 0
        // A drag from the middle: +w/2 gives 1, a further +w/4 stays 1, back by w/4 is still 1.
        const mid = 2 + 294 / 2
        mousePress(s, mid, 10)
        mouseMove(s, mid + 147, 10)
        mouseMove(s, mid + 147 + 73.5, 10)
        mouseMove(s, mid + 147, 10)
        compare(got[0], 0.5)
        fuzzyCompare(got[1], 1, 1e-6)
        compare(got[2], 1)
        compare(got[3], 1)
        mouseMove(s, mid + 100, 10)
        verify(got[4] < 1)
        mouseRelease(s, mid + 100, 10)
        compare(s.dragFraction, 0)
        shot(w, "slider")
    }

    function test_slider_keys() {
        const w = makeWindow()
        const before = make(w, "Button { text: 'x' }", {})
        const s = make(w, "BreVistoSlider { y: 60; width: 300; from: -5; to: 5; value: 0 }", {})
        const got = []
        s.moved.connect(f => got.push(f))
        // Focus by the mouse shows no focus: the keys do nothing.
        mouseClick(s, 151, 10)
        got.length = 0
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Delete)
        compare(got, [])
        // Focus by the keyboard: arrows step a thousandth, Delete goes to the middle.
        before.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(s.visualFocus)
        keyClick(Qt.Key_Left)
        fuzzyCompare(got[0], 0.499, 1e-12)
        keyClick(Qt.Key_Delete)
        compare(got[1], 0.5)
        s.value = 5
        keyClick(Qt.Key_Right)
        compare(got[2], 1)
        s.value = -5
        keyClick(Qt.Key_Left)
        compare(got[3], 0)
    }

    // --- selection controls: a press only reports the wished value ---
    function test_selection_controls_data() {
        return [
            { tag: "toggle", text: "DToggleSwitchButton { firstLabel: '12 words'; secondLabel: '24 words' }" },
            { tag: "radio", text: "DRadioButton { Label { text: 'Liquid'; color: 'white' } }" },
            { tag: "settings radio", text: "DSettingsRadioButton { width: 400; text: 'Blockstream'; showArrow: true }" },
        ]
    }
    function test_selection_controls(data) {
        const w = makeWindow()
        const c = make(w, data.text, { x: 20, y: 20 })
        const wished = []
        c.wished.connect(v => wished.push(v))
        c.on = true
        mouseClick(c)
        compare(wished, [false])
        compare(c.on, true)  // the owner decides
        c.on = false
        c.forceActiveFocus()
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Return)
        compare(wished, [false, true, true])
    }

    // --- the peg and swap sides ---
    function test_side_balance_line_data() {
        const said = text => qsTranslate("SwapSideAmountBalance", text)
        const balance = said("Balance: %1").arg("1.50000000")
        return [
            { tag: "swap, outside wallet", swapType: "atomic", external: true, text: said("Balance: unknown"), size: Theme.text14 },
            { tag: "swap, this wallet", swapType: "atomic", external: false, text: balance, size: Theme.text14 },
            { tag: "peg-out, this wallet", swapType: "pegOut", external: false, text: balance, size: Theme.text14 },
            { tag: "peg-out, outside wallet", swapType: "pegOut", external: true, text: "", size: Theme.text14 },
            { tag: "peg-in, outside wallet", swapType: "pegIn", external: true,
              text: said("BreVisto will generate a Peg-In address for you to deliver BTC into"), size: Theme.text12 },
            { tag: "peg-in, this wallet", swapType: "pegIn", external: false,
              text: said("Your BreVisto wallet will auto-generate a L-BTC address with which to receive the Peg-In amount"), size: Theme.text12 },
        ]
    }
    function test_side_balance_line(data) {
        const w = makeWindow()
        const line = make(w, "SwapSideAmountBalance { width: 360 }",
                          { swapType: data.swapType, external: data.external, balance: "1.50000000" })
        compare(line.text, data.text)
        compare(line.visible, data.text !== "")
        compare(line.font.pixelSize, data.size)
        verify(Qt.colorEqual(line.color, "#709eb9"), String(line.color))
    }

    function test_peg_in_lines_show_the_conversion_rate_only_with_a_fee() {
        const w = makeWindow()
        const peg = rate => "peg: QtObject { property bool pegInInfoLoaded: true; property bool pegInInstant: true; "
                            + "property string pegInConversionRate: '" + rate + "'; property string pegInWalletBalance: '0.5' }"
        const without = make(w, "PegInInfoLines { width: 500; " + peg("") + " }", {})
        verify(!findChild(without, "pegInConversionRate").visible)
        verify(findChild(without, "pegInLess").visible)
        without.destroy()
        const lines = make(w, "PegInInfoLines { width: 500; " + peg("99.90") + " }", {})
        const rate = findChild(lines, "pegInConversionRate")
        verify(rate.visible)
        verify(rate.text.indexOf("99.90%") >= 0, rate.text)
        shot(w, "peg-in-lines")
    }

    function test_toggle_thumb_follows_the_owner() {
        const w = makeWindow()
        const t = make(w, "DToggleSwitchButton { x: 20; y: 20; firstLabel: '12 words'; secondLabel: '24 words' }", {})
        t.wished.connect(v => t.on = v)
        const thumb = findChild(t, "toggleThumb")
        const track = findChild(t, "toggleTrack")
        compare(thumb.x, 0)
        mouseClick(t)
        tryCompare(thumb, "x", t.availableWidth / 2)
        // A keyboard press without the pointer over it keeps the normal colours.
        mouseMove(w.contentItem, 690, 550)
        t.forceActiveFocus()
        keyPress(Qt.Key_Space)
        compare(track.color.toString(), Theme.trackNavy.toString())
        keyRelease(Qt.Key_Space)
        tryCompare(thumb, "x", 0)
        const r = make(w, "Column { y: 80; spacing: 8; DRadioButton { on: true; Label { text: 'Liquid'; color: 'white' } } "
                       + "DRadioButton { Label { text: 'Testnet'; color: 'white' } } "
                       + "DSettingsRadioButton { width: 400; text: 'Blockstream'; on: true } "
                       + "DSettingsRadioButton { width: 400; text: 'Custom server'; showArrow: true } }", {})
        shot(w, "selection-controls")
    }

    // --- frames ---
    function test_content_dialog_actions() {
        const w = makeWindow()
        const one = make(w, "DContentDialog { width: 500; height: 200; "
                         + "content: Component { Label { text: 'Body' } } "
                         + "actions: [ DButton { text: 'OK' } ] }", {})
        const bar = findChild(one, "actionBar")
        verify(bar.visible)
        const ok = findChild(one, "actionRow").children[0]
        tryCompare(ok, "x", bar.width - 40 - ok.width)
        verify(ok.width < 200)
        const two = make(w, "DContentDialog { y: 220; width: 500; height: 200; "
                         + "content: Component { Label { text: 'Body' } } "
                         + "actions: [ DButton { text: 'CANCEL' }, DButton { kind: 'filled'; text: 'CONTINUE' } ] }", {})
        const row = findChild(two, "actionRow")
        tryVerify(() => row.children[1].x > 0 && Math.abs(row.children[0].width - row.children[1].width) < 1,
                  2000, row.children[0].width + " vs " + row.children[1].width)
        fuzzyCompare(row.children[1].x - row.children[0].x - row.children[0].width, 10, 0.5)
        const none = make(w, "DContentDialog { y: 440; width: 300; height: 100; content: Component { Label { text: 'x' } } }", {})
        verify(!findChild(none, "actionBar").visible)
        shot(w, "content-dialogs")
    }

    function test_titles_and_popups() {
        const w = makeWindow()
        const t = make(w, "DContentDialogTitle { width: 300; requestedHeight: 10 }", {})
        compare(t.implicitHeight, 28)
        t.requestedHeight = -1
        compare(t.implicitHeight, 36)
        t.text = "Title"
        compare(t.implicitHeight, 44)
        let closes = 0
        t.close.connect(() => closes++)
        mouseClick(findChild(t, "closeButton"))
        compare(closes, 1)
        const p = make(w, "DPopupWithClose { y: 60; width: 580; height: 300; "
                       + "DPopupField { width: 500; label: 'Fee'; value: '0.00000250 L-BTC' } }", {})
        let asked = 0
        p.closeRequested.connect(() => asked++)
        mouseClick(findChild(p, "closeButton"))
        compare(asked, 1)
        // A body that scrolls itself is not scrolled by the frame.
        const tall = make(w, "DPopupWithClose { width: 300; height: 200; scrollOwner: 'child'; Item { width: 10; height: 1000 } }", {})
        verify(!findChild(tall, "popupScroll").interactive)
        tall.scrollOwner = "wrapper"
        verify(findChild(tall, "popupScroll").interactive)
        tall.visible = false
        shot(w, "popup-with-close")
    }

    function test_layout_pieces() {
        const w = makeWindow()
        const row = make(w, "DFlexesRow { width: 600; flexes: [1, 2, 3]; "
                         + "cells: [ Component { Label { text: 'a' } }, Component { Label { text: 'b' } } ] }", {})
        tryVerify(() => findChild(row, "flexCell2") !== null)
        compare(findChild(row, "flexCell2").item, null)  // an empty cell
        fuzzyCompare(findChild(row, "flexCell1").width, 200, 1)
        const more = make(w, "DFlexesRow { width: 600; flexes: [1]; "
                          + "cells: [ Component { Label { text: 'a' } }, Component { Label { text: 'dropped' } } ] }", {})
        compare(findChild(more, "flexCell1"), null)
        const s = make(w, "DScrollWhenShort { width: 300; height: 400; contentHeightFixed: 516 }", {})
        verify(s.interactive)
        compare(s.contentHeight - s.height, 116)
    }

    // Escape and Enter reach the focused control first and the page's action only when
    // the control leaves them; a page beneath the top one hears nothing.
    function test_scaffold_keys() {
        const w = makeWindow()
        const pages = make(w, "Item { anchors.fill: parent; property int lowerEnter: 0; property int upperEnter: 0; "
                           + "property int upperEscape: 0; property int clicks: 0; "
                           + "BreVistoScaffoldPage { anchors.fill: parent; enabled: false; enterAction: () => lowerEnter++ } "
                           + "BreVistoScaffoldPage { objectName: 'upper'; anchors.fill: parent; focus: true; "
                           + "  enterAction: () => upperEnter++; escapeAction: () => upperEscape++; "
                           + "  Column { DButton { objectName: 'b'; text: 'GO'; onClicked: clicks++ } "
                           + "           TextField { objectName: 'f'; width: 200 } } } }", {})
        const b = findChild(pages, "b")
        b.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare([pages.clicks, pages.upperEnter, pages.lowerEnter], [1, 0, 0])
        findChild(pages, "f").forceActiveFocus()
        keyClick(Qt.Key_Enter)
        keyClick(Qt.Key_Escape)
        compare([pages.clicks, pages.upperEnter, pages.upperEscape, pages.lowerEnter], [1, 1, 1, 0])
    }

    function test_popup_page() {
        const w = makeWindow()
        const p = make(w, "BreVistoPopupPage { anchors.fill: parent; title: 'Restart required'; "
                       + "dialogContent: Component { Label { text: 'The app restarts to use the new network settings.'; color: 'white'; padding: 24 } } "
                       + "actions: [ DButton { text: 'LATER' }, DButton { kind: 'filled'; text: 'RESTART' } ] }", {})
        let closes = 0
        p.close.connect(() => closes++)
        tryVerify(() => findChild(p, "closeButton") !== null)
        mouseClick(findChild(p, "closeButton"))
        compare(closes, 1)
        shot(w, "popup-page")
        p.title = ""
        compare(findChild(p, "popupPageDialog").titleBottomPadding, 0)
    }

    // --- indicators and text ---
    function test_indicators() {
        const w = makeWindow()
        const dots = make(w, "PageDots { page: 4 }", {})
        for (let i = 0; i < 3; ++i) compare(findChild(dots, "pageDot" + i).color.toString(), Theme.passedDot.toString())
        compare(findChild(dots, "pageDot3").color.toString(), Theme.accent.toString())
        dots.page = 1
        compare(findChild(dots, "pageDot0").color.toString(), Theme.accent.toString())
        compare(findChild(dots, "pageDot1").color.toString(), Theme.transparent.toString())
        const pulse = make(w, "PulsingDots { y: 20; running: false }", {})
        fuzzyCompare(pulse.dotOpacity(0.25, 0), 1.0, 1e-9)
        fuzzyCompare(pulse.dotOpacity(0.25, 0.25), 0.6, 1e-9)
        fuzzyCompare(pulse.dotOpacity(0.25, 0.5), 0.2, 1e-9)
        // The rings fill clockwise from the top, then empty in the same order.
        const spinner = make(w, "BusySpinner { x: 100; y: 0; width: 50; height: 50; running: false; color: 'white' }", {})
        const filledAt = step => [...Array(10).keys()].filter(i => spinner.filled(i, step)).join()
        compare(filledAt(0), "0")
        compare(filledAt(4), "0,1,2,3,4")
        compare(filledAt(9), "0,1,2,3,4,5,6,7,8,9")
        compare(filledAt(10), "1,2,3,4,5,6,7,8,9")
        compare(filledAt(19), "")
        spinner.step = 3
        spinner.running = true
        // The Jade arc turns a twelfth of a round at a time and stands still in between.
        const jade = make(w, 'import "qrc:/Brevisto/Phone/Jade"; JadeCircularProgressIndicator { x: 600; y: 40 }', {})
        const arc = findChild(jade, "jadeProgressArc")
        const positions = new Set()
        tryVerify(() => {
            positions.add(arc.rotation)
            return positions.size >= 3
        }, 5000)
        for (const r of positions) compare(r % 30, 0, "arc at " + r)
        const ok = make(w, "SuccessIcon { y: 40; width: 166; height: 166 }", {})
        const image = findChild(ok, "markImage")
        fuzzyCompare(image.width, 70.6, 0.1)
        fuzzyCompare(image.height, 50.3, 0.1)
        make(w, "ErrorIcon { x: 180; y: 40; width: 102; height: 102 }", {})
        make(w, "DErrorIcon { x: 300; y: 40 }", {})
        const arrow = make(w, "AnimatedDropdownArrow { x: 380; y: 40; open: true }", {})
        tryCompare(arrow, "rotation", -180)
        make(w, "RoundedTextLabel { x: 420; y: 40; text: 'Registered' }", {})
        make(w, "Column { y: 220; width: 500; spacing: 8; "
             + "DotRowText { width: 500; text: 'Only customers of supported countries can register.' } "
             + "WarningRowText { width: 500; text: 'Keep your recovery phrase safe.' } "
             + "MiddleEllipsisText { width: 220; fullText: 'VJLFmV9Rxh3VqMWm6QqcBtqS6gJYwBrXzA7fd7mgL4gVtH6yTdXfxQdJEmBAxeQ7bzkAUrdtKDGTXyFU' } "
             + "DPasteTextField { width: 500; hintText: 'Address'; errorText: 'Invalid address' } "
             + "DTextIconContainer { width: 500; text: 'A connect request from app.example.org' } }", {})
        shot(w, "indicators-and-text")
    }

    function test_middle_ellipsis_text() {
        const w = makeWindow()
        const t = make(w, "MiddleEllipsisText { width: 400; fullText: 'short' }", {})
        compare(t.text, "short")
        t.width = 120
        t.fullText = "a".repeat(32) + "b".repeat(32)
        const k = t.text.indexOf("\u2026")
        verify(k > 0)
        compare(t.text.length, 2 * k + 1)
        // Two lines hold a text that fits them, whole.
        t.maximumLineCount = 2
        t.width = 300
        t.fullText = "a".repeat(40)
        compare(t.text, "a".repeat(40))
    }

    function test_options_view() {
        const w = makeWindow()
        const o = make(w, "OptionsView { options: ['abandon', 'ability', 'able', 'about', 'above', 'absent'] }", {})
        const picked = []
        o.selected.connect(s => picked.push(s))
        const list = findChild(o, "optionsList")
        // The last options are in view first.
        tryVerify(() => list.contentY > 0)
        mouseClick(o, 50, o.height - 10)
        compare(picked, ["absent"])
        o.highlighted = 0
        tryCompare(list, "contentY", 0)
        const empty = make(w, "OptionsView { x: 300; options: [] }", {})
        compare(empty.height, 0)
        // At most 200 wide by default; the phone's word field allows 270 by 204.
        const wide = make(w, "OptionsView { x: 300; optionWidth: 270; options: ['abandon'] }", {})
        compare(wide.width, 200)
        const phone = make(w, "OptionsView { x: 300; optionWidth: 270; maxWidth: 270; maxHeight: 204; fontSize: 17; "
                           + "options: ['abandon', 'ability', 'able', 'about', 'above', 'absent'] }", {})
        compare(phone.width, 270)
        compare(phone.height, 204)
        const phoneList = findChild(phone, "optionsList")
        tryVerify(() => phoneList.contentY > 0)   // from its end here too
        compare(phoneList.itemAtIndex(5).font.pixelSize, 17)
    }
}
