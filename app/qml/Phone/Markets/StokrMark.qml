import QtQuick
import QtQuick.Controls.impl
import "../../Theme"

// The round mark of the STOKR notices: the amber exclamation mark, or the red cross with `error`.
Rectangle {
    property bool error: false
    implicitWidth: 66
    implicitHeight: 66
    radius: 33
    color: error ? Theme.deepNavy : Theme.transparent
    border.width: 3
    border.color: error ? Theme.danger : Theme.warningOrange
    Accessible.ignored: true
    IconImage {
        anchors.centerIn: parent
        source: parent.error ? "qrc:/assets/close.svg" : "qrc:/assets/exclamation.svg"
        sourceSize.width: parent.error ? 22 : 27
        sourceSize.height: parent.error ? 22 : 27
        color: parent.error ? Theme.danger : Theme.warningOrange
    }
}
