import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The backup check: for four positions of the phrase, the right word out of three.
BreVistoPopupPage {
    id: page
    property string screen
    objectName: "screen:" + screen
    maxWidth: 628
    maxHeight: Math.min(529, page.height - 2 * Theme.gapM)
    background: Component { DNewWalletBackupLogoBackground {} }
    onClose: App.settings.backupPrompt()
    // The keys go to the new page even when the route it replaced held them.
    Component.onCompleted: forceActiveFocus()
    dialogContent: Component {
        Item {
            implicitWidth: 484 + 2 * Theme.gapL
            implicitHeight: column.implicitHeight
            ColumnLayout {
                id: column
                anchors.horizontalCenter: parent.horizontalCenter
                width: 484
                spacing: 0
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: qsTr("Select the correct word")
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text20
                    font.bold: true
                    font.letterSpacing: Theme.letterSpacing(0.5)
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    Layout.bottomMargin: Theme.gapXL - Theme.gapS
                    text: qsTr("Confirm your backup by proving you have the keys available offline")
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text16
                }
                Repeater {
                    model: App.settings.backupChoices
                    delegate: Rectangle {
                        id: row
                        required property var modelData
                        required property int index
                        Layout.alignment: Qt.AlignHCenter
                        Layout.topMargin: Theme.gapS
                        implicitWidth: 456
                        implicitHeight: 55
                        radius: Theme.radius
                        color: Theme.trackNavy
                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: Theme.gapS
                            anchors.rightMargin: Theme.gapS
                            spacing: 0
                            Label {
                                textFormat: Text.PlainText
                                Layout.preferredWidth: 105
                                text: "Word #" + (row.modelData.position + 1)
                                horizontalAlignment: Text.AlignHCenter
                                color: Theme.accent
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.text14
                            }
                            Repeater {
                                model: row.modelData.words
                                delegate: DWordRadioButton {
                                    required property var modelData
                                    required property int index
                                    objectName: "choice" + row.index + "_" + index
                                    Layout.alignment: Qt.AlignVCenter
                                    Layout.leftMargin: 4
                                    text: modelData
                                    checked: App.settings.backupSelected[String(row.modelData.position)] === index
                                    onClicked: App.settings.selectBackupWord(row.modelData.position, index)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    actions: [
        DCustomTextBigButton {
            objectName: "backupCheckButton"
            implicitWidth: 460
            filled: true
            focus: true
            enabled: Object.keys(App.settings.backupSelected).length === 4
            text: qsTr("CONFIRM")
            onClicked: App.settings.verifyBackup()
        }
    ]
}
