import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import "../../Theme"
import "../../Controls"

// The twelve-key keypad; `pressed(position)` gives the key's position 0..11
// (9 is backspace, 10 zero, 11 the accept key). An empty accept text shows
// the return arrow.
GridLayout {
    id: pad
    property string acceptText
    signal pressed(int position)
    columns: 3
    // Digits keep their places in a right-to-left layout, as on a phone's keypad.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    rowSpacing: 10
    columnSpacing: 13
    Repeater {
        model: 12
        delegate: DButton {
            id: key
            required property int index
            objectName: "pinKey" + index
            Layout.preferredWidth: 106
            Layout.preferredHeight: 44
            focusPolicy: Qt.NoFocus
            kind: index === 11 ? "filled" : "default"
            font.pixelSize: index === 11 && pad.acceptText !== "" ? Theme.text14 : Theme.text18
            font.bold: true
            text: index < 9 ? String(index + 1) : index === 9 ? "\u232b" : index === 10 ? "0" : pad.acceptText
            icon.source: index === 11 && pad.acceptText === "" ? "qrc:/assets/onboarding/keyboard_return.svg" : ""
            icon.width: 24
            icon.height: 24
            Accessible.name: index === 9 ? qsTr("Delete the last digit") : index === 11 && pad.acceptText === "" ? qsTr("Enter") : text
            onClicked: pad.pressed(index)
        }
    }
}
