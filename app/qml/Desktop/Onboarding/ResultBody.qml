import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../Theme"
import "../../Controls"

// The body of a result page: the error or success mark, a bold heading and
// the centred explanation, with room below.
Item {
    id: body
    property bool error: true
    property string heading
    property string message
    property real sideMargin: 0
    implicitWidth: 484
    implicitHeight: column.implicitHeight + 95
    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: body.sideMargin
        anchors.rightMargin: body.sideMargin
        spacing: 0
        DErrorIcon {
            Layout.alignment: Qt.AlignHCenter
            visible: body.error
        }
        SuccessIcon {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 66
            Layout.preferredHeight: 66
            visible: !body.error
        }
        Label {
            textFormat: Text.PlainText
            objectName: "resultHeading"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapXL
            text: body.heading
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text20
            font.bold: true
        }
        Label {
            textFormat: Text.PlainText
            objectName: "resultMessage"
            Layout.fillWidth: true
            Layout.topMargin: 12
            text: body.message
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text16
        }
    }
}
