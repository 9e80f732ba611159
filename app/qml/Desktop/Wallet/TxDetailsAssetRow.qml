import QtQuick
import QtQuick.Layouts
import "../../Theme"

// One amount of the details popups: the asset's picture and ticker on the
// left, the amount on the right, green when it carries a "+", red
// otherwise. Framed as a panel of its own, or a row of a list with a thin
// line above it.
Rectangle {
    id: row
    property string assetId
    property string ticker
    property string amount
    property bool framed: false
    property bool divider: false
    WalletSizes { id: sizes }
    implicitHeight: sizes.detailRowHeight
    radius: framed ? Theme.radius : 0
    color: framed ? Theme.panelBlue : Theme.transparent
    Rectangle {
        visible: row.divider
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.gapS + Theme.gapXS
        anchors.rightMargin: Theme.gapS + Theme.gapXS
        height: 1
        color: Theme.mutedLabel
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gapS + Theme.gapXS
        anchors.rightMargin: Theme.gapS + Theme.gapXS
        spacing: Theme.gapS
        AssetIcon {
            visible: row.assetId !== ""
            Layout.preferredWidth: Theme.text20
            Layout.preferredHeight: Theme.text20
            assetId: row.assetId
            ticker: row.ticker
        }
        WalletLabel { objectName: "ticker"; text: row.ticker }
        Item { Layout.fillWidth: true }
        WalletLabel {
            objectName: "amount"
            text: row.amount
            color: row.amount.indexOf("+") >= 0 ? Theme.txIncoming : Theme.txOutgoing
        }
    }
}
