import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The device has done its part; the wallet logs in. A failed or silent login
// is said here with the way back, as on the connecting page.
BreVistoScaffold {
    id: page
    property string screen
    objectName: "screen:" + screen
    readonly property var jade: App.settings.jade
    Component.onCompleted: forceActiveFocus()

    ColumnLayout {
        anchors.top: parent.top
        anchors.topMargin: Theme.jadeLoginTop
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * Theme.gapM
        spacing: 0
        JadeCircularProgressIndicator {
            objectName: "jadeLoginSpinner"
            visible: page.jade.connectFailure === ""
            Layout.alignment: Qt.AlignHCenter
            showLogo: true
        }
        Label {
            textFormat: Text.PlainText
            visible: page.jade.connectFailure === ""
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapL
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Logging in...")
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text22
            font.weight: Theme.weightBold
        }
        Label {
            textFormat: Text.PlainText
            objectName: "jadeLoginError"
            visible: page.jade.connectFailure !== ""
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapXL
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: page.jade.connectFailure === "timeout"
                  ? qsTr("The Jade did not answer in time. Check that it is switched on and close to this device, then try again.")
                  : page.jade.connectError !== "" ? page.jade.connectError : qsTr("The login with the Jade failed.")
            color: Theme.danger
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text16
        }
        BigButton {
            objectName: "jadeLoginBackButton"
            visible: page.jade.connectFailure !== ""
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapXL
            focus: visible
            text: qsTr("BACK")
            onClicked: page.jade.connectBack()
        }
    }
}
