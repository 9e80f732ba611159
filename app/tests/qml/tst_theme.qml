import QtQuick
import QtTest
import "qrc:/Brevisto/Theme"

// The theme's shades: the accent swatch and the per-state colours.
TestCase {
    name: "Theme"

    function init() {
        failOnWarning(/.*/)
    }

    function test_shades_data() {
        return [
            { tag: "white dark", color: Theme.white, t: -0.15, expect: "#d9d9d9" },
            { tag: "white darker", color: Theme.white, t: -0.30, expect: "#b2b2b2" },
            { tag: "cyan darker", color: Theme.accentCyan, t: -0.30, expect: "#008ab2" },
            { tag: "cyan light", color: Theme.accentCyan, t: 0.15, expect: "#26ceff" },
            { tag: "cyan lightest", color: Theme.accentCyan, t: 0.38, expect: "#61dbff" },
            { tag: "transparent pressed", color: Theme.transparent, t: -0.15, expect: "#26000000" },
        ]
    }

    function test_shades(data) {
        compare(Theme.shade(data.color, data.t).toString(), data.expect)
    }

    function test_state_colour_tests_pressing_first() {
        compare(Theme.stateColor(Theme.bigButtonBlue, true, true).toString(),
                Theme.shade(Theme.bigButtonBlue, -0.15).toString())
        compare(Theme.stateColor(Theme.bigButtonBlue, false, true).toString(),
                Theme.shade(Theme.bigButtonBlue, -0.10).toString())
        compare(Theme.stateColor(Theme.bigButtonBlue, false, false), Theme.bigButtonBlue)
    }
}
