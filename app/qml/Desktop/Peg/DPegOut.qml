import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// Peg-out: the L-BTC to deliver, the bitcoin to receive with its address
// and the Bitcoin fee rate, and the confirm button.
FocusScope {
    id: view
    property var peg

    // Everything scrolls together: the lower panel behind the receive side,
    // the form and the button at its foot, so nothing slides over a fixed
    // background and nothing hides under the button.
    Flickable {
        id: scroller
        objectName: "pegOutScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.height
        interactive: contentHeight > height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: BreVistoScrollBar { policy: scroller.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }

        Item {
            id: content
            width: scroller.width
            height: Math.max(scroller.height, column.implicitHeight + confirm.height + 3 * Theme.gapM)
            Rectangle {
                anchors.fill: parent
                anchors.topMargin: Theme.pegPanelTop
                radius: Theme.radius
                color: Theme.swapPanel
            }
            ColumnLayout {
                id: column
                x: Theme.gapM
                width: scroller.width - 2 * Theme.gapM
                spacing: Theme.gapS
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        textFormat: Text.PlainText
                        text: qsTr("Deliver")
                        color: Theme.accent
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.text15
                        font.weight: Theme.weightMedium
                    }
                    Item { Layout.fillWidth: true }
                    Label {
                        textFormat: Text.PlainText
                        objectName: "pegOutInsufficient"
                        visible: view.peg.insufficientFunds
                        text: qsTr("Insufficient funds")
                        color: Theme.danger
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.text14
                    }
                // The typed amount in the default currency.
                Label {
                    textFormat: Text.PlainText
                    objectName: "pegOutDeliverFiat"
                    visible: view.peg.deliverFiat !== ""
                    text: "≈ " + view.peg.deliverFiat
                    color: Theme.secondaryTextBlue
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text13
                }
                    Label {
                        textFormat: Text.PlainText
                        objectName: "pegOutSendError"
                        Layout.maximumWidth: 300
                        visible: view.peg.sendError !== ""
                        text: view.peg.sendError
                        elide: Text.ElideRight
                        color: Theme.danger
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.text14
                    }
                }
                TickerAmountTextField {
                    id: deliver
                    objectName: "pegOutDeliver"
                    Layout.fillWidth: true
                    asset: ({ id: view.peg.deliverAssetId, ticker: view.peg.deliverTicker, precision: 8, icon: "" })
                    readOnly: view.peg.amountsLocked
                    assetChoiceDisabled: true
                    error: view.peg.insufficientFunds || view.peg.sendError !== ""
                    hintText: "0.0"
                    field.focus: true
                    field.objectName: "pegOutDeliverField"
                    onEdited: v => view.peg.setSendAmount(v.replace(/ /g, ""))
                    onSubmitted: if (view.peg.swapEnabled) view.peg.accept()
                    Connections {
                        target: view.peg
                        function onChanged() {
                            if (deliver.text.replace(/ /g, "") !== view.peg.sendAmount) deliver.setValue(view.peg.sendAmount)
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    SwapSideAmountBalance {
                        objectName: "pegOutBalance"
                        swapType: view.peg.swapType
                        balance: view.peg.deliverBalance
                    }
                    Item { Layout.fillWidth: true }
                    DButton {
                        objectName: "pegOutMax"
                        text: qsTr("MAX")
                        font.pixelSize: Theme.text12
                        padding: Theme.gapXS
                        enabled: !view.peg.amountsLocked
                        onClicked: view.peg.maxSend()
                    }
                }
                RowLayout {
                    Layout.topMargin: Theme.gapL
                    spacing: Theme.gapS
                    RoundButton {
                        objectName: "pegToggle"
                        Accessible.name: qsTr("Swap the directions")
                        implicitWidth: 48
                        implicitHeight: 48
                        icon.source: "qrc:/assets/swap_arrows.svg"
                        icon.width: 22
                        icon.height: 22
                        icon.color: Theme.white
                        onClicked: view.peg.toggleAssets()
                        background: Rectangle { radius: 24; color: Theme.accent }
                    }
                    RoundedTextLabel {
                        visible: view.peg.priceText !== ""
                        text: view.peg.priceText
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        textFormat: Text.PlainText
                        text: qsTr("Receive")
                        color: Theme.accent
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.text15
                        font.weight: Theme.weightMedium
                    }
                    Item { Layout.fillWidth: true }
                    Label {
                        textFormat: Text.PlainText
                        objectName: "pegOutRecvError"
                        visible: view.peg.recvError !== ""
                        text: view.peg.recvError
                        color: Theme.danger
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.text14
                    }
                }
                TickerAmountTextField {
                    id: receive
                    objectName: "pegOutReceive"
                    Layout.fillWidth: true
                    asset: ({ id: view.peg.receiveAssetId, ticker: view.peg.receiveTicker, precision: 8, icon: "" })
                    readOnly: view.peg.amountsLocked
                    assetChoiceDisabled: true
                    error: view.peg.recvError !== ""
                    hintText: "0.0"
                    field.objectName: "pegOutReceiveField"
                    onEdited: v => view.peg.setRecvAmount(v.replace(/ /g, ""))
                    onSubmitted: if (view.peg.swapEnabled) view.peg.accept()
                    Connections {
                        target: view.peg
                        function onChanged() {
                            if (receive.text.replace(/ /g, "") !== view.peg.recvAmount) receive.setValue(view.peg.recvAmount)
                        }
                    }
                }
                ShareCopyScanTextFormField {
                    id: address
                    objectName: "pegOutAddress"
                    Layout.fillWidth: true
                    visible: !view.peg.showAddressLabel
                    hasScan: false
                    onEdited: t => view.peg.setRecvAddress(t)
                // The clipboard's first line, as if typed.
                onPasteRequested: {
                    address.setValue(Helpers.pasteSingleLine())
                    view.peg.setRecvAddress(address.text)
                }
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "pegOutAddressError"
                    visible: view.peg.addressError !== "" && !view.peg.showAddressLabel
                    text: view.peg.addressError
                    color: Theme.danger
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text14
                }
                Rectangle {
                    objectName: "pegOutAddressLabel"
                    Layout.fillWidth: true
                    visible: view.peg.showAddressLabel
                    implicitHeight: 74
                    radius: Theme.radius
                    color: Theme.accentBlue
                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: Theme.gapM
                        Label {
                            textFormat: Text.PlainText
                            objectName: "pegOutAddressText"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 100
                            text: view.peg.recvAddress
                            // At the row's start, the right one when mirrored;
                            // the address itself reads left to right.
                            horizontalAlignment: Text.AlignLeft
                            elide: Text.ElideMiddle
                            color: Theme.white
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.text14
                        }
                        DCloseButton {
                            objectName: "pegOutAddressClear"
                            onClicked: { view.peg.clearRecvAddress(); address.setValue(""); address.field.forceActiveFocus() }
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        textFormat: Text.PlainText
                        text: qsTr("Fee suggestions")
                        color: Theme.accent
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.text15
                        font.weight: Theme.weightMedium
                    }
                    Item { Layout.fillWidth: true }
                    DButton {
                        objectName: "feeRateButton"
                        text: qsTr("Fee rate: %1 sat/vbyte").arg(view.peg.feeRate)
                        font.pixelSize: Theme.text13
                        onClicked: view.peg.openFeeRates()
                    }
                }
                WarningRowText {
                    objectName: "pegOutWarning"
                    Layout.fillWidth: true
                    visible: view.peg.feeRate !== ""
                    text: qsTr("Your peg-out transaction will only be broadcast to the Bitcoin network once the network fee you have selected is sufficient to be processed by miners and included in a block.")
                }
            }
            BigButton {
                id: confirm
                objectName: "pegConfirm"
                fill: Theme.accent
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.gapM
                enabled: view.peg.swapEnabled
                text: view.peg.swapTypeString
                onClicked: view.peg.accept()
                BusyIndicator {
                    anchors.verticalCenter: parent.verticalCenter
                    x: parent.width / 2 + 84
                    width: 32
                    height: 32
                    palette.dark: Theme.white
                    running: view.peg.sent
                    visible: running
                }
            }
        }
    }
}
