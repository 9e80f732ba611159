import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../Theme"
import "../../Controls"

// The frame of a wallet dialog: a title, the content, a close button, and
// the "Copied" notice over its bottom after a copy.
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
        DContentDialogTitle {
            Layout.fillWidth: true
            text: frame.title
            alignment: Qt.AlignLeft | Qt.AlignVCenter
            onClose: frame.closeRequested()
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gapM
        }
    }
    CopiedNotice {}
}
