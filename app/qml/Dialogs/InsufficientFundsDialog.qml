import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../Theme"
import "../Controls"

// Not enough of an asset: what is available and what is required.
EnterToDismiss {
    id: dialog
    objectName: "insufficientFundsDialog"
    property var args: ({})
    property string text
    property string buttonText
    signal accepted()
    // Enter on the desktop closes it as its button does.
    onDismiss: dialog.accepted()
    implicitWidth: Theme.errorDialogWidth
    implicitHeight: Theme.errorDialogHeight
    Rectangle { anchors.fill: parent; color: Theme.popupBlue; radius: Theme.radius }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapXL
        spacing: 0
        DErrorIcon { Layout.alignment: Qt.AlignHCenter; color: Theme.transparent; border.width: 2 }
        Label {
            textFormat: Text.PlainText
            Layout.topMargin: 32
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Insufficient funds")
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text18
        }
        Repeater {
            model: [[QT_TR_NOOP("Available"), "available"], [QT_TR_NOOP("Required"), "required"]]
            delegate: RowLayout {
                required property var modelData
                required property int index
                Layout.topMargin: index === 0 ? 20 : 12
                Layout.fillWidth: true
                Label {
                    textFormat: Text.PlainText
                    text: qsTr(modelData[0])
                    color: Theme.secondaryTextBlue
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text14
                }
                Item { Layout.fillWidth: true }
                Image {
                    source: dialog.args.icon ? dialog.args.icon : "qrc:/assets/help.svg"
                    sourceSize.width: 20
                    sourceSize.height: 20
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "amount_" + modelData[1]
                    Layout.leftMargin: 12
                    Layout.rightMargin: 8
                    text: dialog.args[modelData[1]] || ""
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text14
                }
            }
        }
        Item { Layout.fillHeight: true }
        BigButton {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("OK")
            // The dialog's one action at its full width in bright blue.
            Layout.preferredWidth: Theme.bigButtonWidth
            Layout.preferredHeight: Theme.customBigButtonHeight
            fill: Theme.accentCyan
            focus: true
            onClicked: dialog.accepted()
        }
    }
}
