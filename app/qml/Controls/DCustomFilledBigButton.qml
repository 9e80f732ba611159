import QtQuick
import QtQuick.Controls
import "../Theme"

// The big filled desktop button: a box of the given size (54 high unless
// given) with its content, or its text, centred; `bigStyle` draws it in the
// big-button blue with the big label rather than the accent fill.
DButton {
    id: control
    property bool bigStyle: false
    default property alias content: holder.data
    kind: "filled"
    implicitWidth: Theme.bigButtonWidth
    implicitHeight: Theme.bigButtonHeight
    padding: 0
    leftPadding: 0
    rightPadding: 0
    font.pixelSize: bigStyle ? Theme.text16 : Theme.text15
    font.weight: bigStyle ? Theme.weightRegular : Theme.weightBold
    font.letterSpacing: bigStyle ? 0 : Theme.buttonLetterSpacing
    contentItem: Item {
        Item {
            id: holder
            anchors.centerIn: parent
            width: childrenRect.width
            height: childrenRect.height
        }
        Label {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 2 * Theme.gapS)
            visible: holder.children.length === 0
            text: control.text
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            font: control.font
            color: control.bigStyle ? Theme.customBigButtonStyle.foreground(!control.enabled)
                                    : Theme.buttonForeground("filled", !control.enabled)
        }
    }
    background: Rectangle {
        objectName: "buttonBackground"
        radius: Theme.radius
        color: control.bigStyle ? Theme.customBigButtonStyle.background(!control.enabled, control.pressing, control.hovered)
                                : Theme.buttonBackground("filled", !control.enabled, control.pressing, control.hovered)
        border.width: control.visualFocus ? Theme.focusWidth : 0
        border.color: Theme.focusRing
        Behavior on color { ColorAnimation { duration: Theme.fastAnimation } }
    }
}
