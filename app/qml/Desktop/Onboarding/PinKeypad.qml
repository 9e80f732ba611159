import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../Theme"
import "../../Controls"

// The twelve-key keypad; `pressed(position)` gives the key's position 0..11
// (9 is backspace, 10 zero, 11 enter).
GridLayout {
    id: pad
    property string acceptText: qsTr("ENTER")
    signal pressed(int position)
    columns: 3
    rowSpacing: Theme.gapS
    columnSpacing: Theme.gapS
    Repeater {
        model: 12
        delegate: DButton {
            required property int index
            objectName: "pinKey" + index
            Layout.preferredWidth: Theme.bigButtonHeight * 2
            Layout.preferredHeight: Theme.bigButtonHeight
            focusPolicy: Qt.NoFocus
            kind: index === 11 ? "filled" : "default"
            text: index < 9 ? String(index + 1) : index === 9 ? "\u232b" : index === 10 ? "0" : pad.acceptText
            Accessible.name: index === 9 ? qsTr("Delete the last digit") : text
            onClicked: pad.pressed(index)
        }
    }
}
