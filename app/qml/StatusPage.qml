import QtQuick
import QtQuick.Controls
import Brevisto 1.0

// Shown for a page status whose screen is not registered with the navigator.
Item {
    Label {
        anchors.centerIn: parent
        text: App.pageStatus.text
        color: "white"
        font.pixelSize: 18
    }
}
