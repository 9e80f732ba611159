import QtQuick
import "../../Theme"

// Sizes of the desktop AMP-ID pages and dialogs, from the theme's spacings.
QtObject {
    readonly property int pageTop: Theme.gapXL * 2 + Theme.gapS - 2
    readonly property int pageBottom: Theme.gapXL + Theme.gapL + 3
    readonly property int idPanelWidth: Theme.gapXL * 11 + Theme.gapS
    readonly property int idPanelShortWidth: idPanelWidth - Theme.gapXS - 1
    readonly property int idPanelHeight: Theme.gapXL + Theme.gapXS
    readonly property int boxWidth: Theme.gapXL * 9 - 3
    readonly property int boxHeight: Theme.gapXL * 10 + Theme.gapM - 3
    readonly property int boxRowWidth: boxWidth * 2 + 11
    readonly property int logoHeight: Theme.gapL - Theme.gapXS
    readonly property int securitiesListHeight: Theme.gapXL * 4 + 1
    readonly property int securityIcon: Theme.gapL
    readonly property int registerWidth: boxWidth - Theme.gapXL
    readonly property int registerHeight: Theme.gapXL + Theme.gapS + Theme.gapXS
    readonly property int bottomButtonWidth: Theme.bigButtonWidth + Theme.gapXL * 5 + Theme.gapS + Theme.gapXS + 9
    readonly property int bottomButtonHeight: Theme.bigButtonHeight - 5
    readonly property int dialogWidth: Theme.gapXL * 20 - Theme.gapS - Theme.gapXS
    readonly property int dialogBodyHeight: Theme.gapXL * 12 + Theme.gapM
    readonly property int dialogSide: Theme.gapXL * 2 + Theme.gapM + Theme.gapXS
    readonly property int dialogButtonGap: Theme.gapXL * 3 - 1
    readonly property int dialogLogoWidth: Theme.gapXL * 3 + Theme.gapS
    readonly property int dialogLogoHeight: Theme.gapL
    readonly property int halfButtonWidth: Theme.gapXL * 7 + Theme.gapM + Theme.gapXS + 1
    readonly property int qrSize: Theme.gapXL * 4 + Theme.gapL - 2
    readonly property int qrMargin: Theme.gapS + Theme.gapXS
    readonly property int autheidLogo: Theme.gapXL * 2
    readonly property int instructionHeight: Theme.gapXL * 3 + Theme.gapM + 2
    readonly property int bottomStripHeight: Theme.gapXL + Theme.gapM + 2
    readonly property int webIcon: Theme.gapL - Theme.gapXS
    readonly property int copyIcon: Theme.gapL - 2
    readonly property int copyButton: Theme.gapXL
    readonly property int ampImageWidth: Theme.gapXL * 12 - Theme.gapS - 1
    readonly property int ampImageHeight: Theme.gapXL * 6 + Theme.gapS + 2
    readonly property int ampImageTop: Theme.gapXL * 3 + Theme.gapXS
    readonly property int snackHeight: Theme.gapXL + Theme.gapM
}
