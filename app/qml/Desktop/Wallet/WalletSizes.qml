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
    // The details popups: a row of an amount, and the frame of a vanished item.
    readonly property int detailRowHeight: Theme.gapXL + Theme.gapS + Theme.gapXS
    readonly property int detailsPanelHeight: Theme.gapXL * 4 - Theme.gapXS + 3
    readonly property int qrBoxSize: qrSize + Theme.gapXL + Theme.gapS
    readonly property int addressRowHeight: Theme.gapXL * 2 + Theme.gapS - 2
    readonly property int bannerHeight: Theme.gapXL + Theme.gapS - 1
    readonly property int viewTxBoxHeight: Theme.gapXL * 3 + 2
    readonly property int twoButtonWidth: Theme.bigButtonWidth - Theme.gapXL - 2
    readonly property int addressDetailsWidth: wideDialogWidth + Theme.gapXL * 5
    readonly property int ampIdWidth: Theme.bigButtonWidth + Theme.gapXL * 2 + Theme.gapM + 1
    readonly property int ampIdHeight: Theme.gapXL + Theme.gapXS
    readonly property int spinnerSize: Theme.gapXL + Theme.gapS
    // The asset picker: its height and one asset's row.
    readonly property int pickerHeight: Theme.popupHeight + Theme.gapXL * 3 + Theme.gapS + 1
    readonly property int pickerRowHeight: Theme.gapXL * 2 + Theme.gapM
    readonly property int emptyDetailsHeight: Theme.gapXL * 6 + Theme.gapS
    // A receiver of the send form's outputs list: its row, the address
    // cell and the address within it, the amount, the ticker at the least,
    // the place of the AMP chip and the close icon.
    readonly property int outputRowHeight: 44
    readonly property int outputAddressCell: 185
    readonly property int outputAddressWidth: 155
    readonly property int outputAmountWidth: 120
    readonly property int outputTickerWidth: 50
    readonly property int outputChipWidth: 36
    readonly property int outputCloseIcon: 16
    // The receive dialog's round buttons and their icons.
    readonly property int roundButtonSize: 48
    readonly property int roundButtonIcon: 22
    // The send form's footer buttons are twoButtonWidth wide.
    readonly property int footerButtonHeight: 44
}
