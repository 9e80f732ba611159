import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The frame of a wallet dialog: a title, the content, a close button, the
// "Copied" notice in the title band after a copy and, in a dialog that says
// short messages (`toasts`), the message bar, which ends with the dialog.
// Return and Enter stay inside the dialog (its buttons take them).
FocusScope {
    id: frame
    property string title
    property alias content: body.data
    property int frameWidth: sizes.dialogWidth
    property bool toasts: false
    signal closeRequested()
    Component.onDestruction: if (toasts) App.walletState.dismissToast()

    WalletSizes { id: sizes }
    implicitWidth: frameWidth
    // At most the window's height less a margin: in a shorter window the
    // body scrolls under the title.
    implicitHeight: Math.min(column.implicitHeight + 2 * Theme.gapL,
                             Window.height > 0 ? Window.height - 2 * Theme.gapM : Number.POSITIVE_INFINITY)
    Keys.onReturnPressed: e => { e.accepted = true }
    Keys.onEnterPressed: e => { e.accepted = true }
    Keys.onEscapePressed: e => { frame.closeRequested(); e.accepted = true }

    Rectangle {
        anchors.fill: parent
        color: Theme.dialogBox
        radius: Theme.radius
    }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.gapL
        spacing: Theme.gapM
        DContentDialogTitle {
            Layout.fillWidth: true
            text: frame.title
            alignment: Qt.AlignLeft | Qt.AlignVCenter
            onClose: frame.closeRequested()
        }
        Flickable {
            id: bodyScroll
            objectName: "dialogBodyScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: body.implicitHeight
            Layout.minimumHeight: 0
            contentWidth: width
            contentHeight: body.height
            interactive: body.implicitHeight > height + 0.5
            clip: interactive
            boundsBehavior: Flickable.StopAtBounds
            // The bar in the frame's right margin (the left one when the
            // layout is mirrored), so that the body keeps its width.
            ScrollBar.vertical: BreVistoScrollBar {
                objectName: "dialogBodyScrollBar"
                parent: frame
                x: (frame.LayoutMirroring.enabled ? 0 : frame.width - Theme.gapL) + (Theme.gapL - width) / 2
                y: column.y + bodyScroll.y
                height: bodyScroll.height
                policy: bodyScroll.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }
            ColumnLayout {
                id: body
                width: bodyScroll.width
                // As tall as the frame gives it when that is more than it needs.
                height: Math.max(implicitHeight, bodyScroll.height)
                spacing: Theme.gapM
            }
        }
    }
    // In the title band, left of the close button: over the bottom it
    // would cover the dialog's buttons. It may cover the title while it
    // shows, never the close button or the frame's edge.
    CopiedNotice {
        maxWidth: Math.max(0, frame.width - 2 * Theme.gapL - Theme.closeButtonSize - Theme.gapS)
        anchors.horizontalCenter: undefined
        anchors.bottom: undefined
        anchors.top: frame.top
        anchors.topMargin: Theme.gapL + (Theme.popupTitleHeight - height) / 2
        anchors.right: frame.right
        anchors.rightMargin: Theme.gapL + Theme.closeButtonSize + Theme.gapS
    }
    WalletToast { visible: frame.toasts && message !== "" }
}
