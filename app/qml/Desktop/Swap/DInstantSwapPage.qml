import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Wallet"

// The instant swap tab: what to deliver, the direction toggle with the
// dealer's index price, what to receive, and the button that takes the
// quote on screen. An asset button opens the "Select currency" picker of
// its side. The swap state lives while the tab shows.
FocusScope {
    id: page
    objectName: "dInstantSwap"
    property string screen
    readonly property var swap: App.swap.instant
    // The side whose asset the picker chooses ("top" or "bottom").
    property string pickerSide

    Component.onCompleted: swap.shown()
    Component.onDestruction: swap.hidden()

    // While the trading server is not connected the swap has no markets:
    // the page says why above the card.
    Label {
        id: swapNotice
        objectName: "swapServerNotice"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, Theme.swapCardWidth)
        y: Theme.gapXS
        visible: text !== ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        text: App.walletState.serverNotice
        color: Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text14
    }
    Rectangle {
        id: card
        objectName: "instantSwapCard"
        anchors.horizontalCenter: parent.horizontalCenter
        // Below the notice when it takes more than its one line.
        y: Math.max(28, swapNotice.visible ? swapNotice.y + swapNotice.height + Theme.gapXS : 0)
        width: Theme.swapCardWidth
        height: Math.min(Theme.swapCardHeight, page.height - y)
        radius: Theme.radius
        color: Theme.background

        InstantSwap {
            anchors.fill: parent
            onPickerRequested: side => {
                page.pickerSide = side
                picker.offeredIds = (side === "bottom" ? page.swap.bottomAssets : page.swap.topAssets).map(a => a.assetId)
                picker.open()
            }
        }
    }
    DPaymentSelectAsset {
        id: picker
        objectName: "swapAssetPicker"
        onChosen: assetId => {
            if (page.pickerSide === "bottom") page.swap.pickBottomAsset(assetId)
            else page.swap.pickTopAsset(assetId)
        }
    }
}
