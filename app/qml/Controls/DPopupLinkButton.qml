import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import "../Theme"

// The 280 by 60 link button of detail popups: the share sign and the text in capitals.
DCustomTextBigButton {
    id: control
    implicitWidth: 280
    implicitHeight: 60
    RowLayout {
        width: control.availableWidth
        IconImage {
            objectName: "popupLinkIcon"
            source: "qrc:/assets/share3.svg"
            sourceSize.width: 22
            sourceSize.height: 22
            color: Theme.accent
        }
        Item { Layout.fillWidth: true }
        Label {
            textFormat: Text.PlainText
            text: control.text.toUpperCase()
            color: Theme.accent
            font: control.font
        }
        Item { Layout.fillWidth: true }
    }
}
