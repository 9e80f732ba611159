import QtQuick
import QtQuick.Layouts
import "../../Theme"

// A thin line between the sections of a card.
Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: Theme.separator
}
