import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Brevisto 1.0
import "../../Theme"

// What the Jade waits for, as a panel at the bottom of the screen; it
// follows the device's activity and goes when the device is idle again.
FocusScope {
    id: dialog
    property var args
    // Set by the dialog host for every kind; not shown here.
    property string text
    property string buttonText
    readonly property string status: App.settings.jade.status
    // The previewed quote whose swap the device signs, if any.
    readonly property var quote: App.market.preview
    // enterPin, masterBlinding, sign, waiting or "" (nothing shown).
    readonly property string panel: status === "authUser" ? "enterPin"
                                  : status === "masterBlindingKey" ? "masterBlinding"
                                  : (status === "signTx" || status === "signSwap" || status === "signSwapOutput"
                                     || status === "signOfflineSwap") ? "sign"
                                  : (status === "connecting" || status === "signMessage") ? "waiting" : ""
    objectName: "jadeInfoDialog"
    implicitWidth: Window.width
    implicitHeight: Window.height

    Rectangle {
        objectName: "jadeInfoPanel:" + dialog.panel
        visible: dialog.panel !== ""
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: dialog.panel === "masterBlinding" ? Theme.jadePanelTallHeight : Theme.jadePanelHeight
        color: Theme.panelBlue
        radius: Theme.radius
        // Only the top corners are round.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: Theme.radius
            color: parent.color
        }
        ColumnLayout {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.topMargin: dialog.panel === "masterBlinding" ? Theme.gapXL : Theme.jadeConnectGapTop
            anchors.leftMargin: Theme.gapXL
            anchors.rightMargin: Theme.gapXL
            spacing: 0
            JadeCircularProgressIndicator {
                visible: dialog.panel === "waiting"
                Layout.alignment: Qt.AlignHCenter
            }
            Image {
                visible: dialog.panel !== "waiting"
                Layout.alignment: Qt.AlignHCenter
                source: dialog.panel === "enterPin" ? "qrc:/assets/jade_device_pin.svg"
                                                    : "qrc:/assets/jade_device_masterblinding.svg"
                sourceSize.width: Theme.jadeStepImageWidth * 2 / 3
                sourceSize.height: Theme.jadeStepImageHeight * 2 / 3
                Accessible.ignored: true
            }
            Label {
                textFormat: Text.PlainText
                objectName: "jadeInfoTitle"
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapL
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: dialog.panel === "enterPin" ? qsTr("Enter PIN on JADE")
                    : dialog.panel === "masterBlinding" ? qsTr("BreVisto needs the master blinding key from Jade")
                    : dialog.panel === "sign" ? qsTr("Sign transaction on JADE")
                    : dialog.status === "signMessage" ? qsTr("Please sign to continue") : qsTr("Connecting to JADE")
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text22
                font.weight: Theme.weightBold
            }
            // The quote being signed runs out: its seconds left.
            RowLayout {
                objectName: "jadeInfoTtl"
                visible: dialog.panel === "sign" && dialog.quote.present === true
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 150
                Layout.topMargin: Theme.gapS
                Label {
                    textFormat: Text.PlainText
                    text: qsTr("Time-to-live")
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text16
                }
                Item { Layout.fillWidth: true }
                Label {
                    textFormat: Text.PlainText
                    objectName: "jadeInfoTtlValue"
                    text: (dialog.quote.ttl !== undefined ? dialog.quote.ttl : 0) + " s."
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text16
                }
            }
            Label {
                textFormat: Text.PlainText
                visible: dialog.panel === "masterBlinding"
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapM - Theme.gapXS
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("To show balances and transactions on Liquid accounts up to 10x faster at every login, and it’s necessary to use Liquid singlesig accounts.")
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text16
            }
            Label {
                textFormat: Text.PlainText
                visible: dialog.panel === "masterBlinding"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.gapM - Theme.gapXS
                text: qsTr("Learn more")
                color: Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text16
            }
        }
    }
}
