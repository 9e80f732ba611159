import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"

// A dialog's short message: a bar over the bottom of its parent for as long
// as the wallet state shows it; a click closes it.
AbstractButton {
    id: toast
    objectName: "walletToast"
    readonly property string message: App.walletState.toast
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: Theme.gapM
    // One line when it fits, else wrapped within the dialog's width.
    width: Math.min(metrics.advanceWidth + leftPadding + rightPadding + 2, parent.width - 2 * Theme.gapL)
    height: label.implicitHeight + topPadding + bottomPadding
    z: 11
    visible: message !== ""
    padding: Theme.gapS
    leftPadding: Theme.gapM
    rightPadding: Theme.gapM
    Accessible.name: message
    onClicked: App.walletState.dismissToast()
    background: Rectangle { color: Theme.barBlue; radius: Theme.radius; border.color: Theme.danger }
    TextMetrics { id: metrics; font: label.font; text: toast.message }
    contentItem: WalletLabel {
        id: label
        objectName: "walletToastText"
        text: toast.message
        color: Theme.danger
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignHCenter
    }
}
