import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// One asset's details in the assets tab: its balance and value, receive
// and pay, and the transactions page. "Assets" in the bar leads back.
FocusScope {
    id: tab
    objectName: "assetDetailsTab"
    readonly property var phone: App.phoneWallet
    readonly property var info: App.walletState.assetInfo
    readonly property bool testnet: App.settings.env === 5 || App.settings.env === 6
    // The sliding panel's opening, 0 closed to 1 open; the header follows
    // with p = 1 - position.
    readonly property real headerShown: 1 - panel.position
    readonly property var asset: {
        const rows = App.walletState.homeAssets
        for (let i = 0; i < rows.length; ++i) if (rows[i].assetId === phone.detailsAssetId) return rows[i]
        return null
    }
    PhoneSizes { id: sizes }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: sizes.sideMargin
        spacing: Theme.gapM
        PhoneAssetIcon {
            objectName: "detailsIcon"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gapL
            assetId: tab.phone.detailsAssetId
            ticker: tab.asset ? tab.asset.ticker : ""
            size: Math.round(36 + 28 * tab.headerShown)
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapM
            opacity: tab.headerShown
            visible: opacity > 0
        PhoneText {
            Layout.alignment: Qt.AlignHCenter
            text: tab.asset ? tab.asset.name : ""
            font.pixelSize: Theme.text20
        }
        PhoneText {
            objectName: "detailsBalance"
            Layout.alignment: Qt.AlignHCenter
            text: tab.asset ? tab.asset.amount + " " + tab.asset.ticker : ""
            font.pixelSize: 28
        }
        PhoneText {
            Layout.alignment: Qt.AlignHCenter
            text: tab.asset ? tab.asset.value : ""
            secondary: true
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapXL
            RoundedLabelButton {
                objectName: "detailsReceive"
                label: qsTr("Receive")
                iconSource: "qrc:/assets/phone/bottom_left_arrow.svg"
                color: Theme.containerBlueMobile
                onClicked: tab.phone.receive()
            }
            RoundedLabelButton {
                objectName: "detailsPay"
                label: qsTr("Pay")
                iconSource: "qrc:/assets/phone/top_right_arrow.svg"
                color: Theme.containerBlueMobile
                onClicked: tab.phone.pay()
            }
            RoundedLabelButton {
                objectName: "detailsTransactions"
                label: qsTr("Transactions")
                iconSource: "qrc:/assets/transactions.svg"
                color: Theme.containerBlueMobile
                onClicked: tab.phone.openTransactions()
            }
        }
        }
        Item { Layout.fillHeight: true }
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
