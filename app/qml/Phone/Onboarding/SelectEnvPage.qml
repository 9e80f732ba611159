pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The hidden environment choice over the first-launch page: a new
// environment is stored and the app ends; it takes effect at the next start.
BreVistoScaffold {
    id: page
    property string screen
    objectName: "screen:" + screen
    focus: true
    Keys.onBackPressed: e => { e.accepted = true; App.wallet.goBack() }
    readonly property bool unchanged: App.settings.selectedEnv === App.settings.env

    OnboardingSizes { id: sizes }

    Flickable {
        ScrollBar.vertical: BreVistoScrollBar {}
        anchors.fill: parent
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ColumnLayout {
            id: column
            width: parent.width
            spacing: Theme.gapM
            CustomBackButton {
                objectName: "selectEnvClose"
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: sizes.side
                Layout.topMargin: Theme.gapM
                cross: true
                backAction: () => App.wallet.goBack()
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: qsTr("Select env")
                color: Theme.white
                horizontalAlignment: Text.AlignHCenter
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text22
                font.weight: Theme.weightBold
            }
            Repeater {
                model: App.settings.envChoices
                delegate: AbstractButton {
                    id: choice
                    required property var modelData
                    required property int index
                    readonly property bool chosen: App.settings.selectedEnv === modelData.code
                    objectName: "env" + modelData.code
                    Layout.leftMargin: sizes.side
                    Layout.fillWidth: true
                    implicitHeight: sizes.cellHeight
                    focusPolicy: Qt.StrongFocus
                    Accessible.role: Accessible.RadioButton
                    Accessible.name: modelData.name
                    onClicked: App.settings.setSelectedEnv(modelData.code)
                    Keys.onReturnPressed: e => { choice.clicked(); e.accepted = true }
                    contentItem: Row {
                        spacing: Theme.gapM
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: Theme.radioSize
                            height: Theme.radioSize
                            radius: width / 2
                            color: Theme.transparent
                            border.width: 2
                            border.color: choice.visualFocus ? Theme.white : Theme.accent
                            Rectangle {
                                anchors.centerIn: parent
                                width: parent.width / 2
                                height: width
                                radius: width / 2
                                visible: choice.chosen
                                color: Theme.accent
                            }
                        }
                        Label {
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                            text: choice.modelData.name
                            color: Theme.white
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.text16
                        }
                    }
                }
            }
            PhoneBigButton {
                objectName: "selectEnvButton"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.max(sizes.envButtonWidth, contentItem.implicitWidth + Theme.gapL)
                Layout.preferredHeight: sizes.envButtonHeight
                Layout.topMargin: Theme.gapM
                filled: false
                outlined: true
                text: page.unchanged ? qsTr("CLOSE") : qsTr("SWITCH AND EXIT")
                onClicked: App.settings.applySelectedEnv()
            }
        }
    }
}
