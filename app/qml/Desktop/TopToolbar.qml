import QtQuick
import QtQuick.Controls
import Brevisto 1.0
import "../Theme"
import "../Controls"
import "Connect"
import "Wallet"

// The main page's top bar: Send, Receive, Import, the notifications and
// connections buttons, and settings, at the right edge; between the logo and
// the buttons, the "Copied" notice after a copy on any tab, where it covers
// no button, no notice and no row of the page below.
Rectangle {
    id: bar
    objectName: "topToolbar"
    implicitHeight: Theme.topBarHeight
    color: Theme.barBlue

    Image {
        id: logo
        objectName: "topToolbarLogo"
        anchors.left: parent.left
        anchors.leftMargin: Theme.gapM
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/assets/logo.svg"
        sourceSize.width: 30
        sourceSize.height: 29
    }
    Row {
        id: buttons
        objectName: "topToolbarButtons"
        anchors.right: parent.right
        anchors.rightMargin: Theme.gapXS
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gapXS
        DTopToolbarButton {
            objectName: "toolbarSend"
            text: qsTr("Send")
            iconSource: "qrc:/assets/toolbar/send.svg"
            onClicked: App.mainFrame.send()
        }
        DTopToolbarButton {
            objectName: "toolbarReceive"
            text: qsTr("Receive")
            iconSource: "qrc:/assets/toolbar/recv.svg"
            onClicked: App.mainFrame.receive()
        }
        DTopToolbarButton {
            objectName: "toolbarImport"
            text: qsTr("Import")
            iconSource: "qrc:/assets/toolbar/import.svg"
            onClicked: App.mainFrame.importTx()
        }
        DNotificationToolbarButton {
            id: bell
            menus: App.connectMenus
            rightGap: buttons.width - bell.x - bell.width + Theme.gapXS
            leftGap: bell.x + Theme.gapXS
        }
        DVuziruvaConnectionsButton {
            id: connections
            menus: App.connectMenus
            rightGap: buttons.width - connections.x - connections.width + Theme.gapXS
            leftGap: connections.x + Theme.gapXS
        }
        DTopToolbarButton {
            objectName: "toolbarSettings"
            iconSource: "qrc:/assets/toolbar/settings.svg"
            Accessible.name: qsTr("Settings")
            onClicked: App.mainFrame.openSettings()
        }
    }
    CopiedNotice {
        // The free span between the logo and the buttons, which swap sides
        // when the layout is mirrored (the control's own `mirrored`).
        readonly property real spanLeft: (mirrored ? buttons.x + buttons.width : logo.x + logo.width) + Theme.gapL
        readonly property real spanRight: (mirrored ? logo.x : buttons.x) - Theme.gapL
        maxWidth: Math.max(0, spanRight - spanLeft)
        anchors.horizontalCenter: undefined
        anchors.bottom: undefined
        anchors.bottomMargin: 0
        anchors.verticalCenter: parent.verticalCenter
        x: spanLeft + (maxWidth - width) / 2
    }
}
