import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The frame of the STOKR notices: a box of at most 580 by 605 with only the
// close button in its title row, the round badge (the warning mark, or the
// error cross with `error`), the heading and the body. Closing leads back
// to the main page.
FocusScope {
    id: frame
    property string screen
    property bool error: false
    property string heading
    default property alias body: bodyColumn.data
    objectName: "screen:" + screen
    Component.onCompleted: forceActiveFocus()
    implicitWidth: 580
    implicitHeight: 605
    Keys.onEscapePressed: e => { App.market.stokrClose(); e.accepted = true }

    Rectangle {
        anchors.fill: parent
        color: Theme.dialogBox
        radius: Theme.radius
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.topMargin: 24
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 28
            Item { Layout.fillWidth: true }
            DCloseButton { objectName: "stokrClose"; onClicked: App.market.stokrClose() }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 0
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 104
                implicitHeight: 104
                radius: 52
                color: Theme.transparent
                border.width: 8
                border.color: frame.error ? Theme.danger : Theme.warningOrange
                Accessible.ignored: true
                IconImage {
                    anchors.centerIn: parent
                    source: frame.error ? "qrc:/assets/close.svg" : "qrc:/assets/exclamation.svg"
                    sourceSize.width: 30
                    sourceSize.height: 30
                    color: Theme.white
                }
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                Layout.topMargin: 31
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: frame.heading
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text20
            }
            ColumnLayout {
                id: bodyColumn
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.bottomMargin: 40
                spacing: 0
            }
        }
    }
}
