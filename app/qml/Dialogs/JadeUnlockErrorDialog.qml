import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../Theme"
import "../Controls"

// A failed Jade unlock: the title, the text and one button that closes it.
FocusScope {
    id: dialog
    objectName: "jadeUnlockErrorDialog"
    property var args: ({})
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
            objectName: "jadeUnlockErrorTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: dialog.args.title !== undefined ? dialog.args.title : ""
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text20
            font.weight: Theme.weightBold
        }
        Label {
            textFormat: Text.PlainText
            objectName: "jadeUnlockErrorText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: dialog.text
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text16
        }
        BigButton {
            objectName: "jadeUnlockErrorClose"
            Layout.alignment: Qt.AlignHCenter
            // The dialog's one action across its width, as in the error dialog.
            Layout.fillWidth: true
            focus: true
            text: dialog.buttonText
            onClicked: dialog.accepted()
        }
    }
}
