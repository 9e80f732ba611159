import QtQuick
import "../Theme"

// A 4 by 4 accent dot, the bullet of list lines.
Rectangle {
    implicitWidth: 4
    implicitHeight: 4
    radius: 2
    color: Theme.accent
}
