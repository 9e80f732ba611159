import QtQuick
import QtQuick.Controls
import "../../Theme"

// The order button of the forms: filled in the side's colour, dimmed while disabled.
AbstractButton {
    id: control
    property bool sell: false
    MarketSizes { id: sizes }
    implicitWidth: sizes.orderButtonWidth
    implicitHeight: sizes.orderButtonHeight
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    Keys.onEnterPressed: e => { control.clicked(); e.accepted = true }
    readonly property color fill: sell ? Theme.marketSell : Theme.marketBuy
    background: Rectangle {
        radius: Theme.radius
        color: !control.enabled ? Theme.shade(control.fill, -0.30) : control.down ? Theme.shade(control.fill, -0.20)
             : control.hovered ? Theme.shade(control.fill, -0.10) : control.fill
        border.width: control.visualFocus ? Theme.focusWidth : 0
        border.color: Theme.white
    }
    contentItem: Label {
        textFormat: Text.PlainText
        text: control.text
        color: control.enabled ? Theme.white : Theme.shade(Theme.white, -0.30)
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text14
        font.weight: Theme.weightBold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
