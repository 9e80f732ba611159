import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"

// A link row of the About page: the icon and the label in the accent
// colour, underlined when the row has an address. A tap opens the address,
// or, without one, reports `activated()`.
AbstractButton {
    id: control
    property string url
    property string picture
    signal activated()
    implicitHeight: Theme.settingsLinkRowHeight
    implicitWidth: 343
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Link
    Accessible.name: text
    UrlOpener { id: opener }
    onClicked: control.url !== "" ? opener.open(control.url) : control.activated()
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    Keys.onEnterPressed: e => { control.clicked(); e.accepted = true }
    contentItem: RowLayout {
        spacing: Theme.gapM
        IconImage {
            Layout.leftMargin: Theme.gapM
            source: control.picture
            sourceSize.width: Theme.settingsIconSize
            sourceSize.height: Theme.settingsIconSize
            color: Theme.white
            Accessible.ignored: true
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
        color: Theme.stateColor(Theme.settingsRowFill, control.down, control.hovered)
        border.width: control.visualFocus ? Theme.focusWidth : 0
        border.color: Theme.focusRing
    }
}
