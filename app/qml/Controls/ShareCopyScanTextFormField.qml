import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../Theme"

// The address field: letters and digits only, trimmed, with paste and QR
// actions at its end (paste left of the QR icon). A tap on an action clears
// the field, takes the focus away for 100 ms, then runs the action. In the
// phone-style interface a card offers the clipboard's text when it holds an
// address of the field's kind (`isAddress`, a function of the text).
ColumnLayout {
    id: root
    property alias text: field.text
    property alias field: field
    property string errorText
    property bool hasPaste: true
    property bool hasScan: false
    property var isAddress: null
    signal pasteRequested()
    signal scanRequested()
    signal edited(string value)
    signal editingFinished()

    width: 538
    spacing: 10

    function setValue(value) { field.setValue(value) }
    // The tap wrapper of the suffix actions.
    function runAction(action) {
        field.focus = false
        if (field.activeFocus) root.forceActiveFocus()
        field.focusBlocked = true
        field.setValue("")
        action()
        unblock.restart()
    }
    Timer { id: unblock; interval: 100; onTriggered: field.focusBlocked = false }

    // Follows the clipboard while the field is shown.
    readonly property string clipboardText: Helpers.clipboardText
    readonly property bool showCard: !App.isDesktop && root.isAddress !== null
                                     && clipboardText !== "" && root.isAddress(clipboardText)

    FormattedTextField {
        id: field
        objectName: "addressField"
        property bool focusBlocked: false
        Layout.fillWidth: true
        kind: TextFieldFormatter.Address
        activeFocusOnPress: !focusBlocked
        activeFocusOnTab: !focusBlocked
        color: Theme.black
        placeholderTextColor: Theme.hintBlue
        font.pixelSize: 17
        rightPadding: suffix.width + Theme.gapS
        onEdited: v => root.edited(v)
        onEditingFinished: root.editingFinished()
        background: Rectangle {
            radius: Theme.radius
            color: Theme.white
            border.width: 1
            border.color: root.errorText !== "" ? Theme.danger : field.activeFocus ? Theme.accent : Theme.transparent
        }
        Row {
            id: suffix
            objectName: "addressSuffix"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            visible: root.hasPaste || root.hasScan
            width: visible ? 32 * ((root.hasPaste ? 1 : 0) + (root.hasScan ? 1 : 0)) : 0
            Repeater {
                model: (root.hasPaste ? ["paste"] : []).concat(root.hasScan ? ["scan"] : [])
                delegate: AbstractButton {
                    required property string modelData
                    objectName: modelData + "Action"
                    width: 32
                    height: 32
                    focusPolicy: Qt.NoFocus
                    Accessible.name: modelData === "paste" ? qsTr("Paste") : qsTr("Scan QR code")
                    onClicked: root.runAction(modelData === "paste" ? root.pasteRequested : root.scanRequested)
                    contentItem: IconImage {
                        source: modelData === "paste" ? "qrc:/assets/paste.svg" : "qrc:/assets/qr_icon.svg"
                        sourceSize.width: 24
                        sourceSize.height: 24
                        color: Theme.thumbBlue
                    }
                }
            }
        }
    }
    Label {
        textFormat: Text.PlainText
        objectName: "addressError"
        visible: root.errorText !== ""
        text: root.errorText
        color: Theme.danger
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text14
    }
    AbstractButton {
        objectName: "pasteCard"
        visible: root.showCard
        Layout.fillWidth: true
        implicitHeight: 64
        // The clipboard as it is at the tap, not as the card last showed it.
        onClicked: {
            const now = Helpers.pasteSingleLine()
            if (now === "" || !root.isAddress(now)) return
            field.setValue(now)
            root.edited(field.text)
        }
        background: Rectangle { radius: 20; color: Theme.panelBlue }
        contentItem: RowLayout {
            ColumnLayout {
                Layout.leftMargin: Theme.gapM
                Layout.fillWidth: true
                spacing: 2
                Label {
                    textFormat: Text.PlainText
                    text: qsTr("Paste from clipboard")
                    color: Theme.scrollThumbBlue
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text14
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: root.clipboardText
                    elide: Text.ElideMiddle
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text14
                }
            }
            IconImage {
                Layout.rightMargin: Theme.gapM
                source: "qrc:/assets/paste.svg"
                sourceSize.width: 24
                sourceSize.height: 24
                color: Theme.white
            }
        }
    }
}
