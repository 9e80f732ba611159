import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../Theme"

// A check box followed by its label; the whole row is pressable.
AbstractButton {
    id: control
    property bool value: false
    signal wished(bool value)
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.CheckBox
    Accessible.checked: value
    Accessible.name: text
    onClicked: wished(!value)
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    contentItem: RowLayout {
        spacing: 10
        CustomCheckBox {
            value: control.value
            focusPolicy: Qt.NoFocus
            onWished: control.clicked()
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: control.text
            wrapMode: Text.Wrap
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text14
        }
    }
    background: Rectangle {
        color: Theme.transparent
        radius: Theme.gapXS
        border.width: control.visualFocus ? 1 : 0
        border.color: Theme.focusRing
    }
}
