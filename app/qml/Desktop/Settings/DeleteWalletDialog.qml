import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Onboarding"

// "Delete wallet": from the settings (a badge and the backup reminder) or,
// after a failed login, the plain confirmation of the first launch page.
// NO has the focus, so Enter alone never deletes. The confirmation's answer
// is its result; the settings' YES asks for the PIN over this dialog, which
// stays open should the PIN form be left.
FocusScope {
    id: dialog
    property string text
    property string buttonText
    property var args: ({})
    readonly property bool firstLaunch: args.firstLaunch === true
    objectName: "deleteWalletDialog"
    focus: true
    Keys.onReturnPressed: e => { dialog.answer(false); e.accepted = true }
    Keys.onEnterPressed: e => { dialog.answer(false); e.accepted = true }
    Keys.onEscapePressed: e => { dialog.answer(false); e.accepted = true }
    implicitWidth: firstLaunch ? 400 : 580
    implicitHeight: Math.min(firstLaunch ? 250 : 605, column.implicitHeight + 24 + 28)
    function answer(yes) {
        const open = App.dialogs.open
        App.dialogs.close(open[open.length - 1].id, yes)
    }
    Card { anchors.fill: parent }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.topMargin: 24
        anchors.bottomMargin: 28
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            // Balances the close button, so that the title stands at the centre.
            Item { implicitWidth: Theme.closeButtonSize }
            Title { Layout.fillWidth: true; text: qsTr("Delete wallet") }
            DCloseButton { objectName: "deleteWalletClose"; onClicked: dialog.answer(false) }
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: dialog.firstLaunch ? 90 : 418
            ColumnLayout {
                anchors.centerIn: parent
                width: parent.width
                spacing: 0
                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    visible: !dialog.firstLaunch
                    implicitWidth: 102
                    implicitHeight: 102
                    radius: 51
                    color: Theme.panelBlue
                    border.width: 8
                    border.color: Theme.danger
                    IconImage {
                        anchors.centerIn: parent
                        source: "qrc:/assets/delete.svg"
                        sourceSize.width: 27
                        sourceSize.height: 27
                        color: Theme.white
                    }
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "deleteWalletQuestion"
                    Layout.fillWidth: true
                    Layout.topMargin: dialog.firstLaunch ? 0 : 33
                    text: qsTr("Are you sure to delete wallet?")
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: dialog.firstLaunch ? Theme.text16 : Theme.text20
                    font.bold: !dialog.firstLaunch
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    Layout.leftMargin: 30
                    Layout.rightMargin: 30
                    visible: !dialog.firstLaunch
                    text: qsTr("Please make sure you have backed up your wallet before proceeding.")
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text16
                }
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: dialog.firstLaunch
            spacing: 10
            layoutDirection: dialog.firstLaunch ? Qt.RightToLeft : Qt.LeftToRight
            DCustomTextBigButton {
                objectName: "confirmNo"
                implicitWidth: dialog.firstLaunch ? 150 : 245
                implicitHeight: dialog.firstLaunch ? 35 : 44
                // Enter answers NO; in the settings YES is the filled one, in the
                // first launch's confirmation both are filled.
                filled: dialog.firstLaunch
                focus: true
                text: qsTr("NO")
                onClicked: dialog.answer(false)
            }
            Item { Layout.fillWidth: true; visible: dialog.firstLaunch }
            DCustomTextBigButton {
                objectName: "confirmYes"
                implicitWidth: dialog.firstLaunch ? 150 : 245
                implicitHeight: dialog.firstLaunch ? 35 : 44
                filled: true
                text: qsTr("YES")
                onClicked: dialog.firstLaunch ? dialog.answer(true) : App.settings.confirmDeleteWallet()
            }
        }
    }
}
