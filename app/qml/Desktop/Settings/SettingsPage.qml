pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Onboarding"

// The settings dialog: backup, PIN, network, about and deletion; a Jade
// wallet has the Jade device row instead of the backup and the PIN.
FocusScope {
    id: page
    property string screen
    objectName: "screen:" + screen
    // The keys go to the new page even when the route it replaced held them.
    Component.onCompleted: forceActiveFocus()
    implicitWidth: column.implicitWidth + 4 * Theme.gapXL
    implicitHeight: column.implicitHeight + 4 * Theme.gapXL
    Keys.onEscapePressed: e => { App.settings.goBack(); e.accepted = true }
    Card { anchors.fill: column; anchors.margins: -Theme.gapXL }
    ColumnLayout {
        id: column
        anchors.centerIn: parent
        spacing: Theme.gapS
        Title { Layout.fillWidth: true; Layout.bottomMargin: Theme.gapM; text: qsTr("Settings") }
        DButton {
            objectName: "settingsBackup"
            Layout.fillWidth: true
            // A Jade keeps its phrase and needs no PIN here.
            visible: !App.settings.jade.jadeWallet
            focus: true
            text: qsTr("View my recovery phrase")
            onClicked: App.settings.viewBackup()
        }
        DButton {
            objectName: "settingsPin"
            Layout.fillWidth: true
            visible: !App.settings.jade.jadeWallet
            text: App.settings.usePin ? qsTr("Disable PIN protection") : qsTr("Enable PIN protection")
            onClicked: App.settings.usePin ? App.settings.disablePin() : App.settings.startPinFromSettings()
        }
        DButton {
            objectName: "settingsNetwork"
            Layout.fillWidth: true
            text: qsTr("Network access")
            onClicked: App.pageStatus.setStatus("settingsNetwork")
        }
        DButton {
            objectName: "settingsDescriptors"
            Layout.fillWidth: true
            enabled: App.settings.hasDescriptors
            opacity: enabled ? 1 : 0.4
            text: qsTr("Export watch-only descriptors")
            onClicked: App.settings.viewDescriptors()
        }
        DButton {
            objectName: "settingsCurrency"
            Layout.fillWidth: true
            text: qsTr("Currency")
            onClicked: App.pageStatus.setStatus("settingsCurrency")
        }
        DButton {
            objectName: "settingsJadeDevice"
            Layout.fillWidth: true
            visible: App.settings.jade.jadeWallet
            focus: App.settings.jade.jadeWallet
            // The device's own name, as it stands.
            text: "Jade device"
            onClicked: App.settings.jade.showDeviceSettings()
        }
        DButton {
            objectName: "settingsLogs"
            Layout.fillWidth: true
            text: qsTr("Logs")
            onClicked: App.pageStatus.setStatus("settingsLogs")
        }
        DButton {
            objectName: "settingsAbout"
            Layout.fillWidth: true
            text: qsTr("About us")
            onClicked: App.pageStatus.setStatus("settingsAboutUs")
        }
        DButton {
            objectName: "settingsDelete"
            Layout.fillWidth: true
            text: qsTr("Delete wallet")
            onClicked: App.settings.deleteWallet()
        }
        BodyText {
            objectName: "settingsStoreProblem"
            Layout.fillWidth: true
            Layout.maximumWidth: Theme.bigButtonWidth * 2
            visible: App.settings.writeError !== ""
            error: true
            text: App.settings.writeError
        }
        DButton {
            objectName: "settingsClose"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gapM
            kind: "filled"
            text: qsTr("CLOSE")
            onClicked: App.settings.goBack()
        }
    }
}
