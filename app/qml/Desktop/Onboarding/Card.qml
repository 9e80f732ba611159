import QtQuick
import "../../Theme"

// The panel behind a dialog route's content.
Rectangle {
    color: Theme.dialogBox
    radius: Theme.radius
}
