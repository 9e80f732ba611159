import QtQuick
import "../../Theme"

// The banner that says an address was copied; it fades in and out.
Rectangle {
    id: banner
    property string text
    property bool shown: false
    PhoneSizes { id: sizes }
    implicitHeight: sizes.bannerHeight
    radius: Theme.radius
    color: Theme.containerBlueMobile
    opacity: shown ? 1 : 0
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 500 } }
    PhoneText {
        anchors.centerIn: parent
        text: banner.text
        strong: true
    }
}
