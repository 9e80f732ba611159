import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import "../Theme"

// The check box of desktop lists. It keeps no state: a press reports
// `wished(!value)`; the owner sets `value`. Checking turns the border at
// once while the fill and the tick fade in; a disabled box is a pale
// outline whose tick still follows `value`.
AbstractButton {
    id: control
    property bool value: false
    signal wished(bool value)
    implicitWidth: Theme.checkBoxSize
    implicitHeight: Theme.checkBoxSize
    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.CheckBox
    Accessible.checked: value
    onClicked: wished(!value)
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    Keys.onEnterPressed: e => { control.clicked(); e.accepted = true }
    background: Rectangle {
        objectName: "checkBoxBox"
        implicitWidth: Theme.checkBoxSize
        implicitHeight: Theme.checkBoxSize
        radius: Theme.checkBoxRadius
        border.width: Theme.borderWidth
        border.color: !control.enabled ? Theme.checkBoxDisabled : control.value ? Theme.accent : Theme.checkBoxBorder
        color: !control.enabled ? Theme.transparent : control.value ? Theme.accent : Theme.checkBoxFill
        Behavior on border.color { ColorAnimation { duration: Theme.checkBoxBorderTime; easing.type: Easing.OutCubic } }
        Behavior on color { ColorAnimation { duration: Theme.checkBoxFadeTime; easing.type: Easing.OutCubic } }
        // The keyboard focus, just outside the box.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -2 * Theme.focusWidth
            visible: control.visualFocus
            radius: Theme.checkBoxRadius + 2 * Theme.focusWidth
            color: Theme.transparent
            border.width: Theme.focusWidth
            border.color: Theme.focusRing
        }
    }
    contentItem: Item {
        IconImage {
            objectName: "checkBoxTick"
            anchors.centerIn: parent
            width: Theme.checkBoxTick
            height: Theme.checkBoxTick
            source: "qrc:/assets/check.svg"
            sourceSize.width: Theme.checkBoxTick
            sourceSize.height: Theme.checkBoxTick
            color: control.enabled ? Theme.white : Theme.checkBoxDisabled
            opacity: control.value ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: Theme.checkBoxFadeTime; easing.type: Easing.OutCubic } }
        }
    }
}
