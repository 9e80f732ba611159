import QtQuick
import QtQuick.Window
import QtTest
import "qrc:/Brevisto/Theme"
import "qrc:/Brevisto/Controls"

// Desktop buttons: keyboard and mouse presses, disabled buttons, state colours.
TestCase {
    name: "Buttons"
    when: windowShown

    Component {
        id: buttonWindow
        Window {
            property alias button: b
            property int clicks: 0
            width: 300
            height: 120
            visible: true
            color: Theme.background
            DButton { id: b; anchors.centerIn: parent; text: qsTr("CONTINUE"); onClicked: clicks++ }
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    Component {
        id: pageWindow
        Window {
            property alias page: pageItem
            width: 400
            height: 160
            visible: true
            color: Theme.background
            Row {
                id: pageItem
                anchors.centerIn: parent
                spacing: 20
                DButton { objectName: "icon"; kind: "icon"; icon.source: "qrc:/assets/link2.svg" }
                DTopToolbarButton { objectName: "top"; iconSource: "qrc:/assets/toolbar/send.svg"; text: "Send" }
            }
        }
    }

    // A page under a dialog is off as a whole: its buttons draw neither the
    // hover they had when it went off nor a disabled box of their own.
    function test_a_page_under_a_dialog_draws_its_buttons_at_rest() {
        const w = createTemporaryObject(pageWindow, null)
        w.requestActivate()
        tryVerify(() => w.active)
        const icon = findChild(w.page, "icon"), top = findChild(w.page, "top")
        icon.drawnEnabled = true
        const looks = [() => String(icon.look("background", Theme.transparent)), () => String(top.background.color)]
        const rest = looks.map(l => l())
        ;[icon, top].forEach((b, i) => {
            mouseMove(b, b.width / 2, b.height / 2)
            tryVerify(() => b.hovered)
            verify(looks[i]() !== rest[i], b.objectName + " draws its hover")
            w.page.enabled = false
            compare(looks[i](), rest[i], b.objectName + " under a dialog")
            w.page.enabled = true
        })
    }

    function makeWindow(kind) {
        const w = createTemporaryObject(buttonWindow, null)
        w.button.kind = kind
        w.requestActivate()
        tryVerify(() => w.active)
        return w
    }

    function test_presses_data() {
        return [{ tag: "default", kind: "default" }, { tag: "filled", kind: "filled" }, { tag: "icon", kind: "icon" }]
    }

    function test_presses(data) {
        const w = makeWindow(data.kind)
        driver.clickItem(w, w.button)
        compare(w.clicks, 1)
        w.button.forceActiveFocus()
        driver.keyClick(w, Qt.Key_Return)
        driver.keyClick(w, Qt.Key_Enter)
        driver.keyClick(w, Qt.Key_Space)
        compare(w.clicks, 4)
        w.button.enabled = false
        driver.clickItem(w, w.button)
        compare(w.clicks, 4)
    }

    function test_state_colours() {
        const bg = (kind, disabled, pressed, hovered) => Theme.buttonBackground(kind, disabled, pressed, hovered).toString()
        // Pressing decides before hovering; a disabled outlined button looks hovered.
        compare(bg("default", false, true, true), "#26000000")
        compare(bg("default", true, false, false), "#1a000000")
        compare(bg("filled", true, true, true), Theme.shade(Theme.accentCyan, -0.30).toString())
        compare(bg("filled", false, true, true), Theme.shade(Theme.accentCyan, -0.20).toString())
        compare(bg("icon", false, false, false), "#00000000")
        compare(Theme.buttonForeground("default", true).toString(), "#b2b2b2")
        compare(Theme.buttonForeground("filled", false).toString(), "#ffffff")
    }

    function test_a_press_shows_for_a_hundred_milliseconds() {
        const w = makeWindow("default")
        w.button.forceActiveFocus()
        driver.keyClick(w, Qt.Key_Return)
        verify(w.button.pressing)
        tryCompare(w.button, "pressing", false, 1000)
        driver.clickItem(w, w.button)
        verify(w.button.pressing)  // released, still drawn pressed
        compare(w.clicks, 2)
        tryCompare(w.button, "pressing", false, 1000)
    }

    function test_radio_decorations() {
        const d = (checked, outputs, disabled, pressed, hovered) => Theme.radioDecoration(checked, outputs, disabled, pressed, hovered)
        compare(d(true, false, false, false, false).width, 5)
        compare(d(true, false, false, false, true).width, 3.4)
        compare(d(true, true, false, false, false).width, 3)
        compare(d(true, false, true, false, false).fill.toString(), "#042e45")
        compare(d(true, false, true, false, false).border.toString(), "#008ab2")
        // Unchecked: a full fill and a wide ring while pressed, 80 % fill while hovered, none at rest.
        compare(d(false, false, false, true, true).width, 4.5)
        compare(d(false, true, false, true, false).width, 2.5)
        compare(d(false, false, false, true, false).fill.toString(), Theme.radioUncheckedGrey.toString())
        compare(d(false, false, false, false, true).fill.a.toFixed(1), "0.8")
        compare(d(false, false, false, false, false).fill.a, 0)
        compare(d(false, false, false, false, false).border.toString(), "#8bffffff")
    }

    function test_accent_colour_helpers() {
        const white = Theme.toAccentColor(Theme.white)
        compare(white.dark.toString(), "#d9d9d9")
        compare(white.darker.toString(), "#b2b2b2")
        const cyan = Theme.toAccentColor(Theme.accentCyan)
        compare(cyan.darker.toString(), "#008ab2")
        compare(cyan.light.toString(), "#26ceff")
        compare(cyan.lightest.toString(), "#61dbff")
        // A swatch without some entries answers with the next nearer one.
        compare(Theme.accentDarker({ normal: Theme.white, dark: Theme.black }).toString(), "#000000")
        compare(Theme.accentDarker({ normal: Theme.white }).toString(), "#ffffff")
        compare(Theme.accentLight({ normal: Theme.black }).toString(), "#000000")
        for (const c of [Theme.buttonGrey, Theme.buttonGreyHover, Theme.buttonGreyPressed])
            compare(Theme.basedOnLuminance(c).toString(), "#ffffff")
        compare(Theme.basedOnLuminance(Theme.white).toString(), "#000000")
    }

    Component {
        id: plainWindow
        Window {
            property alias button: b
            width: 300
            height: 120
            visible: true
            color: Theme.background
            DButton { id: b; anchors.centerIn: parent; kind: "plain"; text: qsTr("OPEN") }
        }
    }

    function test_button_layers_and_the_default_style() {
        const w = createTemporaryObject(plainWindow, null)
        w.requestActivate()
        tryVerify(() => w.active)
        const b = w.button
        // The default style: padding 11/5/11/6, corners of 4, a faint outline, icons of 14, a slight raise.
        compare([b.leftPadding, b.topPadding, b.rightPadding, b.bottomPadding], [11, 5, 11, 6])
        const bg = findChild(b, "buttonBackground")
        compare(bg.radius, 4)
        compare(bg.border.width, 1)
        compare(bg.border.color.a.toFixed(2), "0.05")
        compare(b.icon.width, 14)
        compare(b.elevation, 0.3)
        compare(b.contentItem.color.toString(), "#ffffff")
        const st = (d, p, h) => Theme.buttonStates(d, p, h, false)
        compare(Theme.resolveButton("foreground", null, "plain", st(false, true, false)).toString(), "#d9d9d9")
        compare(Theme.resolveButton("foreground", null, "plain", st(true, false, false)).toString(), "#86a2be")
        compare(Theme.resolveButton("elevation", null, "plain", st(false, true, false)), 0)
        // The button's own layer wins where it answers and falls through where it does not.
        b.style = { background: s => s.hovering ? Theme.mintGreen : undefined }
        compare(bg.color.toString(), Theme.buttonGrey.toString())
        compare(Theme.resolveButton("background", b.style, "plain", st(false, false, true)).toString(), Theme.mintGreen.toString())
        compare(Theme.resolveButton("background", b.style, "plain", st(false, true, true)).toString(), Theme.mintGreen.toString())
        compare(Theme.resolveButton("background", b.style, "plain", st(false, true, false)).toString(), Theme.buttonGreyPressed.toString())
        // A disabled state set holds nothing else.
        const off = Theme.buttonStates(true, true, true, true)
        verify(off.disabled && !off.pressing && !off.hovering && !off.focused)
        compare(Theme.buttonStatesNames(off), ["ButtonStates.disabled"])
        compare(Theme.buttonStatesNames(Theme.buttonStates(false, true, true, true)),
                ["ButtonStates.pressing", "ButtonStates.hovering", "ButtonStates.focused"])
        // The raise at rest casts no visible shadow (the default shadow is
        // transparent); a layer's shadow colour shows under it, and a press
        // lowers the button.
        const shadow = findChild(b, "buttonShadow")
        verify(!shadow.visible)
        b.style = { shadowColor: s => "#80000000" }
        verify(shadow.visible)
        compare(shadow.y, 0.3)
        b.style = { shadowColor: s => "#80000000", elevation: s => s.pressing ? 0 : undefined }
        mousePress(b, b.width / 2, b.height / 2)
        tryCompare(b, "elevation", 0)
        verify(!shadow.visible)
        mouseRelease(b, b.width / 2, b.height / 2)
        tryVerify(() => shadow.visible, 1000)
        // Keyboard focus draws the ring; the glow appears only with a glow factor.
        b.style = null
        // The press gave it focus by mouse, which draws no ring.
        b.focus = false
        b.forceActiveFocus(Qt.TabFocusReason)
        tryVerify(() => b.visualFocus)
        compare(bg.border.color.toString(), Theme.focusRing.toString())
        compare(findChild(b, "focusGlow").visible, b.glowFactor !== 0)
        compare(Theme.focusGlowFactor(Theme.tenFootWidth), 2.0)
        compare(Theme.focusGlowFactor(1920), 0)
    }

    function test_named_styles_data() {
        const black = a => Qt.rgba(0, 0, 0, a).toString()
        return [
            { tag: "without border, pressed", kind: "withoutBorder", name: "buttonWithoutBorderStyle", prop: "background", d: false, p: true, h: true, want: black(0.15) },
            { tag: "without border, disabled", kind: "withoutBorder", name: "buttonWithoutBorderStyle", prop: "background", d: true, p: false, h: false, want: "#00000000" },
            { tag: "bottom bar, no border", kind: "bottomBar", name: "mainBottomNavigationBarButtonStyle", prop: "borderColor", d: false, p: false, h: false, want: "#00000000" },
            { tag: "bottom bar label", kind: "bottomBar", name: "mainBottomNavigationBarButtonStyle", prop: "fontSize", d: false, p: false, h: false, want: 10 },
            { tag: "addresses, outline", kind: "addresses", name: "addressesButtonStyle", prop: "borderColor", d: false, p: false, h: false, want: "#327fa9" },
            { tag: "addresses, disabled", kind: "addresses", name: "addressesButtonStyle", prop: "background", d: true, p: false, h: false, want: black(0.10) },
            { tag: "payjoin fee asset", kind: "payjoinFeeAsset", name: "payjoinFeeAssetButtonStyle", prop: "background", d: false, p: false, h: false, want: "#1c6086" },
            { tag: "address details, hovered", kind: "addressDetailsItem", name: "addressDetailsItemButtonStyle", prop: "background", d: false, p: false, h: true, want: black(0.20) },
            { tag: "address details, disabled text", kind: "addressDetailsItem", name: "addressDetailsItemButtonStyle", prop: "foreground", d: true, p: false, h: false, want: "#cccccc" },
            { tag: "address details, corners", kind: "addressDetailsItem", name: "addressDetailsItemButtonStyle", prop: "radius", d: false, p: false, h: false, want: 2 },
        ]
    }

    function test_named_styles(data) {
        const states = Theme.buttonStates(data.d, data.p, data.h, false)
        const v = Theme.resolveButton(data.prop, null, data.kind, states)
        compare(typeof data.want === "number" ? v : v.toString(), data.want)
        // The same style read by its name, over the plain default layer.
        const named = Theme.resolveButton(data.prop, Theme[data.name], "plain", states)
        compare(typeof data.want === "number" ? named : named.toString(), data.want)
    }

    function test_toolbar_link_and_dialog_title_looks() {
        compare(Theme.dTypography.title.size, 22)
        compare(Theme.dTypography.title.weight, Font.DemiBold)
        const w = makeWindow("default")
        const bar = Qt.createQmlObject('import "qrc:/Brevisto/Controls"; DTopToolbarButton { x: 10; y: 10; text: "Settings"; iconSource: "qrc:/assets/toolbar/settings.svg" }', w.contentItem)
        const barBg = findChild(bar, "toolbarButtonBackground")
        compare(barBg.color.a, 0)
        mouseMove(bar, bar.width / 2, bar.height / 2)
        tryVerify(() => barBg.color.toString() === Theme.toAccentColor(Theme.accent).dark.toString(), 1000, String(barBg.color))
        // Hovered, the label takes the accent colour.
        const barLabel = findChild(bar, "toolbarButtonLabel")
        verify(Qt.colorEqual(barLabel.color, Theme.accent), String(barLabel.color))
        // A press is drawn for 100 ms after the release, and after a key.
        let presses = 0
        bar.clicked.connect(() => presses++)
        mouseClick(bar, bar.width / 2, bar.height / 2)
        verify(bar.pressing, "still drawn pressed after the release")
        compare(barBg.color.toString(), Theme.toAccentColor(Theme.accent).darker.toString())
        tryCompare(bar, "pressing", false, 1000)
        bar.forceActiveFocus()
        keyClick(Qt.Key_Return)
        verify(bar.pressing, "a key press is drawn too")
        compare(presses, 2)
        tryCompare(bar, "pressing", false, 1000)
        mouseMove(w.contentItem, w.width - 2, w.height - 2)
        tryVerify(() => Qt.colorEqual(barLabel.color, Theme.white))
        // A key's press is drawn with the mouse away from the button too.
        keyClick(Qt.Key_Return)
        compare(barBg.color.toString(), Theme.toAccentColor(Theme.accent).darker.toString())
        tryCompare(bar, "pressing", false, 1000)
        const link = Qt.createQmlObject('import "qrc:/Brevisto/Controls"; DUrlLinkButton { y: 60; width: 280; text: "Licence" }', w.contentItem)
        compare(findChild(link, "urlLinkIcon").source.toString(), "qrc:/assets/copyright.svg")
    }

    function test_screenshot() {
        const w = makeWindow("filled")
        // After the colour animation of the change of kind.
        tryVerify(() => w.button.background.color.toString()
                  === Theme.buttonBackground("filled", false, false, w.button.hovered).toString())
        let saved = false
        w.contentItem.grabToImage(r => saved = r.saveToFile(screensDir + "/button-filled-" + flavour + ".png"))
        tryVerify(() => saved)
    }
}
