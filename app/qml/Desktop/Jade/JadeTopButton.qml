import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../Theme"

// A text button of the Jade import page's top row: its picture, then its label.
AbstractButton {
    id: control
    property url iconSource
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    implicitHeight: Theme.jadeTopButtonHeight
    implicitWidth: row.implicitWidth + 2 * Theme.gapS
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    Keys.onEnterPressed: e => { control.clicked(); e.accepted = true }
    contentItem: Item {
        RowLayout {
            id: row
            anchors.centerIn: parent
            spacing: Theme.gapS - 1
            Image {
                source: control.iconSource
                sourceSize.width: Theme.jadeIconSize
                sourceSize.height: Theme.jadeIconSize
                Accessible.ignored: true
            }
            Label {
                textFormat: Text.PlainText
                text: control.text
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text16
                opacity: control.down ? 0.7 : control.hovered ? 0.85 : 1
            }
        }
    }
    background: Rectangle {
        color: Theme.transparent
        radius: Theme.radius
        border.width: control.visualFocus ? Theme.focusWidth : 0
        border.color: Theme.focusRing
    }
}
