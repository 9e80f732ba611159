pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../Theme"
import "../../Controls"

// The notifications drop-down: "Clear all" and one card per request in the
// store, newest first; the newest card shows whole, older ones scroll.
ConnectMenuPopup {
    id: menu
    required property var menus
    wanted: menus.notificationsOpen
    fullHeight: menus.menuHeight
    onDismissed: menus.closeNotifications()
    cardColor: Theme.notificationMenuStyle.color
    cardRadius: Theme.notificationMenuStyle.radius
    cardPadding: Theme.notificationMenuStyle.padding

    FocusScope {
        // Tests find the open menu by its body and read how far it is revealed.
        objectName: "notificationMenu"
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
                ConnectText { text: qsTr("Notifications"); font.pixelSize: Theme.text14; strong: true }
                Item { Layout.fillWidth: true }
                ConnectTextButton {
                    objectName: "notificationsClearAll"
                    visible: menu.menus.hasNotifications
                    text: qsTr("Clear all")
                    onClicked: menu.menus.clearAll()
                }
            }
            ConnectText {
                objectName: "noNotifications"
                visible: !menu.menus.hasNotifications
                Layout.fillWidth: true
                Layout.fillHeight: true
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                secondary: true
                text: qsTr("No new notifications")
            }
            ListView {
                objectName: "notificationList"
                visible: menu.menus.hasNotifications
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                spacing: Theme.connectMenuMargin
                boundsBehavior: Flickable.StopAtBounds
                // Cards scrolled out of sight keep their state.
                reuseItems: false
                cacheBuffer: 2000
                model: menu.menus.notifications
                ScrollBar.vertical: BreVistoScrollBar { policy: ScrollBar.AsNeeded }
                delegate: NotificationRequestCard {
                    width: ListView.view.width
                    onRejected: menu.menus.reject(notificationId)
                    onAccepted: menu.menus.accept(notificationId)
                }
            }
        }
    }
}
