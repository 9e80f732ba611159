import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Onboarding"

// The server choice (the maker's servers, Blockstream's, or a personal
// Electrum server) and the SOCKS5 proxy. A choice that needs a restart says so.
FocusScope {
    id: page
    property string screen
    objectName: "screen:" + screen
    // The keys go to the new page even when the route it replaced held them.
    Component.onCompleted: forceActiveFocus()
    property string message
    property string type: App.settings.networkType
    implicitWidth: column.implicitWidth + 4 * Theme.gapXL
    implicitHeight: column.implicitHeight + 4 * Theme.gapXL
    Keys.onEscapePressed: e => { App.settings.goBack(); e.accepted = true }

    function saveServer() {
        const r = App.settings.saveNetwork(page.type, hostField.text, parseInt(portField.text) || 0, tlsBox.checked)
        page.message = r === "restart" ? qsTr("Network changes will take effect on restart") : r
    }
    function saveProxy() {
        page.message = App.settings.saveProxy(proxySwitch.checked, proxyHost.text, parseInt(proxyPort.text) || 0)
    }

    Card { anchors.fill: column; anchors.margins: -Theme.gapXL }
    ColumnLayout {
        id: column
        anchors.centerIn: parent
        spacing: Theme.gapS
        Title { Layout.fillWidth: true; text: qsTr("Network access") }
        TabBar {
            id: tabs
            Layout.fillWidth: true
            TabButton { objectName: "serverTab"; text: qsTr("Server") }
            TabButton { objectName: "proxyTab"; text: qsTr("Proxy") }
        }
        StackLayout {
            currentIndex: tabs.currentIndex
            Layout.preferredWidth: Theme.bigButtonWidth * 2
            ColumnLayout {
                spacing: Theme.gapS
                RadioButton { objectName: "typeBrevisto"; text: "BreVisto"; checked: page.type === "brevisto"; onClicked: page.type = "brevisto" }
                RadioButton { objectName: "typeBlockstream"; text: "Blockstream"; checked: page.type === "blockstream"; onClicked: page.type = "blockstream" }
                RadioButton { objectName: "typePersonal"; text: qsTr("Personal Electrum server"); checked: page.type === "personal"; onClicked: page.type = "personal" }
                TextField {
                    id: hostField
                    objectName: "hostField"
                    Layout.fillWidth: true
                    enabled: page.type === "personal"
                    placeholderText: qsTr("Host")
                    text: App.settings.networkHost
                }
                TextField {
                    id: portField
                    objectName: "portField"
                    Layout.fillWidth: true
                    enabled: page.type === "personal"
                    placeholderText: qsTr("Port")
                    validator: IntValidator { bottom: 1; top: 65535 }
                    text: App.settings.networkPort > 0 ? String(App.settings.networkPort) : ""
                }
                CheckBox { id: tlsBox; objectName: "tlsBox"; enabled: page.type === "personal"; text: qsTr("Use TLS"); checked: App.settings.networkUseTls }
                BigButton { objectName: "saveServer"; Layout.alignment: Qt.AlignHCenter; text: qsTr("SAVE"); onClicked: page.saveServer() }
            }
            ColumnLayout {
                spacing: Theme.gapS
                Switch { id: proxySwitch; objectName: "proxySwitch"; text: qsTr("Use proxy"); checked: App.settings.useProxy }
                TextField { id: proxyHost; objectName: "proxyHost"; Layout.fillWidth: true; placeholderText: qsTr("Proxy host"); text: App.settings.proxyHost }
                TextField {
                    id: proxyPort
                    objectName: "proxyPort"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Proxy port")
                    validator: IntValidator { bottom: 1; top: 65535 }
                    text: App.settings.proxyPort > 0 ? String(App.settings.proxyPort) : ""
                }
                BigButton { objectName: "saveProxy"; Layout.alignment: Qt.AlignHCenter; text: qsTr("SAVE"); onClicked: page.saveProxy() }
            }
        }
        BodyText {
            objectName: "networkMessage"
            Layout.fillWidth: true
            Layout.maximumWidth: Theme.bigButtonWidth * 2
            text: page.message
            visible: text !== ""
        }
        DButton {
            objectName: "networkClose"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("CLOSE")
            onClicked: App.settings.goBack()
        }
    }
}
