import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../Theme"
import "../../Controls"

// The frame of a wallet dialog: a title, the content, a close button.
// Return and Enter stay inside the dialog (its buttons take them).
FocusScope {
    id: frame
    property string title
    property alias content: body.data
    property int frameWidth: sizes.dialogWidth
    signal closeRequested()

    WalletSizes { id: sizes }
    implicitWidth: frameWidth
    implicitHeight: column.implicitHeight + 2 * Theme.gapL
    Keys.onReturnPressed: e => { e.accepted = true }
    Keys.onEnterPressed: e => { e.accepted = true }
    Keys.onEscapePressed: e => { frame.closeRequested(); e.accepted = true }

    Rectangle {
        anchors.fill: parent
        color: Theme.dialogBox
        radius: Theme.radius
    }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.gapL
        spacing: Theme.gapM
        RowLayout {
            Layout.fillWidth: true
            WalletLabel {
                Layout.fillWidth: true
                text: frame.title
                strong: true
                font.pixelSize: Theme.text20
            }
            DButton {
                objectName: "dialogClose"
                kind: "icon"
                text: "\u2715"
                Accessible.name: qsTr("Close")
                contentItem: WalletLabel { text: "\u2715"; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
                onClicked: frame.closeRequested()
            }
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gapM
        }
    }
}
