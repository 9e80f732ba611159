import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// One transaction (kind, time, amounts, fee, the note and the id) or one
// peg (its details below), with the explorer link. Only the cross leaves
// it; back does nothing.
BreVistoPopup {
    id: page
    topInset: App.envBanner !== "" ? Theme.gapL : 0
    objectName: "screen:" + screen
    property string screen
    readonly property var phone: App.phoneWallet
    readonly property var tx: App.walletState.currentTx
    readonly property var peg: App.swap.peg
    // A peg is looked up first: a peg-in's id is also its payout's.
    readonly property string itemId: tx.txid !== undefined ? tx.txid : ""
    onItemIdChanged: peg.showDetails(itemId)
    Component.onCompleted: peg.showDetails(itemId)
    readonly property bool isPeg: peg.details.found === true
    readonly property bool known: tx.typeName !== undefined && !isPeg
    // The explorer link: a peg's payout (Liquid for a peg-in, Bitcoin for a
    // peg-out), offered unblinded only and once it exists.
    readonly property string linkTxid: isPeg ? (peg.details.txidRecv || "") : (tx.txid || "")
    readonly property bool linkLiquid: isPeg ? peg.details.isPegIn === true : true
    topSpacing: true
    sidePadding: true
    focus: true
    closeAction: () => page.phone.closeTxDetails()
    // Back closes the link kinds' sheet; the details themselves stay.
    Keys.onBackPressed: e => {
        if (sheet.opened) sheet.close()
        e.accepted = true
    }
    // The link kinds' sheet opens the chosen link, or copies it: this
    // platform has no share sheet, so the share action is the copy.
    property bool sheetCopies: false
    // Set once this page copied a link: the notice below is this page's.
    property bool linkCopied: false
    Component.onDestruction: App.explorerLinks.cancel()
    function chooseLink(unblinded) {
        if (page.sheetCopies) {
            // The sheet steps aside for the copied notice.
            sheet.close()
            page.linkCopied = true
            App.explorerLinks.copyTxidUrl(page.linkTxid, page.linkLiquid, unblinded)
        } else {
            App.explorerLinks.openTxidUrl(page.linkTxid, page.linkLiquid, unblinded)
        }
    }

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

    Flickable {
        id: pegView
        anchors.fill: parent
        anchors.bottomMargin: buttons.height + 40 + Theme.gapS
        visible: page.isPeg
        contentHeight: pegDetails.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        PegDetails {
            id: pegDetails
            objectName: "pegDetails"
            width: pegView.width
        }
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
        Item { implicitHeight: buttons.height + 40 }
    }

    RowLayout {
        id: buttons
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        visible: page.known || page.isPeg
        spacing: Theme.gapS
        PhoneBigButton {
            objectName: "viewInExplorer"
            Layout.fillWidth: true
            enabled: page.linkTxid !== ""
            opacity: enabled ? 1 : 0.5
            text: qsTr("View in external explorer")
            onClicked: { page.sheetCopies = false; sheet.open() }
        }
        BigButton {
            objectName: "copyExplorerLink"
            implicitWidth: 60
            implicitHeight: sizes.buttonHeight
            enabled: page.linkTxid !== ""
            opacity: enabled ? 1 : 0.5
            Accessible.name: qsTr("Copy link")
            onClicked: { page.sheetCopies = true; sheet.open() }
            contentItem: Item {
                Image {
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    sourceSize: Qt.size(24, 24)
                    source: "qrc:/assets/phone/copy.svg"
                }
            }
        }
    }
    PhoneSizes { id: sizes }

    CopiedBanner {
        objectName: "linkCopiedBanner"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: buttons.top
        anchors.bottomMargin: Theme.gapS
        shown: page.linkCopied && page.phone.copied
        text: qsTr("Link copied")
    }

    // The link kinds: the plain link, or with the unblinding data.
    Popup {
        id: sheet
        objectName: "explorerChoice"
        parent: page
        width: page.width
        y: page.height - height
        height: page.isPeg ? 84 : 165
        modal: true
        padding: Theme.gapM
        background: Rectangle { color: Theme.panelBlue; radius: 16 }
        contentItem: ColumnLayout {
            PhoneBigButton {
                objectName: "blindedData"
                Layout.fillWidth: true
                visible: !page.isPeg
                text: qsTr("Blinded data")
                onClicked: page.chooseLink(false)
            }
            PhoneBigButton {
                objectName: "unblindedData"
                Layout.fillWidth: true
                text: qsTr("Unblinded data")
                onClicked: page.chooseLink(true)
            }
        }
    }
}
