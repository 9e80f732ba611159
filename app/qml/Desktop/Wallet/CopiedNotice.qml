import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"

// The "Copied" notice after a copy: a bar at the bottom of its parent for
// as long as the wallet state shows it; a click closes it. With a `detail`
// it names what was copied ("Copied: GA3...").
AbstractButton {
    id: notice
    objectName: "copiedNotice"
    property string detail: ""
    readonly property string message: App.walletState.copiedNotice === "" ? ""
                                    : detail === "" ? App.walletState.copiedNotice
                                    : App.walletState.copiedNotice + ": " + detail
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
        WalletLabel { objectName: "copiedNoticeText"; text: notice.message; strong: true }
    }
}
