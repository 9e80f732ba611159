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
    property int tab: 0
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
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapS
            DButton { objectName: "serverTab"; kind: page.tab === 0 ? "filled" : "default"; text: qsTr("Server"); onClicked: page.tab = 0 }
            DButton { objectName: "proxyTab"; kind: page.tab === 1 ? "filled" : "default"; text: qsTr("Proxy"); onClicked: page.tab = 1 }
        }
        StackLayout {
            currentIndex: page.tab
            Layout.preferredWidth: Theme.bigButtonWidth * 2
            ColumnLayout {
                spacing: Theme.gapS
                RadioButton { palette.windowText: Theme.textPrimary; font.family: Theme.fontFamily; font.pixelSize: Theme.text16; objectName: "typeBrevisto"; text: "BreVisto"; checked: page.type === "brevisto"; onClicked: page.type = "brevisto" }
                RadioButton { palette.windowText: Theme.textPrimary; font.family: Theme.fontFamily; font.pixelSize: Theme.text16; objectName: "typeBlockstream"; text: "Blockstream"; checked: page.type === "blockstream"; onClicked: page.type = "blockstream" }
                RadioButton { palette.windowText: Theme.textPrimary; font.family: Theme.fontFamily; font.pixelSize: Theme.text16; objectName: "typePersonal"; text: qsTr("Personal Electrum server"); checked: page.type === "personal"; onClicked: page.type = "personal" }
                FieldBox {
                    id: hostField
                    objectName: "hostField"
                    Layout.fillWidth: true
                    enabled: page.type === "personal"
                    placeholderText: qsTr("Host")
                    text: App.settings.networkHost
                }
                FieldBox {
                    id: portField
                    objectName: "portField"
                    Layout.fillWidth: true
                    enabled: page.type === "personal"
                    placeholderText: qsTr("Port")
                    validator: IntValidator { bottom: 1; top: 65535 }
                    text: App.settings.networkPort > 0 ? String(App.settings.networkPort) : ""
                }
                CheckBox { palette.windowText: Theme.textPrimary; font.family: Theme.fontFamily; font.pixelSize: Theme.text16; id: tlsBox; objectName: "tlsBox"; enabled: page.type === "personal"; text: qsTr("Use TLS"); checked: App.settings.networkUseTls }
                BigButton { objectName: "saveServer"; Layout.alignment: Qt.AlignHCenter; text: qsTr("SAVE"); onClicked: page.saveServer() }
            }
            ColumnLayout {
                spacing: Theme.gapS
                Switch { palette.windowText: Theme.textPrimary; font.family: Theme.fontFamily; font.pixelSize: Theme.text16; id: proxySwitch; objectName: "proxySwitch"; text: qsTr("Use proxy"); checked: App.settings.useProxy }
                FieldBox { id: proxyHost; objectName: "proxyHost"; Layout.fillWidth: true; placeholderText: qsTr("Proxy host"); text: App.settings.proxyHost }
                FieldBox {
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
