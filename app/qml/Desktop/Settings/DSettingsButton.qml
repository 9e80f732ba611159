import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import "../../Theme"
import "../../Controls"

// One settings row: its icon, its title and, on a row that opens another
// view, a chevron; an action row may carry a trailing view instead.
AbstractButton {
    id: row
    property url iconSource
    property bool navigation: true
    property Component trailing: null
    implicitWidth: 344
    implicitHeight: 44
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    opacity: enabled ? 1 : 0.4
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: e => { row.clicked(); e.accepted = true }
    Keys.onEnterPressed: e => { row.clicked(); e.accepted = true }
    background: Rectangle {
        radius: Theme.radius
        color: Theme.shade(row.navigation ? Theme.panelBlue : Theme.popupBlue, row.down ? -0.2 : row.hovered ? -0.1 : 0)
        border.width: row.visualFocus ? Theme.focusWidth + 1 : row.navigation ? 0 : 1
        border.color: row.visualFocus ? Theme.focusRing : Theme.outlineBlue
    }
    contentItem: RowLayout {
        spacing: 10
        IconImage {
            objectName: row.objectName + "Icon"
            Layout.leftMargin: 17 - row.leftPadding
            source: row.iconSource
            sourceSize.width: 24
            sourceSize.height: 24
            color: Theme.white
            Accessible.ignored: true
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: row.text
            elide: Text.ElideRight
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text14
        }
        IconImage {
            Layout.rightMargin: 17 - row.rightPadding
            visible: row.navigation
            source: "qrc:/assets/chevron_right.svg"
            sourceSize.width: 20
            sourceSize.height: 20
            color: Theme.white
            Accessible.ignored: true
        }
        Loader {
            Layout.rightMargin: 17 - row.rightPadding
            active: !row.navigation && row.trailing !== null
            visible: active
            sourceComponent: row.trailing
        }
    }
    padding: 0
}
