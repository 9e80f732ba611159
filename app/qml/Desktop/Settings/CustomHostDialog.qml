import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Onboarding"

// "Personal Electrum Server": host, port and TLS of the user's own server.
// APPLY makes it the pending server choice; APPLY, BACK and the close
// button answer "leave" (the network dialog of a logged-in wallet comes
// back), Escape only closes the form.
FocusScope {
    id: dialog
    property string text
    property string buttonText
    property var args: ({})
    signal done(var result)
    objectName: "customHostDialog"
    focus: true
    // APPLY waits for the user's first edit of a field.
    property bool applyEnabled: false
    property bool useTls: false
    implicitWidth: 580
    implicitHeight: Math.min(605, column.implicitHeight + 24 + 28)
    Keys.onEscapePressed: e => { dialog.done(undefined); e.accepted = true }
    Component.onCompleted: {
        host.setValue(App.settings.editedHost)
        port.setValue(App.settings.editedPort)
        dialog.useTls = App.settings.editedTls
    }
    function check() { dialog.applyEnabled = host.text.length > 0 && port.text.length > 0 }
    function apply() {
        if (!dialog.applyEnabled) return
        if (App.settings.applyPersonalServer(host.text, port.text, dialog.useTls)) dialog.done("leave")
    }

    Card { anchors.fill: parent }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.topMargin: 24
        anchors.bottomMargin: 28
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            // Balances the close button, so that the title stands at the centre.
            Item { implicitWidth: Theme.closeButtonSize }
            Title { objectName: "customHostTitle"; Layout.fillWidth: true; text: qsTr("Personal Electrum Server") }
            DCloseButton { objectName: "customHostClose"; onClicked: dialog.done("leave") }
        }
        Flickable {
            id: scroller
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: Theme.gapS
            implicitHeight: form.implicitHeight
            contentWidth: width
            contentHeight: form.implicitHeight
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: BreVistoScrollBar { policy: scroller.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }
            ColumnLayout {
                id: form
                anchors.horizontalCenter: parent.horizontalCenter
                width: 344
                spacing: 0
                BodyText { Layout.fillWidth: true; horizontalAlignment: Text.AlignLeft; text: qsTr("Host") }
                BreVistoTextField {
                    id: host
                    objectName: "customHost"
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    focus: true
                    placeholderText: qsTr("Hostname")
                    onEdited: dialog.check()
                    Keys.onReturnPressed: e => { dialog.apply(); e.accepted = true }
                }
                BodyText { Layout.topMargin: 18; Layout.fillWidth: true; horizontalAlignment: Text.AlignLeft; text: qsTr("Port") }
                BreVistoTextField {
                    id: port
                    objectName: "customPort"
                    Layout.fillWidth: true
                    Layout.topMargin: 10
                    kind: TextFieldFormatter.Port
                    inputMethodHints: Qt.ImhDigitsOnly
                    placeholderText: qsTr("Range 1-65535")
                    onEdited: dialog.check()
                    Keys.onReturnPressed: e => { dialog.apply(); e.accepted = true }
                }
                CustomCheckBoxRow {
                    objectName: "customTls"
                    Layout.fillWidth: true
                    Layout.topMargin: 18
                    text: qsTr("Use TLS")
                    value: dialog.useTls
                    onWished: v => dialog.useTls = v
                }
                DCustomFilledBigButton {
                    objectName: "customApply"
                    Layout.topMargin: 24
                    Layout.bottomMargin: 18
                    implicitWidth: 343
                    implicitHeight: 44
                    enabled: dialog.applyEnabled
                    text: qsTr("APPLY")
                    onClicked: dialog.apply()
                }
            }
        }
        DCustomTextBigButton {
            objectName: "customBack"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gapS
            implicitWidth: 266
            text: qsTr("BACK")
            onClicked: dialog.done("leave")
        }
    }
}
