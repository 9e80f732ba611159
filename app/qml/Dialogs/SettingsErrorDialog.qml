import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import "../Theme"
import "../Controls"

// The settings notice (a change that needs a restart): the restart sign in
// an accent ring, the title and one button that closes it.
FocusScope {
    id: dialog
    objectName: "settingsErrorDialog"
    property var args: ({})
    property string text
    property string buttonText
    signal accepted()
    implicitWidth: 343
    implicitHeight: column.implicitHeight + 64
    Rectangle { anchors.fill: parent; color: Theme.popupBlue; radius: Theme.radius }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.topMargin: 32
        anchors.bottomMargin: 32
        spacing: 0
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 60
            implicitHeight: 60
            radius: 30
            color: Theme.transparent
            border.width: 4
            border.color: Theme.accent
            IconImage {
                anchors.centerIn: parent
                source: "qrc:/assets/restart.svg"
                sourceSize.width: 23
                sourceSize.height: 23
                color: Theme.white
            }
        }
        Label {
            textFormat: Text.PlainText
            objectName: "settingsErrorTitle"
            Layout.topMargin: 32
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: dialog.args.title || ""
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text20
            font.weight: Theme.weightBold
        }
        BigButton {
            objectName: "settingsErrorButton"
            fill: Theme.accent
            Layout.topMargin: 32
            Layout.fillWidth: true
            text: dialog.args.button || qsTr("OK")
            focus: true
            onClicked: dialog.accepted()
        }
    }
}
