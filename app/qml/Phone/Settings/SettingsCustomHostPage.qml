import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// "Personal Electrum Server": host, port and TLS of the user's own server,
// over every page. APPLY edits the network page's pending choice and closes;
// it is offered once the user has worked on a field and the form is whole.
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
    property bool useTls: false
    property bool touched: false
    // The form's start does not count as the user's work on it.
    property bool started: false
    readonly property string problem: page.phone.personalProblem(host.text, port.text)
    readonly property bool applyEnabled: page.touched && page.problem === ""
    objectName: "phoneCustomHost"
    implicitWidth: Window.width
    implicitHeight: Window.height
    Keys.onBackPressed: e => { page.done(undefined); e.accepted = true }
    Keys.onReturnPressed: e => { page.apply(); e.accepted = true }
    Keys.onEnterPressed: e => { page.apply(); e.accepted = true }
    appBar: Component { CustomAppBar { title: qsTr("Personal Electrum Server"); backAction: () => page.done(undefined) } }
    Component.onCompleted: {
        host.setValue(page.phone.editedHost)
        port.setValue(page.phone.editedPort)
        page.useTls = page.phone.editedTls
        page.started = true
    }
    function apply() {
        if (!page.applyEnabled) return
        if (page.phone.applyPersonal(host.text, port.text, page.useTls)) page.done(undefined)
    }

    Flickable {
        id: flick
        ScrollBar.vertical: BreVistoScrollBar {}
        anchors.fill: parent
        contentHeight: Math.max(column.implicitHeight, height)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ColumnLayout {
            id: column
            x: Theme.gapM
            width: flick.width - 2 * Theme.gapM
            height: flick.contentHeight
            spacing: 0
            Label {
                textFormat: Text.PlainText
                Layout.topMargin: 40
                text: qsTr("Host")
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text14
            }
            BreVistoTextField {
                id: host
                objectName: "customHost"
                Layout.fillWidth: true
                Layout.topMargin: 10
                focus: true
                placeholderText: qsTr("Hostname")
                // Typing or placing the cursor counts as working on the form.
                onEdited: page.touched = true
                onPressed: page.touched = true
                onCursorPositionChanged: if (page.started && activeFocus) page.touched = true
            }
            Label {
                textFormat: Text.PlainText
                Layout.topMargin: 18
                text: qsTr("Port")
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text14
            }
            BreVistoTextField {
                id: port
                objectName: "customPort"
                Layout.fillWidth: true
                Layout.topMargin: 10
                kind: TextFieldFormatter.Port
                inputMethodHints: Qt.ImhDigitsOnly
                placeholderText: qsTr("Range 1-65535")
                // Typing or placing the cursor counts as working on the form.
                onEdited: page.touched = true
                onPressed: page.touched = true
                onCursorPositionChanged: if (page.started && activeFocus) page.touched = true
            }
            CustomCheckBoxRow {
                objectName: "customTls"
                Layout.fillWidth: true
                Layout.topMargin: 10
                text: qsTr("Use TLS")
                value: page.useTls
                onWished: v => page.useTls = v
            }
            Label {
                textFormat: Text.PlainText
                objectName: "customProblem"
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapS
                visible: page.touched && page.problem !== ""
                text: page.problem
                wrapMode: Text.Wrap
                color: Theme.danger
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text14
            }
            Item { Layout.fillHeight: true; Layout.minimumHeight: Theme.gapM }
            BigButton {
                objectName: "customApply"
                fill: Theme.accent
                Layout.fillWidth: true
                Layout.bottomMargin: 40
                enabled: page.applyEnabled
                text: qsTr("APPLY")
                onClicked: page.apply()
            }
        }
    }
}
