import QtQuick
import QtQuick.Controls
import "../Theme"

// The phone-style "MAX" button of the amount fields: the accent text in an
// accent frame, 54 by 24. Return and Enter press it too.
AbstractButton {
    id: control
    readonly property QtObject buttonStyle: Theme.maxButtonStyle
    text: qsTr("MAX")
    implicitWidth: 54
    implicitHeight: 24
    padding: buttonStyle.padding
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    Keys.onEnterPressed: e => { control.clicked(); e.accepted = true }
    contentItem: Label {
        textFormat: Text.PlainText
        text: control.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: control.buttonStyle.textStyle.color
        font.family: Theme.fontFamily
        font.pixelSize: control.buttonStyle.textStyle.size
        font.weight: control.buttonStyle.textStyle.weight
    }
    background: Rectangle {
        radius: control.buttonStyle.radius
        color: control.down ? Qt.rgba(0, 0, 0, 0.15) : control.hovered ? Qt.rgba(0, 0, 0, 0.10) : Theme.transparent
        border.width: control.buttonStyle.borderWidth
        border.color: control.visualFocus ? Theme.focusRing : control.buttonStyle.borderColor
    }
}
