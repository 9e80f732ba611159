import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../Theme"

// A full-width row button that opens a web link (https, or http to an onion
// address, only): its icon (the copyright sign when it has none) and its
// text in the accent colour, underlined when there is a link. Without a link it runs `pressed()` instead.
AbstractButton {
    id: control
    property string url
    property url iconSource
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    implicitHeight: 44
    implicitWidth: 400
    Accessible.role: Accessible.Link
    Accessible.name: text
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    Keys.onEnterPressed: e => { control.clicked(); e.accepted = true }
    UrlOpener { id: opener }
    onClicked: if (url !== "") opener.open(url)
    leftPadding: 17
    rightPadding: 17
    contentItem: RowLayout {
        spacing: 10
        IconImage {
            objectName: "urlLinkIcon"
            // Without an icon of its own: the copyright sign.
            source: control.iconSource.toString() !== "" ? control.iconSource : "qrc:/assets/copyright.svg"
            sourceSize.width: 24
            sourceSize.height: 24
            color: Theme.white
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: control.text
            elide: Text.ElideRight
            color: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text14
            font.underline: control.url !== ""
        }
    }
    background: Rectangle {
        radius: Theme.radius
        color: control.down ? Theme.shade(Theme.panelBlue, -0.2) : control.hovered ? Theme.shade(Theme.panelBlue, -0.1) : Theme.panelBlue
        border.width: control.visualFocus ? Theme.focusWidth : 0
        border.color: Theme.focusRing
    }
}
