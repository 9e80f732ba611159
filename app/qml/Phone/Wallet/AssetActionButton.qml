import QtQuick
import QtQuick.Controls.impl
import "../../Theme"
import "../../Controls"

// One of the asset page's round actions: its icon, and its label under it.
RoundedButton {
    id: control
    property string iconSource
    PhoneSizes { id: sizes }
    size: sizes.roundButton
    labelSize: Theme.text17
    color: Theme.containerBlueMobile
    IconImage {
        source: control.iconSource
        sourceSize.width: sizes.roundIcon
        sourceSize.height: sizes.roundIcon
        color: Theme.white
        Accessible.ignored: true
    }
}
