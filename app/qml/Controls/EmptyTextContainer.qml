import QtQuick
import "../Theme"

// An empty rounded bar where a text will appear once it has loaded.
Rectangle {
    implicitWidth: 300
    implicitHeight: 10
    radius: 8
    color: Qt.rgba(1, 1, 1, 0.12)
}
