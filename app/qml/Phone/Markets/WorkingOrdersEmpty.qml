import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// No working orders: the drawing of empty order cards and what is missing.
Flickable {
    id: view
    objectName: "workingOrdersEmpty"
    ScrollBar.vertical: BreVistoScrollBar {}
    contentHeight: Math.max(height, column.implicitHeight + 67)
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ColumnLayout {
        id: column
        width: view.width
        y: 67
        spacing: 43
        EmptyRequestsLogo { Layout.alignment: Qt.AlignHCenter }
        MarketText {
            objectName: "emptyOrdersText"
            Layout.alignment: Qt.AlignHCenter
            text: App.market.connected ? qsTr("No working orders") : qsTr("Connecting ...")
            size: Theme.text22
            strong: true
        }
    }
}
