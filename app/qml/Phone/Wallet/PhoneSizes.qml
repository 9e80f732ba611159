import QtQml

// The sizes of the phone-style wallet screens.
QtObject {
    readonly property int sideMargin: 16
    readonly property int rowHeight: 80
    readonly property int rowGap: 8
    readonly property int iconBig: 48
    readonly property int iconSmall: 24
    readonly property int navIcon: 32
    readonly property int navHeight: 72
    readonly property int headerHeight: 120
    readonly property int txRowHeight: 108
    readonly property int buttonHeight: 54
    readonly property int roundButton: 72
    readonly property int roundIcon: 28
    readonly property int qrBox: 263
    readonly property int qrSize: 223
    readonly property int bannerHeight: 39
    readonly property int optionWidth: 400
    readonly property int optionIcon: 44
    readonly property int recipientRow: 79
    readonly property int recipientsMax: 180
    readonly property int recipientsMin: 44
    readonly property int logoWidth: 156
    readonly property int logoHeight: 152
    readonly property int lockIcon: 46
    readonly property int spinner: 40
    readonly property int appBarHeight: 56
    readonly property int footerHeight: 50
    readonly property int panelHeight: 180
    readonly property int dialogHeight: 360
    readonly property int sliderBox: 165
    readonly property int chipWidth: 73
    readonly property int chipHeight: 23
    // The asset page: its icon (with the panel open and closed) and where
    // it stands, the header's top, its balance text, the gap between its
    // round buttons, and the panel's shadow.
    readonly property int assetIconOpen: 36
    readonly property int assetIconClosed: 64
    readonly property int assetIconTopOpen: 24
    readonly property int assetIconTopClosed: 32
    readonly property int assetHeaderTop: 106
    readonly property int assetBalanceText: 28
    readonly property int assetButtonGap: 32
    readonly property int transactionsButton: 32
    readonly property int panelShadowBlur: 8
    readonly property real panelShadowOpacity: 0.25
}
