import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../Theme"

// "Balance", the asset's balance (selectable), its small icon and its
// ticker, 4 apart, in the muted label style. Shows nothing without an asset.
// `namePrefix` names the parts: "<prefix>BalanceLine", "<prefix>Balance",
// "<prefix>BalanceIcon", "<prefix>BalanceTicker".
RowLayout {
    id: line
    property string namePrefix
    property string assetId
    property string ticker
    property string balanceText
    component BalanceText: Label {
        textFormat: Text.PlainText
        color: Theme.mutedLabel
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text13
        font.weight: Theme.weightMedium
    }
    objectName: namePrefix + "BalanceLine"
    visible: assetId !== ""
    spacing: Theme.gapXS
    BalanceText { text: qsTr("Balance") }
    // The figure reads left to right in a mirrored layout too: the balance
    // before its icon and ticker.
    RowLayout {
        LayoutMirroring.enabled: false
        spacing: Theme.gapXS
        TextEdit {
            objectName: line.namePrefix + "Balance"
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            activeFocusOnPress: false
            text: line.balanceText
            color: Theme.mutedLabel
            selectionColor: Theme.textSelection
            selectedTextColor: Theme.textSelected
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text13
            font.weight: Theme.weightMedium
        }
        BrevistoCachedMemoryImage {
            objectName: line.namePrefix + "BalanceIcon"
            Layout.preferredWidth: Theme.balanceIconSize
            Layout.preferredHeight: Theme.balanceIconSize
            uniqueKey: line.assetId
        }
        BalanceText { objectName: line.namePrefix + "BalanceTicker"; text: line.ticker }
    }
}
