pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Onboarding"

// "Language": one row per language with its flag and its own name, the
// current one filled. A press switches the language (kept for the next
// start) and closes the chooser; BACK closes it as it is.
FocusScope {
    id: dialog
    property string text
    property string buttonText
    objectName: "languagesDialog"
    focus: true
    implicitWidth: 580
    implicitHeight: Math.min(760, column.implicitHeight + 48)
    Keys.onEscapePressed: e => { dialog.finish(); e.accepted = true }
    function finish() {
        const open = App.dialogs.open
        App.dialogs.close(open[open.length - 1].id, true)
    }
    Card { anchors.fill: parent }
    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: 344
        spacing: 10
        RowLayout {
            Layout.fillWidth: true
            Title { Layout.fillWidth: true; text: qsTr("Language") }
            DCloseButton { objectName: "languagesClose"; onClicked: dialog.finish() }
        }
        Repeater {
            model: App.settings.languages
            delegate: DButton {
                id: row
                required property var modelData
                required property int index
                objectName: "language_" + modelData.code
                Layout.fillWidth: true
                Layout.preferredHeight: 50
                focus: modelData.code === App.language
                kind: modelData.code === App.language ? "filled" : "default"
                LayoutMirroring.enabled: false
                text: modelData.name
                icon.source: modelData.icon
                icon.color: Theme.transparent
                icon.width: 24
                icon.height: 18
                font.weight: Theme.weightRegular
                onClicked: { App.setLanguage(modelData.code); dialog.finish() }
            }
        }
        DCustomTextBigButton {
            objectName: "languagesBack"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gapS
            implicitWidth: 266
            text: qsTr("BACK")
            onClicked: dialog.finish()
        }
    }
}
