import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import "../../Theme"

// A check-box row: the round check box showing `value`, the label, and a
// right arrow with `arrow`. A tap anywhere on it (the box too) reports
// `wished(!value)` once; the box moves only when `value` does.
AbstractButton {
    id: control
    property bool value: false
    property bool arrow: false
    signal wished(bool value)
    implicitHeight: Theme.settingsCheckRowHeight
    implicitWidth: 343
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.RadioButton
    Accessible.checked: value
    Accessible.name: text
    onClicked: wished(!value)
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    Keys.onEnterPressed: e => { control.clicked(); e.accepted = true }
    contentItem: RowLayout {
        spacing: Theme.gapM
        SettingsCheckbox {
            objectName: "check"
            Layout.leftMargin: Theme.gapM
            value: control.value
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: control.text
            elide: Text.ElideRight
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text16
        }
        IconImage {
            Layout.rightMargin: Theme.gapM
            visible: control.arrow
            source: "qrc:/assets/chevron_right.svg"
            sourceSize.width: Theme.settingsIconSize
            sourceSize.height: Theme.settingsIconSize
            color: Theme.white
            Accessible.ignored: true
        }
    }
    background: Rectangle {
        radius: Theme.radius
        color: Theme.stateColor(Theme.settingsRowFill, control.down, control.hovered)
        border.width: control.visualFocus ? Theme.focusWidth : 0
        border.color: Theme.focusRing
    }
}
