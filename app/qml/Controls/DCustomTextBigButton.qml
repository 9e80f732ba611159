import QtQuick
import QtQuick.Controls
import "../Theme"

// A desktop button of a fixed height (49 unless given) around its content,
// outlined, or filled with `filled`; disabled while `enabled` is false.
DButton {
    id: control
    property bool filled: false
    default property alias content: holder.data
    kind: filled ? "filled" : "default"
    implicitHeight: 49
    implicitWidth: Math.max(holder.childrenRect.width, textMetrics.width) + leftPadding + rightPadding
    leftPadding: 12
    rightPadding: 12
    contentItem: Item {
        Item {
            id: holder
            anchors.centerIn: parent
            width: childrenRect.width
            height: childrenRect.height
        }
        Label {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            visible: holder.children.length === 0
            text: control.text
            font: control.font
            color: Theme.buttonForeground(control.kind, !control.enabled)
        }
    }
    TextMetrics { id: textMetrics; font: control.font; text: control.text }
}
