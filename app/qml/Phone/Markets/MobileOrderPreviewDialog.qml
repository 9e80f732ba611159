import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The swap proposal over the whole screen: the quote's figures, fees and the
// seconds it still holds; Accept takes it once the signing check has passed.
BreVistoScaffold {
    id: dialog
    objectName: "mobileOrderPreview"
    focus: true
    property string text
    property string buttonText
    signal done(var result)
    readonly property var market: App.market
    readonly property var p: market.preview
    implicitWidth: Window.width
    implicitHeight: Window.height
    // The back gesture runs the close action.
    Keys.onBackPressed: e => { dialog.market.closePreview(); e.accepted = true }
    paintedBackground: true
    appBar: Component {
        CustomAppBar {
            title: qsTr("Swap proposal")
            backAction: () => dialog.market.closePreview()
        }
    }

    // A line of the quote; with `fiat`, "≈ " and the amount's value in the
    // default currency under it, at the end.
    component Row2: ColumnLayout {
        id: r
        property string label
        property string amount
        property string ticker
        property string fiat
        property color valueColor: Theme.textPrimary
        Layout.fillWidth: true
        spacing: Theme.gapXS
        RowLayout {
            Layout.fillWidth: true
            MarketText { text: r.label; color: Theme.textSecondary; size: Theme.text14; Layout.fillWidth: true }
            // The amount and its ticker read left to right in either direction.
            RowLayout {
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                MarketText { text: r.amount; color: r.valueColor }
                MarketText { visible: r.ticker !== ""; text: r.ticker }
            }
        }
        MarketText {
            objectName: "fiat"
            visible: r.fiat !== ""
            Layout.alignment: Qt.AlignRight
            text: "≈ " + r.fiat
            size: Theme.marketAssetRowStyle.conversionStyle.size
            color: Theme.marketAssetRowStyle.conversionStyle.color
        }
    }
    component Divider: Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.separator }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gapM
        anchors.rightMargin: Theme.gapM
        spacing: Theme.gapS
        visible: dialog.p.present === true
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapM
            implicitHeight: rows.implicitHeight + 2 * Theme.gapM
            radius: Theme.radius
            color: Theme.marketCard
            ColumnLayout {
                id: rows
                anchors.fill: parent
                anchors.margins: Theme.gapM
                spacing: Theme.gapS
                Row2 { objectName: "previewDeliver"; label: qsTr("Deliver"); amount: dialog.p.deliverAmount || ""; ticker: dialog.p.deliverTicker || ""; fiat: dialog.p.deliverFiat || "" }
                Divider {}
                Row2 { objectName: "previewReceive"; label: qsTr("Receive"); amount: dialog.p.receiveAmount || ""; ticker: dialog.p.receiveTicker || ""; fiat: dialog.p.receiveFiat || "" }
                Divider {}
                Row2 { objectName: "previewPrice"; label: qsTr("Price"); amount: dialog.p.price || ""; ticker: dialog.p.priceTicker || ""; fiat: dialog.p.priceFiat || "" }
                Divider {}
                Row2 {
                    label: qsTr("Side")
                    amount: dialog.p.sideText || ""
                    valueColor: dialog.p.sell ? Theme.marketSell : Theme.marketBuy
                }
                Divider { visible: dialog.p.showOrderType === true }
                Row2 { visible: dialog.p.showOrderType === true; label: qsTr("Order type"); amount: dialog.p.orderType || "" }
                Divider {}
                Row2 { label: qsTr("Fixed fee"); amount: dialog.p.fixedFee || ""; ticker: dialog.p.feeTicker || "" }
                Divider {}
                Row2 { label: qsTr("Server fee"); amount: dialog.p.serverFee || ""; ticker: dialog.p.feeTicker || "" }
                Divider {}
                Row2 {
                    objectName: "previewTtl"
                    label: qsTr("Time-to-live")
                    amount: qsTr("%1 s.").arg(dialog.p.ttl !== undefined ? dialog.p.ttl : 0)
                }
            }
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: 40
            spacing: Theme.gapM
            BigButton {
                objectName: "previewCancel"
                Layout.fillWidth: true
                fill: Theme.marketChip
                text: dialog.p.acceptState === "accepting" ? qsTr("Close") : qsTr("Cancel")
                onClicked: dialog.market.closePreview()
            }
            BigButton {
                id: accept
                objectName: "previewAccept"
                Layout.fillWidth: true
                focus: true
                text: qsTr("Accept")
                enabled: dialog.p.acceptEnabled === true
                onClicked: dialog.market.acceptPreview()
                BusyIndicator {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: 32
                    implicitHeight: 32
                    running: dialog.p.acceptState === "accepting"
                    visible: running
                }
            }
        }
    }
}
