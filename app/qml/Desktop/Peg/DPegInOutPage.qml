import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The peg tab: the Peg-In / Peg-Out switch over the view of the direction
// on screen. The library streams the values of the declared direction.
FocusScope {
    id: page
    objectName: "dPegInOut"
    property string screen
    readonly property var peg: App.swap.peg
    readonly property bool pegOut: peg.swapType === "pegOut"

    Component.onCompleted: peg.tabOpened()
    Component.onDestruction: peg.tabClosed()

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.swapCardWidth
        height: Math.min(Theme.pegCardHeight, page.height - 2 * Theme.gapM)
        radius: Theme.radius
        color: Theme.background

        RowLayout {
            id: switcher
            objectName: "topPegButtons"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 35
            anchors.topMargin: Theme.gapL
            height: 40
            spacing: 0
            SwapButton {
                objectName: "pegInButton"
                Layout.fillWidth: true
                text: qsTr("Peg-In")
                backgroundColor: page.pegOut ? Theme.barBlue : Theme.accentBlue
                textColor: page.pegOut ? Theme.barMuted : Theme.white
                onClicked: page.peg.showPegIn()
            }
            SwapButton {
                objectName: "pegOutButton"
                Layout.fillWidth: true
                text: qsTr("Peg-Out")
                backgroundColor: page.pegOut ? Theme.accentBlue : Theme.barBlue
                textColor: page.pegOut ? Theme.white : Theme.barMuted
                onClicked: page.peg.showPegOut()
            }
        }
        DPegIn {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: switcher.bottom
            anchors.bottom: parent.bottom
            anchors.topMargin: Theme.gapL
            visible: !page.pegOut
            peg: page.peg
        }
        DPegOut {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: switcher.bottom
            anchors.bottom: parent.bottom
            anchors.topMargin: Theme.gapL
            visible: page.pegOut
            focus: page.pegOut
            peg: page.peg
        }
    }
}
