import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.impl
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// One transaction (kind, time, amounts, fee, the note and the id) or one
// peg (its details below), with the explorer link. Only the cross leaves
// it; back does nothing.
BreVistoPopup {
    id: page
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

    // The labels' light blue; an amount with "+" is green, any other red.
    function amountColor(text) { return String(text).indexOf("+") >= 0 ? Theme.txIncoming : Theme.txOutgoing }

    component SideRow: RowLayout {
        id: side
        property string leftText
        property string rightText
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapS
        PhoneText { text: side.leftText; color: Theme.accent; font.pixelSize: Theme.text14 }
        Item { Layout.fillWidth: true }
        PhoneText { text: side.rightText; color: Theme.accent; font.pixelSize: Theme.text14 }
    }
    // One asset's icon, ticker and amount, coloured by its sign.
    component AssetAmount: RowLayout {
        id: assetAmount
        property var entry: ({})
        spacing: Theme.gapS
        PhoneAssetIcon { assetId: assetAmount.entry.assetId || ""; ticker: assetAmount.entry.ticker || ""; size: 20 }
        PhoneText { text: assetAmount.entry.ticker || ""; font.pixelSize: Theme.text14 }
        Item { Layout.fillWidth: true }
        PhoneText {
            objectName: "amount"
            text: assetAmount.entry.amount || ""
            color: page.amountColor(text)
            font.pixelSize: Theme.text14
        }
    }
    // A framed row on a dark panel: a swap side or the network fee.
    component AmountFrame: Rectangle {
        property alias entry: frameRow.entry
        Layout.fillWidth: true
        implicitHeight: 44
        radius: Theme.radius
        color: Theme.panelBlue
        AssetAmount { id: frameRow; anchors.fill: parent; anchors.leftMargin: Theme.gapM; anchors.rightMargin: Theme.gapM }
    }
    // At most three rows show; more scroll.
    component BalancesList: Rectangle {
        id: list
        property var entries: []
        Layout.fillWidth: true
        implicitHeight: Math.min(132, 44 * entries.length)
        radius: Theme.radius
        color: Theme.panelBlue
        ListView {
            anchors.fill: parent
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            model: list.entries
            delegate: Item {
                required property var modelData
                required property int index
                width: ListView.view.width
                height: 44
                Rectangle {
                    visible: index > 0
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: Theme.gapM
                    anchors.rightMargin: Theme.gapM
                    height: 1
                    color: Theme.mutedLabel
                    opacity: 0.4
                }
                AssetAmount {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.gapM
                    anchors.rightMargin: Theme.gapM
                    entry: modelData
                }
            }
        }
    }
    // A link kind's button face: its picture and its name.
    // One link kind: its mark and name at the left, and at the right what
    // the choice does (the share mark when it copies the link, the link
    // mark when it opens it).
    component LinkKind: Item {
        id: kind
        property string text
        property url picture
        property int pictureWidth
        property int pictureHeight
        property string actionName
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.gapS
            anchors.rightMargin: Theme.gapS
            spacing: Theme.gapS
            Image {
                Layout.alignment: Qt.AlignVCenter
                Layout.preferredWidth: kind.pictureWidth
                Layout.preferredHeight: kind.pictureHeight
                sourceSize: Qt.size(kind.pictureWidth, kind.pictureHeight)
                source: kind.picture
                Accessible.ignored: true
            }
            PhoneText { Layout.fillWidth: true; text: kind.text }
            Image {
                objectName: kind.actionName
                Layout.alignment: Qt.AlignVCenter
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                sourceSize: Qt.size(20, 20)
                source: page.sheetCopies ? "qrc:/assets/share3.svg" : "qrc:/assets/link.svg"
                Accessible.ignored: true
            }
        }
    }
    component CopyIconButton: AbstractButton {
        implicitWidth: 32
        implicitHeight: 32
        focusPolicy: Qt.StrongFocus
        contentItem: IconImage {
            source: "qrc:/assets/phone/copy.svg"
            sourceSize.width: 20
            sourceSize.height: 20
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

    Flickable {
        id: txView
        anchors.fill: parent
        anchors.bottomMargin: buttons.height + 40 + Theme.gapS
        visible: page.known
        contentHeight: txColumn.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
    ColumnLayout {
        id: txColumn
        width: txView.width
        spacing: Theme.gapS
        RowLayout {
            spacing: Theme.gapS
            Image {
                objectName: "txDetailsIcon"
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                sourceSize: Qt.size(24, 24)
                source: page.known ? page.tx.icon : ""
                Accessible.ignored: true
            }
            PhoneText {
                objectName: "txDetailsTitle"
                text: page.known ? page.tx.typeName : ""
                font.pixelSize: Theme.text22
            }
        }
        PhoneText { text: page.known ? page.tx.date : ""; secondary: true }
        readonly property string kind: page.known ? page.tx.kind : ""

        // A swap: what went out and what came in, and the price.
        SideRow { visible: txColumn.kind === "swap"; leftText: qsTr("Delivered") }
        AmountFrame { objectName: "txDelivered"; visible: txColumn.kind === "swap"; entry: page.known ? page.tx.delivered : ({}) }
        SideRow { visible: txColumn.kind === "swap"; leftText: qsTr("Received") }
        AmountFrame { objectName: "txReceived"; visible: txColumn.kind === "swap"; entry: page.known ? page.tx.received : ({}) }
        DetailRow {
            objectName: "txPricePerUnit"
            visible: txColumn.kind === "swap"
            label: qsTr("Price per unit")
            value: page.known ? page.tx.price : ""
        }
        // A payment or a receipt: each asset's amount; a payment's fee apart.
        SideRow {
            visible: ["sent", "received", "internal"].indexOf(txColumn.kind) >= 0
            leftText: qsTr("Asset")
            rightText: qsTr("Amount")
        }
        BalancesList {
            objectName: "txBalances"
            visible: ["sent", "received", "internal"].indexOf(txColumn.kind) >= 0
            entries: !page.known ? [] : txColumn.kind === "sent" ? page.tx.balancesWithoutFee : page.tx.allBalances
        }
        // Only a fee the wallet paid: a payjoin's fee is in the balances above.
        SideRow { visible: txColumn.kind === "sent" && page.tx.feePaid; leftText: qsTr("Network Fee") }
        AmountFrame { objectName: "txNetworkFee"; visible: txColumn.kind === "sent" && page.tx.feePaid; entry: page.known ? page.tx.networkFee : ({}) }
        // The other kinds: one plain row per asset.
        Repeater {
            model: ["unknown", "pegIn", "pegOut"].indexOf(txColumn.kind) >= 0 ? page.tx.amountRows : []
            DetailRow {
                objectName: "txDetailsAmount" + index
                required property string modelData
                required property int index
                label: qsTr("Amount")
                value: modelData
            }
        }
        DetailRow {
            objectName: "txDetailsStatus"
            label: qsTr("Status")
            value: page.known ? page.tx.status : ""
            valueColor: page.known && page.tx.confirmed ? Theme.white : Theme.mutedLabel
        }
        RowLayout {
            Layout.fillWidth: true
            visible: txColumn.kind !== "swap"
            PhoneText { text: qsTr("My notes"); secondary: true }
            PhoneText {
                objectName: "txNotesValue"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                readonly property bool empty: !page.known || page.tx.memo === ""
                text: empty ? qsTr("Only visible to you") : page.tx.memo
                color: Theme.mutedLabel
                maximumLineCount: 1
            }
            CopyIconButton {
                objectName: "txNotes"
                Accessible.name: qsTr("My notes")
                onClicked: page.phone.editMemo()
            }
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
                    model: Math.max(0, Math.ceil(txColumn.width / 5))
                    Rectangle { width: 2; height: 1; color: Theme.white }
                }
            }
        }
        PhoneText { text: qsTr("Transaction ID"); color: Theme.accent; font.pixelSize: Theme.text14 }
        RowLayout {
            Layout.fillWidth: true
            TextEdit {
                objectName: "txDetailsTxid"
                Layout.fillWidth: true
                textFormat: TextEdit.PlainText
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.WrapAnywhere
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text14
                text: page.tx.txid !== undefined ? page.tx.txid : ""
            }
            CopyIconButton {
                objectName: "txTxidCopy"
                Layout.alignment: Qt.AlignTop
                Accessible.name: qsTr("Copy")
                onClicked: page.phone.copyText(page.tx.txid)
            }
        }
    }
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
                    source: "qrc:/assets/share3.svg"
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
                contentItem: LinkKind { text: parent.text; picture: "qrc:/assets/blinded.svg"; pictureWidth: 22; pictureHeight: 20; actionName: "blindedAction" }
                onClicked: page.chooseLink(false)
            }
            PhoneBigButton {
                objectName: "unblindedData"
                Layout.fillWidth: true
                text: qsTr("Unblinded data")
                contentItem: LinkKind { text: parent.text; picture: "qrc:/assets/unblinded.svg"; pictureWidth: 22; pictureHeight: 16; actionName: "unblindedAction" }
                onClicked: page.chooseLink(true)
            }
        }
    }
}
