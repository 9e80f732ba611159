pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The addresses tab: every address of both accounts with the outputs on
// it, narrowed by wallet, address type and balance; a row opens its details.
FocusScope {
    id: page
    objectName: "dAddresses"
    // The screen name the main frame gives its tab.
    property string screen
    readonly property var ws: App.walletState
    readonly property var flexes: [60, 80, 45, 500, 60, 110]
    WalletSizes { id: sizes }
    Component.onCompleted: ws.loadAddresses()

    // The columns, in the head and in every row, from the row's start (the
    // right end when mirrored); the asset's icon stands in its own cell.
    component Cells: RowLayout {
        id: cells
        property var texts: []
        property string assetId
        property bool header: false
        property string cellName: "addressCell"
        spacing: Theme.gapS
        Repeater {
            model: cells.texts.length
            Item {
                id: cell
                required property int index
                objectName: cells.cellName + index
                Layout.fillWidth: true
                Layout.preferredWidth: page.flexes[index]
                implicitHeight: Math.max(cellText.implicitHeight, cells.assetId !== "" && index === 4 ? cellIcon.implicitHeight : 0)
                WalletLabel {
                    id: cellText
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: cells.texts[cell.index]
                    elide: cell.index === 3 ? Text.ElideMiddle : Text.ElideRight
                    secondary: cells.header
                    font.pixelSize: cells.header ? Theme.text12 : Theme.text14
                }
                AssetIcon {
                    id: cellIcon
                    objectName: "addressAssetIcon"
                    visible: cell.index === 4 && cells.assetId !== ""
                    assetId: visible ? cells.assetId : ""
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
    // A label over the filter's button; the menu opens above the button.
    component FilterMenu: ColumnLayout {
        id: menu
        property string label
        property var options: []
        property int current: 0
        signal chosen(int index)
        signal dismissed()
        spacing: Theme.gapXS
        WalletLabel { text: menu.label; secondary: true; font.pixelSize: Theme.text12 }
        WalletMenuButton {
            objectName: menu.objectName + "Box"
            above: true
            options: menu.options
            current: menu.current
            onChosen: index => menu.chosen(index)
            onDismissed: menu.dismissed()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gapM
        anchors.rightMargin: Theme.gapM
        anchors.topMargin: Theme.gapL - 1
        spacing: Theme.gapM
        AmpMissingNotice { reason: page.ws.ampMissing; Layout.fillWidth: true }
        // The table's head; the spinner or the error stand in the table's place.
        Cells {
            Layout.fillWidth: true
            visible: page.ws.addressesTabState === "data"
            header: true
            cellName: "addressesHead"
            texts: [qsTr("Wallet"), qsTr("Type"), qsTr("Index"), qsTr("Address"), qsTr("Asset"), qsTr("Amount")]
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            BusyIndicator {
                anchors.centerIn: parent
                running: page.ws.addressesTabState === "loading"
                visible: running
            }
            WalletLabel {
                objectName: "addressesError"
                anchors.centerIn: parent
                visible: page.ws.addressesTabState === "error"
                text: qsTr("Error loading addresses")
                color: Theme.danger
            }
            ListView {
                id: list
                objectName: "addressList"
                anchors.fill: parent
                visible: page.ws.addressesTabState === "data"
                clip: true
                model: page.ws.filteredAddresses
                ScrollBar.vertical: BreVistoScrollBar { policy: ScrollBar.AlwaysOn }
                // The rows come anew with every change of the wallet state:
                // the list goes back to the place kept for it.
                onModelChanged: { keeper.pending = keeper.read(); keeper.restore() }
                // The place in the list outlives the tab.
                PageStorageScroll {
                    id: keeper
                    flickable: list
                    bucket: App.pageStorageBucket
                    storageKey: "addresses"
                }
                // The whole row one button in the address rows' style: no
                // padding, darkened under the pointer and while pressed.
                delegate: DButton {
                    id: addressRow
                    required property var modelData
                    required property int index
                    objectName: "addressRow" + index
                    kind: "addressDetailsItem"
                    width: ListView.view.width
                    height: sizes.rowHeight
                    Accessible.name: modelData.address
                    onClicked: {
                        page.ws.showAddress(modelData.address)
                        page.ws.openDialog("DAddressDetails")
                    }
                    // A line under every row and one above the first; the
                    // other rows keep that pixel empty.
                    Rectangle {
                        objectName: "addressTopDivider" + addressRow.index
                        visible: addressRow.index === 0
                        anchors.top: parent.top
                        width: parent.width
                        height: Theme.borderWidth
                        color: Theme.separator
                    }
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Theme.borderWidth; color: Theme.separator }
                    contentItem: Cells {
                        texts: [addressRow.modelData.account === 2 ? "AMP" : "Regular",
                                addressRow.modelData.isInternal ? qsTr("Internal") : qsTr("External"),
                                String(addressRow.modelData.index),
                                addressRow.modelData.address,
                                addressRow.modelData.multiple ? qsTr("Multiple") : "",
                                addressRow.modelData.amount]
                        assetId: addressRow.modelData.assetId
                    }
                }
            }
        }
        Rectangle {
            objectName: "addressesFilters"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(Theme.addressesPanelHeight, filters.implicitHeight + 2 * Theme.gapS)
            color: Theme.panelBlue
            radius: Theme.radius
            ColumnLayout {
                id: filters
                anchors.fill: parent
                anchors.margins: Theme.gapS
                WalletLabel { text: qsTr("Filters"); strong: true }
                Item { Layout.fillHeight: true }
                RowLayout {
                    spacing: Theme.gapS
                    FilterMenu {
                        objectName: "walletFilter"
                        label: qsTr("Wallet")
                        options: [qsTr("All"), qsTr("Regular"), qsTr("AMP")]
                        current: page.ws.addressesWallet
                        onChosen: index => page.ws.setAddressesWallet(index)
                        onDismissed: page.ws.setAddressesWallet(0)
                    }
                    FilterMenu {
                        objectName: "typeFilter"
                        label: qsTr("Address")
                        options: [qsTr("All"), qsTr("Internal"), qsTr("External")]
                        current: page.ws.addressesType
                        onChosen: index => page.ws.setAddressesType(index)
                        onDismissed: page.ws.setAddressesType(0)
                    }
                    FilterMenu {
                        objectName: "balanceFilter"
                        label: qsTr("Balance")
                        options: [qsTr("Show all"), qsTr("Hide empty")]
                        current: page.ws.addressesShowAll ? 0 : 1
                        onChosen: index => page.ws.setAddressesShowAll(index === 0)
                        onDismissed: page.ws.setAddressesShowAll(true)
                    }
                }
            }
        }
    }
}
