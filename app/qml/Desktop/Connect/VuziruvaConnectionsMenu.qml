pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The connections drop-down: the connected web apps, each with its
// disconnect button, and "Disconnect all". Rows go when the library reports
// the sessions gone.
ConnectMenuPopup {
    id: menu
    required property var menus
    readonly property var view: App.connectView
    wanted: menus.connectionsOpen
    fullHeight: Theme.connectionsMenuHeight
    onDismissed: menus.closeConnections()

    FocusScope {
        // Tests find the open menu by its body and read how far it is revealed.
        objectName: "connectionsMenu"
        anchors.fill: parent
        focus: true
        readonly property real reveal: menu.reveal
        readonly property real shownHeight: menu.height
        readonly property int shownCount: menu.shownCount
        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.connectMenuMargin
            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.connectMenuHeader
                ConnectText { text: qsTr("Active sessions:"); font.pixelSize: Theme.text14; strong: true }
                Item { Layout.fillWidth: true }
                ConnectTextButton {
                    objectName: "sessionsDisconnectAll"
                    visible: menu.view.sessionCount > 0
                    text: qsTr("Disconnect all")
                    onClicked: menu.view.disconnectAll()
                }
            }
            ConnectText {
                visible: menu.view.sessionCount === 0
                Layout.fillWidth: true
                Layout.fillHeight: true
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                secondary: true
                text: qsTr("No active sessions")
            }
            ListView {
                objectName: "sessionList"
                visible: menu.view.sessionCount > 0
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                spacing: Theme.gapS
                boundsBehavior: Flickable.StopAtBounds
                model: menu.view.sessions
                ScrollBar.vertical: BreVistoScrollBar { policy: ScrollBar.AsNeeded }
                delegate: VuziruvaDomainItem {
                    required property var modelData
                    width: ListView.view.width
                    domain: modelData.domain
                    isLocal: modelData.isLocal
                    autosign: modelData.autosign
                    onDisconnectRequested: menu.view.stopSession(modelData.sessionId)
                    onAutosignWished: on => menu.view.setAutosign(modelData.domain, on)
                }
            }
        }
    }
}
