import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// After a wallet was created or imported: protect it with a PIN? Escape
// goes back to the first launch page.
BreVistoScaffoldPage {
    id: page
    property string screen
    objectName: "screen:" + screen
    escapeAction: () => App.settings.pinWelcomeLeave()
    // The keys go to the new page even when the route it replaced held them.
    Component.onCompleted: forceActiveFocus()

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width, 628)
        spacing: 0
        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 376
            implicitHeight: 202
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                source: "qrc:/assets/onboarding/locker2.svg"
                sourceSize.width: 156
                sourceSize.height: 202
                Accessible.ignored: true
            }
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapXL
            text: qsTr("Do you wish to set a PIN to protect your wallet?")
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text22
            font.bold: true
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.topMargin: 12
            text: qsTr("Protect your wallet with the PIN")
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text16
        }
        Label {
            textFormat: Text.PlainText
            objectName: "secretStoreProblem"
            Layout.fillWidth: true
            Layout.topMargin: 12
            visible: App.settings.secretStoreProblem !== ""
            text: App.settings.secretStoreProblem
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.danger
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text16
        }
        DCustomTextBigButton {
            objectName: "pinYesButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: App.settings.secretStoreProblem !== "" ? 60 : 90
            implicitWidth: 266
            filled: true
            focus: true
            text: qsTr("YES")
            onClicked: App.settings.pinWelcomeYes()
        }
        DCustomTextBigButton {
            objectName: "pinNotNowButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            implicitWidth: 266
            text: qsTr("NOT NOW")
            onClicked: App.settings.pinWelcomeNotNow()
        }
    }
}
