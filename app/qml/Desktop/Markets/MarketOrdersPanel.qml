import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The working orders and the order history, one tab at a time.
Rectangle {
    id: panel
    property int tab: 0
    radius: Theme.radius
    color: Theme.panelBlue

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapS
        spacing: Theme.gapS
        RowLayout {
            spacing: Theme.gapS
            DButton {
                objectName: "workingOrdersTab"
                text: qsTr("Working orders")
                kind: panel.tab === 0 ? "filled" : "default"
                onClicked: panel.tab = 0
            }
            DButton {
                objectName: "historyTab"
                text: qsTr("Transactions")
                kind: panel.tab === 1 ? "filled" : "default"
                onClicked: panel.tab = 1
            }
        }
        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            source: panel.tab === 0 ? "DWorkingOrders.qml" : "DWorkingHistoryOrders.qml"
        }
    }
}
