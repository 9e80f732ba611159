import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The Bluetooth permission page: how to start the Jade, then the permissions;
// once they are given the app looks for the device (the state moves on when
// one is found).
BreVistoScaffold {
    id: page
    property string screen
    objectName: "screen:" + screen
    readonly property var jade: App.settings.jade
    Component.onCompleted: forceActiveFocus()
    appBar: Component {
        CustomAppBar { backAction: function() { App.wallet.goBack() } }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        SwipeView {
            id: pager
            objectName: "jadePermissionPager"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.jadePagerHeight
            Layout.maximumHeight: Theme.jadePagerHeight
            Layout.fillHeight: true
            clip: true
            ColumnLayout {
                spacing: 0
                JadePermissionStep {
                    Layout.fillWidth: true
                    image: "qrc:/assets/power_jade.svg"
                    label: qsTr("Step 1")
                    title: qsTr("Power on Jade")
                    description: qsTr("Hold the green button in the bottom of Jade until it boots up")
                }
                Item { Layout.fillHeight: true }
            }
            ColumnLayout {
                spacing: 0
                JadePermissionStep {
                    Layout.fillWidth: true
                    image: "qrc:/assets/instructions_jade.svg"
                    label: qsTr("Step 2")
                    title: qsTr("Follow the instructions on Jade")
                    description: qsTr("Select initialize and choose to create a New wallet")
                }
                Item { Layout.fillHeight: true }
                BusySpinner {
                    objectName: "jadePermissionSpinner"
                    Layout.alignment: Qt.AlignHCenter
                    visible: page.jade.permissionRequested
                    running: visible
                    color: Theme.accent
                }
                BigButton {
                    objectName: "jadeGivePermissionsButton"
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.gapM
                    Layout.rightMargin: Theme.gapM
                    Layout.topMargin: Theme.gapXL
                    Layout.bottomMargin: Theme.gapXL
                    text: qsTr("GIVE BLUETOOTH PERMISSIONS")
                    onClicked: page.jade.givePermissions()
                }
            }
        }
        PageIndicator {
            objectName: "jadePermissionDots"
            Layout.alignment: Qt.AlignHCenter
            count: pager.count
            currentIndex: pager.currentIndex
            delegate: Rectangle {
                required property int index
                implicitWidth: Theme.dotSize
                implicitHeight: Theme.dotSize
                radius: Theme.dotSize / 2
                color: index === pager.currentIndex ? Theme.white : Theme.textDisabled
            }
        }
        Item { Layout.fillHeight: true }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gapM
            Layout.rightMargin: Theme.gapM
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("BreVisto needs access to Bluetooth in order to connect to hardware wallets. Location data is not used or keep by BreVisto.")
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text14
            font.weight: Theme.weightMedium
        }
        Label {
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gapM - Theme.gapXS
            Layout.bottomMargin: Theme.gapXL
            text: qsTr("More info")
            color: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text14
        }
    }
}
