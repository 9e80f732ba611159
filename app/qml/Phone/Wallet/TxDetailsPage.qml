import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// One transaction (or peg): kind, time, amounts, fee, the note and the id,
// with the explorer link. Only the cross leaves it; back does nothing.
BreVistoPopup {
    id: page
    topInset: App.envBanner !== "" ? Theme.gapL : 0
    objectName: "screen:" + screen
    property string screen
    readonly property var phone: App.phoneWallet
    readonly property var tx: App.walletState.currentTx
    readonly property bool known: tx.typeName !== undefined
    topSpacing: true
    sidePadding: true
    focus: true
    closeAction: () => page.phone.closeTxDetails()
    Keys.onBackPressed: e => { e.accepted = true }

    component DetailRow: RowLayout {
        id: detail
        property string label
        property string value
        property color valueColor: Theme.white
        Layout.fillWidth: true
        Layout.topMargin: 5
        Layout.bottomMargin: 5
        PhoneText { text: detail.label; secondary: true }
        Item { Layout.fillWidth: true }
        PhoneText { text: detail.value; color: detail.valueColor }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapS
        visible: page.known
        PhoneText {
            objectName: "txDetailsTitle"
            text: page.known ? page.tx.typeName : ""
            font.pixelSize: Theme.text22
        }
        PhoneText { text: page.known ? page.tx.date : ""; secondary: true }
        DetailRow {
            objectName: "txDetailsAmount"
            label: qsTr("Amount")
            value: page.known ? page.tx.amount : ""
            valueColor: value.indexOf("+") >= 0 ? Theme.txIncoming : Theme.white
        }
        DetailRow { label: qsTr("Network fee"); value: page.known ? page.tx.fee : "" }
        DetailRow {
            label: qsTr("Status")
            value: page.known ? page.tx.status : ""
            valueColor: page.known && page.tx.confirmed ? Theme.white : Theme.mutedLabel
        }
        AbstractButton {
            objectName: "txNotes"
            Layout.fillWidth: true
            implicitHeight: 48
            focusPolicy: Qt.StrongFocus
            Accessible.name: qsTr("My notes")
            onClicked: page.phone.editMemo()
            contentItem: RowLayout {
                PhoneText { text: qsTr("My notes"); secondary: true }
                Item { Layout.fillWidth: true }
                PhoneText {
                    objectName: "txNotesValue"
                    Layout.maximumWidth: 220
                    text: page.known ? page.tx.memo : ""
                }
            }
            background: Rectangle {
                color: Theme.transparent
                border.width: parent.visualFocus ? Theme.focusWidth : 0
                border.color: Theme.focusRing
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.separator }
        PhoneText { text: qsTr("Transaction ID"); secondary: true }
        PhoneText {
            objectName: "txDetailsTxid"
            Layout.fillWidth: true
            text: page.tx.txid !== undefined ? page.tx.txid : ""
            wrapMode: Text.WrapAnywhere
            elide: Text.ElideNone
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: 40
            spacing: Theme.gapS
            PhoneBigButton {
                objectName: "viewInExplorer"
                Layout.fillWidth: true
                text: qsTr("View in external explorer")
                onClicked: sheet.open()
            }
        }
    }

    // The link kinds: the plain link, or with the unblinding data.
    Popup {
        id: sheet
        objectName: "explorerChoice"
        parent: page
        width: page.width
        y: page.height - height
        height: 165
        modal: true
        padding: Theme.gapM
        background: Rectangle { color: Theme.panelBlue; radius: 16 }
        contentItem: ColumnLayout {
            PhoneBigButton {
                objectName: "blindedData"
                Layout.fillWidth: true
                text: qsTr("Blinded data")
                onClicked: App.explorerLinks.openTxidUrl(page.tx.txid, true, false)
            }
            PhoneBigButton {
                objectName: "unblindedData"
                Layout.fillWidth: true
                text: qsTr("Unblinded data")
                onClicked: App.explorerLinks.openTxidUrl(page.tx.txid, true, true)
            }
        }
    }
}
