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
