import QtQuick
import QtQuick.Controls
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The link icon of the top toolbar with the number of connected web apps;
// it opens the connections menu, and does nothing while none is connected.
DTopToolbarButton {
    id: button
    objectName: "toolbarConnections"
    required property var menus
    // The distance from this button's right edge to the window's right edge,
    // and (mirrored) from its left edge to the window's left edge.
    property real rightGap: 0
    property real leftGap: 0
    // The drop-down this button opens.
    readonly property alias menu: popup
    iconSource: "qrc:/assets/link.svg"
    iconColor: menus.hasSessions ? Theme.white : Theme.barMuted
    enabled: menus.hasSessions
    Accessible.name: qsTr("Connections")
    onClicked: {
        popup.takeFocus = true
        button.menus.toggleConnections()
    }
    Rectangle {
        objectName: "sessionsBadge"
        visible: button.menus.hasSessions
        width: Math.max(Theme.connectBadgeSize, count.implicitWidth + Theme.gapXS)
        height: Theme.connectBadgeSize
        radius: height / 2
        // Half an icon right of the button's centre (left of it when mirrored).
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: Theme.toolbarIconSize / 2
        y: button.height / 2 - Theme.toolbarIconSize / 2 - height / 2
        color: Theme.connectMarker
        Label {
            textFormat: Text.PlainText
            id: count
            objectName: "sessionsCount"
            anchors.centerIn: parent
            text: App.connectView.sessionCount
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text10
            font.weight: Theme.weightBold
        }
    }
    VuziruvaConnectionsMenu {
        id: popup
        menus: button.menus
        rightGap: button.rightGap
        leftGap: button.leftGap
    }
}
