import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// "Recovery phrase": the words of the held phrase, numbered, in three
// columns. The Settings row opens it only after its check has passed.
BreVistoScaffold {
    id: page
    // The route (or dialog) gives its keys to the page.
    focus: true
    property string screen
    readonly property var phone: App.settings.phone
    objectName: "screen:" + screen
    Keys.onBackPressed: e => { App.wallet.goBack(); e.accepted = true }
    appBar: Component { CustomAppBar { title: qsTr("Recovery phrase") } }

    Flickable {
        id: flick
        ScrollBar.vertical: BreVistoScrollBar {}
        anchors.fill: parent
        contentHeight: column.implicitHeight + Theme.gapXL
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ColumnLayout {
            id: column
            x: Theme.gapM
            width: flick.width - 2 * Theme.gapM
            spacing: 0
            Label {
                textFormat: Text.PlainText
                objectName: "phraseIntro"
                Layout.fillWidth: true
                Layout.topMargin: 40
                text: page.phone.phraseIntro
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text16
            }
            GridLayout {
                objectName: "phraseTable"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.gapXL
                columns: 3
                columnSpacing: 8
                rowSpacing: 8
                Repeater {
                    model: page.phone.phraseWords
                    delegate: Rectangle {
                        id: cell
                        required property string modelData
                        required property int index
                        objectName: "phraseWord" + index
                        implicitWidth: 109
                        implicitHeight: 39
                        radius: Theme.radius
                        color: Theme.accentBlue
                        Row {
                            anchors.fill: parent
                            anchors.leftMargin: Theme.gapS
                            spacing: Theme.gapXS
                            Label {
                                textFormat: Text.PlainText
                                anchors.verticalCenter: parent.verticalCenter
                                text: String(cell.index + 1)
                                color: Theme.labelPale
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.text12
                            }
                            Label {
                                textFormat: Text.PlainText
                                anchors.verticalCenter: parent.verticalCenter
                                width: cell.width - 36
                                text: cell.modelData
                                elide: Text.ElideRight
                                color: Theme.white
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.text14
                                font.weight: Theme.weightMedium
                            }
                        }
                    }
                }
            }
        }
    }
}
