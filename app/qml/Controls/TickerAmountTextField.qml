import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../Theme"

// An amount with its asset: the asset's icon and ticker (a tap opens the
// asset choice unless `assetChoiceDisabled`), then the amount, right-aligned,
// formatted to the asset's precision. The underline is red for an editable
// field with an error, the accent colour while focused, else muted.
// `asset`: {id, ticker, precision, icon}; null while the asset is unknown,
// which shows nothing.
Item {
    id: root
    property var asset: null
    property bool readOnly: false
    property bool assetChoiceDisabled: false
    property bool error: false
    property string hintText
    property bool showHint: true
    property alias text: amount.text
    property alias field: amount
    signal edited(string value)
    signal submitted()
    signal assetChoiceRequested()

    function setValue(value) { amount.setValue(value) }

    visible: asset !== null
    implicitWidth: 400
    implicitHeight: 43
    readonly property color underline: error && !readOnly ? Theme.danger
                                     : amount.activeFocus && !readOnly ? Theme.accent : Theme.scrollTrackBlue

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        height: 42
        spacing: Theme.gapS
        // The asset's own icon from the wallet's records (a picture given
        // in `asset.icon` stands over it).
        BrevistoCachedMemoryImage {
            objectName: "assetIcon"
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            uniqueKey: root.asset ? root.asset.id : ""
            assetSvg: root.asset && root.asset.icon ? root.asset.icon : ""
        }
        AbstractButton {
            id: ticker
            objectName: "tickerButton"
            Layout.preferredWidth: 90
            Layout.fillHeight: true
            enabled: !root.assetChoiceDisabled
            focusPolicy: Qt.NoFocus
            onClicked: root.assetChoiceRequested()
            contentItem: Row {
                spacing: 4
                Label {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    width: 90 - (arrow.visible ? arrow.width + 4 : 0)
                    text: root.asset ? root.asset.ticker : ""
                    elide: Text.ElideRight
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text22
                }
                IconImage {
                    id: arrow
                    objectName: "tickerArrow"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !root.assetChoiceDisabled
                    source: "qrc:/assets/arrow_down.svg"
                    sourceSize.width: 16
                    sourceSize.height: 16
                    color: Theme.white
                }
            }
            background: Item {}
        }
        FormattedTextField {
            id: amount
            objectName: "amountField"
            Layout.fillWidth: true
            kind: TextFieldFormatter.Amount
            precision: root.asset ? root.asset.precision : 8
            readOnly: root.readOnly
            horizontalAlignment: TextInput.AlignRight
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            color: Theme.white
            font.pixelSize: 26
            padding: 0
            leftPadding: 0
            rightPadding: 0
            placeholderText: root.showHint && (!activeFocus || root.readOnly) ? root.hintText : ""
            placeholderTextColor: Theme.white
            onEdited: v => root.edited(v)
            onAccepted: root.submitted()
            background: Item {}
        }
    }
    Rectangle {
        objectName: "amountUnderline"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: root.underline
    }
}
