import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../Theme"
import "../Controls"

// Asked before a wallet descriptor goes to the clipboard: it reveals every
// address of the wallet to whoever reads it.
FocusScope {
    id: dialog
    objectName: "descriptorCopyDialog"
    property var args: ({})
    property string text
    property string buttonText
    signal done(var result)
    implicitWidth: 420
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
            text: qsTr("Copy the wallet descriptor?")
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text20
            font.weight: Theme.weightBold
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("Anyone who reads the descriptor can see every address and transaction of this wallet.")
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text14
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            DButton { objectName: "descriptorCancel"; Layout.fillWidth: true; text: qsTr("CANCEL"); onClicked: dialog.done(false) }
            DButton { objectName: "descriptorCopy"; Layout.fillWidth: true; kind: "filled"; text: qsTr("COPY"); onClicked: dialog.done(true) }
        }
    }
}
