import QtQuick
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Wallet"

// The main page's Instant Swap tab: the shared swap view over the whole
// content area. The swap state lives while the tab shows. A side's asset
// button opens the asset picker page over `pageItem` (the main page, its
// bottom bar included, when it shows the tab).
FocusScope {
    id: tab
    objectName: "instantSwapTab"
    property string screen
    property Item pageItem: tab
    readonly property var swap: App.swap.instant
    // The side whose asset the picker chooses; "" while it is closed.
    property string pickerSide: ""

    Component.onCompleted: swap.shown()
    Component.onDestruction: swap.hidden()

    InstantSwap {
        id: view
        anchors.fill: parent
        anchors.margins: Theme.gapM
        onPickerRequested: side => {
            picker.offeredIds = (side === "bottom" ? tab.swap.bottomAssets : tab.swap.topAssets).map(a => a.assetId)
            tab.pickerSide = side
        }
    }

    PaymentSelectAsset {
        id: picker
        objectName: "swapAssetPicker"
        parent: tab.pageItem
        z: 10
        anchors.fill: parent
        visible: tab.pickerSide !== ""
        onChosen: assetId => {
            const side = tab.pickerSide
            tab.pickerSide = ""
            if (side === "bottom") tab.swap.pickBottomAsset(assetId)
            else tab.swap.pickTopAsset(assetId)
        }
        onClosed: tab.pickerSide = ""
    }
}
