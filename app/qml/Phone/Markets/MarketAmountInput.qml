import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// An amount field of the phone-style order pages: its label, the typed text
// through the amount formatters (a comma becomes the point, "05" reads 0.5,
// at most `precision` decimals), the asset's ticker, an optional
// MAX button and an error line. The text comes in, edits go out.
ColumnLayout {
    id: field
    property string label
    property string ticker
    property string assetId
    // Marks the field's asset as an AMP asset.
    property bool ampMarket: false
    property string text
    property int precision: 8
    property bool showMax: false
    property string errorText
    property string note
    // "≈ " and the amount's value in the default currency; empty for none.
    property string fiatText
    property string fieldName
    property alias input: input
    signal edited(string text)
    signal maxClicked()
    signal submitted()
    spacing: Theme.gapXS
    // The field shows the text it is given whenever that differs from its own.
    function follow() { if (input.text !== field.text) input.setValue(field.text) }
    onTextChanged: follow()
    onPrecisionChanged: follow()
    Component.onCompleted: follow()

    MarketText { text: field.label; size: Theme.text14; color: Theme.accent }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 56
        radius: Theme.radius
        color: Theme.marketCard
        border.width: input.activeFocus ? Theme.focusWidth : 0
        border.color: Theme.focusRing
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.gapM
            anchors.rightMargin: Theme.gapS
            spacing: Theme.gapS
            AssetMark { assetId: field.assetId; visible: field.assetId !== "" }
            MarketText { text: field.ticker; medium: true; Layout.maximumWidth: 90; elide: Text.ElideMiddle }
            AmpFlag {
                objectName: field.fieldName + "Amp"
                visible: field.ampMarket
                implicitWidth: 47
                implicitHeight: 20
            }
            FormattedTextField {
                id: input
                objectName: field.fieldName
                Layout.fillWidth: true
                kind: TextFieldFormatter.MarketAmount
                precision: field.precision
                placeholderText: "0"
                placeholderTextColor: Theme.textSecondary
                horizontalAlignment: TextInput.AlignRight
                color: Theme.textPrimary
                font.pixelSize: Theme.text20
                leftPadding: 0
                rightPadding: 0
                implicitHeight: Theme.marketAmountFieldHeight
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                background: Item {}
                Accessible.name: field.label
                noteRoom: noteRoom
                onEdited: v => field.edited(v)
                Keys.onReturnPressed: e => { field.submitted(); e.accepted = true }
                Keys.onEnterPressed: e => { field.submitted(); e.accepted = true }
            }
            MaxButton {
                objectName: field.fieldName + "Max"
                visible: field.showMax
                onClicked: field.maxClicked()
            }
        }
    }
    // The note on a refused separator under the card: the lines below move down.
    SeparatorNoteRoom { id: noteRoom; note: input.separatorNote }
    // The note (the balance) at the left, the amount's value in the default
    // currency at the right.
    RowLayout {
        visible: field.note !== "" || field.fiatText !== ""
        Layout.fillWidth: true
        spacing: Theme.gapS
        MarketText {
            objectName: field.fieldName + "Note"
            Layout.fillWidth: true
            text: field.note
            size: Theme.text13
            color: Theme.textSecondary
            elide: Text.ElideRight
        }
        MarketText {
            objectName: field.fieldName + "Fiat"
            visible: field.fiatText !== ""
            text: field.fiatText
            size: Theme.text13
            color: Theme.textSecondary
        }
    }
    MarketText {
        objectName: field.fieldName + "Error"
        Layout.fillWidth: true
        visible: field.errorText !== ""
        text: field.errorText
        color: Theme.danger
        size: Theme.text13
        wrapMode: Text.Wrap
    }
}
