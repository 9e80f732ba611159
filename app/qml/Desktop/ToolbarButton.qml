import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import "../Theme"
import "../Controls"

// A bottom-bar button: its icon over its label, in the accent colour while
// its tab is the current one. `index` is the desktop tab number it opens.
// A desktop button in the bottom bar's style (transparent, darkened under
// the pointer and while pressed, no border).
DButton {
    id: control
    property int index
    property int currentIndex
    property string iconName
    readonly property bool active: currentIndex === index
    signal tapped(int index)

    objectName: "tabButton" + index
    kind: "bottomBar"
    // Never off by itself: under a dialog it keeps its look.
    drawnEnabled: true
    implicitWidth: Math.max(72, label.implicitWidth + 16)
    implicitHeight: 48
    Accessible.role: Accessible.PageTab
    Accessible.name: text
    Accessible.checked: active
    onClicked: tapped(index)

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
            color: control.active ? Theme.accent : control.hovered && control.enabled ? Theme.white : Theme.barMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text10
            font.weight: control.active ? Theme.weightMedium : Theme.weightRegular
        }
    }
}
