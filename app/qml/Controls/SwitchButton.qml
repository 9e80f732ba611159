import QtQuick
import QtQuick.Controls
import "../Theme"

// A two-sided switch: the false text always left, the true text right, the
// highlight on the current side. It keeps no state: a tap reports
// `toggled(!value)`; without `enabled` it is dimmed and reports nothing.
Rectangle {
    id: root
    property bool value: false
    property string trueText
    property string falseText
    property color highlightColor: Theme.thumbBlue
    property color passiveColor: Theme.trackNavy
    property color borderColor: Theme.trackNavy
    property real borderWidth: 2
    property real cornerRadius: 6
    property int fontSize: 13
    signal toggled(bool value)

    implicitWidth: 142
    implicitHeight: 34
    radius: cornerRadius
    color: passiveColor
    border.color: borderColor
    border.width: borderWidth
    Accessible.role: Accessible.CheckBox
    Accessible.checked: value

    Row {
        anchors.fill: parent
        anchors.margins: root.borderWidth
        Repeater {
            model: [false, true]
            delegate: Rectangle {
                required property bool modelData
                readonly property bool highlighted: modelData === root.value
                objectName: modelData ? "trueSide" : "falseSide"
                width: (root.width - 2 * root.borderWidth) / 2
                height: root.height - 2 * root.borderWidth
                radius: highlighted ? Math.max(0, 6 - root.borderWidth) : 0
                color: highlighted ? (root.enabled ? root.highlightColor : Qt.rgba(0x1b / 255, 0x8b / 255, 0xc8 / 255, 0.2))
                                   : root.passiveColor
                Label {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: parent.modelData ? root.trueText : root.falseText
                    color: parent.highlighted ? (root.enabled ? Theme.white : Theme.scrollThumbBlue) : Theme.scrollThumbBlue
                    font.family: Theme.fontFamily
                    font.pixelSize: root.fontSize
                    font.weight: Theme.weightMedium
                }
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: root.enabled
        onClicked: root.toggled(!root.value)
    }
}
