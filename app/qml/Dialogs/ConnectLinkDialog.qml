import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../Theme"
import "../Controls"

// Asked before the wallet acts on a link that another program opened: the
// link is shown whole, and nothing has the focus, so a key press meant for
// another window cannot open it.
FocusScope {
    id: dialog
    objectName: "connectLinkDialog"
    property var args: ({})
    property string text
    property string buttonText
    signal done(var result)
    implicitWidth: 480
    implicitHeight: column.implicitHeight + 64
    Rectangle { anchors.fill: parent; color: Theme.popupBlue; radius: Theme.radius }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.gapXL
        spacing: Theme.gapM
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: qsTr("Open this link?")
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text20
            font.weight: Theme.weightBold
        }
        Label {
            textFormat: Text.PlainText
            objectName: "connectLinkText"
            Layout.fillWidth: true
            wrapMode: Text.WrapAnywhere
            text: dialog.args.link || ""
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text14
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            DButton { objectName: "connectLinkCancel"; Layout.fillWidth: true; text: qsTr("CANCEL"); onClicked: dialog.done("rejected") }
            DButton { objectName: "connectLinkOpen"; Layout.fillWidth: true; kind: "filled"; text: qsTr("OPEN"); onClicked: dialog.done("accepted") }
        }
    }
}
