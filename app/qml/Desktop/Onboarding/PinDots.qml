import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import "../../Theme"

// A PIN field: the digits hidden as "•" unless the eye toggle shows them.
// The digits come from the form; the keyboard reaches the form through the page.
Rectangle {
    id: field
    property string digits
    // Where only the count of digits is known (the unlock form) the eye is off.
    property int length: digits.length
    property bool revealable: true
    property bool active: false
    property bool error: false
    property bool hidden: true
    property string label
    signal pressed()
    implicitWidth: 344
    implicitHeight: 49
    radius: Theme.radius
    color: Theme.white
    opacity: enabled ? 1 : 0.5
    border.width: error || active ? Theme.borderWidth + 1 : 0
    border.color: error ? Theme.danger : Theme.focusRing
    Accessible.name: label
    MouseArea {
        anchors.fill: parent
        onClicked: field.pressed()
    }
    Label {
        textFormat: Text.PlainText
        objectName: field.objectName + "Text"
        anchors.left: parent.left
        anchors.leftMargin: Theme.gapM
        anchors.right: eye.left
        anchors.verticalCenter: parent.verticalCenter
        text: field.hidden || !field.revealable ? "\u2022".repeat(field.length) : field.digits
        // Set, so that a mirrored layout mirrors it too: the dots and digits
        // have no direction of their own and would otherwise sit against the eye.
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        color: Theme.black
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text16
    }
    DPinIconButton {
        id: eye
        objectName: field.objectName + "Eye"
        anchors.right: parent.right
        anchors.rightMargin: Theme.gapS
        anchors.verticalCenter: parent.verticalCenter
        visible: field.revealable
        hidden: field.hidden
        onClicked: field.hidden = !field.hidden
    }
}
