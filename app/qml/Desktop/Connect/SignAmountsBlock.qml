pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../Theme"
import "../../Controls"
import "../Wallet"

// One block of a sign request: its label and a scrolling box of rows. A
// balance row shows the amount and the asset; a recipient row shows the
// whole address, wrapped, and under it the amount with its asset.
ColumnLayout {
    id: block
    property string title
    property var rows: []
    property bool recipients: false
    property int boxHeight: Theme.connectBalancesHeight
    // The scroll bar stays visible on the lists; a one-row box has none.
    property bool alwaysScrollBar: true
    spacing: Theme.gapS
    ConnectText { text: block.title; strong: true; color: Theme.labelPale }
    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: block.boxHeight
        radius: Theme.radius
        color: Theme.connectBox
        ListView {
            id: list
            objectName: block.objectName + "List"
            anchors.fill: parent
            anchors.topMargin: Theme.gapS
            anchors.bottomMargin: Theme.gapXS
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: block.rows
            ScrollBar.vertical: BreVistoScrollBar { policy: block.alwaysScrollBar ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }
            delegate: ColumnLayout {
                id: entry
                required property var modelData
                required property int index
                width: ListView.view.width
                spacing: Theme.gapXS
                ConnectText {
                    objectName: "recipientAddress" + entry.index
                    visible: block.recipients
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.gapM
                    Layout.rightMargin: Theme.gapM + Theme.gapXS
                    wrapMode: Text.WrapAnywhere
                    font.pixelSize: Theme.text13
                    text: entry.modelData.address !== undefined ? entry.modelData.address : ""
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.gapM
                    Layout.rightMargin: Theme.gapM + Theme.gapXS
                    spacing: Theme.gapS
                    ConnectText {
                        objectName: (block.recipients ? "recipientAmount" : block.objectName === "signFee" ? "feeAmount" : "balanceAmount") + entry.index
                        Layout.fillWidth: true
                        horizontalAlignment: block.recipients ? Text.AlignRight : Text.AlignLeft
                        wrapMode: Text.WrapAnywhere
                        text: block.recipients ? qsTr("%1 %2").arg(entry.modelData.amount).arg(entry.modelData.ticker)
                                               : entry.modelData.amount
                    }
                    AssetIcon {
                        Layout.preferredWidth: Theme.connectIconSize
                        Layout.preferredHeight: Theme.connectIconSize
                        assetId: entry.modelData.assetId
                        ticker: entry.modelData.ticker
                    }
                    ConnectText { visible: !block.recipients; text: entry.modelData.ticker }
                }
                ConnectDivider {
                    Layout.topMargin: Theme.gapXS
                    visible: entry.index < list.count - 1
                }
            }
        }
    }
}
