import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"

// The "Copied" notice after a copy: a bar at the bottom of its parent for
// as long as the wallet state shows it; a click closes it.
AbstractButton {
    id: notice
    objectName: "copiedNotice"
    readonly property string message: App.walletState.copiedNotice
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: Theme.gapM
    z: 10
    visible: message !== ""
    padding: Theme.gapS
    leftPadding: Theme.gapM
    rightPadding: Theme.gapM
    Accessible.name: message
    onClicked: App.walletState.dismissCopied()
    background: Rectangle { color: Theme.containerBlueMobile; radius: Theme.radius }
    contentItem: RowLayout {
        spacing: Theme.gapS
        Image {
            source: "qrc:/assets/check.svg"
            sourceSize.width: Theme.gapM
            sourceSize.height: Theme.gapM
        }
        WalletLabel { text: notice.message; strong: true }
    }
}
