import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// Peg-out: the L-BTC to deliver, the bitcoin to receive with its address
// and the Bitcoin fee rate, and the confirm button.
FocusScope {
    id: view
    property var peg

    // Everything scrolls together: the lower panel behind the receive side,
    // the form and the button at its foot, so nothing slides over a fixed
    // background and nothing hides under the button.
    Flickable {
        id: scroller
        objectName: "pegOutScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.height
        interactive: contentHeight > height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: BreVistoScrollBar { policy: scroller.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }

        Item {
            id: content
            width: scroller.width
            height: Math.max(scroller.height, column.implicitHeight + confirm.height + 3 * Theme.gapM)
            Rectangle {
                anchors.fill: parent
                // Lower by the deliver note's room while it shows: the
                // balance and MAX stay on the deliver side.
                anchors.topMargin: Theme.pegPanelTop + column.deliverNoteShift
                radius: Theme.radius
                color: Theme.swapPanel
            }
            PegOutForm {
                id: column
                x: Theme.gapM
                width: scroller.width - 2 * Theme.gapM
                peg: view.peg
            }
            BigButton {
                id: confirm
                objectName: "pegConfirm"
                fill: Theme.accent
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.gapM
                enabled: view.peg.swapEnabled
                text: view.peg.swapTypeString
                onClicked: view.peg.accept()
                BusyIndicator {
                    objectName: "pegConfirmSpinner"
                    anchors.verticalCenter: parent.verticalCenter
                    x: parent.width / 2 + 84
                    width: 32
                    height: 32
                    palette.dark: Theme.white
                    running: view.peg.sent
                    visible: running
                }
            }
        }
    }
}
