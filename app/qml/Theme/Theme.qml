pragma Singleton
import QtQuick
import Brevisto 1.0

// The look of both interfaces: colours, fonts, sizes and spacings by name.
// Screens read these values and never write a colour, size or spacing of their own.
QtObject {
    id: theme
    // --- palette ---
    readonly property color accentCyan: "#00c5ff"
    readonly property color oceanBlue: "#1c6086"
    readonly property color deepNavy: "#043857"
    readonly property color panelBlue: "#135579"
    readonly property color dialogActionsBlue: "#1e6389"
    readonly property color coralRed: "#ff7878"
    readonly property color mintGreen: "#2cccbf"
    readonly property color selectionBlue: "#0f4766"
    readonly property color scrollThumbBlue: "#78aecc"
    readonly property color scrollTrackBlue: "#2b6f95"
    readonly property color bigButtonBlue: "#2e759c"
    readonly property color secondaryTextBlue: "#83b4d2"
    readonly property color containerBlueMobile: "#1b8bc8"
    readonly property color disabledText: "#86a2be"
    readonly property color addressesBorderBlue: "#327fa9"
    readonly property color radioFillBlue: "#064263"
    readonly property color radioUncheckedGrey: "#292929"
    readonly property color notificationCardBlue: "#234262"
    readonly property color notificationMenuNavy: "#021c36"
    readonly property color connectHighlightCyan: "#00b4e9"
    readonly property color orderRowBlue: "#87c1e1"
    readonly property color trackingSlateBlue: "#3e475f"
    readonly property color trackingTealBlue: "#147385"
    readonly property color cancelOrderBlue: "#156591"
    readonly property color inactiveBlue: "#608faa"
    readonly property color inputBorderShade: "#72000000"
    readonly property color buttonGreyPressed: "#272727"
    readonly property color buttonGreyHover: "#323232"
    readonly property color buttonGrey: "#2b2b2b"
    readonly property color inputTint: "#fff3e8"
    readonly property color white: "#ffffff"
    readonly property color black: "#000000"
    readonly property color transparent: "#00000000"
    readonly property color backgroundTop: "#005474"
    readonly property color backgroundBottom: "#00203f"

    // --- roles ---
    readonly property color accent: accentCyan
    readonly property color danger: coralRed
    readonly property color primary: App.isDesktop ? oceanBlue : panelBlue
    readonly property color surface: oceanBlue
    readonly property color background: deepNavy
    readonly property color dialogBox: oceanBlue
    readonly property color textPrimary: white
    readonly property color textSecondary: secondaryTextBlue
    readonly property color textDisabled: disabledText
    readonly property color barrier: "#8a000000"
    readonly property color focusRing: accentCyan
    // Text cursor, selection and selection handles.
    readonly property color textSelection: selectionBlue
    readonly property color textSelected: white
    // Scrollbars: 4 px thumb over its track on the desktop; 3 px, rounded
    // and always shown on the phone-style interface.
    readonly property int scrollbarThickness: App.isDesktop ? 4 : 3
    readonly property bool scrollbarAlwaysShown: !App.isDesktop
    readonly property int scrollbarRadius: App.isDesktop ? 0 : 2
    readonly property color scrollbarThumb: scrollThumbBlue
    readonly property color scrollbarTrack: scrollTrackBlue
    // The press feedback of desktop controls (a press shorter than this is
    // still drawn pressed for this long).
    readonly property int pressFeedback: 100

    // --- style records of particular places (the theme extensions) ---
    // Each interface builds its own set; the shared ones have the same
    // values in both. A text style is { size, weight, color }.

    // The order book's empty-column message: its padding and colour.
    readonly property QtObject orderRowElementStyle: QtObject {
        readonly property int leftPadding: 12
        readonly property int topPadding: 12
        readonly property int rightPadding: 0
        readonly property int bottomPadding: 0
        readonly property color color: theme.orderRowBlue
    }
    // Asset rows of the order forms and order dialogs: label, amount and
    // ticker, in the error styles while the row is flagged, and the line of
    // the amount in the default currency.
    readonly property QtObject marketAssetRowStyle: QtObject {
        readonly property var labelStyle: ({ size: 14, weight: Font.Normal, color: theme.accentCyan })
        readonly property var labelErrorStyle: ({ size: 14, weight: Font.Normal, color: theme.coralRed })
        readonly property var amountStyle: ({ size: 14, weight: Font.Normal, color: theme.white })
        readonly property var amountErrorStyle: ({ size: 14, weight: Font.Normal, color: theme.coralRed })
        readonly property var tickerStyle: ({ size: 14, weight: Font.Normal, color: theme.white })
        readonly property var tickerErrorStyle: ({ size: 14, weight: Font.Normal, color: theme.coralRed })
        readonly property var conversionStyle: ({ size: 13, weight: Font.Normal, color: theme.secondaryTextBlue })
    }
    // The sell and buy sides of the markets.
    readonly property QtObject marketColorsStyle: QtObject {
        readonly property color sellColor: theme.coralRed
        readonly property color buyColor: theme.mintGreen
    }
    // The cancel ("no") and confirm ("yes") buttons of dialogs.
    readonly property QtObject brevistoNoButtonStyle: QtObject {
        readonly property color fill: theme.transparent
        readonly property color foreground: theme.white
        readonly property int radius: 8
        readonly property int borderWidth: 1
        readonly property color borderColor: theme.accentCyan
        readonly property int padding: 0
        readonly property int minimumWidth: 100
        readonly property int minimumHeight: 45
    }
    readonly property QtObject brevistoYesButtonStyle: QtObject {
        readonly property color fill: theme.accentCyan
        readonly property color foreground: theme.white
        readonly property int radius: 8
        readonly property int borderWidth: 0
        readonly property color borderColor: theme.transparent
        readonly property int padding: 0
        readonly property int minimumWidth: 100
        readonly property int minimumHeight: 45
    }
    // The back button of the shared screens; no icon colour of its own.
    readonly property QtObject customBackButtonStyle: QtObject {
        readonly property int width: 48
        readonly property int height: 48
        readonly property int iconSize: 24
        readonly property var iconColor: undefined
    }
    // MAX buttons of the amount fields: accent text in an accent frame.
    readonly property QtObject maxButtonStyle: QtObject {
        readonly property var textStyle: ({ size: 12, weight: Font.Normal, color: theme.accentCyan })
        readonly property color foreground: theme.accentCyan
        readonly property int radius: 8
        readonly property int borderWidth: 1
        readonly property color borderColor: theme.accentCyan
        readonly property int padding: 0
    }
    // The swap-direction button between the two instant-swap fields.
    readonly property QtObject instantSwapDividerButtonStyle: QtObject {
        readonly property int padding: 0
        // A circle: the radius of a 48 button.
        readonly property int radius: 48
        function background(disabled, pressed, hovered) {
            const c = theme.accentCyan
            if (!App.isDesktop) return c
            return disabled ? theme.shade(c, -0.30) : pressed ? theme.shade(c, -0.25)
                 : hovered ? theme.shade(c, -0.20) : c
        }
    }
    // Big action buttons: big-button blue, half opaque while disabled. On the
    // phone-style interface hovering is tested before pressing.
    readonly property QtObject customBigButtonStyle: QtObject {
        readonly property var textStyle: ({ size: 16, weight: Font.Normal })
        readonly property int padding: 0
        readonly property int borderWidth: 0
        function background(disabled, pressed, hovered, fill) {
            const c = fill !== undefined ? fill : theme.bigButtonBlue
            // A transparent fill stays transparent.
            if (disabled) return Qt.rgba(c.r, c.g, c.b, Math.min(c.a, 0.5))
            if (App.isDesktop) return pressed ? theme.shade(c, -0.15) : hovered ? theme.shade(c, -0.10) : c
            return hovered ? theme.shade(c, -0.10) : pressed ? theme.shade(c, -0.15) : c
        }
        function foreground(disabled) {
            return disabled ? Qt.rgba(1, 1, 1, 0.5) : theme.white
        }
    }
    // The price-tracking switch and slider of the limit order.
    readonly property QtObject trackingPriceStyle: QtObject {
        // The half of the scale that loses for the order, and the one that gains.
        readonly property color badSideColor: theme.coralRed
        readonly property color goodSideColor: theme.mintGreen
        readonly property color badThumbColor: theme.trackingSlateBlue
        readonly property color goodThumbColor: theme.trackingTealBlue
        readonly property var labelStyle: ({ size: 14, weight: Font.Normal, color: theme.white })
        readonly property color switchActiveColor: theme.accentCyan
        readonly property color switchInactiveColor: theme.radioFillBlue
        readonly property color switchKnobColor: theme.white
    }
    // The tracking slider's thumb: the good-side colour while the offset
    // gains for the order (above the index price for a sell, below for a
    // buy), the bad-side one while it loses, dark blue at exactly 0.
    function trackingThumb(offset, sell) {
        if (offset === 0) return deepNavy
        return (offset > 0) === sell ? trackingPriceStyle.goodThumbColor : trackingPriceStyle.badThumbColor
    }
    // Small coloured boxes.
    readonly property QtObject coloredContainerStyle: QtObject {
        readonly property color backgroundColor: App.isDesktop ? theme.panelBlue : theme.containerBlueMobile
        readonly property color borderColor: App.isDesktop ? theme.panelBlue : theme.containerBlueMobile
        readonly property int horizontalPadding: 12
        readonly property int verticalPadding: 5
        readonly property real borderWidth: 1.0
    }
    // The notifications menu and its request items.
    readonly property QtObject notificationMenuStyle: QtObject {
        readonly property color color: theme.notificationMenuNavy
        readonly property int radius: 8
        readonly property int padding: 10
    }
    readonly property QtObject notificationItemConnectRequestStyle: QtObject {
        readonly property color color: theme.notificationCardBlue
        readonly property int radius: 8
        readonly property var titleStyle: ({ size: 16, weight: Font.Normal, color: theme.white })
        readonly property color accentColor: theme.oceanBlue
        readonly property var highlightStyle: ({ size: 14, weight: Font.Medium, color: theme.connectHighlightCyan })
        readonly property var emphasisStyle: ({ size: 14, weight: Font.Medium, color: theme.white })
        readonly property var bodyStyle: ({ size: 14, weight: Font.Normal, color: theme.white })
        readonly property var detailStrongStyle: ({ size: 12, weight: Font.Bold, color: theme.secondaryTextBlue })
        readonly property var detailStyle: ({ size: 12, weight: Font.Normal, color: theme.secondaryTextBlue })
        readonly property var warningStyle: ({ size: 14, weight: Font.Medium, color: theme.coralRed })
    }
    readonly property QtObject notificationItemSignRequestStyle: QtObject {
        readonly property color color: theme.notificationCardBlue
        readonly property int radius: 8
        readonly property var titleStyle: ({ size: 16, weight: Font.Normal, color: theme.white })
        readonly property color accentColor: theme.oceanBlue
        readonly property var warningStyle: ({ size: 14, weight: Font.Medium, color: theme.coralRed })
    }
    // Phone-style interface: the cancel button of a working order, buttons
    // with an icon above a short text, and the ticker buttons of the amount
    // fields.
    readonly property QtObject workingOrderItemCancelButtonStyle: QtObject {
        readonly property color fill: theme.cancelOrderBlue
        readonly property color foreground: theme.white
        readonly property int radius: 8
        readonly property int padding: 0
    }
    readonly property QtObject iconWrapTextButtonStyle: QtObject {
        readonly property color foreground: theme.accentCyan
        readonly property int padding: 0
        readonly property int radius: 24
        readonly property int borderWidth: 1
        readonly property color borderColor: theme.accentCyan
        readonly property var textStyle: ({ size: 12, weight: Font.Normal, color: theme.accentCyan })
        readonly property int iconSize: 24
    }
    readonly property QtObject assetTickerButtonMobileStyle: QtObject {
        readonly property int padding: 0
    }

    // --- fonts ---
    readonly property string fontFamily: "Roboto"
    readonly property int text10: 10
    readonly property int text12: 12
    readonly property int text13: 13
    readonly property int text14: 14
    readonly property int text15: 15
    readonly property int text16: 16
    readonly property int text17: 17
    readonly property int text18: 18
    readonly property int text20: 20
    readonly property int text22: 22
    readonly property int text24: 24
    readonly property int textDisplay: App.isDesktop ? 40 : 32
    readonly property int weightRegular: Font.Normal
    readonly property int weightMedium: Font.Medium
    readonly property int weightBold: Font.Bold
    // Letter spacing for a text in the chosen language: none in Arabic
    // script (Arabic, Urdu), whose letters join and would be pulled apart.
    function letterSpacing(value) { return App.rightToLeft ? 0 : value }
    readonly property real buttonLetterSpacing: letterSpacing(0.5)

    // --- sizes and spacings ---
    readonly property int gapXS: 4
    readonly property int gapS: 8
    readonly property int gapM: 16
    readonly property int gapL: 24
    readonly property int gapXL: 32
    readonly property int radius: 8
    readonly property int borderWidth: 1
    readonly property int focusWidth: 1
    readonly property int bannerTop: App.isDesktop ? 5 : 0

    // --- the error dialog ---
    readonly property int errorDialogWidth: 343
    readonly property int errorDialogHeight: 378
    readonly property int errorIconCircle: 60
    readonly property int errorIconRing: 2
    readonly property int errorIconSize: 23
    readonly property int errorMessageHeight: 75
    readonly property int bigButtonWidth: 279
    readonly property int bigButtonHeight: 54
    readonly property color bigButtonFill: accentCyan

    // --- shades ---
    // `c` moved the fraction `t` toward opaque white (t > 0) or opaque black
    // (t < 0), each channel as a fraction of 1: "X -15 %" is shade(X, -0.15).
    // Each channel is rounded to 8 bits, halves to even.
    function to8(v) {
        const f = Math.floor(v)
        return Math.abs(v - f - 0.5) < 1e-9 ? (f % 2 === 0 ? f : f + 1) : Math.round(v)
    }
    function shade(c, t) {
        const f = Math.abs(t)
        const ch = (x, to) => to8((x + (to - x) * f) * 255) / 255
        return Qt.rgba(ch(c.r, t < 0 ? 0 : 1), ch(c.g, t < 0 ? 0 : 1), ch(c.b, t < 0 ? 0 : 1), ch(c.a, 1))
    }
    // The per-state colour of most controls: pressed -15 %, hovered -10 %.
    function stateColor(c, pressed, hovered) {
        return pressed ? shade(c, -0.15) : hovered ? shade(c, -0.10) : c
    }

    // --- desktop buttons: background, foreground and border by state ---
    // kind: "default" (outlined), "filled", "icon", or "plain" (no style of
    // the theme: the grey fallback fill, white text, light grey while pressed).
    function buttonBackground(kind, disabled, pressed, hovered) {
        if (kind === "plain") return buttonColor(pressed, hovered)
        if (kind === "filled")
            return disabled ? shade(accentCyan, -0.30) : pressed ? shade(accentCyan, -0.20)
                 : hovered ? shade(accentCyan, -0.10) : accentCyan
        if (kind === "icon")
            return disabled ? Qt.rgba(0, 0, 0, 0.30) : pressed ? Qt.rgba(0, 0, 0, 0.20)
                 : hovered ? Qt.rgba(0, 0, 0, 0.10) : transparent
        return pressed ? Qt.rgba(0, 0, 0, 0.15) : (hovered || disabled) ? Qt.rgba(0, 0, 0, 0.10) : transparent
    }
    function buttonForeground(kind, disabled, pressed) {
        if (kind === "plain") return disabled ? disabledText : pressed ? shade(white, -0.15) : white
        return disabled ? shade(white, -0.30) : kind === "default" ? accentCyan : white
    }
    function buttonBorder(kind, disabled, pressed, hovered) {
        if (kind !== "default") return transparent
        return pressed ? shade(accentCyan, -0.15) : (hovered || disabled) ? shade(accentCyan, -0.10) : accentCyan
    }
    readonly property int buttonIconSize: 18
    // The big action button: big-button blue, half opaque while disabled.
    function bigButtonBackground(disabled, pressed, hovered) {
        return customBigButtonStyle.background(disabled, pressed, hovered)
    }
    // The fallback layers of a desktop button that no style colours: the
    // grey fill by state and, for icon buttons, the tint of the fill.
    function buttonColor(pressed, hovered) {
        return pressed ? buttonGreyPressed : hovered ? buttonGreyHover : buttonGrey
    }
    function uncheckedInputColor(disabled, pressed, hovered) {
        return disabled ? disabledText : pressed ? Qt.rgba(inputTint.r, inputTint.g, inputTint.b, 0.08)
             : hovered ? Qt.rgba(inputTint.r, inputTint.g, inputTint.b, 0.12) : transparent
    }

    // --- radio buttons: fill and ring by state ---
    // `outputs`: the thinner rings of the send popup's address-and-amount rows.
    // Returns { fill, border, width }.
    function radioDecoration(checked, outputs, disabled, pressed, hovered) {
        const ring = Qt.rgba(1, 1, 1, 0x8b / 255)
        if (checked) {
            if (disabled) return { fill: shade(radioFillBlue, -0.30), border: shade(accentCyan, -0.30), width: outputs ? 2 : 4 }
            if (hovered) return { fill: radioFillBlue, border: accentCyan, width: outputs ? 1.4 : 3.4 }
            return { fill: radioFillBlue, border: accentCyan, width: outputs ? 3 : 5 }
        }
        const grey = radioUncheckedGrey
        if (disabled) return { fill: Qt.rgba(grey.r, grey.g, grey.b, 0), border: Qt.rgba(0, 0, 0, 0x37 / 255), width: 1 }
        if (pressed) return { fill: grey, border: ring, width: outputs ? 2.5 : 4.5 }
        if (hovered) return { fill: Qt.rgba(grey.r, grey.g, grey.b, 0.8), border: ring, width: 1 }
        return { fill: Qt.rgba(grey.r, grey.g, grey.b, 0), border: ring, width: 1 }
    }


    // --- desktop kit: frames, bars, selection controls ---
    readonly property color barBlue: "#021c36"
    readonly property color barMuted: "#78aecc"
    readonly property color closeIcon: "#aed7ff"
    readonly property color popupBlue: "#1c6086"
    readonly property color separator: "#805294b9"
    readonly property color amountLine: "#5294b9"
    readonly property color outlineBlue: "#327fa9"
    readonly property color thumbBlue: "#1b8bc8"
    readonly property color trackNavy: "#062d44"
    readonly property color hintBlue: "#84adc6"
    readonly property color passedDot: "#167399"
    readonly property color labelPale: "#a8d6ea"
    readonly property color labelInk: "#05202f"
    readonly property color warningOrange: "#ffb43d"
    readonly property color dialogBarrier: "#cceeeeee"
    readonly property int bottomBarHeight: 56
    readonly property int bottomBarSpacing: 24
    readonly property int topBarHeight: 52
    readonly property int toolbarIconSize: 18
    readonly property int dialogRadius: 12
    readonly property int popupTitleHeight: 44
    readonly property int popupTitleHeightBare: 36
    readonly property int popupTitleMinHeight: 28
    readonly property int closeButtonSize: 32
    readonly property int closeIconSize: 18
    readonly property int radioSize: 20
    readonly property int settingsRowHeight: 44
    readonly property int dotSize: 10
    readonly property int dotsRowWidth: 66
    readonly property int popupWidth: 580
    // The transaction and peg details popups.
    readonly property int detailsPopupWidth: 634
    readonly property int popupHeight: 605

    // --- motion ---
    readonly property int fastAnimation: 83
    readonly property int mediumAnimation: 167
    // A table row's background (a working order turning red as it expires).
    readonly property int rowColorAnimation: 300
    readonly property int routeTransition: 200
    // Phone-style pages fade in as they come to the top and out as they leave.
    readonly property int pageTransition: 300

    // --- phone-style settings pages ---
    readonly property color settingsRowFill: panelBlue
    readonly property color settingsOutline: outlineBlue
    readonly property int settingsButtonHeight: 60
    readonly property int settingsCheckRowHeight: 54
    readonly property int settingsLinkRowHeight: 56
    readonly property int settingsExportHeight: 60
    readonly property int settingsIconSize: 24
    readonly property int settingsCheckSize: 24
    readonly property int settingsCheckMark: 16
    readonly property int settingsSwitchWidth: 51
    readonly property int settingsSwitchHeight: 31
    readonly property int settingsSwitchTime: 200
    // The "Copied" notice slides into its place within this time.
    readonly property int copiedSlideIn: 150
    readonly property real settingsDisabledOpacity: 0.4
    readonly property int languageRowHeight: 50
    readonly property int languageSideMargin: 90
    readonly property int languageBackWidth: 266
    readonly property int flagWidth: 24
    readonly property int flagHeight: 18
    readonly property int deleteDialogWidth: 343
    readonly property int deleteDialogHeight: 437
    readonly property int deleteIconCircle: 56
    readonly property int deleteTextHeight: 88
    readonly property int testnetFoldTime: 150
    readonly property int networkTabHeight: 54
    readonly property color copyrightText: Qt.rgba(1, 1, 1, 0.6)
    // --- instant swap and pegs ---
    readonly property color accentBlue: "#1f7eb1"
    // The peg-out address once it is a valid bitcoin address.
    readonly property color pegAddressLabel: "#226f99"
    readonly property color mutedLabel: "#709eb9"
    readonly property color swapPanel: "#1c6086"
    readonly property int swapCardWidth: 570
    readonly property int swapCardHeight: 561
    readonly property int pegCardHeight: 680
    readonly property int qrSize: 142
    // --- markets ---
    readonly property color marketSell: marketColorsStyle.sellColor
    readonly property color marketBuy: marketColorsStyle.buyColor
    readonly property color marketSellDepth: Qt.rgba(coralRed.r, coralRed.g, coralRed.b, 0.2)
    readonly property color marketBuyDepth: Qt.rgba(mintGreen.r, mintGreen.g, mintGreen.b, 0.2)
    readonly property color orderRow: panelBlue
    readonly property color orderRowBidHover: "#176683"
    readonly property color orderRowAskHover: "#4c5d79"
    readonly property color indexPriceLabel: "#3983ad"
    readonly property color expiringRow: Qt.rgba(coralRed.r, coralRed.g, coralRed.b, 0.6)
    readonly property color chartGrid: Qt.rgba(1, 1, 1, 0.12)
    // --- phone-style wallet ---
    readonly property color txIncoming: "#b3ff85"
    readonly property color txOutgoing: coralRed
    readonly property color txSwap: "#ffe24b"
    readonly property color txMuted: "#87c1e1"
    readonly property color txBright: accentCyan
    readonly property color optionBorder: containerBlueMobile
    readonly property color optionMuted: barMuted
    readonly property color navBar: "#0b2f4a"
    readonly property color rowDisabled: "#0e3f5c"
    readonly property color badge: "#ff9c9c"
    readonly property color qrBox: white
    // --- desktop web-app menus ---
    readonly property color connectMenuCard: deepNavy
    readonly property color connectBox: panelBlue
    readonly property color connectMarker: coralRed
    readonly property int connectMenuWidth: 370
    readonly property int connectMenuEdge: 4
    readonly property int connectMenuMargin: 10
    readonly property int connectMenuHeader: 28
    readonly property int connectionsMenuHeight: 300
    readonly property int connectMarkerSize: 8
    readonly property int connectBadgeSize: 16
    readonly property int connectBalancesHeight: 85
    readonly property int connectRecipientsHeight: 170
    readonly property int connectButtonWidth: 160
    readonly property int connectButtonHeight: 34
    readonly property int connectIconSize: 24
    readonly property int connectMenuOpenTime: 150
    readonly property int connectMenuCloseTime: 75
    // The standard ease curve of the menus' reveal.
    readonly property var connectMenuCurve: [0.25, 0.1, 0.25, 1.0, 1.0, 1.0]
    // --- Jade ---
    readonly property int jadeFrontWidth: 178
    readonly property int jadeFrontHeight: 91
    readonly property int jadeImportTop: 100
    readonly property int jadeSpinnerGap: 200
    readonly property int jadeSpinnerSize: 50
    readonly property int jadeCardWidth: 285
    readonly property int jadeRegisterWidth: 266
    readonly property int jadeRegisterHeight: 49
    // --- the desktop first-launch page ---
    // Its three wallet buttons, one width and height, 8 apart.
    readonly property int firstLaunchButtonWidth: 266
    readonly property int firstLaunchButtonHeight: 49
    readonly property int firstLaunchButtonGap: 8
    // Below the logo, below the title, above the error line.
    readonly property int firstLaunchTitleGap: 32
    readonly property int firstLaunchSubtitleGap: 12
    readonly property int firstLaunchErrorGap: 48
    // Above CREATE NEW WALLET: without the error line, and with it.
    readonly property int firstLaunchButtonsGap: 126
    readonly property int firstLaunchButtonsGapAfterError: 78
    readonly property int firstLaunchIconGap: 10
    readonly property int jadeTopButtonHeight: 40
    readonly property int jadeIconSize: 16
    readonly property int jadeLogoSize: 24
    readonly property int spinnerCycle: 1200
    readonly property int jadeInfoMinWidth: 200
    readonly property int jadeInfoSpinner: 32
    readonly property int jadeInfoPadV: 40
    readonly property int jadeInfoPadH: 20
    readonly property int jadeTtlRowWidth: App.isDesktop ? 120 : 150
    readonly property int jadeStepImageWidth: 215
    readonly property int jadeStepImageHeight: 155
    readonly property int jadeStepImageGap: 30
    readonly property int jadePagerHeight: 550
    readonly property int jadeDeviceItemHeight: 78
    readonly property int jadeProgressSize: 80
    readonly property int jadeProgressStroke: 2
    readonly property int jadeConnectGapTop: 56
    readonly property int jadeConnectGapBottom: 76
    readonly property int jadeLoginTop: 86
    readonly property int jadePanelHeight: 282
    readonly property int jadePanelTallHeight: 377
    readonly property int appBarHeight: 56

    // --- phone-style markets ---
    readonly property color marketBar: "#0b4466"
    readonly property color marketSegmentOn: "#2b8ec4"
    // The pair picker's held-down and shown rows: the bright accent cyan.
    readonly property color marketPickerHighlight: accentCyan
    readonly property color marketSegmentText: "#a8d6ea"
    readonly property color marketOrderButton: "#1a9ea8"
    readonly property color marketCard: "#135579"
    readonly property color marketMark: "#caf3ff"
    readonly property color marketChip: "#1f7eb1"
    readonly property color ampChip: Qt.rgba(0x1b / 255, 0x8b / 255, 0xc8 / 255, 0.4)
    readonly property color emptyCard: "#1f7eb1"
    readonly property color emptyBar: "#0d4a6d"
    readonly property int marketHeaderHeight: 67
    readonly property int marketPairButtonWidth: 245
    readonly property int marketPairButtonHeight: 56
    readonly property int marketChartButton: 34
    readonly property int marketBottomPanel: 59
    readonly property int marketTypeButtonHeight: 39
    readonly property int marketSwitchWidth: 142
    readonly property int marketSwitchHeight: 24
    readonly property int marketTickerColumn: 80
    readonly property int resultMarkSize: 166
    readonly property int iconSmall: 20
    readonly property int iconTiny: 14

    // --- shared kit: big button, check box, list arrow, option list ---
    // The big action button without a given size, and its pointer.
    readonly property int customBigButtonWidth: 60
    readonly property int customBigButtonHeight: 54
    // The check box of desktop lists: its box, corners, tick and colours.
    readonly property int checkBoxSize: 18
    // The send form's coin-control button and the tick in it.
    readonly property int selectInputsHeight: 24
    readonly property int selectInputsTick: 10
    readonly property int checkBoxRadius: 6
    readonly property int checkBoxTick: 13
    readonly property color checkBoxBorder: barMuted
    readonly property color checkBoxFill: oceanBlue
    readonly property color checkBoxDisabled: orderRowBlue
    // The border follows a change at once, the fill and the tick fade in.
    readonly property int checkBoxBorderTime: 0
    readonly property int checkBoxFadeTime: 200
    // The expand/collapse arrow of a sliding panel.
    readonly property int maximizeButtonSize: 48
    readonly property int maximizeArrowWidth: 22
    readonly property int maximizeArrowHeight: 13
    readonly property int maximizeTime: 200
    // The desktop form of a phone page: its body this far below the popup's top.
    readonly property int popupBodyTop: 40
    // The word suggestions under a word box: the desktop's limits, the
    // phone's, one row's height and the surface's raise.
    readonly property int optionsWidth: 200
    readonly property int optionsHeight: 200
    readonly property int phoneOptionsWidth: 270
    readonly property int phoneOptionsHeight: 204
    readonly property int optionRowHeight: 54
    readonly property int optionsElevation: 4
    readonly property color optionsShadow: "#40000000"
    // The balance line under an amount row: the asset's icon.
    readonly property int balanceIconSize: 16
    // A pointer resting this long on a shortened text shows it whole.
    readonly property int tooltipDelay: 1000
    // Tooltips: light text on the darkest navy with a thin lighter edge, so
    // a tip reads over the pages, the panels and the dialogs alike.
    readonly property color tooltipBackground: notificationMenuNavy
    readonly property color tooltipBorder: addressesBorderBlue
    readonly property color tooltipText: white
    readonly property int tooltipRadius: App.isDesktop ? 4 : 8
    readonly property int tooltipPadding: App.isDesktop ? 8 : 12
    readonly property int tooltipTextSize: App.isDesktop ? text13 : text14
    // The widest a tip grows before its lines wrap.
    readonly property int tooltipMaxWidth: App.isDesktop ? 480 : 300
    // An asset without a picture of its own: its ticker's first letter on a
    // light disc, which stands apart from every blue it is drawn on (pages,
    // panels, dialogs).
    readonly property color assetPlaceholderFill: secondaryTextBlue
    readonly property color assetPlaceholderText: deepNavy
    // The asset box of the order forms' amount fields, and the field's height.
    readonly property int marketAssetBoxWidth: 160
    readonly property int marketAssetBoxIcon: 32
    readonly property int marketAmountFieldHeight: 40
    // The desktop home tab: the toolbar's buttons and their icons, the least
    // height of the panel under the assets, and the height it leaves the
    // assets while the window allows; that panel's views.
    readonly property int toolbarButtonSize: 32
    readonly property int toolbarIconSmall: 20
    readonly property int homeLowerPanelMin: 172
    readonly property int homeAssetsReserve: 233
    readonly property int txPanelTop: 6
    readonly property int txPanelViewHeight: 186
    // The CSV export dialog: its height, its inset and its two buttons.
    readonly property int exportDialogHeight: 230
    readonly property int exportDialogInset: 40
    readonly property int exportButtonWidth: 245
    readonly property int exportButtonHeight: 44
    // The transaction export's confirmation: its height and its "OK".
    readonly property int exportTxDialogHeight: 360
    readonly property int exportTxOkWidth: 500
    readonly property int exportTxOkHeight: 49
    // The coin-control dialog: its width and height at most, the bounds of its
    // address list, and its totals list with one total's row.
    readonly property int selectInputsDialogWidth: 1040
    readonly property int selectInputsDialogHeight: 808
    readonly property int inputsListMinHeight: 76
    readonly property int inputsListMaxHeight: 307
    readonly property int inputTotalsHeight: 130
    readonly property int inputTotalsHeaderHeight: 16
    readonly property int inputTotalRowHeight: 36
    // The totals' asset column: 800 parts of 930, the balance the rest.
    readonly property real inputTotalsAssetShare: 800 / 930
    // The address list's columns: the header's and an address row's shares
    // of the width, an output row's; an address row, an output row (its
    // line under it making up an address row's height), the output rows'
    // indent and the width an address is cut to.
    readonly property var inputsFlexes: [865, 132, 132]
    readonly property var inputsUtxoFlexes: [804, 156, 135]
    readonly property int inputsAddressRowHeight: 43
    readonly property int inputsUtxoRowHeight: 42
    readonly property int inputsIndent: 39
    readonly property int inputsAddressWidth: 350
    readonly property int inputsGroupTime: 150
    // The room before, between and after a row's box and texts; the header's distance from its line.
    readonly property int inputsGap: 10
    readonly property int inputsHeaderGap: 12
    // The details popups: the copy sign and the band of the explorer links.
    readonly property int detailsCopyIcon: 22
    readonly property int detailsFooterHeight: 138
    readonly property int detailsFooterGap: 10
    // The transaction tables: header height, the empty text's distance from
    // the header's line, the inset of the Transactions tab, and the spinner.
    readonly property int txHeaderHeight: 43
    readonly property int txEmptyTop: 63
    readonly property int txHistoryInset: 32
    readonly property int txHistoryHeaderHeight: 40
    readonly property int txHistoryEmptyTop: 12
    readonly property int txSpinnerSize: 40
    readonly property int txLinkIcon: 14
    // The round labelled icon buttons, and the asset dialog's band of them.
    readonly property int iconButtonCircle: 48
    readonly property int iconButtonIcon: 16
    readonly property int assetInfoFooterHeight: 124
    readonly property int assetInfoFooterGap: 48
    readonly property int assetInfoLinkIcon: 20

    // --- accent colour helpers ---
    // The swatch of one colour: darkest -38 %, darker -30 %, dark -15 %,
    // normal, light +15 %, lighter +30 %, lightest +38 %.
    function toAccentColor(c) {
        return { darkest: shade(c, -0.38), darker: shade(c, -0.30), dark: shade(c, -0.15), normal: c,
                 light: shade(c, 0.15), lighter: shade(c, 0.30), lightest: shade(c, 0.38) }
    }
    // A swatch's entries, each falling back to the next nearer one.
    function accentNormal(a) { return a.normal }
    function accentDark(a) { return a.dark !== undefined ? a.dark : a.normal }
    function accentDarker(a) { return a.darker !== undefined ? a.darker : accentDark(a) }
    function accentLight(a) { return a.light !== undefined ? a.light : a.normal }
    // White over a dark colour, black over a light one (relative luminance
    // below 0.5 is dark); black when the luminance is not a number.
    function basedOnLuminance(c) {
        const lin = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        const l = 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
        return !isNaN(l) && l < 0.5 ? white : black
    }

    // --- desktop button layers ---
    // A button's look by state comes from three layers, first answer wins:
    // the button's own style, the style of its kind, then the default
    // style of a desktop button. A layer is an object of optional functions
    // of the state set ({ disabled, pressing, hovering, focused }); one that
    // answers undefined leaves the property to the next layer.
    function buttonStates(disabled, pressing, hovering, focused) {
        return disabled ? { disabled: true, pressing: false, hovering: false, focused: false }
                        : { disabled: false, pressing: pressing, hovering: hovering, focused: focused }
    }
    // A state's text form ("ButtonStates.pressing"), and a set's, in the
    // order the set is made: disabled alone, else pressing, hovering, focused.
    function buttonStateName(value) { return "ButtonStates." + value }
    function buttonStatesNames(states) {
        if (states.disabled) return [buttonStateName("disabled")]
        return ["pressing", "hovering", "focused"].filter(v => states[v]).map(buttonStateName)
    }
    function resolveButton(property, own, kind, states) {
        const layers = [own, buttonKindStyles[kind], dButtonDefaultStyle]
        for (let i = 0; i < layers.length; ++i) {
            const layer = layers[i]
            if (!layer || typeof layer[property] !== "function") continue
            const v = layer[property](states)
            if (v !== undefined && v !== null) return v
        }
        return undefined
    }
    // The default style of a desktop button: the grey fill by state, white
    // text (light grey pressed, muted disabled), a faint white outline on
    // corners of 4, padding 11/5/11/6, a slight raise at rest, icons of 14.
    readonly property var dButtonDefaultStyle: ({
        background: st => buttonColor(st.pressing, st.hovering),
        foreground: st => st.disabled ? disabledText
                          : st.pressing ? accentDark(toAccentColor(basedOnLuminance(buttonColor(true, false))))
                          : accentNormal(toAccentColor(basedOnLuminance(buttonColor(st.pressing, st.hovering)))),
        borderColor: st => Qt.rgba(1, 1, 1, 0.05),
        borderWidth: st => 1,
        radius: st => 4,
        leftPadding: st => 11, topPadding: st => 5, rightPadding: st => 11, bottomPadding: st => 6,
        elevation: st => st.pressing ? 0 : 0.3,
        shadowColor: st => transparent,
        iconSize: st => 14
    })
    // The transparent background of the named styles: pressed black at 15 %,
    // hovered black at 10 %.
    function pressLayer(st, disabledValue) {
        return st.disabled ? disabledValue : st.pressing ? Qt.rgba(0, 0, 0, 0.15)
             : st.hovering ? Qt.rgba(0, 0, 0, 0.10) : transparent
    }
    // The theme's styles by kind: the three of the button theme and the
    // named styles of particular places.
    readonly property var buttonKindStyles: ({
        "default": {
            background: st => buttonBackground("default", st.disabled, st.pressing, st.hovering),
            foreground: st => buttonForeground("default", st.disabled, st.pressing),
            borderColor: st => buttonBorder("default", st.disabled, st.pressing, st.hovering),
            borderWidth: st => 1,
            radius: st => theme.radius,
            leftPadding: st => gapM, topPadding: st => gapS, rightPadding: st => gapM, bottomPadding: st => gapS,
            elevation: st => 0
        },
        "filled": {
            background: st => buttonBackground("filled", st.disabled, st.pressing, st.hovering),
            foreground: st => buttonForeground("filled", st.disabled, st.pressing),
            borderColor: st => transparent,
            borderWidth: st => 1,
            radius: st => theme.radius,
            leftPadding: st => gapM, topPadding: st => gapS, rightPadding: st => gapM, bottomPadding: st => gapS,
            elevation: st => 0
        },
        "icon": {
            background: st => buttonBackground("icon", st.disabled, st.pressing, st.hovering),
            foreground: st => buttonForeground("icon", st.disabled, st.pressing),
            borderColor: st => transparent,
            radius: st => theme.radius,
            elevation: st => 0,
            iconSize: st => buttonIconSize
        },
        "plain": {},
        // Rows and tiles: the outlined style without its border, a
        // transparent fill that darkens under the pointer.
        "withoutBorder": {
            background: st => pressLayer(st, transparent),
            foreground: st => buttonForeground("default", st.disabled, st.pressing),
            borderColor: st => transparent,
            radius: st => theme.radius,
            leftPadding: st => 0, topPadding: st => 0, rightPadding: st => 0, bottomPadding: st => 0,
            elevation: st => 0,
            // The text of what it holds, as it would be outside a button.
            fontSize: st => text14, fontWeight: st => weightRegular, letterSpacing: st => 0
        },
        // Toolbar buttons, the CSV export, the AMP ID panel, check boxes.
        "bottomBar": {
            background: st => buttonBackground("default", st.disabled, st.pressing, st.hovering),
            foreground: st => buttonForeground("default", st.disabled, st.pressing),
            borderColor: st => transparent,
            radius: st => theme.radius,
            leftPadding: st => 0, topPadding: st => 0, rightPadding: st => 0, bottomPadding: st => 0,
            elevation: st => 0,
            fontSize: st => text10, fontWeight: st => weightMedium, letterSpacing: st => letterSpacing(0.16)
        },
        // The type and wallet menus of the address list and the coin selection.
        "addresses": {
            background: st => pressLayer(st, Qt.rgba(0, 0, 0, 0.10)),
            foreground: st => buttonForeground("default", st.disabled, st.pressing),
            borderColor: st => st.pressing ? shade(addressesBorderBlue, -0.15)
                              : st.hovering || st.disabled ? shade(addressesBorderBlue, -0.10) : addressesBorderBlue,
            borderWidth: st => 1,
            radius: st => theme.radius,
            leftPadding: st => 0, topPadding: st => 0, rightPadding: st => 0, bottomPadding: st => 0,
            elevation: st => 0
        },
        // The fee-deduction choice of the send popup.
        "payjoinFeeAsset": {
            background: st => st.pressing ? shade(oceanBlue, -0.15) : st.hovering || st.disabled ? shade(oceanBlue, -0.10) : oceanBlue,
            foreground: st => buttonForeground("default", st.disabled, st.pressing),
            borderColor: st => transparent,
            radius: st => theme.radius,
            leftPadding: st => 0, topPadding: st => 0, rightPadding: st => 0, bottomPadding: st => 0,
            elevation: st => 0
        },
        // Rows of the address list; the download buttons of a new release.
        "addressDetailsItem": {
            background: st => st.disabled ? transparent : st.pressing ? Qt.rgba(0, 0, 0, 0.25)
                            : st.hovering ? Qt.rgba(0, 0, 0, 0.20) : transparent,
            foreground: st => st.disabled ? shade(white, -0.20) : white,
            borderColor: st => transparent,
            radius: st => 2,
            leftPadding: st => 0, topPadding: st => 0, rightPadding: st => 0, bottomPadding: st => 0,
            elevation: st => 0,
            fontSize: st => text14, fontWeight: st => weightRegular, letterSpacing: st => 0
        }
    })

    // The named styles by the names the screens know them by.
    readonly property var buttonWithoutBorderStyle: buttonKindStyles["withoutBorder"]
    readonly property var mainBottomNavigationBarButtonStyle: buttonKindStyles["bottomBar"]
    readonly property var addressesButtonStyle: buttonKindStyles["addresses"]
    readonly property var payjoinFeeAssetButtonStyle: buttonKindStyles["payjoinFeeAsset"]
    readonly property var addressDetailsItemButtonStyle: buttonKindStyles["addressDetailsItem"]

    // --- desktop text styles of dialogs ---
    // The content dialog's title and body.
    readonly property var dTypography: ({ title: { size: 22, weight: Font.DemiBold }, body: { size: 14, weight: Font.Normal } })

    // --- the focus ring ---
    // A ring of one accent line inside the control; a screen at least this
    // many device pixels wide gets the glow factor (its colour is transparent).
    readonly property int tenFootWidth: 11520
    function focusGlowFactor(physicalWidth) { return physicalWidth >= tenFootWidth ? 2.0 : 0.0 }
    readonly property color focusGlowColor: transparent

    // --- phone-style text buttons ---
    // The outlined text button: white text of 16 inside a 1-wide accent line, corners of 8.
    readonly property QtObject outlinedTextButtonTheme: QtObject {
        readonly property int textSize: 16
        readonly property color foreground: theme.white
        readonly property int borderWidth: 1
        readonly property color borderColor: theme.accentCyan
        readonly property int radius: 8
        readonly property int padding: 12
    }
    // --- desktop settings and onboarding ---
    // The body of the network access dialog, both tabs.
    readonly property int networkContentHeight: 446
    // The terms page: its box, the licence's scrolling view and I AGREE.
    readonly property int termsPageWidth: 628
    readonly property int termsPageHeight: 752
    readonly property int termsBodyHeight: 550
    readonly property int termsButtonWidth: 580

    // --- desktop filter menus (addresses, coin control) ---
    readonly property int menuButtonHeight: 32
    readonly property int menuEntryHeight: 32
    readonly property int menuMaxWidth: 140
    // A filter menu's place among the overlay's popups: above every dialog
    // (each of them is stacked by its place in the list of open dialogs).
    readonly property int menuPopupZ: 100
    // Above and below the rows: three rows and this make 114, two make 82.
    readonly property int menuPadding: 9
    readonly property color menuSurface: notificationMenuNavy
    readonly property color menuCurrent: "#709eb9"
    readonly property color menuButton: selectionBlue
    readonly property color menuButtonHover: shade(selectionBlue, -0.10)
    readonly property color menuButtonOpen: shade(selectionBlue, -0.25)
    // The send form's fee asset button and its menu rows.
    readonly property int feeAssetIconSize: 20
    readonly property int feeAssetButtonPadding: 9
    // The addresses tab's filter panel.
    readonly property int addressesPanelHeight: 102
    // The single button of the order and quote result dialogs (49 high).
    readonly property int resultButtonWidth: 266
    // Where the peg-out view's lower panel begins, behind the receive side.
    readonly property int pegPanelTop: 137
    // The down arrow of the peg-out fee-rate choice.
    readonly property int feeRateArrowSize: 16
    // A recipient's address in a signing request, on one line at most.
    readonly property int recipientAddressWidth: 170
    // The account cards of the generate-address dialog.
    readonly property int generateCardHeight: 280
    readonly property int generateCardIconSize: 44
    // The address details: a copy or explorer button, its icon, and the
    // cell of the output count that ends the first line.
    readonly property int detailsButtonSize: 32
    readonly property int detailsIconSize: 20
    readonly property int detailsCountWidth: 52
}
