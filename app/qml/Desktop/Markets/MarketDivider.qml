import QtQuick
import QtQuick.Layouts
import "../../Theme"

// A thin line between rows.
Rectangle {
    Layout.fillWidth: true
    implicitHeight: Theme.borderWidth
    color: Theme.separator
}
