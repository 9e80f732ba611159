import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// PIN protection was turned on from the settings.
FocusScope {
    id: page
    property string screen
    objectName: "screen:" + screen
    // The keys go to the new page even when the route it replaced held them.
    Component.onCompleted: forceActiveFocus()
    implicitWidth: column.implicitWidth + 4 * Theme.gapXL
    implicitHeight: column.implicitHeight + 4 * Theme.gapXL
    Card { anchors.fill: column; anchors.margins: -Theme.gapXL }
    ColumnLayout {
        id: column
        anchors.centerIn: parent
        spacing: Theme.gapL
        Title { Layout.fillWidth: true; text: qsTr("Success") }
        BodyText { Layout.fillWidth: true; text: qsTr("PIN protection is now enabled.") }
        BigButton {
            objectName: "pinSuccessContinue"
            Layout.alignment: Qt.AlignHCenter
            focus: true
            text: qsTr("CONTINUE")
            onClicked: App.settings.goBack()
        }
    }
}
