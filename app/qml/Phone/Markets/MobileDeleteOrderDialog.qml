import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../Theme"
import "../../Controls"

// "Delete order?": Yes answers true, No false; a tap outside answers nothing.
Rectangle {
    id: dialog
    objectName: "mobileDeleteOrder"
    focus: true
    property string text
    property string buttonText
    signal done(var result)
    implicitWidth: 311
    implicitHeight: column.implicitHeight + 2 * Theme.gapL
    radius: Theme.radius
    color: Theme.popupBlue
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.gapL
        spacing: Theme.gapL
        MarketText { text: qsTr("Delete order?"); size: Theme.text20; strong: true }
        RowLayout {
            Layout.fillWidth: true
            BigButton {
                objectName: "deleteYes"
                implicitWidth: 110
                implicitHeight: 44
                fill: Theme.danger
                text: qsTr("Yes")
                onClicked: dialog.done(true)
            }
            Item { Layout.fillWidth: true }
            BigButton {
                objectName: "deleteNo"
                implicitWidth: 110
                implicitHeight: 44
                focus: true
                text: qsTr("No")
                onClicked: dialog.done(false)
            }
        }
    }
}
