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
    // The accept key's word in a size that fits the key whole: a longer
    // translation takes a smaller size, down to 10.
    readonly property int acceptSize: Math.max(Theme.text10, Math.min(Theme.text14,
        // A tenth is kept free for the key's letter spacing.
        Math.floor(0.9 * Theme.text14 * (106 - 2 * Theme.gapXS) / Math.max(1, acceptMetrics.advanceWidth))))
    TextMetrics {
        id: acceptMetrics
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text14
        font.bold: true
        text: pad.acceptText
    }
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
            font.pixelSize: index === 11 && pad.acceptText !== "" ? pad.acceptSize : Theme.text18
            font.bold: true
            leftPadding: index === 11 ? Theme.gapXS : look("leftPadding", 0)
            rightPadding: index === 11 ? Theme.gapXS : look("rightPadding", 0)
            text: index < 9 ? String(index + 1) : index === 9 ? "\u232b" : index === 10 ? "0" : pad.acceptText
            icon.source: index === 11 && pad.acceptText === "" ? "qrc:/assets/onboarding/keyboard_return.svg" : ""
            icon.width: 24
            icon.height: 24
            Accessible.name: index === 9 ? qsTr("Delete the last digit") : index === 11 && pad.acceptText === "" ? qsTr("Enter") : text
            onClicked: pad.pressed(index)
        }
    }
}
