import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../Theme"

// A themed dialog box: an optional title, the body, and an optional bar of
// actions. One action stands at the bar's right end; two or more share its
// width, `actionsSpacing` apart. Without actions there is no bar.
// (A lone action stands at `loneActionAlignment`, the right end unless given.)
// scrollOwner "wrapper": the frame scrolls the body; "child": the body scrolls itself.
FocusScope {
    id: dialog
    property Component title: null
    property Component content: null
    // The action buttons, in order.
    property alias actions: actionRow.data
    property string scrollOwner: "wrapper"
    property real maxWidth: 628
    property real maxHeight: 484
    property color boxColor: Theme.panelBlue
    property real boxRadius: Theme.dialogRadius
    property real padding: 20
    property real titleLeftPadding: 0
    property real titleTopPadding: 0
    property real titleRightPadding: 0
    property real titleBottomPadding: 12
    property real actionsSpacing: 10
    property real actionsPadding: 20
    // Where a lone action stands in the bar: the right end, or centred.
    property int loneActionAlignment: Qt.AlignRight

    implicitWidth: Math.min(maxWidth, Math.max(frame.implicitWidth, bar.visible ? bar.implicitWidth : 0))
    implicitHeight: Math.min(maxHeight, frame.implicitHeight + (bar.visible ? bar.implicitHeight : 0))

    // A soft shadow under the box.
    Rectangle {
        anchors.fill: box
        anchors.topMargin: 3
        anchors.bottomMargin: -6
        anchors.leftMargin: -2
        anchors.rightMargin: -2
        radius: box.radius + 2
        color: "#40000000"
    }
    Rectangle {
        id: box
        anchors.fill: parent
        color: dialog.boxColor
        radius: dialog.boxRadius
    }
    ColumnLayout {
        id: frame
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: bar.visible ? bar.top : parent.bottom
        spacing: 0
        Loader {
            objectName: "dialogTitle"
            Layout.fillWidth: true
            Layout.leftMargin: dialog.padding + dialog.titleLeftPadding
            Layout.rightMargin: dialog.padding + dialog.titleRightPadding
            Layout.topMargin: dialog.padding + dialog.titleTopPadding
            Layout.bottomMargin: active ? dialog.titleBottomPadding : 0
            active: dialog.title !== null
            visible: active
            sourceComponent: dialog.title
        }
        Flickable {
            id: scroller
            objectName: "dialogScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: dialog.title === null ? dialog.padding : 0
            Layout.bottomMargin: dialog.padding
            Layout.leftMargin: dialog.padding
            Layout.rightMargin: dialog.padding
            implicitWidth: bodyLoader.implicitWidth
            implicitHeight: bodyLoader.implicitHeight
            contentWidth: width
            contentHeight: dialog.scrollOwner === "wrapper" ? bodyLoader.implicitHeight : height
            interactive: dialog.scrollOwner === "wrapper" && contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: BreVistoScrollBar { policy: scroller.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }
            Loader {
                id: bodyLoader
                objectName: "dialogBody"
                focus: true
                width: scroller.width
                height: dialog.scrollOwner === "wrapper" ? implicitHeight : scroller.height
                sourceComponent: dialog.content
            }
        }
    }
    Rectangle {
        id: bar
        objectName: "actionBar"
        visible: actionRow.children.length > 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        implicitHeight: actionRow.implicitHeight + 2 * dialog.actionsPadding
        implicitWidth: actionRow.implicitWidth + 2 * dialog.actionsPadding
        color: Theme.transparent
        // Rounded bottom corners, square top ones.
        Rectangle {
            anchors.fill: parent
            radius: dialog.boxRadius
            color: Theme.dialogActionsBlue
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: Math.min(parent.height, dialog.boxRadius)
            color: Theme.dialogActionsBlue
        }
        RowLayout {
            id: actionRow
            objectName: "actionRow"
            anchors.fill: parent
            anchors.margins: dialog.actionsPadding
            spacing: dialog.actionsSpacing
            // One action stands at the right end; more share the width.
            function arrange() {
                const one = children.length === 1
                for (let i = 0; i < children.length; ++i) {
                    const a = children[i]
                    // A lone action's cell takes the row, the action keeps its width at the right.
                    a.Layout.fillWidth = true
                    a.Layout.preferredWidth = one ? a.implicitWidth
                        : Qt.binding(() => (actionRow.width - actionRow.spacing * (actionRow.children.length - 1)) / actionRow.children.length)
                    if (one) a.Layout.maximumWidth = a.implicitWidth
                    a.Layout.alignment = one ? dialog.loneActionAlignment | Qt.AlignVCenter : Qt.AlignVCenter
                }
            }
            Component.onCompleted: arrange()
        }
    }
}
