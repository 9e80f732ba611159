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
