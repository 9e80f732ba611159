import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../Theme"
import "../../Controls"

// The frame of the markets dialogs: a title with its close button and the
// content. Return and Enter stay inside the dialog (its buttons take them).
FocusScope {
    id: frame
    property string title
    property alias content: body.data
    property int frameWidth: sizes.dialogWidth
    // The body's fixed height; the body's own height when negative.
    property int bodyHeight: -1
    // The title centred after a small success mark.
    property bool successMark: false
    signal closeRequested()
    MarketSizes { id: sizes }
    focus: true
    implicitWidth: frameWidth
    implicitHeight: column.implicitHeight + 2 * Theme.gapL
    Keys.onReturnPressed: e => { e.accepted = true }
    Keys.onEnterPressed: e => { e.accepted = true }

    Rectangle {
        objectName: "dialogBackground"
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
            text: frame.successMark ? "" : frame.title
            requestedHeight: frame.successMark ? Theme.popupTitleHeight : -1
            alignment: Qt.AlignLeft | Qt.AlignVCenter
            onClose: frame.closeRequested()
            RowLayout {
                anchors.centerIn: parent
                visible: frame.successMark
                spacing: sizes.successMarkGap
                SuccessIcon {
                    objectName: "successMark"
                    implicitWidth: sizes.successMarkSize
                    implicitHeight: sizes.successMarkSize
                    border.width: 1
                    color: Theme.transparent
                    imageColor: Theme.white
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "successTitle"
                    text: frame.title
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text20
                    font.weight: Theme.weightMedium
                }
            }
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: frame.bodyHeight
            spacing: Theme.gapS
        }
    }
}
