import QtQuick
import QtQuick.Controls.impl
import "../../Theme"
import "../../Controls"

// A round icon button with its label under it.
RoundedButton {
    id: control
    property string iconSource
    PhoneSizes { id: sizes }
    size: 48
    implicitWidth: sizes.roundButton
    IconImage {
        source: control.iconSource
        sourceSize.width: 22
        sourceSize.height: 22
        color: Theme.white
        Accessible.ignored: true
    }
}
