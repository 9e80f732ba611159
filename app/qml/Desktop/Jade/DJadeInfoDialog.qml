import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"

// What the Jade waits for while it works: a spinner and the activity's text,
// with the seconds left of a quote being signed.
// It cannot be closed by the user; it goes when the device is idle again.
FocusScope {
    id: dialog
    property var args
    // Set by the dialog host for every kind; not shown here.
    property string text
    property string buttonText
    readonly property string status: App.settings.jade.status
    // The previewed quote whose swap the device signs, if any.
    readonly property var quote: App.market.preview
    objectName: "jadeInfoDialog"
    implicitWidth: Math.max(Theme.jadeInfoMinWidth, box.implicitWidth)
    implicitHeight: box.implicitHeight

    function activityText(s) {
        switch (s) {
        case "signMessage": return qsTr("Please sign to continue")
        case "signSwapOutput": return qsTr("Create swap output")
        case "signSwap": return qsTr("Sign swap transaction")
        case "signOfflineSwap": return qsTr("Sign offline swap transaction")
        case "masterBlindingKey": return qsTr("Please allow master blinding key export")
        case "signTx": return qsTr("Please sign tx")
        case "authUser": return qsTr("Please enter PIN")
        case "readStatus": return qsTr("Connecting...")
        case "idle": return qsTr("Idle")
        }
        return ""
    }

    Rectangle {
        id: box
        anchors.horizontalCenter: parent.horizontalCenter
        implicitWidth: row.implicitWidth + 2 * Theme.jadeInfoPadH
        implicitHeight: row.implicitHeight + 2 * Theme.jadeInfoPadV
        width: implicitWidth
        height: implicitHeight
        color: Theme.dialogBox
        radius: Theme.radius
        border.width: Theme.borderWidth
        border.color: Theme.accent
        RowLayout {
            id: row
            anchors.centerIn: parent
            spacing: Theme.gapM
            BusyIndicator {
                Layout.preferredWidth: Theme.jadeInfoSpinner
                Layout.preferredHeight: Theme.jadeInfoSpinner
                running: true
                palette.dark: Theme.white
            }
            ColumnLayout {
                spacing: Theme.gapS
                Label {
                    textFormat: Text.PlainText
                    objectName: "jadeInfoText"
                    visible: text !== ""
                    text: dialog.activityText(dialog.status)
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text16
                }
                // The quote being signed runs out: its seconds left.
                RowLayout {
                    objectName: "jadeInfoTtl"
                    visible: dialog.quote.present === true
                    Layout.preferredWidth: 120
                    Label {
                        textFormat: Text.PlainText
                        text: qsTr("Time-to-live")
                        color: Theme.accent
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.text14
                    }
                    Item { Layout.fillWidth: true }
                    Label {
                        textFormat: Text.PlainText
                        objectName: "jadeInfoTtlValue"
                        text: (dialog.quote.ttl !== undefined ? dialog.quote.ttl : 0) + " s."
                        color: Theme.textPrimary
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.text14
                    }
                }
            }
        }
    }
}
