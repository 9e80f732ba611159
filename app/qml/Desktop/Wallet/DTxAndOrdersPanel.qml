pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Settings"

// The tabbed panel under the home tab's assets: a newer release, the
// unconfirmed transactions, the working orders and the order history. Its
// own height is the tab bar over the views' box; a host may bound it lower.
// An order edit the server refuses is said over whichever tab shows it.
Rectangle {
    id: panel
    objectName: "dTxAndOrdersPanel"
    property bool hideUnconfirmed: false
    readonly property var ws: App.walletState
    readonly property bool release: App.settings.newRelease
    color: Theme.panelBlue
    radius: Theme.radius
    implicitHeight: Theme.txPanelTop + bar.implicitHeight + Theme.txPanelViewHeight
    WalletSizes { id: sizes }
    // The working orders and the history live while the panel shows them.
    Component.onCompleted: App.market.panelShown()
    Component.onDestruction: App.market.panelHidden()
    // Tabs by their views; the bar starts again at the first when their count changes.
    readonly property var tabs: (release ? ["release"] : []).concat(hideUnconfirmed ? [] : ["unconfirmed"], ["orders", "history"])
    onTabsChanged: bar.currentIndex = 0

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gapM
        anchors.rightMargin: Theme.gapM
        anchors.topMargin: Theme.txPanelTop
        spacing: 0
        TabBar {
            id: bar
            objectName: "txOrdersTabs"
            Layout.fillWidth: true
            background: Rectangle {
                color: Theme.transparent
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.separator }
            }
            Repeater {
                model: panel.tabs
                TabButton {
                    id: tab
                    required property string modelData
                    required property int index
                    objectName: "tab_" + modelData
                    width: implicitWidth
                    text: modelData === "release" ? qsTr("New app release")
                        : modelData === "unconfirmed" ? qsTr("Unconfirmed transactions")
                        : modelData === "orders" ? qsTr("Working orders") : qsTr("Transactions")
                    leftPadding: Theme.gapS
                    rightPadding: Theme.gapS
                    bottomPadding: Theme.gapS
                    contentItem: WalletLabel {
                        text: tab.text
                        font.pixelSize: Theme.text18
                        font.weight: Theme.weightMedium
                        color: tab.checked ? Theme.textPrimary : Theme.textSecondary
                    }
                    background: Rectangle {
                        color: Theme.transparent
                        Rectangle {
                            visible: tab.checked
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 2
                            color: Theme.accent
                        }
                    }
                }
            }
        }
        Item {
            id: views
            Layout.fillWidth: true
            Layout.fillHeight: true
            readonly property string shown: panel.tabs[bar.currentIndex] !== undefined ? panel.tabs[bar.currentIndex] : ""
            NewReleaseNotice {
                visible: views.shown === "release" && App.settings.newRelease
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: Theme.gapS
            }
            TxTable {
                objectName: "unconfirmedList"
                visible: views.shown === "unconfirmed"
                anchors.fill: parent
                rows: panel.ws.unconfirmed
                flexes: [183, 97, 205, 205, 105, 46]
                emptyText: qsTr("No unconfirmed transactions")
            }
            // The markets' own views: the working orders and the order history.
            Loader {
                objectName: "ordersView"
                anchors.fill: parent
                active: views.shown === "orders" || views.shown === "history"
                visible: active
                source: views.shown === "orders" ? "../Markets/DWorkingOrders.qml"
                                                 : views.shown === "history" ? "../Markets/DWorkingHistoryOrders.qml" : ""
            }
        }
    }
}
