import QtQuick
import "../../Theme"

// Sizes of the markets screens, from the theme's spacings.
QtObject {
    readonly property int panelWidth: 377
    readonly property int bookWidth: 665
    readonly property int formWidth: 370
    readonly property int formMaxHeight: 331
    readonly property int orderButtonWidth: 344
    readonly property int orderButtonHeight: 44
    readonly property int switchWidth: 142
    readonly property int switchHeight: 32
    readonly property int modeSwitchWidth: 355
    readonly property int modeSwitchHeight: 35
    readonly property int tickerBoxWidth: 120
    readonly property int assetBoxWidth: 80
    readonly property int bookHeaderHeight: 56
    readonly property int bookRowHeight: 40
    readonly property int tableRowHeight: 43
    readonly property int lowerPanelMin: 172
    readonly property int upperBand: 380
    // Between the order entry panel and the order book.
    readonly property int panelGap: 20
    readonly property int iconSize: 20
    // The own-order tables: a row's icon buttons, the pair's marks, the TTL's
    // clock, and where the empty table's text stands below its divider.
    readonly property int rowButtonSize: 24
    readonly property int markIconSize: 16
    readonly property int clockIconSize: 18
    readonly property int clockGap: 6
    readonly property int emptyTableGap: 63
    // The edit order dialog: its three buttons, the tracking row and its switch.
    readonly property int editButtonWidth: 120
    readonly property int editButtonHeight: 39
    readonly property int deleteIconSize: 24
    readonly property int trackingRowHeight: 34
    readonly property int fixedSwitchWidth: 40
    readonly property int fixedSwitchHeight: 22
    // The small success mark before the title of a submitted order.
    readonly property int successMarkSize: 32
    readonly property int successMarkGap: 10
    // The order book's chart button.
    readonly property int chartButtonHeight: 32
    readonly property int chartButtonInset: 9
    readonly property int chartIconSize: 14
    // An asset's icon beside a price.
    readonly property int smallIconSize: 16
    // The product overlay: its opening and closing, and a row's padding.
    readonly property int overlayOpenTime: 150
    readonly property int overlayCloseTime: 75
    readonly property int productRowPadding: 7
    readonly property int dialogWidth: 580
    readonly property int previewHeight: 605
    readonly property int reviewHeight: 733
    readonly property int editHeight: 635
    readonly property int smallDialogWidth: 450
    readonly property int smallDialogHeight: 360
    readonly property int resultBodyHeight: 485
    readonly property int failureBodyHeight: 260
    readonly property int lowBalanceBodyHeight: 340
    readonly property int resultMarkSize: 102
    readonly property int resultMarkRing: 8
    readonly property int resultMarkGlyph: 40
    readonly property int resultTitleGap: 28
    readonly property int resultTextGap: 12
    readonly property int dialogButtonWidth: 245
    readonly property int closeButtonWidth: 266
    readonly property int closeButtonHeight: 49
    readonly property int ttlButtonWidth: 110
    readonly property int ttlMenuWidth: 140
    readonly property int ttlEntryHeight: 30
    readonly property int statsHeight: 110
    readonly property int overlayHeight: 300
    readonly property int ownMark: 5
    readonly property int columnTitleHeight: 24
}
