import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../Theme"

// A warning line: the warning sign, then the text, in orange unless the
// caller says otherwise.
RowLayout {
    id: row
    property alias text: label.text
    property color textColor: Theme.warningOrange
    property int textSize: Theme.text16
    property int textWeight: Theme.weightMedium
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
        objectName: "warningText"
        color: row.textColor
        font.family: Theme.fontFamily
        font.pixelSize: row.textSize
        font.weight: row.textWeight
    }
}
