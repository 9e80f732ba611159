import QtQuick
import QtQuick.Controls
import "../Theme"

// A receive address. Grouped: groups of four, the first two and the last two
// in the accent colour; otherwise one selectable line.
Item {
    id: root
    property string address
    property bool grouped: true
    property color textColor: Theme.white
    readonly property var groups: {
        const out = []
        for (let i = 0; i < address.length; i += 4) out.push(address.substring(i, i + 4))
        return out
    }
    function groupColor(i) {
        return i < 2 || i >= groups.length - 2 ? Theme.accent : textColor
    }
    implicitWidth: 400
    implicitHeight: grouped ? flow.implicitHeight : plain.implicitHeight
    Flow {
        id: flow
        visible: root.grouped
        width: parent.width
        // The groups read left to right in every language, as the address does.
        LayoutMirroring.enabled: false
        spacing: 5
        Repeater {
            model: root.groups
            delegate: Label {
                textFormat: Text.PlainText
                required property string modelData
                required property int index
                objectName: "group" + index
                text: modelData
                color: root.groupColor(index)
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text16
            }
        }
    }
    TextEdit {
        textFormat: TextEdit.PlainText
        id: plain
        visible: !root.grouped
        width: parent.width
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.WrapAnywhere
        text: root.address
        color: Theme.white
        selectionColor: Theme.textSelection
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text16
    }
}
