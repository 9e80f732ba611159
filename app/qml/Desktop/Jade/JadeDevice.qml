import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../Theme"
import "../../Controls"

// One Jade device: its details card and, when it offers registration, the
// REGISTER button below.
ColumnLayout {
    id: device
    property string portName
    property bool offerRegistration: false
    property bool registrationEnabled: true
    signal registerRequested()
    spacing: Theme.gapXL

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Theme.jadeCardWidth
        Layout.preferredHeight: details.implicitHeight + 2 * Theme.gapXL
        color: Theme.transparent
        radius: Theme.radius
        border.width: Theme.borderWidth
        border.color: Theme.accent
        ColumnLayout {
            id: details
            anchors.fill: parent
            anchors.margins: Theme.gapXL
            spacing: Theme.gapS - 2
            Label {
                textFormat: Text.PlainText
                text: qsTr("Details")
                color: Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text16
                font.weight: Theme.weightMedium
            }
            // The device's line: label at the left edge, value at the right.
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapM - Theme.gapXS
                Label {
                    textFormat: Text.PlainText
                    text: "Port"
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text14
                }
                Item { Layout.fillWidth: true }
                Label {
                    textFormat: Text.PlainText
                    objectName: "jadeDevicePort"
                    Layout.maximumWidth: Theme.jadeCardWidth / 2
                    text: device.portName
                    elide: Text.ElideMiddle
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text14
                }
            }
        }
    }
    DCustomTextBigButton {
        objectName: "jadeRegisterButton:" + device.portName
        visible: device.offerRegistration
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Theme.jadeRegisterWidth
        Layout.preferredHeight: Theme.jadeRegisterHeight
        filled: true
        enabled: device.registrationEnabled
        text: qsTr("REGISTER")
        onClicked: device.registerRequested()
    }
}
