import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// One asset's page in the assets tab: the transactions button at the top
// right, the asset's icon over its name, balance and value with Receive,
// Swap and Send, the cross back to the assets, and the "Asset info" panel
// over the bottom. As the panel opens the icon shrinks and the rest of the
// header fades.
FocusScope {
    id: tab
    objectName: "assetDetailsTab"
    readonly property var phone: App.phoneWallet
    readonly property var info: App.walletState.assetInfo
    readonly property var header: phone.assetHeader
    readonly property bool known: header.assetId !== undefined
    readonly property bool testnet: App.settings.env === 5 || App.settings.env === 6
    // 1 with the panel closed, 0 with it open.
    readonly property real headerShown: 1 - panel.position
    function lerp(a, b) { return a + (b - a) * headerShown }
    PhoneSizes { id: sizes }

    WalletTransactionsButton {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: Theme.gapM
        anchors.rightMargin: sizes.sideMargin
    }

    PhoneAssetIcon {
        objectName: "detailsIcon"
        visible: tab.known
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(tab.lerp(sizes.assetIconTopOpen, sizes.assetIconTopClosed))
        assetId: tab.phone.detailsAssetId
        ticker: tab.known ? tab.header.ticker : ""
        size: Math.round(tab.lerp(sizes.assetIconOpen, sizes.assetIconClosed))
    }

    ColumnLayout {
        objectName: "assetHeader"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: sizes.sideMargin
        anchors.rightMargin: sizes.sideMargin
        y: sizes.assetHeaderTop
        spacing: Theme.gapXS
        opacity: tab.headerShown
        visible: tab.known && opacity > 0
        PhoneText {
            objectName: "detailsName"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: tab.known ? tab.header.name : ""
            font.pixelSize: Theme.text17
        }
        PhoneText {
            objectName: "detailsBalance"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: tab.known ? tab.header.balance : ""
            font.pixelSize: sizes.assetBalanceText
            font.weight: Theme.weightMedium
        }
        PhoneText {
            objectName: "detailsValue"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: tab.known ? tab.header.fiat : ""
            font.pixelSize: Theme.text20
            secondary: true
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gapL
            spacing: sizes.assetButtonGap
            AssetActionButton {
                objectName: "detailsReceive"
                label: qsTr("Receive")
                iconSource: "qrc:/assets/phone/bottom_left_arrow.svg"
                onClicked: tab.phone.assetReceive()
            }
            AssetActionButton {
                objectName: "detailsSwap"
                visible: tab.known && tab.header.swap
                label: qsTr("Swap")
                iconSource: "qrc:/assets/phone/asset_swap_arrows.svg"
                onClicked: tab.phone.assetSwap()
            }
            AssetActionButton {
                objectName: "detailsSend"
                label: qsTr("Send")
                iconSource: "qrc:/assets/phone/top_right_arrow.svg"
                onClicked: tab.phone.assetSend()
            }
        }
    }

    CustomBackButton {
        objectName: "assetDetailsBack"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.margins: Theme.gapS
        cross: true
        backAction: () => tab.phone.closeAssetDetails()
    }

    AssetInfoPanel {
        id: panel
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: tab.info.assetId !== undefined && tab.info.assetId === tab.phone.detailsAssetId
        info: tab.info
        testnet: tab.testnet
        lowHeight: 0.4043 * tab.height - Theme.gapXL - Theme.gapS
        highHeight: 0.8849 * tab.height - 70
    }
}
