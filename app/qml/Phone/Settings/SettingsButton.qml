import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import "../../Theme"

// A navigation row of the settings pages: the kind's picture, the text
// (shrunk to fit, never wrapped) and a right arrow. Disabled: no press and
// drawn at 40 %. `transparent` drops the row fill.
AbstractButton {
    id: control
    // recovery, about, delete, network, language, logs, export, currency
    property string type
    property bool transparent: false
    readonly property string iconFile: type === "export" ? "settings_export" : type
    implicitHeight: Theme.settingsButtonHeight
    implicitWidth: 343
    opacity: enabled ? 1 : Theme.settingsDisabledOpacity
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    Keys.onEnterPressed: e => { control.clicked(); e.accepted = true }
    contentItem: RowLayout {
        spacing: Theme.gapM
        IconImage {
            Layout.leftMargin: Theme.gapM
            source: "qrc:/assets/" + control.iconFile + ".svg"
            sourceSize.width: Theme.settingsIconSize
            sourceSize.height: Theme.settingsIconSize
            color: control.type === "delete" ? Theme.danger : Theme.white
            Accessible.ignored: true
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: control.text
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.text10
            elide: Text.ElideNone
            wrapMode: Text.NoWrap
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text16
        }
        IconImage {
            Layout.rightMargin: Theme.gapM
            source: "qrc:/assets/chevron_right.svg"
            sourceSize.width: Theme.settingsIconSize
            sourceSize.height: Theme.settingsIconSize
            color: Theme.white
            Accessible.ignored: true
        }
    }
    background: Rectangle {
        radius: Theme.radius
        color: control.transparent ? Theme.transparent
             : Theme.stateColor(Theme.settingsRowFill, control.down, control.hovered)
        border.width: control.visualFocus ? Theme.focusWidth : 0
        border.color: Theme.focusRing
    }
}
