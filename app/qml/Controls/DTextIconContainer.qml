import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../Theme"

// A rounded panel with a text and, at its right, an icon button (the close button by default).
Rectangle {
    id: box
    property string text
    property Component iconButton: null
    signal pressed()
    implicitHeight: 98
    implicitWidth: 400
    color: Theme.panelBlue
    radius: Theme.radius
    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapM
        spacing: Theme.gapS
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: box.text
            wrapMode: Text.Wrap
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text14
        }
        Loader {
            sourceComponent: box.iconButton !== null ? box.iconButton : closeButton
        }
    }
    Component {
        id: closeButton
        DCloseButton { onClicked: box.pressed() }
    }
}
