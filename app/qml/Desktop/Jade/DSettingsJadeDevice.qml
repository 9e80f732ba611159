import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The Jade devices connected now, from the settings of a Jade wallet. The
// library is asked for devices every second while this is open.
FocusScope {
    id: dialog
    objectName: "jadeDeviceSettings"
    property var args: ({})
    property string text
    property string buttonText
    signal done(var result)
    readonly property var jade: App.settings.jade
    implicitWidth: Theme.popupWidth
    implicitHeight: Theme.popupHeight
    Component.onCompleted: jade.watchRescan()
    Component.onDestruction: jade.unwatchRescan()

    Rectangle {
        anchors.fill: parent
        color: Theme.popupBlue
        radius: Theme.radius
    }
    DContentDialogTitle {
        id: title
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        text: qsTr("Jade device")
        onClose: dialog.done(undefined)
    }
    Flickable {
        ScrollBar.vertical: BreVistoScrollBar {}
        anchors.top: title.bottom
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: Theme.gapL
        width: Math.min(parent.width - 2 * Theme.gapXL, Theme.jadeCardWidth + 2 * Theme.gapXL)
        clip: true
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0
            Image {
                Layout.alignment: Qt.AlignHCenter
                source: "qrc:/assets/jade_front_idle.svg"
                sourceSize.width: Theme.jadeFrontWidth
                sourceSize.height: Theme.jadeFrontHeight
                Accessible.ignored: true
            }
            Label {
                textFormat: Text.PlainText
                objectName: "jadeSettingsHeading"
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapXL
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: dialog.jade.hasDevices ? qsTr("Jade is ready to start") : qsTr("Please connect your Jade device")
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text22
                font.weight: Theme.weightBold
            }
            Label {
                textFormat: Text.PlainText
                visible: !dialog.jade.hasDevices
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapM
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Before using Jade with Brevisto, you should stop Blockstream Green and any other programs that may be using it.")
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text16
            }
            BusyIndicator {
                visible: !dialog.jade.hasDevices
                running: visible
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.jadeSpinnerGap
                Layout.preferredWidth: Theme.jadeSpinnerSize
                Layout.preferredHeight: Theme.jadeSpinnerSize
                palette.dark: Theme.accent
            }
            ListView {
                ScrollBar.vertical: BreVistoScrollBar {}
                visible: dialog.jade.hasDevices
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.gapL
                Layout.preferredWidth: Theme.jadeCardWidth
                Layout.preferredHeight: contentHeight
                interactive: false
                spacing: Theme.gapL
                model: dialog.jade.devices
                delegate: JadeDevice {
                    required property string port
                    width: ListView.view.width
                    portName: port
                }
            }
        }
    }
}
