import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import "../Theme"

// A bottom-bar button: its icon over its label, in the accent colour while
// its tab is the current one. `index` is the desktop tab number it opens.
AbstractButton {
    id: control
    property int index
    property int currentIndex
    property string iconName
    readonly property bool active: currentIndex === index
    signal tapped(int index)

    objectName: "tabButton" + index
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    implicitWidth: Math.max(72, label.implicitWidth + 16)
    implicitHeight: 48
    Accessible.role: Accessible.PageTab
    Accessible.name: text
    Accessible.checked: active
    onClicked: tapped(index)
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    Keys.onEnterPressed: e => { control.clicked(); e.accepted = true }

    contentItem: Column {
        spacing: 2
        Item {
            width: 29
            height: 27
            anchors.horizontalCenter: parent.horizontalCenter
            IconImage {
                anchors.centerIn: parent
                source: "qrc:/assets/" + control.iconName + (control.active ? "_active" : "") + ".svg"
                sourceSize.width: 24
                sourceSize.height: 24
            }
        }
        Label {
            textFormat: Text.PlainText
            id: label
            anchors.horizontalCenter: parent.horizontalCenter
            text: control.text
            color: control.active ? Theme.accent : control.hovered ? Theme.white : Theme.barMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text10
            font.weight: control.active ? Theme.weightMedium : Theme.weightRegular
        }
    }
    background: Rectangle {
        radius: Theme.radius
        color: control.down ? Qt.rgba(0, 0, 0, 0.2) : control.hovered ? Qt.rgba(0, 0, 0, 0.1) : Theme.transparent
        border.width: control.visualFocus ? Theme.focusWidth : 0
        border.color: Theme.focusRing
    }
}
