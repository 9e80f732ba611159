import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// "Language": one row per language with its flag and its own name; the
// current one filled. A tap closes the page with the language chosen.
BreVistoScaffold {
    id: page
    // The route (or dialog) gives its keys to the page.
    focus: true
    property var args: ({})
    // Set by the dialog frame; not shown.
    property string text
    property string buttonText
    signal done(var result)
    readonly property var phone: App.settings.phone
    objectName: "phoneLanguages"
    implicitWidth: Window.width
    implicitHeight: Window.height
    Keys.onBackPressed: e => { page.done(undefined); e.accepted = true }
    appBar: Component { CustomAppBar { title: qsTr("Language"); backAction: () => page.done(undefined) } }
    bottomBar: Component {
        Item {
            implicitHeight: Theme.bigButtonHeight + 2 * Theme.gapM
            DCustomTextBigButton {
                objectName: "languagesBack"
                anchors.centerIn: parent
                width: Theme.languageBackWidth
                text: qsTr("BACK")
                onClicked: page.done(undefined)
            }
        }
    }

    ListView {
        id: list
        objectName: "languageList"
        ScrollBar.vertical: BreVistoScrollBar {}
        anchors.fill: parent
        anchors.topMargin: 18
        anchors.leftMargin: Theme.languageSideMargin
        anchors.rightMargin: Theme.languageSideMargin
        spacing: 10
        clip: true
        focus: true
        keyNavigationEnabled: true
        boundsBehavior: Flickable.StopAtBounds
        model: page.phone.languages
        delegate: AbstractButton {
            id: row
            required property var modelData
            objectName: "language_" + modelData.code
            width: ListView.view.width
            height: Theme.languageRowHeight
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: modelData.name
            Keys.onReturnPressed: e => { row.clicked(); e.accepted = true }
            // The choice is the dialog's answer: the language changes once
            // the page is gone, so no row is rebuilt under its own handler.
            onClicked: page.done(row.modelData.code)
            contentItem: Row {
                leftPadding: Theme.gapM
                spacing: Theme.gapS
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    source: row.modelData.icon
                    sourceSize.width: Theme.flagWidth
                    sourceSize.height: Theme.flagHeight
                    Accessible.ignored: true
                }
                Label {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.name
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text16
                }
            }
            background: Rectangle {
                radius: Theme.radius
                color: App.language === row.modelData.code ? Theme.settingsRowFill : Theme.transparent
                border.width: row.visualFocus ? 2 : App.language === row.modelData.code ? 0 : 1
                border.color: row.visualFocus ? Theme.focusRing : Theme.settingsOutline
            }
        }
    }
}
