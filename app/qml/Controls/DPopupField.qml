import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../Theme"

// A row of a detail popup: the label in the accent colour, the value at the right end.
RowLayout {
    property string label
    property string value
    spacing: Theme.gapS
    Label {
        textFormat: Text.PlainText
        text: parent.label
        color: Theme.accent
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text14
        font.weight: Theme.weightMedium
    }
    Item { Layout.fillWidth: true }
    Label {
        textFormat: Text.PlainText
        text: parent.value
        color: Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text14
    }
}
