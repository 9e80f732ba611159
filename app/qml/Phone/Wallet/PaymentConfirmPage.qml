pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The last step of a payment: every recipient with its amount, the fee and
// size figures of the created transaction, and SEND after the protection check.
BreVistoPopup {
    id: page
    objectName: "screen:" + screen
    property string screen
    readonly property var phone: App.phoneWallet
    readonly property var ws: App.walletState
    readonly property var review: ws.review
    readonly property bool created: review.outputs !== undefined
    PhoneSizes { id: sizes }
    topSpacing: true
    sidePadding: true
    focus: true
    closeAction: () => page.phone.confirmClose()
    Keys.onBackPressed: e => { page.phone.confirmClose(); e.accepted = true }

    component DetailRow: RowLayout {
        id: detail
        property string label
        property string value
        Layout.fillWidth: true
        Layout.topMargin: 5
        Layout.bottomMargin: 5
        PhoneText { text: detail.label; secondary: true }
        Item { Layout.fillWidth: true }
        PhoneText { text: detail.value }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapS
        PhoneText { text: qsTr("Confirm transaction"); font.pixelSize: Theme.text20; font.weight: Theme.weightMedium }
        ListView {
            id: recipients
            objectName: "confirmRecipients"
            ScrollBar.vertical: BreVistoScrollBar {}
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(sizes.recipientsMin, Math.min(sizes.recipientsMax, sizes.recipientRow * count))
            visible: page.created && count > 0
            clip: true
            model: page.created ? page.review.outputs : []
            delegate: ColumnLayout {
                id: entry
                required property var modelData
                required property int index
                width: ListView.view.width
                height: sizes.recipientRow
                spacing: Theme.gapXS
                Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.separator; visible: entry.index > 0 }
                RowLayout {
                    Layout.fillWidth: true
                    PhoneText { text: qsTr("Amount"); color: Theme.accent }
                    Item { Layout.fillWidth: true }
                    // The amount, the icon and the ticker read left to right in either direction.
                    RowLayout {
                        LayoutMirroring.enabled: false
                        LayoutMirroring.childrenInherit: true
                        PhoneText { objectName: "confirmAmount" + entry.index; text: entry.modelData.value; color: Theme.txOutgoing }
                        PhoneAssetIcon {
                            objectName: "confirmAssetIcon" + entry.index
                            assetId: entry.modelData.assetId
                            ticker: entry.modelData.ticker
                            size: 20
                        }
                        PhoneText {
                            objectName: "confirmTicker" + entry.index
                            Layout.minimumWidth: 40
                            horizontalAlignment: Text.AlignRight
                            elide: Text.ElideNone
                            text: entry.modelData.ticker
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    PhoneText { text: qsTr("Address"); color: Theme.accent }
                    Item { Layout.fillWidth: true }
                    MiddleEllipsisText {
                        objectName: "confirmAddress" + entry.index
                        Layout.preferredWidth: 180
                        fullText: entry.modelData.address
                    }
                }
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.separator }
        DetailRow { label: qsTr("Fee per byte"); value: page.created ? page.review.feePerByte : "" }
        DetailRow { label: qsTr("Transaction size"); value: page.created ? page.review.txSize : "" }
        DetailRow { label: qsTr("Discount vsize"); value: page.created ? page.review.vsize : "" }
        DetailRow { objectName: "confirmFee"; label: qsTr("Network Fee"); value: page.created ? page.review.networkFee : "" }
        DetailRow {
            visible: page.created && page.review.hasServerFee
            label: qsTr("Server fee")
            value: page.created ? page.review.serverFee : ""
        }
        DetailRow { label: qsTr("Number of inputs"); value: page.created ? page.review.inputCount : "" }
        DetailRow { label: qsTr("Number of outputs"); value: page.created ? page.review.outputCount : "" }
        Item { Layout.fillHeight: true }
        PhoneBigButton {
            objectName: "sendButton"
            fill: Theme.accent
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.gapM
            text: qsTr("SEND")
            enabled: page.created && !page.ws.sending
            onClicked: page.phone.confirmSend()
        }
    }
}
