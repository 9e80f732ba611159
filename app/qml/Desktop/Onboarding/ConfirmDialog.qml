import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// A question with a consequence: the safe answer has the focus, so Enter
// alone never confirms; the dangerous one must be chosen.
FocusScope {
    id: dialog
    property string text
    property string buttonText
    // "title" and "cancelButton", when the caller gives them.
    property var args: ({})
    objectName: "confirmDialog"
    focus: true
    // Enter on anything but the dangerous button is the safe answer.
    Keys.onReturnPressed: e => { dialog.answer(false); e.accepted = true }
    Keys.onEnterPressed: e => { dialog.answer(false); e.accepted = true }
    implicitWidth: Theme.errorDialogWidth * 3 / 2
    implicitHeight: column.implicitHeight + 2 * Theme.gapXL
    function answer(yes) {
        const open = App.dialogs.open
        App.dialogs.close(open[open.length - 1].id, yes)
    }
    Card { anchors.fill: parent }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.gapXL
        spacing: Theme.gapL
        Title {
            objectName: "confirmTitle"
            Layout.fillWidth: true
            visible: text !== ""
            text: dialog.args.title !== undefined ? dialog.args.title : ""
        }
        BodyText {
            objectName: "confirmText"
            Layout.fillWidth: true
            text: dialog.text
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapM
            DButton {
                objectName: "confirmNo"
                focus: true
                kind: "filled"
                text: dialog.args.cancelButton !== undefined ? dialog.args.cancelButton : qsTr("NO")
                onClicked: dialog.answer(false)
            }
            DButton {
                objectName: "confirmYes"
                text: dialog.buttonText !== "" ? dialog.buttonText : qsTr("YES")
                onClicked: dialog.answer(true)
            }
        }
    }
}
