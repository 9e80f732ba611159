import QtQuick
import QtQuick.Window
import QtTest
import Brevisto 1.0
import "qrc:/Brevisto/Theme"
import "qrc:/Brevisto/Controls"

// The small kit of buttons, check boxes, switches and frames, by mouse and keyboard.
TestCase {
    name: "Kit"
    when: windowShown

    function init() {
        failOnWarning(/.*/)
    }

    Component {
        id: host
        Window {
            width: 700
            height: 640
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
        return Qt.createQmlObject('import QtQuick; import QtQuick.Controls; import Brevisto 1.0; '
                                  + 'import "qrc:/Brevisto/Controls"; import "qrc:/Brevisto/Theme"; ' + text, w.contentItem)
    }

    function test_switch_button() {
        const w = makeWindow()
        const s = make(w, "SwitchButton { x: 20; y: 20; falseText: 'Buy'; trueText: 'Sell' }")
        const got = []
        s.toggled.connect(v => got.push(v))
        // The false text is on the left, the highlight on the current side.
        const f = findChild(s, "falseSide"), t = findChild(s, "trueSide")
        verify(f.x < t.x)
        compare(f.color.toString(), Theme.thumbBlue.toString())
        mouseClick(s, s.width - 10, s.height / 2)
        compare(got, [true])
        compare(s.value, false)  // the owner decides
        s.value = true
        compare(t.color.toString(), Theme.thumbBlue.toString())
        s.enabled = false
        mouseClick(s)
        compare(got, [true])
    }

    function test_check_boxes_and_buttons() {
        const w = makeWindow()
        const row = make(w, "CustomCheckBoxRow { x: 20; y: 20; width: 300; text: 'I understand the risks' }")
        const wished = []
        row.wished.connect(v => wished.push(v))
        mouseClick(row, row.width - 20, row.height / 2)  // the label is pressable too
        mouseClick(row, 8, row.height / 2)               // and the box
        compare(wished, [true, true])
        row.value = true
        row.forceActiveFocus()
        keyClick(Qt.Key_Space)
        compare(wished, [true, true, false])

        const big = make(w, "DCustomTextBigButton { x: 20; y: 80; text: 'EXPORT'; enabled: false }")
        let clicks = 0
        big.clicked.connect(() => clicks++)
        mouseClick(big)
        compare(clicks, 0)
        compare(big.height, 49)

        let backs = 0
        const back = make(w, "CustomBackButton { x: 20; y: 140 }")
        back.backAction = () => backs++
        mouseClick(back)
        compare(backs, 1)

        let taps = 0
        const clear = make(w, "DTransparentButton { x: 200; y: 140; Rectangle { width: 40; height: 40; color: 'white' } }")
        clear.pressed.connect(() => taps++)
        mouseClick(clear, 20, 20)
        compare(taps, 1)

        const round = make(w, "RoundedButton { x: 300; y: 140; size: 48; label: 'Receive' }")
        let rounds = 0
        round.clicked.connect(() => rounds++)
        mouseClick(round, round.width / 2, 24)
        compare(rounds, 1)
        verify(round.implicitHeight > 48)
    }

    function test_frames() {
        const w = makeWindow()
        const s = make(w, "BreVistoScaffold { width: implicitWidth; height: implicitHeight; "
                       + "Rectangle { objectName: 'body'; width: 10; height: 10 } }")
        const body = findChild(s, "body")
        if (App.isDesktop) {
            compare([s.implicitWidth, s.implicitHeight], [580, 605])
            compare(body.mapToItem(s, 0, 0).y, 40)
        } else {
            compare(body.mapToItem(s, 0, 0).y, 0)
        }
        s.destroy()
        const p = make(w, "BreVistoPopup { width: 400; height: 500; hideClose: true; topSpacing: true; "
                       + "Rectangle { objectName: 'inner'; width: 10; height: 10 } }")
        verify(!findChild(p, "popupClose").visible)
        compare(findChild(p, "inner").mapToItem(findChild(p, "popupPanel"), 0, 0).y, 28)
    }

    function test_colored_container_insets_its_content_by_the_padding_less_the_border() {
        const w = makeWindow()
        // [settings, left inset, top inset, width, height] around a 100 by 20 child.
        const cases = [
            ["", 11, 4, 122, 28],
            ["borderWidth: 3; ", 9, 2, 118, 24],
            ["leftPadding: 18; rightPadding: 18; topPadding: 16; bottomPadding: 16; ", 17, 15, 134, 50],
        ]
        for (const [settings, left, top, width, height] of cases) {
            const c = make(w, "ColoredContainer { " + settings + "Rectangle { objectName: 'child'; width: 100; height: 20 } }")
            const at = findChild(c, "child").mapToItem(c, 0, 0)
            compare([at.x, at.y, c.implicitWidth, c.implicitHeight], [left, top, width, height], settings)
            compare(c.radius, 8)
            compare(Qt.colorEqual(c.color, App.isDesktop ? "#135579" : "#1b8bc8"), true, settings)
            c.destroy()
        }
    }

    function test_language_selector() {
        const w = makeWindow()
        const l = make(w, "LangSelector { x: 20; y: 20; languages: App.settings.languages }")
        // The language in use, by its own name and flag.
        const languages = App.settings.languages, start = App.language
        const at = languages.findIndex(g => g.code === start)
        verify(at >= 0 && at + 1 < languages.length, start)
        compare(l.currentText, languages[at].name)
        compare(findChild(l, "langSelectorFlag").source, "qrc:/assets/translations/icons/" + start + ".svg")
        l.forceActiveFocus()
        keyClick(Qt.Key_Down)  // the next language, chosen by the keyboard
        const next = languages[at + 1]
        tryCompare(App, "language", next.code)
        compare(l.currentText, next.name)
        compare(findChild(l, "langSelectorFlag").source, "qrc:/assets/translations/icons/" + next.code + ".svg")
        verify(App.setLanguage(start))
        tryCompare(l, "currentText", languages[at].name)
        const link = make(w, "DPopupLinkButton { y: 80; text: 'Open in explorer' }")
        // The share sign leads the text.
        compare(findChild(link, "popupLinkIcon").source, "qrc:/assets/share3.svg")
        let opened = 0
        link.clicked.connect(() => opened++)
        mouseClick(link)
        compare(opened, 1)
    }

    function test_custom_buttons_and_url_link() {
        const w = makeWindow()
        const col = make(w, "Column { x: 20; y: 20; spacing: 12; property int presses: 0; "
                         + "DCustomButton { objectName: 'custom'; width: 180; height: 40; isFilled: true; text: 'CONFIRM'; onClicked: parent.presses++ } "
                         + "DCustomFilledBigButton { objectName: 'big'; bigStyle: true; text: 'SWAP'; enabled: false } "
                         + "DUrlLink { objectName: 'link'; url: 'https://example.org/help' } "
                         + "DUrlLink { objectName: 'notALink'; url: 'not a link' } }")
        const custom = findChild(col, "custom"), big = findChild(col, "big"), link = findChild(col, "link")
        compare(custom.width, 180)
        compare(custom.height, 40)
        mouseClick(custom)
        compare(col.presses, 1)
        // The disabled big button is the big-button blue at half opacity.
        compare(big.background.color.toString(), Theme.bigButtonBackground(true, false, false).toString())
        compare(big.background.color.a.toFixed(2), "0.50")
        compare(link.contentItem.text, "https://example.org/help")
        verify(link.contentItem.font.underline)
        const before = driver.openedLinks.length
        verify(link.enabled)
        verify(!findChild(col, "notALink").enabled, "an address that opens nothing looks disabled")
        mouseClick(findChild(col, "notALink"))
        compare(driver.openedLinks.length, before)
        mouseClick(link)
        tryVerify(() => driver.openedLinks.length === before + 1)
        compare(driver.openedLinks[before], "https://example.org/help")
    }

    function test_back_button_looks_the_same_in_every_state() {
        const w = makeWindow()
        const b = make(w, "DBackButton { x: 20; y: 20 }")
        let presses = 0
        b.clicked.connect(() => ++presses)
        const idle = b.background.color.toString()
        mouseMove(b, b.width / 2, b.height / 2)
        tryVerify(() => b.hovered)
        compare(b.background.color.toString(), idle)
        mousePress(b)
        verify(b.down)
        compare(b.background.color.toString(), idle)
        mouseRelease(b)
        compare(presses, 1)
    }

    SignalSpy { id: movements; signalName: "movementStarted" }

    function test_scrollable_container_fills_the_view_and_always_drags() {
        const w = makeWindow()
        const cases = [{ tall: 50, height: 200, scrolls: false }, { tall: 500, height: 500, scrolls: true }]
        for (const c of cases) {
            const view = make(w, "CustomScrollableContainer { x: 20; y: 20; width: 300; height: 200; "
                              + "Rectangle { implicitHeight: " + c.tall + "; color: Theme.panelBlue } }")
            // The child is at least as tall as the view.
            compare(view.child.height, c.height)
            compare(view.child.width, 300)
            compare(view.contentHeight, c.height)
            // A drag moves it, also when everything fits.
            movements.target = view
            movements.clear()
            mouseDrag(view, 150, 150, 0, -80)
            tryCompare(movements, "count", 1)
            tryCompare(view, "moving", false)
            compare(view.contentY > 0, c.scrolls, "contentY " + view.contentY)
            view.destroy()
        }
    }

    function test_big_button_defaults_states_and_disabled_look() {
        const w = makeWindow()
        const b = make(w, "BigButton { x: 20; y: 20; text: 'GO' }")
        // Without a size: 60 by 54, the big-button blue.
        compare(b.width, 60)
        compare(b.height, 54)
        const bg = findChild(b, "bigButtonBackground")
        compare(bg.color.toString(), "#2e759c")
        const st = Theme.customBigButtonStyle
        // Desktop: pressing decides before hovering; the phone tests hovering first.
        compare(st.background(false, true, true).toString(),
                Theme.shade(Theme.bigButtonBlue, App.isDesktop ? -0.15 : -0.10).toString())
        compare(st.background(false, false, true).toString(), Theme.shade(Theme.bigButtonBlue, -0.10).toString())
        // Disabled: the fill at alpha 0.5 (a transparent one stays transparent), the label too.
        b.enabled = false
        compare(bg.color.a.toFixed(2), "0.50")
        compare(b.contentItem.color.a.toFixed(2), "0.50")
        compare(st.background(true, false, false, Theme.transparent).a, 0)
        let clicks = 0
        b.clicked.connect(() => clicks++)
        mouseClick(b)
        compare(clicks, 0)
    }

    function test_check_box_sizes_colours_and_disabled_look() {
        const w = makeWindow()
        const box = make(w, "CustomCheckBox { x: 20; y: 20 }")
        const frame = findChild(box, "checkBoxBox"), tick = findChild(box, "checkBoxTick")
        compare(box.width, 18)
        compare(box.height, 18)
        compare(frame.radius, 6)
        compare(frame.border.color.toString(), "#78aecc")
        compare(frame.color.toString(), "#1c6086")
        const wished = []
        box.wished.connect(v => wished.push(v))
        mouseClick(box)
        compare(wished, [true])
        compare(box.value, false)  // the owner decides
        box.value = true
        // The border turns at once, fill and tick fade in.
        compare(frame.border.color.toString(), "#00c5ff")
        tryCompare(tick, "opacity", 1)
        tryVerify(() => Qt.colorEqual(frame.color, Theme.accent), 1000, String(frame.color))
        compare(tick.color.toString(), "#ffffff")
        // Disabled: a pale outline without fill, the tick pale and still shown.
        box.enabled = false
        tryVerify(() => frame.color.a === 0, 1000, String(frame.color))
        compare(frame.border.color.toString(), "#87c1e1")
        compare(tick.color.toString(), "#87c1e1")
        compare(tick.opacity, 1)
        mouseClick(box)
        compare(wished, [true])
    }

    function test_maximize_list_button_flips_its_arrow() {
        const w = makeWindow()
        const b = make(w, "MaximizeListButton { x: 20; y: 20; turn: 0 }")
        const arrow = findChild(b, "maximizeArrow")
        compare(arrow.source.toString(), "qrc:/assets/mini_button.svg")
        compare(arrow.width, 22)
        compare(arrow.height, 13)
        compare(b.width, 48)
        const turn = findChild(b, "maximizeTurn")
        compare(turn.angle, 180)   // mirrored: the panel is closed
        b.turn = 0.5
        compare(turn.angle, 270)   // edge-on
        b.turn = 1
        compare(turn.angle % 360, 0)
    }

    function test_scaffold_frames_and_its_back_guard() {
        const w = makeWindow()
        const page = make(w, "BreVistoScaffold { width: 580; height: 605; "
                          + "Rectangle { objectName: 'scaffoldContent'; width: 100; height: 40; color: 'white' } }")
        const content = findChild(page, "scaffoldContent")
        const popup = findChild(page, "scaffoldPopup")
        if (App.isDesktop) {
            // The popup frame with its close button; the body 40 below its top.
            verify(popup.visible)
            compare(content.mapToItem(popup, 0, 0).y, 40)
            let closes = 0
            page.closeRequested.connect(() => closes++)
            mouseClick(findChild(popup, "closeButton"))
            compare(closes, 1)
            return
        }
        verify(!popup.visible)
        // Back with an on-pop action: the frame keeps the key and the action decides.
        const pops = []
        page.popAction = canPop => pops.push(canPop)
        page.forceActiveFocus()
        keyClick(Qt.Key_Back)
        compare(pops, [false])
        page.canPop = true
        keyClick(Qt.Key_Back)
        compare(pops, [false, true])
    }

    function test_screenshot() {
        const w = makeWindow()
        make(w, "Column { x: 20; y: 20; spacing: 14; "
             + "CustomAppBar { width: 660; title: 'Settings' } "
             + "Row { spacing: 12; SwitchButton { falseText: 'Limit'; trueText: 'Market' } "
             + "  SwitchButton { width: 355; height: 35; borderWidth: 3; cornerRadius: 8; value: true; falseText: 'Markets'; trueText: 'Orders' } } "
             + "Row { spacing: 12; SwapButton { text: 'Peg-In'; width: 160 } SwapButton { text: 'Peg-Out'; width: 160; backgroundColor: Theme.trackNavy; textColor: Theme.scrollThumbBlue } } "
             + "CustomCheckBoxRow { width: 400; value: true; text: 'Show the amounts in the list' } "
             + "Row { spacing: 12; CustomCheckBox {} CustomCheckBox { value: true } CustomCheckBox { enabled: false } CustomCheckBox { enabled: false; value: true } "
             + "  BigButton { text: 'GO' } BigButton { width: 279; text: 'CONTINUE' } BigButton { width: 120; enabled: false; text: 'OFF' } } "
             + "Row { spacing: 12; DBackButton {} DIconButton { icon.source: 'qrc:/assets/toolbar/settings.svg' } "
             + "  DCustomTextBigButton { text: 'EXPORT' } DCustomTextBigButton { filled: true; text: 'CONTINUE' } } "
             + "DUrlLinkButton { width: 500; text: 'https://example.org/terms'; url: 'https://example.org/terms' } "
             + "Row { spacing: 12; DCustomButton { width: 150; text: 'CANCEL' } DCustomButton { width: 150; isFilled: true; text: 'CONFIRM' } "
             + "  DCustomFilledBigButton { width: 200; text: 'CONTINUE' } DCustomFilledBigButton { width: 160; bigStyle: true; text: 'SWAP' } } "
             + "Row { spacing: 12; DUrlLink { url: 'https://example.org/help' } DRadioButton { on: true } DRadioButton {} DRadioButton { on: true; outputs: true } } "
             + "Row { spacing: 16; RoundedButton { size: 48; label: 'Send'; Image { source: 'qrc:/assets/toolbar/send.svg' } } "
             + "  RoundedButton { size: 48; label: 'Receive'; Image { source: 'qrc:/assets/toolbar/recv.svg' } } MaximizeListButton { turn: 1 } } "
             + "ColoredContainer { Column { spacing: 8; EmptyTextContainer { width: 300; height: 18 } EmptyTextContainer { width: 240; height: 18 } } } }")
        let saved = false
        w.contentItem.grabToImage(r => saved = r.saveToFile(screensDir + "/kit-" + flavour + ".png"))
        tryVerify(() => saved)
    }
}
