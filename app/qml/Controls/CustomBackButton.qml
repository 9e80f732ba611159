import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Brevisto 1.0
import "../Theme"

// The icon button that leaves the page: the back arrow, or the cross with
// `cross`. Without an action of its own (`backAction` null) it goes back.
AbstractButton {
    id: control
    property bool cross: false
    property var backAction: null
    property color iconColor: Theme.closeIcon
    implicitWidth: Theme.customBackButtonStyle.width
    implicitHeight: Theme.customBackButtonStyle.height
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: cross ? qsTr("Close") : qsTr("Back")
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    onClicked: {
        if (control.backAction) { control.backAction(); return }
        control.focus = false
        App.wallet.goBack()
    }
    contentItem: IconImage {
        objectName: "backIcon"
        source: control.cross ? "qrc:/assets/close.svg" : "qrc:/assets/arrow_back.svg"
        // Back points the way the page reads from: to the right in Arabic and Urdu.
        mirror: !control.cross && Qt.application.layoutDirection === Qt.RightToLeft
        sourceSize.width: Theme.customBackButtonStyle.iconSize
        sourceSize.height: Theme.customBackButtonStyle.iconSize
        color: control.iconColor
    }
    background: Rectangle {
        radius: width / 2
        color: control.down ? Qt.rgba(1, 1, 1, 0.12) : control.hovered ? Qt.rgba(1, 1, 1, 0.06) : Theme.transparent
        border.width: control.visualFocus ? 1 : 0
        border.color: Theme.focusRing
    }
}
