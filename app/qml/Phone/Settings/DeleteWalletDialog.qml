import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import "../../Theme"
import "../../Controls"

// The delete question of the Settings page: YES answers true (the owner
// then proves it), NO closes it.
FocusScope {
    id: dialog
    // The route (or dialog) gives its keys to the page.
    focus: true
    objectName: "phoneDeleteWallet"
    property var args: ({})
    // Set by the dialog frame; not shown.
    property string text
    property string buttonText
    signal done(var result)
    implicitWidth: Theme.deleteDialogWidth
    implicitHeight: Theme.deleteDialogHeight
    Keys.onBackPressed: e => { dialog.done(false); e.accepted = true }
    Rectangle { anchors.fill: parent; color: Theme.popupBlue; radius: Theme.radius }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapL
        spacing: Theme.gapM
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: Theme.deleteIconCircle
            implicitHeight: Theme.deleteIconCircle
            radius: width / 2
            color: Theme.transparent
            border.width: 3
            border.color: Theme.danger
            IconImage {
                anchors.centerIn: parent
                source: "qrc:/assets/delete.svg"
                sourceSize.width: 20
                sourceSize.height: 22
                color: Theme.danger
                Accessible.ignored: true
            }
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: qsTr("Are you sure to delete wallet?")
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text20
            font.weight: Theme.weightBold
        }
        ScrollView {
            ScrollBar.vertical: BreVistoScrollBar {}
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.deleteTextHeight
            Label {
                textFormat: Text.PlainText
                width: dialog.width - 2 * Theme.gapL
                text: qsTr("Please make sure you have backed up your wallet before proceeding.")
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text16
            }
        }
        Item { Layout.fillHeight: true }
        BigButton {
            objectName: "deleteYes"
            fill: Theme.accent
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.bigButtonWidth
            text: qsTr("YES")
            onClicked: dialog.done(true)
        }
        BigButton {
            objectName: "deleteNo"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.bigButtonWidth
            focus: true
            fill: Theme.transparent
            text: qsTr("NO")
            onClicked: dialog.done(false)
        }
    }
}
