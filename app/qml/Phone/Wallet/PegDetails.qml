import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// A peg in the transaction popup: direction and time, the amounts of both
// sides with the conversion rate, the Bitcoin fee rate (a peg-out not yet
// paid out may raise it), the next block's rate and the network fee, the
// status, both addresses and the sending transaction's id.
ColumnLayout {
    id: details
    readonly property var peg: App.swap.peg
    readonly property var item: peg.details
    readonly property bool pegIn: item.isPegIn === true
    spacing: Theme.gapS

    component Row_: RowLayout {
        id: row
        property string label
        property string value
        property color valueColor: Theme.white
        default property alias trailing: tail.data
        Layout.fillWidth: true
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        spacing: Theme.gapS
        PhoneText { text: row.label; secondary: true; font.pixelSize: Theme.text14 }
        Item { Layout.fillWidth: true }
        PhoneText {
            objectName: row.objectName + "Value"
            text: row.value
            color: row.valueColor
            font.pixelSize: Theme.text14
            horizontalAlignment: Text.AlignRight
        }
        Row { id: tail }
    }
    component Column_: ColumnLayout {
        id: column
        property string label
        property string value
        default property alias trailing: tail.data
        Layout.fillWidth: true
        spacing: 2
        PhoneText { text: column.label; secondary: true; font.pixelSize: Theme.text14 }
        RowLayout {
            Layout.fillWidth: true
            TextEdit {
                textFormat: TextEdit.PlainText
                objectName: column.objectName + "Value"
                Layout.fillWidth: true
                text: column.value
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.WrapAnywhere
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text14
            }
            Row { id: tail }
        }
    }

    RowLayout {
        spacing: Theme.gapS
        TxCircleImage { type: details.pegIn ? "pegIn" : "pegOut"; size: 24 }
        PhoneText {
            objectName: "pegDetailsTitle"
            text: details.pegIn ? qsTr("Peg-In") : qsTr("Peg-Out")
            font.pixelSize: Theme.text24
        }
    }
    PhoneText { objectName: "pegDetailsDate"; text: details.item.date || ""; secondary: true }
    Row_ {
        objectName: "pegSent"
        label: details.pegIn ? qsTr("BTC Peg-in amount") : qsTr("L-BTC Peg-out amount")
        value: (details.item.sendAmount || "") + " " + (details.item.sendTicker || "")
    }
    Row_ {
        objectName: "pegReceived"
        label: details.pegIn ? qsTr("L-BTC received") : qsTr("BTC received")
        // The payout pays its own Bitcoin fee, which is not known here.
        value: (details.item.recvAmount || "") + " " + (details.item.recvTicker || "") + (details.pegIn ? "" : " - txFee")
    }
    Row_ {
        objectName: "pegConversion"
        label: qsTr("Conversion rate")
        value: qsTr("1 %1 = %2 %3").arg(details.item.sendTicker || "").arg(details.item.conversionRate || "").arg(details.item.recvTicker || "")
    }
    Row_ {
        objectName: "pegFeeRate"
        label: "Selected fee rate"
        value: details.item.feeRate ? qsTr("%1 sat/vbyte").arg(details.item.feeRate) : qsTr("N/A")
        AbstractButton {
            objectName: "pegFeeEdit"
            visible: details.item.canBump === true
            width: visible ? 28 : 0
            height: 20
            focusPolicy: Qt.StrongFocus
            Accessible.name: qsTr("Change the fee rate")
            onClicked: details.peg.openFeeBump()
            contentItem: IconImage {
                source: "qrc:/assets/phone/edit.svg"
                sourceSize.width: 18
                sourceSize.height: 18
                fillMode: Image.Pad
                color: Theme.accent
            }
            background: Rectangle {
                color: Theme.transparent
                radius: 4
                border.width: parent.visualFocus ? Theme.focusWidth : 0
                border.color: Theme.focusRing
            }
        }
    }
    Row_ { objectName: "pegNextBlock"; label: "Next block fee rate"; value: details.item.nextBlockFeeRate || "" }
    Row_ { objectName: "pegNetworkFee"; label: "Bitcoin network fee"; value: details.item.bitcoinNetworkFee || "" }
    Row_ {
        objectName: "pegStatus"
        label: qsTr("Status")
        value: details.item.status || ""
        valueColor: details.item.pending === true ? Theme.mutedLabel : Theme.white
    }
    // A dotted line.
    Item {
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapS
        Layout.bottomMargin: Theme.gapS
        implicitHeight: 1
        clip: true
        Row {
            spacing: 3
            Repeater {
                model: Math.max(0, Math.ceil(details.width / 5))
                Rectangle { width: 2; height: 1; color: Theme.white }
            }
        }
    }
    Column_ {
        objectName: "pegSendAddress"
        label: details.pegIn ? qsTr("BTC Peg-in address") : qsTr("L-BTC delivery address")
        value: details.item.addrSend || ""
    }
    Column_ {
        objectName: "pegRecvAddress"
        label: details.pegIn ? qsTr("L-BTC receiving address") : qsTr("BTC receiving address")
        value: details.item.addrRecv || ""
    }
    Column_ {
        objectName: "pegTxid"
        label: qsTr("Transaction ID")
        value: details.item.txidSend || ""
        AbstractButton {
            objectName: "pegTxidCopy"
            width: 32
            height: 32
            focusPolicy: Qt.StrongFocus
            Accessible.name: qsTr("Copy")
            onClicked: App.phoneWallet.copyText(details.item.txidSend)
            contentItem: IconImage {
                source: "qrc:/assets/phone/copy.svg"
                sourceSize.width: 20
                sourceSize.height: 20
                fillMode: Image.Pad
                color: Theme.white
            }
            background: Rectangle {
                color: Theme.transparent
                radius: 4
                border.width: parent.visualFocus ? Theme.focusWidth : 0
                border.color: Theme.focusRing
            }
        }
    }
}
