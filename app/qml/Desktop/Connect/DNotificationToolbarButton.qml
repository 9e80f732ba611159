import QtQuick
import QtQuick.Controls
import "../../Theme"
import "../../Controls"

// The bell of the top toolbar: filled while the store holds requests, with
// a marker while one waits; it opens and closes the notifications menu.
DTopToolbarButton {
    id: bell
    objectName: "toolbarNotifications"
    required property var menus
    // The distance from this button's right edge to the window's right edge,
    // and (mirrored) from its left edge to the window's left edge.
    property real rightGap: 0
    property real leftGap: 0
    // The drop-down this button opens.
    readonly property alias menu: popup
    iconSource: menus.hasNotifications ? "qrc:/assets/bell_filled.svg" : "qrc:/assets/bell.svg"
    iconColor: menus.hasNotifications ? Theme.accent : Theme.white
    Accessible.name: qsTr("Notifications")
    onClicked: {
        popup.takeFocus = true
        bell.menus.toggleNotifications()
    }
    Rectangle {
        objectName: "notificationsMarker"
        visible: bell.menus.active
        width: Theme.connectMarkerSize + 2 * Theme.borderWidth
        height: width
        radius: width / 2
        // Half an icon right of the button's centre (left of it when mirrored).
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: Theme.toolbarIconSize / 2
        y: bell.height / 2 - Theme.toolbarIconSize / 2 - Theme.borderWidth
        color: Theme.connectMarker
        border.width: Theme.borderWidth
        border.color: Theme.barBlue
    }
    NotificationMenu {
        id: popup
        menus: bell.menus
        rightGap: bell.rightGap
        leftGap: bell.leftGap
    }
}
