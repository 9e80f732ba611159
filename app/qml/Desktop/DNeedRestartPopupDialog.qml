import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../Theme"
import "../Controls"

// The restart notice of a network change that takes effect at the next
// start. OK keeps the edited choice for that start; either way the first
// launch page stays, and any other page gives way to the main page.
FocusScope {
    id: dialog
    objectName: "dNeedRestartPopupDialog"
    property var args: ({})
    property string text
    property string buttonText
    signal done(var result)
    implicitWidth: 580
    implicitHeight: 360
    Keys.onEscapePressed: e => { dialog.finish(false); e.accepted = true }

    function finish(keep) {
        App.settings.closeRestartNotice(keep)
        dialog.done(keep ? "accepted" : undefined)
    }

    Rectangle { anchors.fill: parent; color: Theme.popupBlue; radius: Theme.radius }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapXL
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Item { Layout.preferredWidth: Theme.closeButtonSize }
            Item { Layout.fillWidth: true }
            IconImage {
                objectName: "restartIcon"
                source: "qrc:/assets/restart.svg"
                sourceSize.width: 64
                sourceSize.height: 64
                color: Theme.accent
                Accessible.ignored: true
            }
            Item { Layout.fillWidth: true }
            DCloseButton {
                objectName: "restartClose"
                Layout.alignment: Qt.AlignTop
                onClicked: dialog.finish(false)
            }
        }
        Label {
            textFormat: Text.PlainText
            objectName: "restartText"
            Layout.fillWidth: true
            Layout.topMargin: 24
            text: qsTr("Network changes will take effect on restart")
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text20
            font.weight: Theme.weightBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Item { Layout.fillHeight: true; Layout.minimumHeight: 60 }
        DButton {
            objectName: "restartOk"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 266
            Layout.preferredHeight: 54
            kind: "filled"
            text: qsTr("OK")
            focus: true
            onClicked: dialog.finish(true)
        }
    }
}
