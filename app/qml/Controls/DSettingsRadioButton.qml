import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import "../Theme"

// A full-width selectable row with a round indicator (server, currency).
// It keeps no state: a press reports `wished(!on)`; the owner sets `on`.
AbstractButton {
    id: control
    property bool on: false
    property bool showArrow: false
    signal wished(bool value)

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.RadioButton
    Accessible.checked: on
    Accessible.name: text
    onClicked: wished(!on)
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    Keys.onEnterPressed: e => { control.clicked(); e.accepted = true }
    implicitHeight: Theme.settingsRowHeight
    implicitWidth: 400
    font.family: Theme.fontFamily
    font.pixelSize: Theme.text16

    background: Rectangle {
        objectName: "settingsRow"
        radius: Theme.radius
        color: control.on ? (control.down ? Theme.shade(Theme.panelBlue, -0.2) : control.hovered ? Theme.shade(Theme.panelBlue, -0.1) : Theme.panelBlue)
                          : (control.down ? Qt.rgba(0, 0, 0, 0.2) : control.hovered ? Qt.rgba(0, 0, 0, 0.1) : Theme.transparent)
        border.width: control.visualFocus ? 2 : control.on ? 0 : 1
        border.color: control.visualFocus ? Theme.focusRing : Theme.outlineBlue
    }
    contentItem: Item {
        Rectangle {
            id: circle
            // Anchored, so that a right-to-left layout puts it at the right.
            anchors.left: parent.left
            anchors.leftMargin: 16 - control.leftPadding
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.radioSize
            height: Theme.radioSize
            radius: width / 2
            color: control.on ? Theme.accent : Theme.transparent
            border.color: Theme.outlineBlue
            border.width: control.on ? 0 : control.down ? 4 : control.hovered ? 2 : 1
            Behavior on border.width { NumberAnimation { duration: Theme.mediumAnimation; easing.type: Easing.InOutQuad } }
            IconImage {
                anchors.centerIn: parent
                visible: control.on
                source: "qrc:/assets/check.svg"
                sourceSize.width: control.hovered ? 14 : 12
                sourceSize.height: control.hovered ? 14 : 12
                color: Theme.deepNavy
            }
        }
        Label {
            textFormat: Text.PlainText
            objectName: "settingsRowText"
            anchors.left: circle.right
            anchors.leftMargin: 10
            // Beside the circle, a Latin name (a currency, a server) too
            // when the layout is mirrored.
            horizontalAlignment: Text.AlignLeft
            anchors.right: arrow.visible ? arrow.left : parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            elide: Text.ElideRight
            color: Theme.textPrimary
            font: control.font
        }
        IconImage {
            id: arrow
            visible: control.showArrow
            anchors.right: parent.right
            anchors.rightMargin: 8 - control.rightPadding
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/assets/chevron_right.svg"
            mirror: control.mirrored
            sourceSize.width: 20
            sourceSize.height: 20
            color: Theme.textPrimary
        }
    }
}
