import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Dialogs
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// Every transaction and peg of both accounts, newest first, with a date
// above the first row of each day; the header exports them all as CSV.
BreVistoScaffold {
    id: page
    objectName: "screen:" + screen
    property string screen
    readonly property var phone: App.phoneWallet
    readonly property var wallet: App.walletState
    PhoneSizes { id: sizes }
    focus: true
    Component.onCompleted: phone.transactionsShown()
    Component.onDestruction: phone.transactionsHidden()
    Keys.onBackPressed: e => { page.phone.leaveTransactions(); e.accepted = true }

    appBar: Component {
        CustomAppBar {
            title: qsTr("Transactions")
            backAction: () => page.phone.leaveTransactions()
            // The export 16 in from the window's edge (the left one when
            // mirrored), its whole circle inside the window.
            action: Component {
                Item {
                    implicitWidth: csvExport.implicitWidth + Theme.gapM
                    implicitHeight: csvExport.implicitHeight
                    RoundedButton {
                        id: csvExport
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        objectName: "csvExport"
                        label: ""
                        Accessible.name: qsTr("Export")
                        size: 40
                        color: Theme.panelBlue
                        enabled: page.wallet.exportState === "loaded"
                        // Shared as one file; without a share sheet on this
                        // platform the file is offered in the save dialog.
                        onClicked: if (page.wallet.shareCsv()) shareDialog.open()
                        IconImage {
                            source: "qrc:/assets/phone/export.svg"
                            sourceSize.width: 20
                            sourceSize.height: 20
                            color: parent.enabled ? Theme.white : Theme.textDisabled
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
    }

    SystemFileDialog {
        id: shareDialog
        objectName: "csvShareDialog"
        fileMode: FileDialog.SaveFile
        title: qsTr("Share")
        acceptLabel: qsTr("Save")
        currentFolder: page.wallet.documentsFolder
        selectedFile: currentFolder + "/data.csv"
        nameFilters: [qsTr("CSV files (*.csv)")]
        onAccepted: page.wallet.saveSharedCsv(selectedFile)
    }

    // Until the first sync the list is not the wallet's whole history yet.
    PhoneText {
        id: syncNotice
        objectName: "txSyncNotice"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: sizes.sideMargin
        anchors.rightMargin: sizes.sideMargin
        height: visible ? implicitHeight + Theme.gapS : 0
        visible: !page.phone.syncComplete
        wrapMode: Text.Wrap
        text: qsTr("Not synced yet: balances may be incomplete")
        color: Theme.warningOrange
        font.pixelSize: Theme.text13
    }
    AmpMissingNotice {
        id: ampNotice
        reason: page.wallet.ampMissing
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: syncNotice.bottom
        anchors.leftMargin: sizes.sideMargin
        anchors.rightMargin: sizes.sideMargin
        height: visible ? implicitHeight + Theme.gapS : 0
    }
    ListView {
        id: list
        objectName: "txList"
        ScrollBar.vertical: BreVistoScrollBar {}
        anchors.fill: parent
        anchors.topMargin: syncNotice.height + ampNotice.height
        anchors.leftMargin: sizes.sideMargin
        anchors.rightMargin: sizes.sideMargin
        clip: true
        visible: count > 0
        boundsBehavior: Flickable.DragOverBounds
        model: page.wallet.transactions
        // Back from a transaction's details the list stands where it was;
        // leaving the page backwards renews the key, so the next visit
        // starts at the top.
        PageStorageScroll {
            flickable: list
            bucket: App.pageStorageBucket
            storageKey: App.pageStorageKeyData.key + " + transactions"
        }
        delegate: ColumnLayout {
            id: entry
            required property int index
            required property bool showDate
            required property string dayText
            required property string kind
            required property string typeName
            required property string status
            required property bool confirmed
            required property string amountText
            required property string swapDeliveredText
            required property string swapReceivedText
            required property bool multipleOutputs
            required property string recvTickers
            required property string pegAddress
            width: ListView.view.width
            spacing: 0
            PhoneText {
                visible: entry.showDate
                Layout.topMargin: Theme.gapS
                Layout.bottomMargin: Theme.gapS
                objectName: "txDay" + entry.index
                text: entry.dayText
                font.pixelSize: Theme.text14
                secondary: true
            }
            TxRow {
                objectName: "txRow" + entry.index
                Layout.fillWidth: true
                kind: entry.kind
                typeName: entry.typeName
                status: entry.status
                confirmed: entry.confirmed
                amountText: entry.amountText
                deliveredText: entry.swapDeliveredText
                receivedText: entry.swapReceivedText
                multipleOutputs: entry.multipleOutputs
                recvTickers: entry.recvTickers
                pegAddress: entry.pegAddress
                onClicked: page.phone.openTxRow(entry.index)
            }
            Item { implicitHeight: Theme.gapS }
        }
    }
    // Placeholder rows while the list is empty.
    Column {
        objectName: "txPlaceholders"
        anchors.fill: parent
        anchors.topMargin: syncNotice.height + ampNotice.height
        anchors.leftMargin: sizes.sideMargin
        anchors.rightMargin: sizes.sideMargin
        spacing: 10
        visible: list.count === 0
        Repeater {
            model: 10
            // A card of grey bars with a kind icon drawn anew each time.
            delegate: Rectangle {
                width: parent.width
                height: 64
                radius: 12
                color: Qt.rgba(Theme.panelBlue.r, Theme.panelBlue.g, Theme.panelBlue.b, 0.2)
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    spacing: 12
                    TxCircleImage {
                        placeholder: true
                        size: 40
                        type: ["pegIn", "pegOut", "swap", "sent"][Math.floor(Math.random() * 4)]
                        opacity: 0.5
                    }
                    ColumnLayout {
                        spacing: 8
                        EmptyTextContainer { implicitWidth: 116 }
                        RowLayout {
                            spacing: 8
                            EmptyTextContainer { implicitWidth: 40 }
                            EmptyTextContainer { implicitWidth: 60 }
                        }
                    }
                    Item { Layout.fillWidth: true }
                    ColumnLayout {
                        spacing: 8
                        EmptyTextContainer { Layout.alignment: Qt.AlignRight; implicitWidth: 116 }
                        EmptyTextContainer { Layout.alignment: Qt.AlignRight; implicitWidth: 65 }
                    }
                }
            }
        }
    }
    BusySpinner {
        anchors.centerIn: parent
        width: sizes.spinner
        height: sizes.spinner
        visible: page.wallet.loadState === "loading"
        running: visible
        color: Theme.white
    }
}
