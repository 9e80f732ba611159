import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../Theme"

// A rounded popup of a given size with the close button 20 from its top and
// right edges. The content scrolls in the frame unless scrollOwner is "child".
// Without a close action the close button closes the popup's route (`closed`).
FocusScope {
    id: popup
    default property alias content: column.data
    property Component footer: null
    property string scrollOwner: "wrapper"
    property var closeAction: null
    // Emitted when the popup asks its route to close it.
    signal closeRequested()

    implicitWidth: Theme.popupWidth
    implicitHeight: Theme.popupHeight

    Rectangle {
        anchors.fill: parent
        color: Theme.popupBlue
        radius: Theme.radius
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Flickable {
            id: scroller
            objectName: "popupScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: popup.scrollOwner === "wrapper" ? column.implicitHeight : height
            interactive: popup.scrollOwner === "wrapper" && contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: BreVistoScrollBar { }
            FocusScope {
                id: body
                focus: true
                width: scroller.width
                height: popup.scrollOwner === "wrapper" ? column.implicitHeight : scroller.height
                Column {
                    id: column
                    width: parent.width
                    height: popup.scrollOwner === "wrapper" ? implicitHeight : parent.height
                }
            }
        }
        Loader {
            Layout.fillWidth: true
            active: popup.footer !== null
            visible: active
            sourceComponent: popup.footer
        }
    }
    DCloseButton {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 20
        anchors.rightMargin: 20
        onClicked: popup.closeAction ? popup.closeAction() : popup.closeRequested()
    }
}
