import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// One working order: its pair, amount, price and total, the warnings of a
// partly matched order, its kind and time left, and the copy-link and delete
// buttons.
Item {
    id: card
    required property int index
    required property string orderId
    required property string productName
    required property string amountString
    required property string amountTicker
    required property string priceString
    required property string priceTicker
    required property string total
    required property string sideText
    required property bool sell
    required property string orderTypeText
    required property string twoStepText
    required property string expiry
    required property bool canCopy
    required property bool exclamationMark
    required property bool questionMark
    required property bool isAmp
    // The share link went to the clipboard.
    signal linkCopied()
    required property string amountAssetId
    required property string priceAssetId
    // The phone-style figures and the kind of market the order trades on.
    required property string amountMobileString
    required property string priceMobileString
    required property string totalMobileString
    required property string marketType
    objectName: "workingOrder" + index
    implicitHeight: box.implicitHeight

    TextMetrics { id: tickerA; font.family: Theme.fontFamily; font.pixelSize: Theme.text16; text: card.amountTicker }
    TextMetrics { id: tickerB; font.family: Theme.fontFamily; font.pixelSize: Theme.text16; text: card.priceTicker }
    TextMetrics { id: tickerC; font.family: Theme.fontFamily; font.pixelSize: Theme.text16; text: App.walletState.currencyTicker }
    readonly property real tickerWidth: Math.ceil(Math.max(tickerA.advanceWidth, tickerB.advanceWidth, tickerC.advanceWidth))
    // The total in the default currency; follows the wallet's rates (every
    // change of the wallet state reads it again).
    readonly property string fiat: {
        App.walletState.currencyTicker
        return App.phoneWallet.fiatValue(priceAssetId, total)
    }

    component FigureRow: RowLayout {
        id: fig
        property string label
        property string value
        property string ticker
        property string assetId
        property real tickerWidth: 0
        Layout.fillWidth: true
        spacing: Theme.gapS
        MarketText { text: fig.label; size: Theme.text14; color: Theme.textSecondary; Layout.fillWidth: true }
        // The value, its ticker and mark read left to right in either direction.
        RowLayout {
            spacing: fig.spacing
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            MarketText { text: fig.value; horizontalAlignment: Text.AlignRight }
            MarketText { text: fig.ticker; Layout.preferredWidth: fig.tickerWidth; horizontalAlignment: Text.AlignRight }
            AssetMark { assetId: fig.assetId }
        }
    }
    component OrderChip: Rectangle {
        id: chip
        property alias text: chipText.text
        property alias chipObjectName: chipText.objectName
        property url iconSource: ""
        implicitWidth: chipRow.implicitWidth + 16
        implicitHeight: chipRow.implicitHeight + 10
        radius: 6
        color: Theme.marketChip
        RowLayout {
            id: chipRow
            anchors.centerIn: parent
            spacing: Theme.gapXS
            IconImage {
                visible: chip.iconSource != ""
                source: chip.iconSource
                sourceSize.width: Theme.iconTiny
                sourceSize.height: Theme.iconTiny
                color: Theme.white
                Accessible.ignored: true
            }
            MarketText { id: chipText; size: Theme.text14; medium: true }
        }
    }

    ColoredContainer {
        id: box
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.gapM
        anchors.rightMargin: Theme.gapM
        fillColor: Theme.marketCard
        leftPadding: 18
        rightPadding: 18
        topPadding: 16
        bottomPadding: 16
        ColumnLayout {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            spacing: 6
            RowLayout {
                Layout.fillWidth: true
                MarketText { objectName: "orderProduct"; text: card.productName; medium: true; Layout.fillWidth: true }
                AmpFlag { visible: card.isAmp; implicitWidth: 47; implicitHeight: 20 }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 6
                Layout.bottomMargin: 6
                implicitHeight: 1
                color: Theme.separator
            }
            FigureRow { objectName: "orderAmountFigure"; tickerWidth: card.tickerWidth; label: qsTr("Amount"); value: card.amountMobileString; ticker: card.amountTicker; assetId: card.amountAssetId }
            FigureRow { objectName: "orderPriceFigure"; tickerWidth: card.tickerWidth; label: qsTr("Price per unit"); value: card.priceMobileString; ticker: card.priceTicker; assetId: card.priceAssetId }
            FigureRow { objectName: "orderTotalFigure"; tickerWidth: card.tickerWidth; label: qsTr("Total"); value: card.totalMobileString; ticker: card.priceTicker; assetId: card.priceAssetId }
            RowLayout {
                objectName: "orderFiat"
                visible: card.fiat !== ""
                Layout.fillWidth: true
                spacing: Theme.gapS
                Item { Layout.fillWidth: true }
                MarketText { objectName: "orderFiatValue"; text: "≈ " + card.fiat; horizontalAlignment: Text.AlignRight }
                MarketText {
                    text: App.walletState.currencyTicker
                    Layout.preferredWidth: card.tickerWidth
                    horizontalAlignment: Text.AlignRight
                    color: Theme.textSecondary
                }
                Item { implicitWidth: 20; implicitHeight: 20 }
            }
            RowLayout {
                visible: card.exclamationMark
                Layout.fillWidth: true
                spacing: Theme.gapS
                IconImage { source: "qrc:/assets/error.svg"; sourceSize.width: 20; sourceSize.height: 20; color: Theme.danger }
                MarketText {
                    Layout.fillWidth: true
                    text: qsTr("Order amount become less than the minimum after partially matching or there is no UTXOs")
                    wrapMode: Text.Wrap
                    size: Theme.text14
                }
            }
            RowLayout {
                visible: card.questionMark
                Layout.fillWidth: true
                spacing: Theme.gapS
                IconImage { source: "qrc:/assets/warning.svg"; sourceSize.width: 20; sourceSize.height: 20; color: Theme.warningOrange }
                MarketText {
                    Layout.fillWidth: true
                    text: qsTr("Not enough UTXOs to cover the requested amount")
                    wrapMode: Text.Wrap
                    size: Theme.text14
                    color: Theme.textSecondary
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapS
                spacing: Theme.gapS
                OrderChip { text: card.twoStepText }
                OrderChip { text: card.orderTypeText }
                Item { Layout.fillWidth: true }
                OrderChip { text: card.sideText; color: card.sell ? Theme.marketSellDepth : Theme.marketBuyDepth }
                OrderChip {
                    text: card.expiry
                    chipObjectName: "orderExpiry"
                    iconSource: "qrc:/assets/clock.svg"
                }
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: 6
                RoundIcon {
                    objectName: "copyOrder" + card.index
                    visible: card.canCopy
                    iconSource: "qrc:/assets/copy.svg"
                    iconSize: 18
                    buttonStyle: Theme.workingOrderItemCancelButtonStyle
                    Accessible.name: qsTr("Copy")
                    onClicked: { App.market.copyShareLink(card.orderId); card.linkCopied() }
                }
                RoundIcon {
                    objectName: "deleteOrder" + card.index
                    iconSource: "qrc:/assets/delete.svg"
                    iconSize: 20
                    buttonStyle: Theme.workingOrderItemCancelButtonStyle
                    Accessible.name: qsTr("Delete")
                    onClicked: App.market.deleteOrder(card.orderId)
                }
            }
        }
    }
}
