import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Wallet"

// The peg tab of the main page: Peg-In brings bitcoin into Liquid through
// an address of the server, Peg-Out sends L-BTC to a bitcoin address.
FocusScope {
    id: tab
    objectName: "pegTab"
    readonly property var peg: App.swap.peg
    readonly property bool pegOut: peg.swapType === "pegOut"
    // The peg-in address page over the main page keeps the peg as it is.
    property bool opened: false
    Component.onCompleted: {
        if (App.pageStatus.status === "swapWaitPegTx") return
        opened = true
        peg.tabOpened()
    }
    Component.onDestruction: if (opened) peg.tabClosed()

    TapHandler { onTapped: tab.forceActiveFocus() }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gapM
        anchors.rightMargin: Theme.gapM
        spacing: 0
        Rectangle {
            Layout.topMargin: 18
            Layout.fillWidth: true
            implicitHeight: 40
            radius: 10
            color: Theme.barBlue
            RowLayout {
                anchors.fill: parent
                anchors.margins: 2
                spacing: 0
                SwapButton {
                    objectName: "pegInButton"
                    Layout.fillWidth: true
                    text: qsTr("Peg-In")
                    backgroundColor: tab.pegOut ? Theme.barBlue : Theme.accentBlue
                    textColor: tab.pegOut ? Theme.barMuted : Theme.white
                    onClicked: { tab.peg.tapPegIn(); tab.forceActiveFocus() }
                }
                SwapButton {
                    objectName: "pegOutButton"
                    Layout.fillWidth: true
                    text: qsTr("Peg-Out")
                    backgroundColor: tab.pegOut ? Theme.accentBlue : Theme.barBlue
                    textColor: tab.pegOut ? Theme.white : Theme.barMuted
                    onClicked: { tab.peg.tapPegOut(); pegOutForm.deliverField.forceActiveFocus() }
                }
            }
        }
        Rectangle {
            Layout.topMargin: Theme.gapL
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: Theme.radius
            color: Theme.panelBlue
            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Theme.gapM
                spacing: Theme.gapS
                // Peg-in: the bitcoin sent from outside to an address of the server.
                ColumnLayout {
                    Layout.fillWidth: true
                    visible: !tab.pegOut
                    spacing: Theme.gapS
                    PhoneText { text: qsTr("Deliver"); color: Theme.accent }
                    PhoneText {
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: tab.peg.deliverTicker
                        font.pixelSize: Theme.text20
                    }
                    SwapSideAmountBalance {
                        objectName: "pegDeliverBalance"
                        Layout.fillWidth: true
                        swapType: tab.peg.swapType
                        external: true
                        balance: tab.peg.deliverBalance
                    }
                    RoundButton {
                        objectName: "pegToggle"
                        Layout.alignment: Qt.AlignHCenter
                        Accessible.name: qsTr("Swap the directions")
                        implicitWidth: 48
                        implicitHeight: 48
                        icon.source: "qrc:/assets/swap_arrows.svg"
                        icon.width: 22
                        icon.height: 22
                        icon.color: Theme.white
                        onClicked: tab.peg.toggleAssets()
                        background: Rectangle { radius: 24; color: Theme.accent }
                    }
                    PhoneText { text: qsTr("Receive"); color: Theme.accent }
                    PhoneText {
                        text: tab.peg.receiveTicker
                        font.pixelSize: Theme.text20
                    }
                    SwapSideAmountBalance {
                        objectName: "pegReceiveDescription"
                        Layout.fillWidth: true
                        swapType: tab.peg.swapType
                    }
                    PhoneText {
                        visible: tab.peg.pegInMinAmount !== ""
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: qsTr("Minimum amount: %1 BTC").arg(tab.peg.pegInMinAmount)
                        secondary: true
                        font.pixelSize: Theme.text14
                    }
                    PegInInfoLines {
                        Layout.fillWidth: true
                        Layout.topMargin: Theme.gapS
                        visible: tab.peg.pegInInfoLoaded
                        peg: tab.peg
                        gap: 8
                    }
                }
                PegOutForm {
                    id: pegOutForm
                    Layout.fillWidth: true
                    visible: tab.pegOut
                    peg: tab.peg
                    phone: true
                }
                PhoneText {
                    visible: !tab.pegOut && tab.peg.networkError !== ""
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: tab.peg.networkError
                    color: Theme.danger
                }
                Item { Layout.fillHeight: true }
                PhoneBigButton {
                    objectName: "pegAccept"
                    fill: Theme.accent
                    Layout.fillWidth: true
                    Layout.bottomMargin: Theme.gapL
                    text: tab.pegOut ? qsTr("Peg-Out") : qsTr("Peg-In")
                    enabled: tab.peg.swapEnabled
                    onClicked: tab.peg.accept()
                    // As on the desktop: white, 32 across, 84 right of the centre.
                    BusyIndicator {
                        objectName: "pegAcceptSpinner"
                        anchors.verticalCenter: parent.verticalCenter
                        x: parent.width / 2 + 84
                        width: 32
                        height: 32
                        palette.dark: Theme.white
                        visible: tab.peg.sent
                        running: visible
                    }
                }
            }
        }
    }
}
