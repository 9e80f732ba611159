pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import "../../Theme"
import "../Onboarding"

// The on-screen PIN keypad: digits 1-9, backspace, 0 and the accept key
// (positions 0 to 11). Each tap while enabled gives its position; the
// accept key's look ("icon", "enable", "disable", "unlock", "save") only
// changes what it shows.
Item {
    id: keypad
    property string acceptLook: "icon"
    signal pressed(int position)

    OnboardingSizes { id: sizes }
    readonly property real keyWidth: (width - 2 * Theme.gapM) / 3
    implicitWidth: sizes.keypadWidth
    implicitHeight: sizes.keypadHeight
    opacity: enabled ? 1 : 0.5

    Grid {
        // Digits keep their places in a right-to-left layout, as on a phone's keypad.
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        anchors.centerIn: parent
        columns: 3
        rowSpacing: Theme.gapM
        columnSpacing: Theme.gapM
        Repeater {
            model: 12
            delegate: AbstractButton {
                id: key
                required property int index
                readonly property bool accept: index === 11
                objectName: "pinKey" + index
                width: keypad.keyWidth
                height: Math.min(keypad.keyWidth * 19 / 32, (keypad.height - 3 * Theme.gapM) / 4)
                focusPolicy: Qt.NoFocus
                Accessible.name: index === 9 ? qsTr("Delete") : index === 11 ? qsTr("Enter") : String(index === 10 ? 0 : index + 1)
                onClicked: keypad.pressed(index)
                contentItem: Item {
                    Label {
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        visible: key.index !== 9 && !key.accept
                        text: key.index === 10 ? "0" : String(key.index + 1)
                        color: Theme.accent
                        font.family: Theme.fontFamily
                        font.pixelSize: sizes.digitSize
                        font.weight: Theme.weightMedium
                    }
                    IconImage {
                        anchors.centerIn: parent
                        visible: key.index === 9
                        source: "qrc:/assets/arrow_back.svg"
                        sourceSize.width: sizes.backspaceSize
                        sourceSize.height: sizes.backspaceSize
                        color: Theme.accent
                    }
                    IconImage {
                        anchors.centerIn: parent
                        visible: key.accept && keypad.acceptLook === "icon"
                        source: "qrc:/assets/onboarding/keyboard_return.svg"
                        sourceSize.width: sizes.iconSize
                        sourceSize.height: sizes.iconSize
                        color: Theme.white
                    }
                    // Shown as they stand, in every language.
                    Label {
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        visible: key.accept && keypad.acceptLook !== "icon"
                        text: keypad.acceptLook.toUpperCase()
                        color: Theme.white
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.text18
                        font.weight: Theme.weightMedium
                    }
                }
                background: Rectangle {
                    radius: Theme.radius
                    color: key.accept ? (key.down ? Theme.shade(Theme.accent, -0.15) : Theme.accent)
                         : key.down ? Qt.rgba(1, 1, 1, 0.12) : Theme.transparent
                    border.width: Theme.borderWidth
                    border.color: Theme.accent
                }
            }
        }
    }
}
