import QtQuick
import QtQuick.Controls
import Brevisto 1.0
import "../Theme"

// The main page's bottom bar: six tab buttons centred, 24 apart. The
// indexes follow the desktop tab numbers, not the order on screen.
Rectangle {
    id: bar
    objectName: "bottomBar"
    property int currentIndex: 0
    signal tapped(int index)
    implicitHeight: Theme.bottomBarHeight
    color: Theme.barBlue

    Row {
        anchors.centerIn: parent
        spacing: Theme.bottomBarSpacing
        Repeater {
            model: [
                { label: QT_TR_NOOP("Home"), index: 0, icon: "home" },
                { label: QT_TR_NOOP("Swap Markets"), index: 1, icon: "requests" },
                { label: QT_TR_NOOP("Instant Swap"), index: 2, icon: "swap" },
                { label: QT_TR_NOOP("Peg-In/Out"), index: 4, icon: "peg-in-out" },
                { label: QT_TR_NOOP("Transactions"), index: 3, icon: "transactions" },
                { label: QT_TR_NOOP("Addresses"), index: 5, icon: "addresses" }
            ]
            delegate: ToolbarButton {
                required property var modelData
                text: qsTr(modelData.label)
                index: modelData.index
                iconName: modelData.icon
                currentIndex: bar.currentIndex
                onTapped: i => bar.tapped(i)
            }
        }
    }
}
