import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../Theme"
import "../../Controls"

// An amount field of the order forms: the label, the asset's ticker, the
// typed text (digits and at most `precision` decimals), an optional MAX
// button and an error line. It keeps no state: the text comes in, edits go out.
ColumnLayout {
    id: field
    property string label
    property string ticker
    property string text
    property int precision: 8
    property bool showMax: false
    property bool readOnly: false
    property string errorText
    property string fieldName
    property alias input: input
    signal edited(string text)
    signal maxClicked()
    signal submitted()
    MarketSizes { id: sizes }
    spacing: Theme.gapXS

    MarketLabel { text: field.label; accent: true; size: Theme.text13 }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gapS
        Rectangle {
            Layout.preferredWidth: sizes.tickerBoxWidth
            Layout.minimumWidth: sizes.tickerBoxWidth / 2
            Layout.preferredHeight: input.implicitHeight
            radius: Theme.radius
            color: Theme.selectionBlue
            MarketLabel {
                anchors.fill: parent
                anchors.leftMargin: Theme.gapS
                anchors.rightMargin: Theme.gapS
                verticalAlignment: Text.AlignVCenter
                text: field.ticker
                strong: true
                elide: Text.ElideMiddle
            }
        }
        TextField {
            id: input
            objectName: field.fieldName
            // The field takes what the ticker and MAX leave, whatever its text.
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            Layout.minimumWidth: 0
            text: field.text
            readOnly: field.readOnly
            placeholderText: activeFocus && !readOnly ? "" : "0"
            placeholderTextColor: Theme.textSecondary
            horizontalAlignment: TextInput.AlignRight
            color: readOnly ? Theme.textSecondary : Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text20
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            validator: RegularExpressionValidator {
                regularExpression: field.precision > 0 ? new RegExp("^[0-9]*([.,][0-9]{0," + field.precision + "})?$")
                                                       : /^[0-9]*$/
            }
            background: Rectangle {
                color: Theme.transparent
                border.width: input.activeFocus ? Theme.focusWidth : 0
                border.color: Theme.focusRing
                radius: Theme.radius
            }
            Accessible.name: field.label
            onTextEdited: field.edited(text)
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
    MarketLabel {
        objectName: field.fieldName + "Error"
        Layout.fillWidth: true
        visible: field.errorText !== ""
        text: field.errorText
        color: Theme.danger
        size: Theme.text13
        wrapMode: Text.Wrap
    }
}
