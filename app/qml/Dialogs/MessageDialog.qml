import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../Theme"
import "../Controls"

// A dialog kind whose own dialog is not built yet: its text and an OK button.
FocusScope {
    id: dialog
    property string text
    property string buttonText
    signal accepted()

    implicitWidth: Theme.errorDialogWidth
    implicitHeight: column.implicitHeight + 2 * Theme.gapXL

    Rectangle {
        anchors.fill: parent
        color: Theme.dialogBox
        radius: Theme.radius
    }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.gapXL
        spacing: Theme.gapL
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: dialog.text
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        BigButton {
            Layout.alignment: Qt.AlignHCenter
            // The dialog's one action across its width, as in the error dialog.
            Layout.fillWidth: true
            text: dialog.buttonText !== "" ? dialog.buttonText : qsTr("OK")
            focus: true
            onClicked: dialog.accepted()
        }
    }
}
