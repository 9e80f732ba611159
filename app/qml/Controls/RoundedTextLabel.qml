import QtQuick
import QtQuick.Controls
import "../Theme"

// A pale pill-shaped tag with dark text.
Item {
    id: tag
    property string text
    implicitHeight: 26
    implicitWidth: label.implicitWidth + 32 + 8
    Rectangle {
        x: 8
        width: parent.width - 8
        height: parent.height
        radius: 13
        color: Theme.labelPale
        // The square top-left corner.
        Rectangle { width: 13; height: 13; color: parent.color }
    }
    Label {
        textFormat: Text.PlainText
        id: label
        x: 8 + 16
        anchors.verticalCenter: parent.verticalCenter
        text: tag.text
        color: Theme.labelInk
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text14
    }
}
