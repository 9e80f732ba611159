import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import ".."

// The transactions tab: every transaction, a spinner over the list while it
// loads, the load error with a new try. Without the server the list is the
// last one known: it is dimmed and the page says it is connecting.
FocusScope {
    id: page
    objectName: "dTxHistory"
    // The screen name the main frame gives its tab.
    property string screen
    readonly property var ws: App.walletState
    // Once opened, the history stays loaded and follows new transactions
    // and blocks for the rest of the run, on this tab or not. A failed load
    // stands while the tab is shown; leaving it lets the error go, and the
    // next trigger loads again.
    Component.onCompleted: {
        ws.showHistory()
        lastLoadState = ws.loadState
        if (ws.loadState === "error") errorBar.show()
    }
    Component.onDestruction: ws.hideHistory()
    // The bar shows on each change of the load state to an error.
    property string lastLoadState
    Connections {
        target: page.ws
        function onChanged() {
            if (page.ws.loadState === page.lastLoadState) return
            page.lastLoadState = page.ws.loadState
            if (page.ws.loadState === "error") errorBar.show()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: Theme.gapL
        spacing: Theme.gapS
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.txHistoryInset
            Layout.rightMargin: Theme.txHistoryInset
            WalletLabel { text: qsTr("Transactions"); strong: true; font.pixelSize: Theme.text20 }
            Item { Layout.fillWidth: true }
            ConnectionNotice { id: connection; objectName: "txHistoryConnecting" }
        }
        AmpMissingNotice {
            reason: page.ws.ampMissing
            Layout.fillWidth: true
            Layout.leftMargin: Theme.txHistoryInset
            Layout.rightMargin: Theme.txHistoryInset
        }
        TxTable {
            objectName: "txHistory"
            Layout.fillWidth: true
            Layout.fillHeight: true
            focus: true
            opacity: connection.live ? 1 : 0.4
            rows: page.ws.transactions
            flexes: [183, 117, 210, 210, 102, 46]
            sideInset: Theme.txHistoryInset
            headerHeight: Theme.txHistoryHeaderHeight
            emptyTop: Theme.txHistoryEmptyTop
            rowSeparators: true
            loading: page.ws.loadState === "loading" && connection.live
            storageKey: App.pageStorageKeyData.key + " + transactions"
        }
    }

    // The load error for 3 seconds, with a new try; a tap on the bar closes it.
    Rectangle {
        id: errorBar
        objectName: "loadErrorBar"
        function show() { visible = true; hideTimer.restart() }
        visible: false
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gapL
        implicitHeight: barRow.implicitHeight + 2 * Theme.gapS
        radius: Theme.radius
        color: Theme.barBlue
        Timer { id: hideTimer; interval: 3000; onTriggered: errorBar.visible = false }
        TapHandler { onTapped: errorBar.visible = false }
        RowLayout {
            id: barRow
            anchors.fill: parent
            anchors.margins: Theme.gapS
            spacing: Theme.gapS
            IconImage {
                source: "qrc:/assets/error.svg"
                sourceSize.width: 16
                sourceSize.height: 16
                color: Theme.danger
                Accessible.ignored: true
            }
            WalletLabel {
                objectName: "loadError"
                Layout.fillWidth: true
                color: Theme.danger
                wrapMode: Text.Wrap
                text: qsTr("Error loading transactions: {}").replace("{}", page.ws.loadError)
            }
            DButton {
                objectName: "loadRetry"
                text: qsTr("Try again")
                onClicked: { errorBar.visible = false; page.ws.retryLoad() }
            }
        }
    }
}
