import QtQuick
import QtTest
import Brevisto 1.0
import "qrc:/Brevisto/Theme"

// The theme's shades: the accent swatch and the per-state colours; the
// style records of particular places.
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

    // The style records take their colours from the palette entries.
    function test_style_records_data() {
        return [
            { tag: "order row", got: Theme.orderRowElementStyle.color, expect: "#87c1e1" },
            { tag: "market sell", got: Theme.marketColorsStyle.sellColor, expect: "#ff7878" },
            { tag: "market buy", got: Theme.marketColorsStyle.buyColor, expect: "#2cccbf" },
            { tag: "asset row label", got: Theme.marketAssetRowStyle.labelStyle.color, expect: "#00c5ff" },
            { tag: "asset row error", got: Theme.marketAssetRowStyle.amountErrorStyle.color, expect: "#ff7878" },
            { tag: "asset row conversion", got: Theme.marketAssetRowStyle.conversionStyle.color, expect: "#83b4d2" },
            { tag: "confirm fill", got: Theme.brevistoYesButtonStyle.fill, expect: "#00c5ff" },
            { tag: "cancel frame", got: Theme.brevistoNoButtonStyle.borderColor, expect: "#00c5ff" },
            { tag: "working order cancel", got: Theme.workingOrderItemCancelButtonStyle.fill, expect: "#156591" },
            { tag: "notification menu", got: Theme.notificationMenuStyle.color, expect: "#021c36" },
            { tag: "connect request card", got: Theme.notificationItemConnectRequestStyle.color, expect: "#234262" },
            { tag: "sign request card", got: Theme.notificationItemSignRequestStyle.color, expect: "#234262" },
            { tag: "connect highlight", got: Theme.notificationItemConnectRequestStyle.highlightStyle.color, expect: "#00b4e9" },
            { tag: "tracking bad thumb", got: Theme.trackingPriceStyle.badThumbColor, expect: "#3e475f" },
            { tag: "tracking good thumb", got: Theme.trackingPriceStyle.goodThumbColor, expect: "#147385" },
            { tag: "tracking switch off", got: Theme.trackingPriceStyle.switchInactiveColor, expect: "#064263" },
            // The phone-style divider is plain cyan; its big button tests hovering first.
            { tag: "divider disabled", got: Theme.instantSwapDividerButtonStyle.background(true, false, false), expect: App.isDesktop ? "#008ab2" : "#00c5ff" },
            { tag: "divider pressed", got: Theme.instantSwapDividerButtonStyle.background(false, true, true), expect: App.isDesktop ? Theme.shade(Theme.accentCyan, -0.25).toString() : "#00c5ff" },
            { tag: "big button pressed and hovered", got: Theme.customBigButtonStyle.background(false, true, true), expect: App.isDesktop ? Theme.shade(Theme.bigButtonBlue, -0.15).toString() : "#29698c" },
            { tag: "plain button", got: Theme.buttonBackground("plain", false, false, false), expect: "#2b2b2b" },
            { tag: "plain button hovered", got: Theme.buttonBackground("plain", false, false, true), expect: "#323232" },
            { tag: "plain button pressed", got: Theme.buttonBackground("plain", false, true, true), expect: "#272727" },
            { tag: "plain text pressed", got: Theme.buttonForeground("plain", false, true), expect: "#d9d9d9" },
            { tag: "plain text disabled", got: Theme.buttonForeground("plain", true, false), expect: "#86a2be" },
            { tag: "icon tint hovered", got: Theme.uncheckedInputColor(false, false, true), expect: "#1ffff3e8" },
            { tag: "icon tint pressed", got: Theme.uncheckedInputColor(false, true, true), expect: "#14fff3e8" },
        ]
    }

    function test_style_records(data) {
        compare(data.got.toString(), data.expect)
    }

    // The tracking thumb: the good side's colour while the offset gains for
    // the order, the bad side's while it loses, dark blue at 0.
    function test_tracking_thumb_data() {
        return [
            { tag: "sell above", offset: 1.25, sell: true, expect: "#147385" },
            { tag: "sell below", offset: -0.5, sell: true, expect: "#3e475f" },
            { tag: "buy below", offset: -0.5, sell: false, expect: "#147385" },
            { tag: "buy above", offset: 5, sell: false, expect: "#3e475f" },
            { tag: "zero", offset: 0, sell: true, expect: "#043857" },
        ]
    }

    function test_tracking_thumb(data) {
        compare(Theme.trackingThumb(data.offset, data.sell).toString(), data.expect)
    }
}
