import QtQuick
import QtQuick.Controls
import "../Theme"

// A small rounded label: a box of the given size and fill with its text centred on one line.
Rectangle {
    id: chip
    property alias text: label.text
    property alias font: label.font
    property alias textColor: label.color
    implicitWidth: 47
    implicitHeight: 20
    radius: 8
    Label {
        textFormat: Text.PlainText
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, chip.width - 12)
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
    }
}
