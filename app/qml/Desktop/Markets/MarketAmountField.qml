import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Wallet"

// An amount field of the order forms: the label, the asset box (icon,
// ticker with a tooltip, the AMP chip), the typed text through the amount
// formatters (a comma becomes the point, "05" reads 0.5, at most `precision`
// decimals), an optional MAX button, the amount's value in the default
// currency beside the label, the wallet's balance of the asset under the
// line and an error line. It keeps no state: the text comes in, edits go out.
ColumnLayout {
    id: field
    property string label
    property string ticker
    property string assetId
    property bool ampMarket: false
    property string text
    property int precision: 8
    property bool showMax: false
    property bool readOnly: false
    property string errorText
    // The amount's value in the default currency with its ticker ("" hides
    // the "≈" line), and the balance line's figure (shown with `showBalance`).
    property string fiatText
    property bool showBalance: false
    property string balanceText
    property string fieldName
    property alias input: input
    signal edited(string text)
    signal maxClicked()
    signal submitted()
    MarketSizes { id: sizes }
    spacing: Theme.gapXS
    // The field shows the text it is given whenever that differs from its own.
    function follow() { if (input.text !== field.text) input.setValue(field.text) }
    onTextChanged: follow()
    onPrecisionChanged: follow()
    Component.onCompleted: follow()

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gapS
        MarketLabel { objectName: field.fieldName + "Label"; Layout.fillWidth: true; text: field.label; accent: true; size: Theme.text13 }
        MarketLabel {
            objectName: field.fieldName + "Fiat"
            visible: field.fiatText !== ""
            text: "≈ " + field.fiatText
            color: Theme.textSecondary
            size: Theme.text13
            elide: Text.ElideNone
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gapS
        Rectangle {
            objectName: field.fieldName + "AssetBox"
            Layout.preferredWidth: Theme.marketAssetBoxWidth
            Layout.minimumWidth: Theme.marketAssetBoxWidth / 2
            Layout.preferredHeight: input.implicitHeight
            radius: Theme.radius
            color: Theme.selectionBlue
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.gapS
                anchors.rightMargin: Theme.gapS
                spacing: Theme.gapS
                AssetIcon {
                    objectName: field.fieldName + "AssetIcon"
                    visible: field.assetId !== ""
                    Layout.preferredWidth: Theme.marketAssetBoxIcon
                    Layout.preferredHeight: Theme.marketAssetBoxIcon
                    assetId: field.assetId
                    ticker: field.ticker
                }
                MiddleEllipsisText {
                    id: tickerText
                    objectName: field.fieldName + "Ticker"
                    Layout.fillWidth: true
                    fullText: field.ticker
                    font.pixelSize: Theme.text14
                    font.weight: Theme.weightBold
                    verticalAlignment: Text.AlignVCenter
                    HoverHandler { id: tickerHover }
                    BreVistoToolTip {
                        shown: tickerHover.hovered && field.ticker !== ""
                        delay: Theme.tooltipDelay
                        text: field.ticker
                    }
                }
                AmpFlag {
                    objectName: field.fieldName + "Amp"
                    visible: field.ampMarket
                    implicitWidth: 36
                    implicitHeight: 15
                    font.pixelSize: Theme.text10
                }
            }
        }
        FormattedTextField {
            id: input
            objectName: field.fieldName
            // The field takes what the asset box and MAX leave, whatever its text.
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            Layout.minimumWidth: 0
            kind: TextFieldFormatter.MarketAmount
            precision: field.precision
            readOnly: field.readOnly
            placeholderText: activeFocus && !readOnly ? "" : "0"
            placeholderTextColor: Theme.textSecondary
            horizontalAlignment: TextInput.AlignRight
            color: readOnly ? Theme.textSecondary : Theme.textPrimary
            font.pixelSize: Theme.text20
            leftPadding: Theme.gapS
            rightPadding: Theme.gapS
            implicitHeight: Theme.marketAmountFieldHeight
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            background: Rectangle {
                color: Theme.transparent
                border.width: input.activeFocus ? Theme.focusWidth : 0
                border.color: Theme.focusRing
                radius: Theme.radius
            }
            Accessible.name: field.label
            noteRoom: noteRoom
            onEdited: v => field.edited(v)
            Keys.onReturnPressed: e => { field.submitted(); e.accepted = true }
            Keys.onEnterPressed: e => { field.submitted(); e.accepted = true }
        }
        DMaxButton {
            objectName: field.fieldName + "Max"
            Layout.minimumWidth: implicitWidth
            visible: field.showMax
            onClicked: field.maxClicked()
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: Theme.borderWidth
        color: Theme.amountLine
    }
    DropdownAmountBalanceLine {
        Layout.alignment: Qt.AlignRight
        namePrefix: field.fieldName
        visible: field.showBalance && field.assetId !== ""
        assetId: field.assetId
        ticker: field.ticker
        balanceText: field.balanceText
    }
    MarketLabel {
        objectName: field.fieldName + "Error"
        Layout.fillWidth: true
        visible: field.errorText !== ""
        text: field.errorText
        color: Theme.danger
        size: Theme.text13
        wrapMode: Text.Wrap
    }
    // The note on a refused separator after the whole block: it covers
    // neither the balance nor the field that follows.
    SeparatorNoteRoom { id: noteRoom; note: input.separatorNote }
}
