import QtQuick
import QtQuick.Controls
import "../Theme"

// A two-option switch (12 or 24 words): the thumb lies under the chosen
// label. It keeps no state: a press reports the wished value through
// `toggled(!checked)`, and the thumb moves only when the owner sets `checked`.
AbstractButton {
    id: control
    property string firstLabel
    property string secondLabel
    // true selects the first option.
    property bool on: true
    signal wished(bool value)

    implicitWidth: 460
    implicitHeight: 36
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.CheckBox
    Accessible.checked: on
    Accessible.name: firstLabel + " / " + secondLabel
    onClicked: wished(!on)
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    Keys.onEnterPressed: e => { control.clicked(); e.accepted = true }

    // Hover colours only with the pointer over it: a keyboard press alone keeps the normal look.
    readonly property real darken: hovered ? (down ? -0.2 : -0.1) : 0
    background: Rectangle {
        objectName: "toggleTrack"
        radius: 10
        color: Theme.shade(Theme.trackNavy, control.darken)
        border.width: control.visualFocus ? Theme.focusWidth : 2
        border.color: control.visualFocus ? Theme.focusRing : Theme.transparent
    }
    contentItem: Item {
        Rectangle {
            id: thumb
            objectName: "toggleThumb"
            width: parent.width / 2
            height: parent.height
            x: control.on ? 0 : parent.width / 2
            radius: Theme.radius
            color: Theme.shade(Theme.thumbBlue, control.darken)
            Behavior on x { NumberAnimation { duration: Theme.mediumAnimation; easing.type: Easing.InOutQuad } }
        }
        Row {
            anchors.fill: parent
            Repeater {
                model: [control.firstLabel, control.secondLabel]
                delegate: Label {
                    textFormat: Text.PlainText
                    required property string modelData
                    required property int index
                    width: control.availableWidth / 2
                    height: control.availableHeight
                    text: modelData
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: (index === 0) === control.on ? Theme.white : Theme.scrollThumbBlue
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text14
                }
            }
        }
    }
    padding: 2
}
