import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../Theme"

// One line of the peg-in explanation: a bullet and a wrapping text.
RowLayout {
    id: bullet
    property string text
    Layout.fillWidth: true
    spacing: Theme.gapS
    Label {
        Layout.alignment: Qt.AlignTop
        text: "•"
        color: Theme.barMuted
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text13
    }
    Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: bullet.text
        color: Theme.barMuted
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text13
    }
}
