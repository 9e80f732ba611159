import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Wallet"

// The web-app connections button: a badge with the number of sessions;
// with none it is greyed and does nothing.
RoundedButton {
    id: control
    objectName: "connectionsButton"
    readonly property int count: App.connectView.sessionCount
    label: ""
    Accessible.name: qsTr("Active sessions")
    color: Theme.transparent
    size: 48
    onClicked: if (control.count > 0) App.connectView.openSessions()
    IconImage {
        source: "qrc:/assets/phone/connections.svg"
        sourceSize.width: 36
        sourceSize.height: 36
        color: control.count > 0 ? Theme.white : Theme.barMuted
        Accessible.ignored: true
    }
    Rectangle {
        objectName: "sessionsBadge"
        visible: control.count > 0
        x: control.width - width
        y: 0
        width: 18
        height: 18
        radius: 9
        color: Theme.badge
        PhoneText { anchors.centerIn: parent; text: control.count; font.pixelSize: Theme.text12; color: Theme.black }
    }
}
