pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// Four positions of the phrase, three words each: the user picks the right one.
BreVistoPopup {
    id: page
    property string screen
    objectName: "screen:" + screen
    focus: true
    sidePadding: true
    Keys.onBackPressed: e => { e.accepted = true; App.wallet.goBack() }
    readonly property bool complete: Object.keys(App.settings.backupSelected).length === 4

    OnboardingSizes { id: sizes }

    Flickable {
        ScrollBar.vertical: BreVistoScrollBar {}
        anchors.fill: parent
        contentHeight: Math.max(height, column.implicitHeight)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ColumnLayout {
            id: column
            width: parent.width
            height: Math.max(page.height, implicitHeight)
            spacing: 0
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapM
                Layout.rightMargin: Theme.gapXL + Theme.gapM
                text: qsTr("Select the correct word")
                color: Theme.white
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text22
                font.weight: Theme.weightBold
            }
            Repeater {
                model: App.settings.backupChoices
                delegate: ColumnLayout {
                    id: row
                    required property var modelData
                    required property int index
                    readonly property var picked: App.settings.backupSelected[String(modelData.position)]
                    objectName: "checkRow" + index
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.gapXL
                    spacing: Theme.gapS + 2
                    Label {
                        textFormat: Text.PlainText
                        objectName: "checkLabel" + row.index
                        text: qsTr("Word #%1").arg(row.modelData.position + 1)
                        color: Theme.accent
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.text14
                        font.weight: Theme.weightMedium
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.preferredHeight: sizes.cellHeight
                        Repeater {
                            model: row.modelData.words
                            delegate: AbstractButton {
                                id: choice
                                required property string modelData
                                required property int index
                                readonly property bool chosen: row.picked === index
                                objectName: "choice" + row.index + "_" + index
                                Layout.preferredWidth: sizes.choiceWidth
                                Layout.preferredHeight: sizes.cellHeight
                                Layout.alignment: Qt.AlignHCenter
                                Layout.fillWidth: true
                                text: modelData
                                focusPolicy: Qt.StrongFocus
                                onClicked: App.settings.selectBackupWord(row.modelData.position, index)
                                Keys.onReturnPressed: e => { choice.clicked(); e.accepted = true }
                                contentItem: Label {
                                    textFormat: Text.PlainText
                                    text: choice.text
                                    color: choice.chosen ? Theme.black : Theme.white
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    elide: Text.ElideRight
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.text14
                                }
                                background: Rectangle {
                                    implicitWidth: sizes.choiceWidth
                                    radius: Theme.radius
                                    color: choice.chosen ? Theme.white : Theme.transparent
                                    border.width: Theme.borderWidth
                                    border.color: choice.visualFocus ? Theme.accent : Theme.outlineBlue
                                }
                            }
                        }
                    }
                }
            }
            Item { Layout.fillHeight: true; Layout.minimumHeight: Theme.gapM }
            PhoneBigButton {
                objectName: "backupCheckButton"
                Layout.fillWidth: true
                Layout.bottomMargin: sizes.bottomMargin
                enabled: page.complete
                text: qsTr("CONFIRM")
                onClicked: App.settings.verifyBackup()
            }
        }
    }
}
