import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Onboarding"

// The frame of the small settings dialogs: a title with a close button, the
// body, and BACK. Close, BACK and Escape all call `back()`.
FocusScope {
    id: frame
    property string screen
    property string title
    property real bodyWidth: 500
    property alias backButton: backButton
    // The dialog's box, for what stands over its edge (a copy's notice).
    property alias card: card
    default property alias body: bodyColumn.data
    signal back()
    objectName: "screen:" + screen
    // The keys go to the new page even when the route it replaced held them.
    Component.onCompleted: forceActiveFocus()
    implicitWidth: column.implicitWidth + 4 * Theme.gapXL
    implicitHeight: column.implicitHeight + 4 * Theme.gapXL
    Keys.onEscapePressed: e => { frame.back(); e.accepted = true }
    Card { id: card; anchors.fill: column; anchors.margins: -Theme.gapL }
    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.min(580 - 2 * Theme.gapL, frame.bodyWidth)
        spacing: Theme.gapL
        RowLayout {
            Layout.fillWidth: true
            Title { Layout.fillWidth: true; horizontalAlignment: Text.AlignLeft; text: frame.title }
            DCloseButton { objectName: "dialogClose"; onClicked: frame.back() }
        }
        ColumnLayout {
            id: bodyColumn
            Layout.fillWidth: true
            // As wide as the frame's column whatever its rows' widths, so
            // that a row it centres stands at the dialog's centre.
            Layout.maximumWidth: Number.POSITIVE_INFINITY
            spacing: 10
        }
        DButton {
            id: backButton
            objectName: "dialogBack"
            Layout.alignment: Qt.AlignRight
            Layout.preferredWidth: 266
            focus: true
            text: qsTr("BACK")
            onClicked: frame.back()
        }
    }
}
