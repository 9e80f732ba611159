import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../Theme"

// A bullet line of an information popup: the small accent dot, then the text.
RowLayout {
    property alias text: label.text
    property alias font: label.font
    spacing: 10
    SmallBlueDot { Layout.alignment: Qt.AlignVCenter }
    Label {
        textFormat: Text.PlainText
        id: label
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        color: Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text14
    }
}
