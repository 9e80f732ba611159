import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../Theme"

// The amount rows of a peg-out, shared by both interfaces: the L-BTC to
// deliver with its value in the default currency, "Insufficient funds" or
// the network error, the balance and MAX; the switch of the directions with
// the conversion rate; the bitcoin to receive, the address that a valid
// bitcoin address becomes a label of (its close button brings the input
// back), and the fee suggestions with the chosen rate and the broadcast
// warning. `peg` is the peg state; `phone` gives the address input its scan
// action instead of the paste action.
ColumnLayout {
    id: form
    property var peg
    property bool phone: false
    readonly property alias deliverField: deliver.field
    // How far the deliver note's room moves the lines under the deliver field.
    readonly property real deliverNoteShift: deliverNoteRoom.visible ? deliverNoteRoom.height + spacing : 0
    spacing: Theme.gapS

    // A side's network error: one line in the rest of its caption row, at
    // the row's end; a text longer than that scrolls sideways.
    component SideError: Flickable {
        id: side
        property bool shown: false
        readonly property alias label: sideLabel
        visible: shown
        Layout.fillWidth: true
        implicitHeight: sideLabel.implicitHeight
        contentWidth: Math.max(width, sideLabel.implicitWidth)
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        interactive: sideLabel.implicitWidth > width
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.horizontal: BreVistoScrollBar { policy: side.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }
        Label {
            id: sideLabel
            textFormat: Text.PlainText
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.danger
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text14
        }
    }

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
        Item { Layout.fillWidth: true; visible: !sendError.shown }
        Label {
            textFormat: Text.PlainText
            objectName: "pegOutInsufficient"
            visible: form.peg.insufficientFunds && !form.peg.amountsLocked
            text: qsTr("Insufficient funds")
            color: Theme.danger
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text14
        }
        // The typed amount in the default currency.
        Label {
            textFormat: Text.PlainText
            objectName: "pegOutDeliverFiat"
            visible: form.peg.deliverFiat !== ""
            text: "≈ " + form.peg.deliverFiat
            color: Theme.secondaryTextBlue
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text13
        }
        SideError {
            id: sendError
            objectName: "pegOutSendErrorScroll"
            label.objectName: "pegOutSendError"
            shown: form.peg.sendError !== "" && !form.peg.amountsLocked
            label.text: form.peg.sendError
        }
    }
    TickerAmountTextField {
        id: deliver
        objectName: "pegOutDeliver"
        Layout.fillWidth: true
        asset: ({ id: form.peg.deliverAssetId, ticker: form.peg.deliverTicker, precision: 8, icon: "" })
        readOnly: form.peg.amountsLocked
        assetChoiceDisabled: true
        error: form.peg.insufficientFunds || form.peg.sendError !== ""
        hintText: "0.0"
        field.focus: true
        field.objectName: "pegOutDeliverField"
        field.noteRoom: deliverNoteRoom
        onEdited: v => form.peg.setSendAmount(v.replace(/ /g, ""))
        onSubmitted: if (form.peg.swapEnabled) form.peg.accept()
        Connections {
            target: form.peg
            function onChanged() {
                if (deliver.text.replace(/ /g, "") !== form.peg.sendAmount) deliver.setValue(form.peg.sendAmount)
            }
        }
    }
    // Each field's note on a refused separator under it: the balance and
    // MAX, or what follows, move down.
    SeparatorNoteRoom { id: deliverNoteRoom; note: deliver.field.separatorNote }
    RowLayout {
        Layout.fillWidth: true
        SwapSideAmountBalance {
            objectName: "pegOutBalance"
            swapType: form.peg.swapType
            balance: form.peg.deliverBalance
        }
        Item { Layout.fillWidth: true }
        MaxButton {
            objectName: "pegOutMax"
            enabled: !form.peg.amountsLocked
            onClicked: form.peg.maxSend()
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
            onClicked: form.peg.toggleAssets()
            background: Rectangle { radius: 24; color: Theme.accent }
        }
        RoundedTextLabel {
            visible: form.peg.priceText !== ""
            text: form.peg.priceText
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
        Item { Layout.fillWidth: true; visible: !recvError.shown }
        SideError {
            id: recvError
            objectName: "pegOutRecvErrorScroll"
            label.objectName: "pegOutRecvError"
            shown: form.peg.recvError !== "" && !form.peg.amountsLocked
            label.text: form.peg.recvError
        }
    }
    TickerAmountTextField {
        id: receive
        objectName: "pegOutReceive"
        Layout.fillWidth: true
        asset: ({ id: form.peg.receiveAssetId, ticker: form.peg.receiveTicker, precision: 8, icon: "" })
        readOnly: form.peg.amountsLocked
        assetChoiceDisabled: true
        error: form.peg.recvError !== ""
        hintText: "0.0"
        field.objectName: "pegOutReceiveField"
        field.noteRoom: receiveNoteRoom
        onEdited: v => form.peg.setRecvAmount(v.replace(/ /g, ""))
        onSubmitted: if (form.peg.swapEnabled) form.peg.accept()
        Connections {
            target: form.peg
            function onChanged() {
                if (receive.text.replace(/ /g, "") !== form.peg.recvAmount) receive.setValue(form.peg.recvAmount)
            }
        }
    }
    SeparatorNoteRoom { id: receiveNoteRoom; note: receive.field.separatorNote }
    ShareCopyScanTextFormField {
        id: address
        objectName: "pegOutAddress"
        Layout.fillWidth: true
        visible: !form.peg.showAddressLabel
        hasPaste: !form.phone
        hasScan: form.phone
        onEdited: t => form.peg.setRecvAddress(t)
        // The clipboard's first line, as if typed.
        onPasteRequested: {
            address.setValue(Helpers.pasteSingleLine())
            form.peg.setRecvAddress(address.text)
        }
        onScanRequested: form.peg.openScan()
        // A scanned address arrives through the state (the phone's scan;
        // the desktop field holds only what is typed or pasted there).
        Connections {
            target: form.peg
            enabled: form.phone
            function onChanged() {
                if (form.peg.recvAddress !== "" && address.text !== form.peg.recvAddress) address.setValue(form.peg.recvAddress)
            }
        }
    }
    Label {
        textFormat: Text.PlainText
        objectName: "pegOutAddressError"
        Layout.fillWidth: true
        visible: form.peg.addressError !== "" && !form.peg.showAddressLabel
        text: form.peg.addressError
        wrapMode: Text.Wrap
        color: Theme.danger
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text14
    }
    Rectangle {
        objectName: "pegOutAddressLabel"
        Layout.fillWidth: true
        visible: form.peg.showAddressLabel
        implicitHeight: 74
        radius: Theme.radius
        color: Theme.pegAddressLabel
        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.gapM
            // Whole on up to two lines, else shortened in the middle; its
            // width is the cell's, whatever the text.
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 100
                MiddleEllipsisText {
                    objectName: "pegOutAddressText"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    fullText: form.peg.recvAddress
                    maximumLineCount: 2
                    // At the row's start, the right one when mirrored;
                    // the address itself reads left to right.
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.white
                    font.pixelSize: Theme.text14
                }
            }
            DCloseButton {
                objectName: "pegOutAddressClear"
                onClicked: { form.peg.clearRecvAddress(); address.setValue(""); address.field.forceActiveFocus() }
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapXS
        Label {
            textFormat: Text.PlainText
            text: qsTr("Fee suggestions")
            color: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text15
            font.weight: Theme.weightMedium
        }
        Item { Layout.fillWidth: true }
        FeeRatesDropdown {
            objectName: "feeRateButton"
            Layout.maximumWidth: form.width / 2 + Theme.gapXL
            rate: form.peg.feeRate
            onClicked: form.peg.openFeeRates()
        }
    }
    WarningRowText {
        objectName: "pegOutWarning"
        Layout.fillWidth: true
        visible: form.peg.feeRate !== ""
        textColor: Theme.white
        textSize: Theme.text13
        textWeight: Theme.weightRegular
        text: qsTr("Your peg-out transaction will only be broadcast to the Bitcoin network once the network fee you have selected is sufficient to be processed by miners and included in a block.")
    }
}
