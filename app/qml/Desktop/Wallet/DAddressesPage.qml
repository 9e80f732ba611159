pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The addresses tab: every address of both accounts with its outputs.
FocusScope {
    id: page
    objectName: "dAddresses"
    // The screen name the main frame gives its tab.
    property string screen
    readonly property var ws: App.walletState
    WalletSizes { id: sizes }
    Component.onCompleted: ws.loadAddresses()

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapL
        spacing: Theme.gapM
        WalletLabel { text: qsTr("Addresses"); strong: true; font.pixelSize: Theme.text20 }
        RowLayout {
            Layout.fillWidth: true
            WalletLabel { text: qsTr("Address"); secondary: true; Layout.fillWidth: true }
            WalletLabel { text: qsTr("Outputs"); secondary: true; Layout.preferredWidth: sizes.rowHeight * 2 }
            WalletLabel { text: qsTr("L-BTC"); secondary: true; Layout.preferredWidth: sizes.rowHeight * 3 }
        }
        ListView {
            objectName: "addressList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: page.ws.addresses
            ScrollBar.vertical: ScrollBar {}
            delegate: Rectangle {
                id: addressRow
                required property var modelData
                width: ListView.view.width
                height: sizes.rowHeight
                color: hover.containsMouse ? Theme.selectionBlue : Theme.transparent
                radius: Theme.radius
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.gapS
                    anchors.rightMargin: Theme.gapS
                    WalletLabel {
                        Layout.fillWidth: true
                        text: (addressRow.modelData.isInternal ? qsTr("Change") : qsTr("Receive")) + " #"
                              + addressRow.modelData.index + "  " + addressRow.modelData.address
                        elide: Text.ElideMiddle
                    }
                    WalletLabel { text: addressRow.modelData.utxoCount; Layout.preferredWidth: sizes.rowHeight * 2 }
                    WalletLabel { text: addressRow.modelData.amount; Layout.preferredWidth: sizes.rowHeight * 3 }
                }
                MouseArea {
                    id: hover
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        page.ws.showAddress(addressRow.modelData.address)
                        page.ws.openDialog("DAddressDetails")
                    }
                }
            }
        }
    }
}
