import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../Theme"
import "../../Controls"

// An amount field of the phone-style order pages: its label, the typed text
// (digits and at most `precision` decimals), the asset's ticker, an optional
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
    property string fieldName
    property alias input: input
    signal edited(string text)
    signal maxClicked()
    signal submitted()
    spacing: Theme.gapXS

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
            TextField {
                id: input
                objectName: field.fieldName
                Layout.fillWidth: true
                text: field.text
                placeholderText: "0"
                placeholderTextColor: Theme.textSecondary
                horizontalAlignment: TextInput.AlignRight
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text20
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                validator: RegularExpressionValidator {
                    regularExpression: field.precision > 0 ? new RegExp("^[0-9]*([.,][0-9]{0," + field.precision + "})?$")
                                                           : /^[0-9]*$/
                }
                background: Item {}
                Accessible.name: field.label
                onTextEdited: field.edited(text)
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
    MarketText {
        visible: field.note !== ""
        Layout.fillWidth: true
        text: field.note
        size: Theme.text13
        color: Theme.textSecondary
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
