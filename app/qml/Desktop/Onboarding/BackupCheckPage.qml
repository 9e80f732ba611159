import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The backup check: the right word for each asked position.
FocusScope {
    id: page
    property string screen
    objectName: "screen:" + screen
    // The keys go to the new page even when the route it replaced held them.
    Component.onCompleted: forceActiveFocus()
    ColumnLayout {
        anchors.centerIn: parent
        spacing: Theme.gapM
        Title { Layout.fillWidth: true; text: qsTr("Check your backup") }
        BodyText { Layout.fillWidth: true; text: qsTr("Select the right word for each position.") }
        Repeater {
            model: App.settings.backupChoices
            delegate: RowLayout {
                id: row
                required property var modelData
                required property int index
                spacing: Theme.gapS
                Label {
                    Layout.preferredWidth: Theme.bigButtonHeight * 2
                    text: qsTr("Word %1").arg(row.modelData.position + 1)
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text16
                }
                Repeater {
                    model: row.modelData.words
                    delegate: DButton {
                        required property var modelData
                        required property int index
                        objectName: "choice" + row.index + "_" + index
                        Layout.preferredWidth: Theme.bigButtonWidth * 2 / 3
                        kind: App.settings.backupSelected[String(row.modelData.position)] === index ? "filled" : "default"
                        text: modelData
                        onClicked: App.settings.selectBackupWord(row.modelData.position, index)
                    }
                }
            }
        }
        BigButton {
            objectName: "backupCheckButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gapM
            focus: true
            text: qsTr("CHECK")
            onClicked: App.settings.verifyBackup()
        }
    }
}
