import QtQuick
import "../Theme"

// A desktop page that shows a content dialog over a dimmed background (or
// the given one): the title row with its close button, the content, the
// actions, and an optional overlay above everything. Enter runs `enterAction`
// when the focused control leaves the key unhandled.
BreVistoScaffoldPage {
    id: page
    property string title
    property Component dialogContent: null
    property alias actions: dialog.actions
    property Component background: null
    property Component overlay: null
    property bool hideCloseButton: false
    // A title row of the page's own in place of the standard one; it calls
    // `close()` itself.
    property Component titleRow: null
    property string scrollOwner: "wrapper"
    property real maxWidth: 628
    property real maxHeight: 484
    signal close()

    Item {
        anchors.fill: parent
        Loader {
            anchors.fill: parent
            sourceComponent: page.background !== null ? page.background : dim
        }
        DContentDialog {
            id: dialog
            objectName: "popupPageDialog"
            anchors.centerIn: parent
            width: implicitWidth
            height: implicitHeight
            focus: true
            maxWidth: page.maxWidth
            maxHeight: page.maxHeight
            boxColor: Theme.popupBlue
            boxRadius: Theme.radius
            padding: 0
            titleLeftPadding: 24
            titleTopPadding: 24
            titleRightPadding: 24
            titleBottomPadding: page.title !== "" ? 20 : 0
            scrollOwner: page.scrollOwner
            // The pages' single button sits under the centred body.
            loneActionAlignment: Qt.AlignHCenter
            title: page.titleRow !== null ? page.titleRow : standardTitle
            content: page.dialogContent
        }
        Loader {
            anchors.fill: parent
            active: page.overlay !== null
            sourceComponent: page.overlay
        }
    }
    Component {
        id: standardTitle
        DContentDialogTitle {
            text: page.title
            hideCloseButton: page.hideCloseButton
            onClose: page.close()
        }
    }
    Component {
        id: dim
        Rectangle { color: "#80000000" }
    }
}
