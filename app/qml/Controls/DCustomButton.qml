import QtQuick
import QtQuick.Controls
import "../Theme"

// A desktop button of a fixed size (`width` given or its content's, `height`
// 49 unless given), outlined, or filled with `isFilled`; its content, or its
// text when it has none, centred.
DButton {
    id: control
    property bool isFilled: false
    default property alias content: holder.data
    kind: isFilled ? "filled" : "default"
    implicitHeight: 49
    implicitWidth: Math.max(holder.childrenRect.width, textMetrics.width) + leftPadding + rightPadding
    leftPadding: Theme.gapS
    rightPadding: Theme.gapS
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
            width: Math.min(implicitWidth, parent.width)
            visible: holder.children.length === 0
            text: control.text
            elide: Text.ElideRight
            font: control.font
            color: Theme.buttonForeground(control.kind, !control.enabled)
        }
    }
    TextMetrics { id: textMetrics; font: control.font; text: control.text }
}
