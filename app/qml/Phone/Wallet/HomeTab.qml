import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Connect"

// The start screen of a loaded wallet: connections and settings at the top,
// the logo, and the three main actions at the bottom.
FocusScope {
    id: tab
    objectName: "homeTab"
    readonly property var phone: App.phoneWallet
    PhoneSizes { id: sizes }

    Flickable {
        ScrollBar.vertical: BreVistoScrollBar {}
        anchors.fill: parent
        contentHeight: Math.max(height, column.implicitHeight)
        boundsBehavior: Flickable.StopAtBounds
        ColumnLayout {
            id: column
            width: parent.width
            height: Math.max(implicitHeight, tab.height)
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapM
                Layout.leftMargin: Theme.gapM
                Layout.rightMargin: Theme.gapM
                ConnectionsButton {}
                Item { Layout.fillWidth: true }
                RoundedButton {
                    objectName: "homeSettings"
                    label: ""
                    Accessible.name: qsTr("Settings")
                    color: Theme.panelBlue
                    size: 48
                    onClicked: tab.phone.openSettings()
                    IconImage {
                        source: "qrc:/assets/toolbar/settings.svg"
                        sourceSize.width: 24
                        sourceSize.height: 24
                        color: Theme.white
                        Accessible.ignored: true
                    }
                }
            }
            Image {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 34
                source: "qrc:/assets/logo.svg"
                sourceSize.width: sizes.logoWidth
                sourceSize.height: sizes.logoHeight
                fillMode: Image.PreserveAspectFit
                Accessible.ignored: true
            }
            // What the wallet does not know yet, in words: the server is
            // still being reached (or, in the library's words, an Electrum
            // server cannot be), the balances are not synced yet.
            PhoneText {
                objectName: "homeConnecting"
                Layout.fillWidth: true
                Layout.leftMargin: Theme.gapM
                Layout.rightMargin: Theme.gapM
                Layout.topMargin: Theme.gapL
                visible: App.wallet.serverConnection.text !== "true" || App.walletState.electrumError !== ""
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: App.walletState.electrumError !== "" ? App.walletState.electrumError : qsTr("Connecting ...")
                secondary: App.walletState.electrumError === ""
            }
            PhoneText {
                objectName: "homeSyncNotice"
                Layout.fillWidth: true
                Layout.leftMargin: Theme.gapM
                Layout.rightMargin: Theme.gapM
                Layout.topMargin: Theme.gapS
                visible: !tab.phone.syncComplete
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Not synced yet: balances may be incomplete")
                color: Theme.warningOrange
                font.pixelSize: Theme.text13
            }
            Item { Layout.fillHeight: true }
            Rectangle {
                objectName: "homeBottomPanel"
                Layout.fillWidth: true
                implicitHeight: sizes.panelHeight
                color: Theme.panelBlue
                radius: 16
                RowLayout {
                    anchors.centerIn: parent
                    width: 268
                    RoundedLabelButton {
                        objectName: "homeReceive"
                        label: qsTr("Receive")
                        iconSource: "qrc:/assets/phone/bottom_left_arrow.svg"
                        color: Theme.containerBlueMobile
                        onClicked: tab.phone.receive()
                    }
                    Item { Layout.fillWidth: true }
                    RoundedLabelButton {
                        objectName: "homeQr"
                        label: qsTr("QR")
                        iconSource: "qrc:/assets/phone/qr_code_scan.svg"
                        color: Theme.containerBlueMobile
                        onClicked: tab.phone.openScan()
                    }
                    Item { Layout.fillWidth: true }
                    RoundedLabelButton {
                        objectName: "homePay"
                        label: qsTr("Pay")
                        iconSource: "qrc:/assets/phone/top_right_arrow.svg"
                        color: Theme.containerBlueMobile
                        onClicked: tab.phone.pay()
                    }
                }
            }
        }
    }
}
