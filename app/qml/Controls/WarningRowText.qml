import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../Theme"

// A warning line: the warning sign, then the text in orange.
RowLayout {
    property alias text: label.text
    spacing: 8
    Image {
        source: "qrc:/assets/warning.svg"
        sourceSize.width: 20
        sourceSize.height: 20
        Layout.alignment: Qt.AlignTop
    }
    Label {
        textFormat: Text.PlainText
        id: label
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        color: Theme.warningOrange
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text16
        font.weight: Theme.weightMedium
    }
}
