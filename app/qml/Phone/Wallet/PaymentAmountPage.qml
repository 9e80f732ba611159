import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The second step of a payment: the receiver, the asset and the amount.
// REVIEW (or Enter in the amount) asks the library for the transaction.
BreVistoScaffold {
    id: page
    objectName: "screen:" + screen
    property string screen
    readonly property var phone: App.phoneWallet
    readonly property var ws: App.walletState
    focus: true
    Component.onCompleted: phone.amountShown()
    Keys.onBackPressed: e => {
        if (picker.visible) picker.visible = false
        else page.phone.amountBack()
        e.accepted = true
    }

    appBar: Component {
        CustomAppBar {
            title: qsTr("Create transaction")
            backAction: () => page.phone.amountBack()
            action: Component {
                CustomBackButton {
                    objectName: "amountClose"
                    cross: true
                    backAction: () => page.phone.amountClose()
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapM
        spacing: Theme.gapS
        visible: !picker.visible
        PhoneText {
            text: qsTr("Receiver")
            color: Theme.accent
            font.pixelSize: Theme.text15
            font.weight: Theme.weightMedium
        }
        TextField {
            objectName: "receiverField"
            Layout.fillWidth: true
            readOnly: true
            text: page.phone.payReceiver
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text14
            background: Rectangle { radius: Theme.radius; color: Theme.panelBlue }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapM
            PhoneText { text: qsTr("Send"); secondary: true }
            AmpFlag {
                objectName: "sendAmpFlag"
                visible: page.ws.sendAmpMarket
                implicitWidth: 47
                implicitHeight: 20
            }
            Item { Layout.fillWidth: true }
            PhoneText {
                objectName: "amountError"
                visible: page.ws.amountError !== ""
                color: Theme.danger
                text: page.ws.amountError
            }
            PhoneText {
                objectName: "insufficientFunds"
                visible: page.ws.insufficientFunds
                text: qsTr("Insufficient funds")
                color: Theme.danger
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gapS
            FormattedTextField {
                id: amount
                objectName: "amountField"
                Layout.fillWidth: true
                kind: TextFieldFormatter.Amount
                precision: page.ws.sendPrecision
                placeholderText: "0"
                focus: true
                onEdited: v => page.ws.setSendAmount(v)
                Keys.onReturnPressed: e => { page.review(); e.accepted = true }
                Keys.onEnterPressed: e => { page.review(); e.accepted = true }
                Connections {
                    target: page.ws
                    // The form empties or fills the field (REVIEW, MAX, a new asset).
                    function onChanged() { if (page.ws.sendAmount !== amount.text) amount.setValue(page.ws.sendAmount) }
                }
            }
            AbstractButton {
                objectName: "tickerButton"
                implicitHeight: 54
                implicitWidth: tickerRow.implicitWidth + 2 * Theme.gapM
                focusPolicy: Qt.StrongFocus
                Accessible.name: qsTr("Select currency")
                onClicked: picker.visible = true
                background: Rectangle { radius: Theme.radius; color: Theme.panelBlue }
                contentItem: RowLayout {
                    id: tickerRow
                    anchors.centerIn: parent
                    PhoneAssetIcon { assetId: page.ws.sendAssetId; ticker: page.ws.sendTicker; size: 24 }
                    PhoneText { objectName: "sendTicker"; text: page.ws.sendTicker }
                    IconImage {
                        source: "qrc:/assets/arrow_down.svg"
                        sourceSize.width: 16
                        sourceSize.height: 16
                        color: Theme.white
                        Accessible.ignored: true
                    }
                }
            }
        }
        // Room for the field's note on a refused separator: the lines
        // below move down instead of lying under it.
        Item {
            objectName: "separatorNoteRoom"
            Layout.fillWidth: true
            visible: amount.separatorNote.visible
            implicitHeight: amount.separatorNote.height + Theme.gapXS
        }
        PhoneText {
            objectName: "sendFiat"
            visible: page.ws.sendUsd !== "" && !page.ws.insufficientFunds
            text: qsTr("≈ %1").arg(page.ws.sendUsd)
            secondary: true
        }
        RowLayout {
            Layout.fillWidth: true
            PhoneText {
                objectName: "sendBalance"
                Layout.fillWidth: true
                text: qsTr("Balance: %1").arg(page.ws.freeBalance)
                secondary: true
            }
            TextLinkButton {
                objectName: "maxButton"
                text: qsTr("MAX")
                onClicked: page.phone.maxAmount()
            }
        }
        Item { Layout.fillHeight: true }
        PhoneBigButton {
            objectName: "reviewButton"
            fill: Theme.accent
            Layout.fillWidth: true
            text: qsTr("Review").toUpperCase()
            enabled: page.ws.createState !== "creating"
            onClicked: page.review()
        }
    }

    function review() { page.phone.review() }

    Rectangle {
        objectName: "payMessage"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gapM
        height: 48
        radius: Theme.radius
        color: Theme.surface
        visible: page.phone.payMessage !== ""
        PhoneText {
            anchors.fill: parent
            anchors.margins: Theme.gapS
            verticalAlignment: Text.AlignVCenter
            text: page.phone.payMessage
            wrapMode: Text.Wrap
        }
    }

    PaymentSelectAsset {
        id: picker
        objectName: "assetPicker"
        // The picker covers the whole page, the app bar too.
        parent: page
        z: 10
        anchors.fill: parent
        visible: false
        offeredIds: page.ws.sendOfferedAssets
        onChosen: assetId => {
            picker.visible = false
            page.phone.chooseAsset(assetId)
            amount.forceActiveFocus()
        }
        onClosed: picker.visible = false
    }
}
