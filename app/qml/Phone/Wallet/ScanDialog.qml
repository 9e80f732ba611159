import QtQuick
import "../../Theme"

// The scan dialog: this system has no camera scanner, so it stays empty;
// a tap beside it or back closes it.
Rectangle {
    objectName: "scanDialog"
    property var args
    property string text
    property string buttonText
    implicitWidth: 300
    implicitHeight: 300
    radius: Theme.radius
    color: Theme.popupBlue
}
