import QtQuick
import QtQuick.Controls
import "../Theme"

// One segment of a two-way choice; the owner colours the chosen one.
AbstractButton {
    id: control
    property color backgroundColor: Theme.thumbBlue
    property color textColor: Theme.white
    implicitHeight: 40
    implicitWidth: label.implicitWidth + 32
    padding: 2
    focusPolicy: Qt.StrongFocus
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    contentItem: Label {
        textFormat: Text.PlainText
        id: label
        text: control.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: control.textColor
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text14
        font.weight: Theme.weightMedium
    }
    background: Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: Theme.radius
        color: control.backgroundColor
        border.width: control.visualFocus ? 1 : 0
        border.color: Theme.focusRing
    }
}
