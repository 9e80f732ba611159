import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../Theme"
import "../Controls"

// Asked once for each program that wants to use the local endpoint: its
// name for itself and its key's fingerprint. Nothing has the focus, so a
// key press cannot allow it (Enter closes it as not allowed).
FocusScope {
    id: dialog
    objectName: "endpointPairingDialog"
    property var args: ({})
    property string text
    property string buttonText
    signal done(var result)
    implicitWidth: 480
    implicitHeight: column.implicitHeight + 64
    Rectangle { anchors.fill: parent; color: Theme.popupBlue; radius: Theme.radius }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.gapXL
        spacing: Theme.gapM
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("Allow %1 to use this wallet?").arg(dialog.args.client || qsTr("a program on this computer"))
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text20
            font.weight: Theme.weightBold
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("It will be able to ask for receive addresses and to prepare payments that you review here.")
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text14
        }
        Label {
            textFormat: Text.PlainText
            objectName: "endpointPairingFingerprint"
            Layout.fillWidth: true
            wrapMode: Text.WrapAnywhere
            text: qsTr("Key fingerprint: %1").arg(dialog.args.fingerprint || "")
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text14
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            DButton { objectName: "endpointPairingDeny"; Layout.fillWidth: true; text: qsTr("DENY"); onClicked: dialog.done("rejected") }
            DButton { objectName: "endpointPairingAllow"; Layout.fillWidth: true; kind: "filled"; text: qsTr("ALLOW"); onClicked: dialog.done("accepted") }
        }
    }
}
