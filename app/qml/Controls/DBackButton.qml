import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import "../Theme"

// The outlined "Back" button of the desktop pages.
AbstractButton {
    id: control
    objectName: "backButton"
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Back")
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    Keys.onEnterPressed: e => { control.clicked(); e.accepted = true }
    leftPadding: 12
    rightPadding: 12
    topPadding: 7
    bottomPadding: 7
    contentItem: Row {
        spacing: 7
        IconImage {
            anchors.verticalCenter: parent.verticalCenter
            objectName: "backIcon"
            source: "qrc:/assets/arrow_back3.svg"
            mirror: Qt.application.layoutDirection === Qt.RightToLeft
            sourceSize.width: 16
            sourceSize.height: 16
            color: Theme.accent
        }
        Label {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Back")
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text14
        }
    }
    // The same look hovered, pressed or not; only the keyboard focus thickens the outline.
    background: Rectangle {
        radius: Theme.radius
        color: Theme.transparent
        border.width: control.visualFocus ? 2 : 1
        border.color: Theme.accent
    }
}
