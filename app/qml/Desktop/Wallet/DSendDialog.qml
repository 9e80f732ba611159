pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Dialogs
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The send dialog: the create form (address, amount and asset, the outputs
// list with the fee row) and, once the library created the transaction,
// its review with "BROADCAST".
WalletDialogFrame {
    id: dialog
    objectName: "dSendDialog"
    property string text
    property string buttonText
    signal accepted()
    readonly property var ws: App.walletState
    readonly property bool reviewing: ws.createState === "created"
    frameWidth: sizes.wideDialogWidth
    title: reviewing ? qsTr("Confirm transaction") : qsTr("Create transaction")
    // The review's close icon starts over; the form's clears its fields only
    // (the outputs list, the chosen inputs and the create state stay).
    onCloseRequested: {
        if (reviewing) ws.closeReview()
        else ws.resetSendForm()
        accepted()
    }
    toasts: true
    WalletSizes { id: sizes }

    // A sent transaction closes the dialog from outside (its details open);
    // a refused one leaves the review as it was, its error in a dialog of
    // its own. A transaction that could not be built is said the same way.
    // Not a binding: it would take the new state before the handler below
    // compares with it, and the error would never be said.
    property string lastCreateState: ""
    Component.onCompleted: {
        lastCreateState = ws.createState
        // An outputs list that holds a refusal says it, also at opening.
        ws.showToast(ws.outputsError)
    }
    // Exported from the review: the payment leaves as a file; the
    // confirmation takes the send dialog's place.
    Connections {
        target: dialog.ws
        function onReviewExported() {
            const ws = dialog.ws
            dialog.accepted()
            ws.openDialog("DExportTxSuccess")
        }
    }
    Connections {
        target: dialog.ws
        function onChanged() {
            if (dialog.ws.createState === dialog.lastCreateState) return
            dialog.lastCreateState = dialog.ws.createState
            if (dialog.lastCreateState === "error") Qt.callLater(() => dialog.ws.sayCreateError())
        }
    }
    // The address reads as an address (or a payment link): the amount is next.
    readonly property bool addressParsed: ws.sendAddress !== "" && ws.addressError === "" && !ws.sendAddressHeld
    onAddressParsedChanged: if (addressParsed) Qt.callLater(() => amountField.forceActiveFocus())
    function enterReview() {
        if (ws.createState !== "creating") ws.showToast(ws.startReview(true, false))
    }

    content: [
        // --- create ---
        ColumnLayout {
            objectName: "sendCreate"
            visible: !dialog.reviewing
            Layout.fillWidth: true
            spacing: Theme.gapS
            WalletLabel { text: qsTr("Address"); secondary: true }
            // Until the text reads as an address: the field with its paste
            // icon; then the address in a box with an icon that clears it.
            WalletField {
                id: addressField
                objectName: "addressField"
                Layout.fillWidth: true
                visible: !dialog.addressParsed
                focus: !dialog.reviewing
                rightPadding: Theme.gapXL + Theme.gapS
                placeholderText: qsTr("Address")
                text: dialog.ws.sendAddress
                onTextEdited: dialog.ws.setSendAddress(text.trim())
                // A payment link typed into the field is read once the typing ends.
                onEditingFinished: dialog.ws.releaseSendAddress()
                DIconButton {
                    objectName: "addressPaste"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    icon.source: "qrc:/assets/paste.svg"
                    icon.width: Theme.gapL
                    icon.height: Theme.gapL
                    icon.color: Theme.textPrimary
                    Accessible.name: qsTr("Paste")
                    onClicked: dialog.ws.putSendAddress(Helpers.pasteSingleLine())
                }
                // Text dropped on the field (a link dragged from a browser
                // or a document) is taken as a pasted one.
                DropArea {
                    objectName: "addressDrop"
                    anchors.fill: parent
                    onDropped: drop => {
                        const text = drop.hasText ? drop.text : drop.hasUrls ? drop.urls[0].toString() : ""
                        if (text === "") return
                        drop.acceptProposedAction()
                        dialog.ws.putSendAddress(text)
                    }
                }
            }
            Rectangle {
                objectName: "addressBox"
                visible: dialog.addressParsed
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(addressBoxText.implicitHeight + 2 * Theme.gapM, addressField.implicitHeight)
                radius: Theme.radius
                color: Theme.panelBlue
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.gapM
                    anchors.rightMargin: Theme.gapS
                    WalletLabel {
                        id: addressBoxText
                        objectName: "addressBoxText"
                        Layout.fillWidth: true
                        text: dialog.ws.sendAddress
                        wrapMode: Text.WrapAnywhere
                        elide: Text.ElideNone
                    }
                    DCloseButton {
                        objectName: "addressClear"
                        onClicked: {
                            dialog.ws.setSendAddress("")
                            addressField.forceActiveFocus()
                        }
                    }
                }
            }
            WalletLabel {
                objectName: "addressError"
                // A refused link names its asset id: wrapped within the form.
                Layout.fillWidth: true
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                elide: Text.ElideNone
                visible: text !== ""
                color: Theme.danger
                text: dialog.ws.addressError
            }
            // The amount block: its header ("Send", the AMP chip of an AMP
            // asset, the shortfall or the value), the asset button with the
            // amount, and the balance with coin control and MAX.
            RowLayout {
                objectName: "amountHeader"
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapS
                Layout.preferredHeight: Theme.gapL - Theme.gapXS
                spacing: Theme.gapS
                WalletLabel { text: qsTr("Send"); secondary: true }
                AmpFlag { objectName: "sendAmpChip"; visible: dialog.ws.sendAmpMarket }
                Item { Layout.fillWidth: true }
                WalletLabel {
                    objectName: "amountError"
                    visible: dialog.ws.amountError !== ""
                    color: Theme.danger
                    text: dialog.ws.amountError
                }
                WalletLabel {
                    objectName: "insufficientFunds"
                    visible: dialog.ws.insufficientFunds
                    color: Theme.danger
                    text: qsTr("Insufficient funds")
                }
                WalletLabel {
                    objectName: "sendFiat"
                    visible: dialog.ws.sendUsd !== ""
                    text: qsTr("≈ %1").arg(dialog.ws.sendUsd)
                    secondary: true
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gapS
                AbstractButton {
                    id: assetButton
                    objectName: "assetButton"
                    hoverEnabled: true
                    focusPolicy: Qt.StrongFocus
                    Accessible.name: qsTr("Select currency")
                    onClicked: assetPicker.open()
                    background: Rectangle {
                        radius: Theme.radius
                        color: assetButton.hovered || assetButton.visualFocus ? Theme.panelBlue : "transparent"
                    }
                    padding: Theme.gapXS
                    contentItem: RowLayout {
                        spacing: Theme.gapS
                        AssetIcon {
                            Layout.preferredWidth: Theme.gapL
                            Layout.preferredHeight: Theme.gapL
                            assetId: dialog.ws.sendAssetId
                            ticker: dialog.ws.sendTicker
                        }
                        WalletLabel {
                            objectName: "assetButtonTicker"
                            text: dialog.ws.sendTicker
                            font.pixelSize: Theme.text18
                        }
                        Image {
                            source: "qrc:/assets/arrow_down.svg"
                            sourceSize.width: Theme.gapM
                            sourceSize.height: Theme.gapM
                        }
                    }
                }
                WalletField {
                    id: amountField
                    objectName: "amountField"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Amount")
                    horizontalAlignment: TextInput.AlignRight
                    // The amount field's rules: a typed comma is the point, no
                    // digit past the asset's decimals, an edit with any other
                    // character refused whole; digits grouped in threes.
                    TextFieldFormatter {
                        id: amountFormat
                        kind: TextFieldFormatter.Amount
                        precision: dialog.ws.sendPrecision
                    }
                    // A second decimal separator is refused with the note
                    // every amount field gives (its text is theirs).
                    BreVistoToolTip {
                        id: amountNote
                        objectName: "separatorRefusedNote"
                        // Shown and hidden by the field alone: Escape still
                        // reaches the dialog.
                        closePolicy: Popup.NoAutoClose
                        shown: amountFormat.separatorRefused && amountField.activeFocus
                        // In its room under the amount: the balance line
                        // with coin control and MAX moves down.
                        parent: amountNoteRoom
                        y: 0
                        text: qsTranslate("FormattedTextField", "An amount takes one decimal point; the separator typed after it was left out. Check the amount.")
                    }
                    text: amountFormat.text
                    onTextEdited: {
                        amountFormat.edit(text, cursorPosition)
                        cursorPosition = amountFormat.cursor
                        dialog.ws.setSendAmount(amountFormat.text)
                    }
                    // The form fills or empties the amount (MAX, a link, a new asset).
                    function follow() {
                        if (dialog.ws.sendAmount !== amountFormat.text.replace(/ /g, "")) amountFormat.setText(dialog.ws.sendAmount)
                    }
                    Component.onCompleted: follow()
                    Connections {
                        target: dialog.ws
                        function onChanged() { amountField.follow() }
                    }
                    // Enter sends what the outputs list holds (or, with an empty
                    // list, the entry alone); the entry does not join the list.
                    Keys.onReturnPressed: e => { dialog.enterReview(); e.accepted = true }
                    Keys.onEnterPressed: e => { dialog.enterReview(); e.accepted = true }
                }
            }
            SeparatorNoteRoom { id: amountNoteRoom; note: amountNote }
            RowLayout {
                Layout.fillWidth: true
                WalletLabel {
                    objectName: "freeBalance"
                    Layout.fillWidth: true
                    text: qsTr("Balance: %1 %2").arg(dialog.ws.freeBalance).arg(dialog.ws.sendTicker)
                    secondary: true
                }
                // Outlined while no output is chosen; with a choice, filled
                // with a tick before the count.
                DButton {
                    objectName: "selectInputs"
                    readonly property bool chosen: dialog.ws.selectedInputCount > 0
                    implicitHeight: Theme.selectInputsHeight
                    Layout.rightMargin: Theme.gapXS
                    leftPadding: Theme.gapS
                    rightPadding: Theme.gapS
                    font.pixelSize: Theme.text12
                    icon.source: chosen ? "qrc:/assets/check.svg" : ""
                    icon.width: Theme.selectInputsTick
                    icon.height: Theme.selectInputsTick
                    style: chosen ? ({ radius: st => Theme.radius, background: st => Theme.mintGreen,
                                       foreground: st => Theme.white, borderWidth: st => 0 })
                                  : ({ radius: st => Theme.radius, background: st => Theme.transparent,
                                       foreground: st => Theme.accent, borderWidth: st => 1, borderColor: st => Theme.accent })
                    text: chosen ? qsTr("%n INPUTS", "", dialog.ws.selectedInputCount) : qsTr("SELECT INPUTS")
                    onClicked: dialog.ws.openDialog("DSelectInputsPopup")
                }
                DMaxButton {
                    objectName: "maxButton"
                    onClicked: { dialog.ws.maxAmount(); amountField.forceActiveFocus() }
                }
            }

            // The outputs collected so far.
            WalletLabel {
                visible: outputsList.count > 0
                text: qsTr("Outputs list")
                color: Theme.accent
                font.pixelSize: Theme.text13
                font.weight: Theme.weightMedium
            }
            Rectangle {
                objectName: "outputsBox"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(Math.max(outputsList.count, 1), 3) * sizes.outputRowHeight
                visible: outputsList.count > 0
                radius: Theme.radius
                color: Theme.swapPanel
                ListView {
                    id: outputsList
                    objectName: "outputsList"
                    anchors.fill: parent
                    ScrollBar.vertical: BreVistoScrollBar {
                        policy: outputsList.count > 3 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                    }
                    clip: true
                    model: dialog.ws.outputs
                    delegate: Item {
                        id: outputRow
                        required property var modelData
                        required property int index
                        width: ListView.view.width
                        height: sizes.outputRowHeight
                        // A thin line above every row but the first.
                        Rectangle {
                            visible: outputRow.index > 0
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: Theme.borderWidth
                            color: Theme.separator
                        }
                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: Theme.gapM
                            anchors.rightMargin: Theme.gapM
                            spacing: 0
                            RowLayout {
                                Layout.preferredWidth: sizes.outputAddressCell
                                Layout.maximumWidth: sizes.outputAddressCell
                                spacing: Theme.gapXS
                                // A choice only between several receivers.
                                DRadioButton {
                                    objectName: "feeOutput" + outputRow.index
                                    visible: outputsList.count > 1
                                    outputs: true
                                    on: dialog.ws.radioIndex === outputRow.index
                                    onWished: dialog.ws.setRadioIndex(outputRow.index)
                                    Accessible.name: qsTr("Take the fee from output %1").arg(outputRow.index + 1)
                                }
                                WalletLabel {
                                    objectName: "outputAddress" + outputRow.index
                                    Layout.fillWidth: true
                                    Layout.maximumWidth: sizes.outputAddressWidth
                                    text: outputRow.modelData.address
                                    elide: Text.ElideMiddle
                                }
                            }
                            Item { Layout.fillWidth: true }
                            WalletLabel {
                                objectName: "outputAmount" + outputRow.index
                                Layout.preferredWidth: sizes.outputAmountWidth
                                horizontalAlignment: Text.AlignRight
                                elide: Text.ElideLeft
                                text: outputRow.modelData.amount
                                strong: true
                            }
                            AssetIcon {
                                objectName: "outputIcon" + outputRow.index
                                Layout.leftMargin: Theme.gapS
                                Layout.preferredWidth: Theme.gapL
                                Layout.preferredHeight: Theme.gapL
                                assetId: outputRow.modelData.assetId
                                ticker: outputRow.modelData.ticker
                            }
                            WalletLabel {
                                objectName: "outputTicker" + outputRow.index
                                Layout.leftMargin: Theme.gapS
                                Layout.minimumWidth: sizes.outputTickerWidth
                                text: outputRow.modelData.ticker
                            }
                            Item {
                                Layout.preferredWidth: sizes.outputChipWidth
                                Layout.preferredHeight: chip.implicitHeight
                                AmpFlag {
                                    id: chip
                                    objectName: "outputAmp" + outputRow.index
                                    anchors.verticalCenter: parent.verticalCenter
                                    visible: outputRow.modelData.ampAccount
                                }
                            }
                            AbstractButton {
                                id: removeButton
                                objectName: "removeOutput" + outputRow.index
                                Layout.leftMargin: Theme.gapS
                                implicitWidth: sizes.outputCloseIcon
                                implicitHeight: sizes.outputCloseIcon
                                hoverEnabled: true
                                Accessible.role: Accessible.Button
                                Accessible.name: qsTr("Remove output %1").arg(outputRow.index + 1)
                                Keys.onReturnPressed: e => { removeButton.clicked(); e.accepted = true }
                                Keys.onEnterPressed: e => { removeButton.clicked(); e.accepted = true }
                                HoverHandler { cursorShape: Qt.PointingHandCursor }
                                contentItem: IconImage {
                                    source: "qrc:/assets/close.svg"
                                    sourceSize.width: sizes.outputCloseIcon
                                    sourceSize.height: sizes.outputCloseIcon
                                    color: removeButton.hovered ? Theme.accent : Theme.closeIcon
                                }
                                onClicked: dialog.ws.removeOutput(outputRow.index)
                            }
                        }
                    }
                }
            }
            // The fee row, for every payment with a receiver: the list's
            // rows, or the one complete entry of the fields.
            RowLayout {
                objectName: "feeRow"
                visible: dialog.ws.outputsDataLength > 0
                Layout.fillWidth: true
                // The desktop check box and its text, dimmed while the box is off limits;
                // a press on the text ticks the box too.
                CustomCheckBox {
                    id: deduct
                    objectName: "deductFee"
                    value: dialog.ws.deductFee
                    enabled: dialog.ws.deductEnabled
                    Accessible.name: deductLabel.text
                    onWished: v => dialog.ws.setDeductFee(v)
                }
                WalletLabel {
                    id: deductLabel
                    objectName: "deductFeeLabel"
                    Layout.leftMargin: Theme.gapS - parent.spacing
                    text: qsTr("Deduct fee from output")
                    color: deduct.enabled ? Theme.textPrimary : Theme.textDisabled
                    TapHandler { enabled: deduct.enabled; onTapped: deduct.clicked() }
                }
                Item { Layout.fillWidth: true }
                // The fee asset's choice in an outlined box captioned "Fee asset".
                CustomHintBorderContainer {
                    id: feeAssetHint
                    objectName: "feeAssetHint"
                    Layout.topMargin: Theme.gapS
                    Layout.preferredWidth: 160
                    hintText: qsTr("Fee asset")
                    hintColor: Theme.textSecondary
                    // A menu closed without a choice returns to the default fee asset.
                    DFeeAssetButton {
                        objectName: "feeAssetBox"
                        label: qsTr("Fee asset")
                        anchors.fill: parent
                        anchors.margins: Theme.gapXS
                        // The menu stops above the caption on the box's top edge.
                        menuClearance: Theme.gapXS + feeAssetHint.captionHeight / 2
                        assets: dialog.ws.feeAssets
                        currentId: dialog.ws.feeAssetId
                        currentTicker: dialog.ws.feeTicker
                        onChosen: assetId => dialog.ws.pickFeeAsset(assetId)
                        onDismissed: dialog.ws.resetFeeAsset()
                    }
                }
            }
            // One button at each end.
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gapM
                DButton {
                    objectName: "addOutput"
                    Layout.preferredWidth: sizes.twoButtonWidth
                    Layout.preferredHeight: sizes.footerButtonHeight
                    text: qsTr("Add more outputs").toUpperCase()
                    enabled: dialog.ws.validData && dialog.ws.createState !== "creating"
                    onClicked: { dialog.ws.addFormOutput(); addressField.forceActiveFocus() }
                }
                Item { Layout.fillWidth: true }
                DButton {
                    id: review
                    objectName: "reviewButton"
                    Layout.preferredWidth: sizes.twoButtonWidth
                    Layout.preferredHeight: sizes.footerButtonHeight
                    kind: "filled"
                    text: qsTr("Review").toUpperCase()
                    enabled: dialog.ws.reviewEnabled
                    onClicked: if (enabled) dialog.ws.showToast(dialog.ws.startReview(true))
                }
            }
        },

        DPaymentSelectAsset {
            id: assetPicker
            offeredIds: dialog.ws.sendOfferedAssets
            onChosen: assetId => {
                dialog.ws.chooseSendAsset(assetId)
                amountField.forceActiveFocus()
            }
        },

        // --- review ---
        ColumnLayout {
            objectName: "sendReview"
            visible: dialog.reviewing
            Layout.fillWidth: true
            spacing: Theme.gapS
            RowLayout {
                Layout.fillWidth: true
                visible: reviewRows.count > 0
                WalletLabel { Layout.fillWidth: true; text: qsTr("Address"); color: Theme.accent; font.pixelSize: Theme.text13; font.weight: Theme.weightMedium }
                WalletLabel { text: qsTr("Amount"); color: Theme.accent; font.pixelSize: Theme.text13; font.weight: Theme.weightMedium }
            }
            Repeater {
                id: reviewRows
                model: dialog.reviewing ? dialog.ws.review.outputs : []
                // The address at the row's start, the amount and its asset's
                // icon at its end (mirrored in a right-to-left layout; the
                // amount itself reads left to right).
                RowLayout {
                    id: reviewRow
                    required property var modelData
                    required property int index
                    Layout.fillWidth: true
                    spacing: Theme.gapS
                    WalletLabel { objectName: "reviewAddress" + reviewRow.index; Layout.fillWidth: true; text: reviewRow.modelData.address; elide: Text.ElideMiddle }
                    WalletLabel { objectName: "reviewAmount" + reviewRow.index; text: reviewRow.modelData.amount; strong: true }
                    AssetIcon {
                        objectName: "reviewIcon" + reviewRow.index
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                        assetId: reviewRow.modelData.assetId
                        ticker: reviewRow.modelData.ticker
                    }
                }
            }
            GridLayout {
                columns: 2
                columnSpacing: Theme.gapL
                rowSpacing: Theme.gapXS
                WalletLabel { text: qsTr("Fee per byte"); secondary: true }
                WalletLabel { text: dialog.reviewing ? dialog.ws.review.feePerByte : "" }
                WalletLabel { text: qsTr("Transaction size"); secondary: true }
                WalletLabel { text: dialog.reviewing ? dialog.ws.review.txSize : "" }
                WalletLabel { text: qsTr("Discount vsize"); secondary: true }
                WalletLabel { text: dialog.reviewing ? dialog.ws.review.vsize : "" }
                WalletLabel { text: qsTr("Network Fee"); secondary: true }
                WalletLabel { objectName: "reviewFee"; text: dialog.reviewing ? dialog.ws.review.networkFee : ""; strong: true }
                WalletLabel { visible: dialog.reviewing && dialog.ws.review.hasServerFee; text: qsTr("Server fee"); secondary: true }
                WalletLabel { visible: dialog.reviewing && dialog.ws.review.hasServerFee; text: dialog.reviewing ? dialog.ws.review.serverFee : "" }
                WalletLabel { text: qsTr("Number of inputs"); secondary: true }
                WalletLabel { text: dialog.reviewing ? dialog.ws.review.inputCount : "" }
                WalletLabel { text: qsTr("Number of outputs"); secondary: true }
                WalletLabel { text: dialog.reviewing ? dialog.ws.review.outputCount : "" }
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: Theme.gapM
                BusyIndicator { running: dialog.ws.sending; visible: running }
                DButton {
                    objectName: "exportTx"
                    text: qsTr("EXPORT TX")
                    enabled: !dialog.ws.sending
                    onClicked: dialog.ws.viewReviewedTx()
                }
                DButton {
                    objectName: "reviewBack"
                    text: qsTr("BACK")
                    enabled: !dialog.ws.sending
                    onClicked: dialog.ws.back()
                }
                DButton {
                    objectName: "broadcastButton"
                    kind: "filled"
                    text: qsTr("BROADCAST")
                    focus: dialog.reviewing
                    enabled: !dialog.ws.sending
                    onClicked: dialog.ws.broadcast()
                }
            }
        }
    ]
}
