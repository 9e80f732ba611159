import QtQuick
import "../../Theme"

// Sizes of the wallet screens, from the theme's spacings.
QtObject {
    readonly property int rowHeight: Theme.gapXL + Theme.gapM
    readonly property int headerHeight: Theme.gapXL
    readonly property int iconSize: Theme.gapL + Theme.gapS
    readonly property int dialogWidth: Theme.errorDialogWidth * 2
    readonly property int wideDialogWidth: Theme.errorDialogWidth * 2 + Theme.gapXL * 4
    readonly property int dialogHeight: Theme.errorDialogHeight + Theme.gapXL * 6
    readonly property int qrSize: Theme.bigButtonWidth - Theme.gapXL
    readonly property int assetListHeight: rowHeight * 4
    readonly property int fieldHeight: Theme.bigButtonHeight * 3 / 4
    readonly property int cardHeight: rowHeight * 5
    readonly property int bigIconSize: Theme.gapXL + Theme.gapM
    readonly property int valueColumn: Theme.bigButtonWidth - Theme.gapXL * 2
    readonly property int panelHeight: rowHeight * 4 + Theme.gapXL
}
