import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Onboarding"

// "Network access": the server the wallet reaches the network through (the
// listed servers, the testnet ones, or a personal Electrum server) and the
// SOCKS5 proxy. Every press edits the pending server choice at once; SAVE
// puts it in effect, or tells that it needs a restart. A proxy address is
// applied when its edit is done (Enter, Tab, the field left, the switch, the
// page or tab left), never per keystroke; the switch is in effect at once.
// Shown from the settings (a dialog route) or from the first-launch page (a
// page of its own).
FocusScope {
    id: page
    property string screen
    objectName: "screen:" + screen
    readonly property bool firstLaunch: screen === "DNetworkAccessOnboarding"
    // The keys go to the new page even when the route it replaced held them.
    Component.onCompleted: forceActiveFocus()
    property bool proxyTab: false
    implicitWidth: 580
    implicitHeight: Math.min(635, box.contentHeight)
    Keys.onEscapePressed: e => { page.leave(); e.accepted = true }

    // The typed proxy address, applied as it stands.
    function commitProxy() {
        if (page.proxyTab && tabLoader.item && tabLoader.item.commit) tabLoader.item.commit()
    }
    function leave() {
        page.commitProxy()
        if (page.firstLaunch) App.pageStatus.setStatus("noWallet")
        else App.settings.goBack()
    }
    function save() {
        if (!App.settings.networkNeedSave) return
        if (App.settings.networkNeedRestart) {
            // The notice decides where the app goes once it closes.
            App.desktopDialog.openNeedRestartDialog()
            return
        }
        App.settings.applyNetwork()
        if (page.firstLaunch) App.pageStatus.setStatus("noWallet")
    }

    component ServerRow: DSettingsRadioButton {
        id: row
        property string type
        property int env
        objectName: "server_" + type + "_" + env
        Layout.fillWidth: true
        Layout.preferredHeight: 44
        on: App.settings.editedNetworkType === type && (type === "brevistoChina" || App.settings.editedEnv === env)
        onWished: App.settings.selectServer(row.type, row.env)
    }

    Item {
        id: box
        readonly property real contentHeight: column.implicitHeight + 24 + 28
        anchors.centerIn: parent
        width: Math.min(parent.width, 580)
        height: Math.min(parent.height, page.implicitHeight)
        Card { anchors.fill: parent }
        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            anchors.topMargin: 24
            anchors.bottomMargin: 28
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                // Balances the close button, so that the title stands at the centre.
                Item { implicitWidth: Theme.closeButtonSize }
                Title { objectName: "networkTitle"; Layout.fillWidth: true; text: qsTr("Network access") }
                DCloseButton { objectName: "networkClose"; onClicked: page.leave() }
            }
            Flickable {
                id: scroller
                objectName: "networkScroll"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: Theme.gapS
                // A fixed height for both tabs and the testnet rows open or
                // closed: the dialog keeps its size and place while they change.
                implicitHeight: Theme.networkContentHeight
                contentWidth: width
                contentHeight: content.implicitHeight
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                ScrollBar.vertical: BreVistoScrollBar { policy: scroller.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }
                ColumnLayout {
                    id: content
                    objectName: "networkContent"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 344
                    spacing: 0
                    SwitchButton {
                        objectName: "networkTabs"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 36
                        trueText: qsTr("Proxy")
                        falseText: qsTr("Network access server")
                        value: page.proxyTab
                        onToggled: v => {
                            page.commitProxy()
                            page.proxyTab = v
                        }
                    }
                    Loader {
                        id: tabLoader
                        Layout.fillWidth: true
                        focus: true
                        sourceComponent: page.proxyTab ? proxyForm : serverList
                    }
                }
            }
            DCustomTextBigButton {
                objectName: "networkSave"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.gapM
                implicitWidth: 266
                text: App.settings.networkNeedSave ? qsTr("SAVE") : qsTr("BACK")
                onClicked: {
                    page.commitProxy()
                    App.settings.networkNeedSave ? page.save() : page.leave()
                }
            }
        }
    }

    Component {
        id: serverList
        ColumnLayout {
            objectName: "serverList"
            spacing: 10
            Item { Layout.preferredHeight: 0 }
            ServerRow { type: "blockstream"; env: 0; text: "Blockstream (Mainnet)" }
            ServerRow { type: "brevisto"; env: 0; text: "BreVisto (Mainnet)" }
            ServerRow { type: "brevistoChina"; env: 0; text: "BreVisto China (Mainnet)" }
            DSettingsRadioButton {
                objectName: "server_personal"
                Layout.fillWidth: true
                Layout.preferredHeight: 44
                text: qsTr("Personal Electrum Server")
                showArrow: true
                on: App.settings.editedNetworkType === "personal"
                onWished: App.settings.openCustomHost()
            }
            CustomCheckBoxRow {
                id: testnetToggle
                objectName: "showTestnet"
                // Starts from the edited choice each time the list is built.
                property bool show: false
                property bool built: false
                Component.onCompleted: {
                    show = App.settings.editedEnv === 5
                    built = true
                }
                Layout.fillWidth: true
                text: qsTr("Show testnet servers")
                value: show
                onWished: v => testnetToggle.show = v
            }
            Item {
                id: fold
                objectName: "testnetServers"
                // 0 closed, 1 open; the rows slide with it.
                property real openness: testnetToggle.show ? 1 : 0
                Behavior on openness {
                    enabled: testnetToggle.built
                    NumberAnimation { duration: 150; easing.type: Easing.InQuad }
                }
                Layout.fillWidth: true
                Layout.preferredHeight: Math.round(fold.openness * testnetColumn.implicitHeight)
                clip: true
                visible: fold.openness > 0
                ColumnLayout {
                    id: testnetColumn
                    width: parent.width
                    spacing: 10
                    // Closed rows take no keys.
                    enabled: testnetToggle.show
                    ServerRow { type: "blockstream"; env: 5; text: "Blockstream (Testnet)" }
                    ServerRow { type: "brevisto"; env: 5; text: "BreVisto (Testnet)" }
                }
            }
        }
    }

    Component {
        id: proxyForm
        ColumnLayout {
            id: form
            objectName: "proxyForm"
            spacing: 0
            Component.onCompleted: {
                App.settings.proxyFormShown()
                proxyHost.setValue(App.settings.proxyHost)
                proxyPort.setValue(App.settings.proxyPort > 0 ? String(App.settings.proxyPort) : "")
            }
            function commit() { App.settings.editProxy(proxyHost.text, proxyPort.text) }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 24
                BodyText { Layout.fillWidth: true; horizontalAlignment: Text.AlignLeft; text: qsTr("Use proxy") }
                AbstractButton {
                    id: proxySwitch
                    objectName: "proxySwitch"
                    readonly property bool value: App.settings.useProxy
                    implicitWidth: 40
                    implicitHeight: 22
                    focusPolicy: Qt.StrongFocus
                    Accessible.role: Accessible.CheckBox
                    Accessible.name: qsTr("Use proxy")
                    Accessible.checked: value
                    // Switched on, the address as typed goes first; switched
                    // off, it is stored afterwards, when any address may be.
                    onClicked: {
                        if (value) {
                            App.settings.setUseProxy(false)
                            form.commit()
                        } else {
                            form.commit()
                            App.settings.setUseProxy(true)
                        }
                    }
                    Keys.onReturnPressed: e => { proxySwitch.clicked(); e.accepted = true }
                    background: Rectangle {
                        radius: height / 2
                        color: proxySwitch.value ? Theme.accent : Theme.trackNavy
                        border.width: proxySwitch.visualFocus ? 2 : 0
                        border.color: Theme.focusRing
                        Behavior on color { ColorAnimation { duration: 200 } }
                        Rectangle {
                            width: 18
                            height: 18
                            radius: 9
                            y: 2
                            x: proxySwitch.value ? parent.width - width - 2 : 2
                            color: Theme.white
                            Behavior on x { NumberAnimation { duration: 200 } }
                        }
                    }
                }
            }
            BodyText { Layout.topMargin: 16; Layout.fillWidth: true; horizontalAlignment: Text.AlignLeft; text: "Host" }
            BreVistoTextField {
                id: proxyHost
                objectName: "proxyHost"
                Layout.fillWidth: true
                Layout.topMargin: 10
                focus: true
                placeholderText: "127.0.0.1"
                onEditingFinished: form.commit()
            }
            BodyText { Layout.topMargin: 16; Layout.fillWidth: true; horizontalAlignment: Text.AlignLeft; text: "Port" }
            BreVistoTextField {
                id: proxyPort
                objectName: "proxyPort"
                Layout.fillWidth: true
                Layout.topMargin: 10
                kind: TextFieldFormatter.Port
                inputMethodHints: Qt.ImhDigitsOnly
                placeholderText: qsTr("Range 1-65535")
                onEditingFinished: form.commit()
            }
            // Why the switch or the address was refused, or, switched on
            // with an address the proxy cannot use, why nothing connects.
            BodyText {
                objectName: "proxyProblem"
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapS
                horizontalAlignment: Text.AlignLeft
                visible: text !== ""
                error: true
                text: App.settings.proxyProblem
            }
        }
    }
}
