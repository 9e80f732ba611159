import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The server's answer to a limit order: the order it stored, its refusal,
// or the AMP ID registration the asset needs. Every way out runs the close.
BreVistoPopup {
    id: dialog
    objectName: "mobileOrderSubmit"
    focus: true
    property string text
    property string buttonText
    signal done(var result)
    readonly property var market: App.market
    readonly property var s: market.submitResult
    implicitWidth: Window.width
    implicitHeight: Window.height
    // The back gesture runs the close action.
    Keys.onBackPressed: e => { dialog.market.closeSubmitResult(); e.accepted = true }
    topSpacing: true
    sidePadding: true
    closeAction: () => dialog.market.closeSubmitResult()

    component Row2: RowLayout {
        id: r
        property string label
        property string value
        property string ticker
        property string assetId
        property bool withTicker: false
        property color valueColor: Theme.textPrimary
        Layout.fillWidth: true
        MarketText { text: r.label; color: Theme.accent; size: Theme.text14; Layout.fillWidth: true }
        // The value and its ticker read left to right in either direction.
        RowLayout {
            Layout.fillWidth: false
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            spacing: 0
            MarketText { text: r.value; color: r.valueColor }
            RowLayout {
                visible: r.withTicker
                Layout.leftMargin: Theme.gapS
                Layout.fillWidth: false
                Layout.minimumWidth: Theme.marketTickerColumn
                spacing: Theme.gapXS
                Item { Layout.fillWidth: true }
                AssetMark { assetId: r.assetId }
                MarketText { text: r.ticker }
            }
        }
    }
    component Divider: Rectangle { Layout.fillWidth: true; Layout.topMargin: 8; Layout.bottomMargin: 8; implicitHeight: 1; color: Theme.separator }

    // The stored order.
    ColumnLayout {
        objectName: "submitSuccess"
        anchors.fill: parent
        visible: dialog.s.kind === "success"
        spacing: 0
        ResultMark { Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 32 }
        MarketText {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 32
            Layout.bottomMargin: 24
            text: qsTr("Order submit success")
            size: Theme.text22
            strong: true
        }
        Row2 { label: qsTr("Product"); value: dialog.s.product || "" }
        Divider {}
        Row2 { label: qsTr("Amount"); value: dialog.s.amount || ""; withTicker: true; ticker: dialog.s.amountTicker || ""; assetId: dialog.market.baseAssetId }
        Divider {}
        Row2 { label: qsTr("Price per unit"); value: dialog.s.price || ""; withTicker: true; ticker: dialog.s.priceTicker || ""; assetId: dialog.market.quoteAssetId }
        Divider {}
        Row2 { label: qsTr("Total"); value: dialog.s.total || ""; withTicker: true; ticker: dialog.s.priceTicker || ""; assetId: dialog.market.quoteAssetId }
        Divider {}
        Row2 { label: qsTr("Side"); value: dialog.s.sideText || ""; valueColor: dialog.s.sell ? Theme.marketSell : Theme.marketBuy }
        Divider {}
        Row2 { label: qsTr("Order type"); value: dialog.s.orderType || "" }
        Divider {}
        Row2 { label: qsTr("Two step"); value: dialog.s.twoStep || "" }
        Item { Layout.fillHeight: true }
        BigButton {
            objectName: "submitResultClose"
            fill: Theme.accent
            Layout.fillWidth: true
            Layout.bottomMargin: 40
            focus: dialog.s.kind === "success"
            text: qsTr("OK")
            onClicked: dialog.market.closeSubmitResult()
        }
    }
    // The refusal, or the registration the asset needs.
    OrderErrorLayout {
        anchors.fill: parent
        visible: dialog.s.kind === "error" || dialog.s.kind === "unregisteredGaid"
        title: dialog.s.kind === "error" ? qsTr("Order submit error") : qsTr("Unregistered AMP ID")
        message: dialog.s.kind === "error" ? (dialog.s.error || "") : ""
        prompt: dialog.s.kind === "unregisteredGaid" ? qsTr("Please register your AMP ID at") : ""
        link: dialog.s.kind === "unregisteredGaid" ? (dialog.s.link || "") : ""
        onCloseClicked: dialog.market.closeSubmitResult()
    }
}
