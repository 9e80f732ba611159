import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The Jade import page: connect a Jade, then register it as the wallet.
// While no device is listed the library is asked to look for one every second.
BreVistoScaffoldPage {
    id: page
    property string screen
    objectName: "screen:" + screen
    readonly property var jade: App.settings.jade
    // A full page, though its route lies over the first-launch page.
    readonly property bool fillsWindow: true
    Component.onCompleted: forceActiveFocus()
    escapeAction: function() { App.settings.goBack() }

    // The rescan runs while this lives: only while no device is listed.
    Loader {
        active: !page.jade.hasDevices
        sourceComponent: Item {
            Component.onCompleted: page.jade.watchRescan()
            Component.onDestruction: page.jade.unwatchRescan()
        }
    }
    UrlOpener { id: opener }

    Item {
        anchors.fill: parent
        RowLayout {
            id: topRow
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Theme.gapL
            spacing: Theme.gapM - Theme.gapXS
            JadeTopButton {
                objectName: "jadeBackButton"
                text: qsTr("Back")
                iconSource: "qrc:/assets/arrow_back3.svg"
                focus: true
                onClicked: App.settings.goBack()
            }
            Item { Layout.fillWidth: true }
            JadeTopButton {
                objectName: "jadeGuideButton"
                text: qsTr("Quick start guide")
                iconSource: "qrc:/assets/question_mark.svg"
                onClicked: opener.open("https://help.blockstream.com/hc/en-us/sections/900000124103-Getting-Started")
            }
            JadeTopButton {
                objectName: "jadeShopButton"
                text: qsTr("Get Jade")
                iconSource: "qrc:/assets/jade.svg"
                onClicked: opener.open("https://store.blockstream.com/product/blockstream-jade-hardware-wallet/")
            }
        }
        Flickable {
            ScrollBar.vertical: BreVistoScrollBar {}
            anchors.top: topRow.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Theme.gapL
            clip: true
            contentHeight: column.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            ColumnLayout {
                id: column
                width: parent.width
                spacing: 0
                Image {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: Theme.jadeImportTop
                    source: "qrc:/assets/jade_front_idle.svg"
                    sourceSize.width: Theme.jadeFrontWidth
                    sourceSize.height: Theme.jadeFrontHeight
                    Accessible.ignored: true
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "jadeImportHeading"
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.gapXL
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: page.jade.hasDevices ? qsTr("Jade is ready to start") : qsTr("Please connect your Jade device")
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text22
                    font.weight: Theme.weightBold
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "jadeImportNotice"
                    visible: !page.jade.hasDevices
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.gapM
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTr("Before using Jade with Brevisto, you should stop Blockstream Green and any other programs that may be using it.")
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text16
                }
                BusySpinner {
                    objectName: "jadeImportSpinner"
                    visible: !page.jade.hasDevices
                    running: visible
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: Theme.jadeSpinnerGap
                    Layout.preferredWidth: Theme.jadeSpinnerSize
                    Layout.preferredHeight: Theme.jadeSpinnerSize
                    color: Theme.accent
                }
                ListView {
                    objectName: "jadeDeviceList"
                    ScrollBar.vertical: BreVistoScrollBar {}
                    visible: page.jade.hasDevices
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: Theme.gapL
                    Layout.preferredWidth: Theme.jadeCardWidth
                    Layout.preferredHeight: contentHeight
                    interactive: false
                    spacing: Theme.gapL
                    model: page.jade.devices
                    delegate: JadeDevice {
                        required property string jadeId
                        required property string port
                        width: ListView.view.width
                        portName: port
                        offerRegistration: true
                        registrationEnabled: page.jade.registrationEnabled
                        onRegisterRequested: page.jade.registerDevice(jadeId)
                    }
                }
            }
        }
    }
}
