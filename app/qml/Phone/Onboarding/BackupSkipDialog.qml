import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import "../../Theme"
import "../../Controls"

// The warning before the backup is skipped: "backup" shows the phrase,
// "skip" logs the wallet in without it; a tap outside answers nothing.
Rectangle {
    id: dialog
    property var args
    property string text
    property string buttonText
    signal done(var result)
    objectName: "backupSkipDialog"
    focus: true

    OnboardingSizes { id: sizes }
    implicitWidth: sizes.skipDialogWidth
    implicitHeight: sizes.skipDialogHeight
    radius: Theme.dialogRadius
    color: Theme.popupBlue

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapL
        spacing: 0
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: sizes.warningCircle
            Layout.preferredHeight: sizes.warningCircle
            radius: width / 2
            color: Theme.transparent
            border.width: sizes.warningRing
            border.color: Theme.danger
            Image {
                anchors.centerIn: parent
                source: "qrc:/assets/onboarding/exclamation_mark.svg"
                sourceSize.width: sizes.warningPictureWidth
                sourceSize.height: sizes.warningPictureHeight
                Accessible.ignored: true
            }
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapL
            text: qsTr("Are you sure you wish to continue without first making a backup?")
            color: Theme.white
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text18
            font.weight: Theme.weightBold
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapM
            text: qsTr("BreVisto strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever")
            color: Theme.white
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text14
        }
        Item { Layout.fillHeight: true }
        PhoneBigButton {
            objectName: "backupMyWalletButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.bigButtonWidth
            focus: true
            text: qsTr("BACKUP MY WALLET")
            onClicked: dialog.done("backup")
        }
        PhoneBigButton {
            objectName: "skipForNowButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.bigButtonWidth
            Layout.topMargin: Theme.gapM
            filled: false
            outlined: true
            labelColor: Theme.white
            text: qsTr("SKIP FOR NOW")
            onClicked: dialog.done("skip")
        }
    }
}
