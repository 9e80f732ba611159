import QtQuick
import QtTest
import QtQuick.Window
import Brevisto 1.0
import "qrc:/Brevisto/Controls"

// Formatted fields under real key input.
TestCase {
    id: tc
    name: "Fields"
    when: windowShown
    width: 400
    height: 200

    // Each field in a window of its own, as the user's keyboard reaches it.
    Component {
        id: fieldWindow
        Window {
            property alias field: f
            width: 400
            height: 100
            visible: true
            FormattedTextField { id: f; width: 300; anchors.centerIn: parent }
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function makeField(props) {
        const w = createTemporaryObject(fieldWindow, null)
        for (const k in props) w.field[k] = props[k]
        w.requestActivate()
        tryVerify(() => w.active)
        driver.clickItem(w, w.field)
        tryVerify(() => w.field.activeFocus)
        return w
    }

    function test_typing_data() {
        return [
            { tag: "comma", kind: TextFieldFormatter.Amount, precision: 8, keys: "0,5", shown: "0.5" },
            { tag: "grouping", kind: TextFieldFormatter.Amount, precision: 8, keys: "1234567", shown: "1 234 567" },
            { tag: "letters and signs", kind: TextFieldFormatter.Amount, precision: 8, keys: "-1e5+", shown: "15" },
            { tag: "precision 2", kind: TextFieldFormatter.Amount, precision: 2, keys: "1.2345", shown: "1.23" },
            { tag: "precision 0", kind: TextFieldFormatter.Amount, precision: 0, keys: "7.5", shown: "75" },
            { tag: "too large", kind: TextFieldFormatter.Amount, precision: 8, keys: "123456789012", shown: "12 345 678 901" },
            { tag: "address", kind: TextFieldFormatter.Address, precision: 8, keys: " lq1-qx ", shown: "lq1qx" },
            { tag: "port", kind: TextFieldFormatter.Port, precision: 8, keys: "70000", shown: "7000" },
            { tag: "port zero", kind: TextFieldFormatter.Port, precision: 8, keys: "0", shown: "1" },
        ]
    }

    function test_typing(data) {
        const w = makeField({ kind: data.kind, precision: data.precision })
        const f = w.field
        let last = ""
        f.edited.connect(v => last = v)
        driver.typeText(w, data.keys)
        compare(f.text, data.shown)
        compare(last, data.shown)
        compare(f.cursorPosition, f.text.length)
    }

    function test_backspace_keeps_the_grouping() {
        const w = makeField({ kind: TextFieldFormatter.Amount })
        const f = w.field
        driver.typeText(w, "12345")
        compare(f.text, "12 345")
        driver.keyClick(w, Qt.Key_Backspace)
        compare(f.text, "1 234")
        f.setValue("")
        compare(f.text, "")
    }

    Component {
        id: linkWindow
        Window {
            property alias link: l
            width: 400
            height: 100
            visible: true
            UrlLink { id: l; anchors.centerIn: parent }
        }
    }

    // Only web links reach the browser, by mouse or by keyboard; a link that
    // could not open is shown disabled and takes no press.
    function test_links() {
        const w = createTemporaryObject(linkWindow, null)
        w.requestActivate()
        tryVerify(() => w.active)
        const before = driver.openedLinks.length
        let result = null
        w.link.opened.connect(ok => result = ok)
        for (const refused of ["file:///etc/passwd", "javascript:alert(1)", "bonds.example", ""]) {
            w.link.url = refused
            verify(!w.link.enabled, refused)
            verify(!w.link.contentItem.font.underline, refused)
            driver.clickItem(w, w.link)
            compare(result, null, refused)
        }
        compare(driver.openedLinks.length, before)
        w.link.url = "https://blockstream.info/liquid"
        verify(w.link.enabled)
        w.link.forceActiveFocus()
        driver.keyClick(w, Qt.Key_Return)
        compare(result, true)
        compare(driver.openedLinks[driver.openedLinks.length - 1], "https://blockstream.info/liquid")
    }
}
