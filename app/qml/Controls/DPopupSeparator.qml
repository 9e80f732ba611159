import QtQuick
import "../Theme"

// A line between the rows of a detail popup, across the available width.
Rectangle {
    implicitHeight: 1
    implicitWidth: 100
    color: Theme.separator
}
