import QtQuick

// Its content under a tap detector that lets presses through to what lies
// beneath; no hover, focus, keyboard or pressed look.
Item {
    id: root
    default property alias content: holder.data
    signal pressed()
    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height
    Item { id: holder; anchors.fill: parent }
    TapHandler {
        gesturePolicy: TapHandler.DragThreshold
        grabPermissions: PointerHandler.ApprovesTakeOverByAnything
        onTapped: root.pressed()
    }
}
