import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// "Network access": the server the wallet reaches the network through, and
// the SOCKS5 proxy. A server choice waits for SAVE; a proxy edit is in
// effect at once.
BreVistoScaffold {
    id: page
    // The route (or dialog) gives its keys to the page.
    focus: true
    property string screen
    // Set when the page is shown as a dialog (from the first-launch page).
    property var args: null
    signal done(var result)
    readonly property var phone: App.settings.phone
    objectName: "screen:SettingsNetwork"
    // Shown by its page status the page goes back to the settings; shown
    // as a dialog (from the first-launch page) it closes.
    function leave() {
        if (page.args === null || page.phone.leaveNetwork()) page.close()
    }
    function close() {
        if (page.args === null) App.wallet.goBack()
        else page.done(undefined)
    }
    Keys.onBackPressed: e => { page.leave(); e.accepted = true }
    appBar: Component { CustomAppBar { title: qsTr("Network access"); backAction: () => page.leave() } }
    Connections {
        target: page.phone
        function onNetworkDone() { page.close() }
    }

    component ServerRow: SettingsCheckboxButton {
        id: row
        property string type
        property int env
        objectName: "server_" + type + "_" + env
        Layout.fillWidth: true
        value: App.settings.phone.serverType === type && App.settings.phone.serverEnv === env
        onWished: App.settings.phone.selectServer(row.type, row.env)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gapM
        anchors.rightMargin: Theme.gapM
        spacing: 0
        SwitchButton {
            objectName: "networkTabs"
            Layout.fillWidth: true
            implicitHeight: Theme.networkTabHeight
            cornerRadius: Theme.radius
            fontSize: Theme.text14
            falseText: qsTr("Network access server")
            trueText: qsTr("Proxy")
            value: page.phone.proxyTab
            onToggled: v => page.phone.setProxyTab(v)
        }
        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            focus: true
            sourceComponent: page.phone.proxyTab ? proxyTab : serverTab
        }
    }

    Component {
        id: serverTab
        Flickable {
            id: flick
            ScrollBar.vertical: BreVistoScrollBar {}
            contentHeight: Math.max(serverColumn.implicitHeight, height)
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ColumnLayout {
                id: serverColumn
                width: flick.width
                height: flick.contentHeight
                spacing: Theme.gapS
                Item { implicitHeight: 20 - Theme.gapS }
                ServerRow { type: "blockstream"; env: 0; text: "BlockStream (Mainnet)" }
                ServerRow { type: "brevisto"; env: 0; text: "BreVisto (Mainnet)" }
                ServerRow { type: "brevistoChina"; env: 0; text: "BreVisto China (Mainnet)" }
                SettingsCheckboxButton {
                    objectName: "server_personal"
                    Layout.fillWidth: true
                    text: qsTr("Personal Electrum Server")
                    arrow: true
                    value: page.phone.serverType === "personal"
                    onWished: page.phone.openCustomHost()
                }
                CustomCheckBoxRow {
                    id: testnetToggle
                    objectName: "showTestnet"
                    // Starts from the edited choice each time the tab is built.
                    property bool show: false
                    property bool built: false
                    Component.onCompleted: {
                        show = page.phone.serverEnv === 5
                        built = true
                    }
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.gapM - Theme.gapS
                    text: qsTr("Show testnet servers")
                    value: show
                    onWished: v => testnetToggle.show = v
                }
                Item {
                    id: fold
                    objectName: "testnetServers"
                    Layout.fillWidth: true
                    implicitHeight: testnetToggle.show ? testnetColumn.implicitHeight : 0
                    clip: true
                    visible: implicitHeight > 0
                    Behavior on implicitHeight {
                        enabled: testnetToggle.built
                        NumberAnimation { duration: Theme.testnetFoldTime; easing.type: Easing.InQuad }
                    }
                    ColumnLayout {
                        id: testnetColumn
                        width: parent.width
                        spacing: Theme.gapS
                        enabled: testnetToggle.show
                        ServerRow { type: "blockstream"; env: 5; text: "BlockStream (Testnet)" }
                        ServerRow { type: "brevisto"; env: 5; text: "BreVisto (Testnet)" }
                    }
                }
                Item { Layout.fillHeight: true; Layout.minimumHeight: Theme.gapM }
                BigButton {
                    objectName: "networkSave"
                    fill: Theme.accent
                    Layout.fillWidth: true
                    Layout.bottomMargin: Theme.gapM
                    visible: page.phone.needSave
                    text: qsTr("SAVE")
                    onClicked: page.phone.saveServer()
                }
            }
        }
    }

    Component {
        id: proxyTab
        ColumnLayout {
            spacing: 0
            Component.onCompleted: {
                proxyHost.setValue(App.settings.proxyHost)
                proxyPort.setValue(App.settings.proxyPort > 0 ? String(App.settings.proxyPort) : "")
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapL
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: qsTr("Use proxy")
                    color: Theme.accent
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text15
                    font.weight: Theme.weightMedium
                }
                OnOffSwitch {
                    objectName: "useProxySwitch"
                    Accessible.name: qsTr("Use proxy")
                    value: App.settings.useProxy
                    onWished: v => page.phone.setUseProxy(v)
                }
            }
            Label {
                textFormat: Text.PlainText
                Layout.topMargin: 18
                text: qsTr("Host")
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text14
            }
            BreVistoTextField {
                id: proxyHost
                objectName: "proxyHost"
                Layout.fillWidth: true
                Layout.topMargin: 10
                focus: true
                placeholderText: "127.0.0.1"
                onEdited: page.phone.editProxy(proxyHost.text, proxyPort.text)
            }
            Label {
                textFormat: Text.PlainText
                Layout.topMargin: 18
                text: qsTr("Port")
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text14
            }
            BreVistoTextField {
                id: proxyPort
                objectName: "proxyPort"
                Layout.fillWidth: true
                Layout.topMargin: 10
                kind: TextFieldFormatter.Port
                inputMethodHints: Qt.ImhDigitsOnly
                placeholderText: qsTr("Range 1-65535")
                onEdited: page.phone.editProxy(proxyHost.text, proxyPort.text)
            }
            Label {
                textFormat: Text.PlainText
                objectName: "proxyProblem"
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapS
                visible: text !== ""
                text: page.phone.proxyProblem
                wrapMode: Text.Wrap
                color: Theme.danger
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text14
            }
            Item { Layout.fillHeight: true }
        }
    }
}
