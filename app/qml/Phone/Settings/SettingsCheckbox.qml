import QtQuick
import QtQuick.Controls.impl
import "../../Theme"

// The round check box of the settings rows: 24 across, a 16-point check
// mark when set. It takes no input; its row does.
Rectangle {
    id: box
    property bool value: false
    implicitWidth: Theme.settingsCheckSize
    implicitHeight: Theme.settingsCheckSize
    radius: Theme.settingsCheckSize / 2
    color: value ? Theme.accent : Theme.transparent
    border.width: value ? 0 : 2
    border.color: Theme.outlineBlue
    Accessible.ignored: true
    IconImage {
        anchors.centerIn: parent
        visible: box.value
        source: "qrc:/assets/check.svg"
        sourceSize.width: Theme.settingsCheckMark
        sourceSize.height: Theme.settingsCheckMark
        color: Theme.white
    }
}
