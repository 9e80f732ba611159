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
        compare(l.currentText, "English")
        compare(findChild(l, "langSelectorFlag").source, "qrc:/assets/translations/icons/en.svg")
        l.forceActiveFocus()
        keyClick(Qt.Key_Down)  // the next language, chosen by the keyboard
        tryCompare(App, "language", "es")
        compare(l.currentText, "Espa\u00f1ol")
        compare(findChild(l, "langSelectorFlag").source, "qrc:/assets/translations/icons/es.svg")
        verify(App.setLanguage("en"))
        tryCompare(l, "currentText", "English")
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

    function test_screenshot() {
        const w = makeWindow()
        make(w, "Column { x: 20; y: 20; spacing: 14; "
             + "CustomAppBar { width: 660; title: 'Settings' } "
             + "Row { spacing: 12; SwitchButton { falseText: 'Limit'; trueText: 'Market' } "
             + "  SwitchButton { width: 355; height: 35; borderWidth: 3; cornerRadius: 8; value: true; falseText: 'Markets'; trueText: 'Orders' } } "
             + "Row { spacing: 12; SwapButton { text: 'Peg-In'; width: 160 } SwapButton { text: 'Peg-Out'; width: 160; backgroundColor: Theme.trackNavy; textColor: Theme.scrollThumbBlue } } "
             + "CustomCheckBoxRow { width: 400; value: true; text: 'Show the amounts in the list' } "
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
