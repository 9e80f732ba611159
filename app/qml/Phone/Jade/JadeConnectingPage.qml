import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// While the app connects to the chosen Jade and logs in with it. When the
// login fails or nothing is heard in time, the page says so and offers the
// way back to the device list.
BreVistoScaffold {
    id: page
    property string screen
    objectName: "screen:" + screen
    readonly property var jade: App.settings.jade
    // Read once: the device this connection is for.
    readonly property string jadeId: jade.selectedJadeId
    Component.onCompleted: forceActiveFocus()

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.gapM
        spacing: 0
        Image {
            Layout.alignment: Qt.AlignHCenter
            source: "qrc:/assets/jade_device.svg"
            sourceSize.width: Theme.jadeStepImageWidth
            sourceSize.height: Theme.jadeStepImageHeight
            Accessible.ignored: true
        }
        Label {
            textFormat: Text.PlainText
            objectName: "jadeConnectingId"
            Layout.fillWidth: true
            Layout.topMargin: Theme.jadeConnectGapTop
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("JADE %1").arg(page.jadeId)
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text20
            font.weight: Theme.weightBold
        }
        JadeCircularProgressIndicator {
            objectName: "jadeConnectingSpinner"
            visible: page.jade.connectFailure === ""
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.jadeConnectGapBottom
        }
        Label {
            textFormat: Text.PlainText
            objectName: "jadeConnectError"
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
            objectName: "jadeConnectBackButton"
            visible: page.jade.connectFailure !== ""
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapXL
            focus: visible
            text: qsTr("BACK")
            onClicked: page.jade.connectBack()
        }
    }
}
