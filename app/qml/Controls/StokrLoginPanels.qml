import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import "../Theme"

// The steps of a STOKR registration and the AMP ID row that copies the ID
// when clicked; both window styles show it.
ColumnLayout {
    id: panels
    property string ampId
    readonly property int stepsHeight: Theme.gapXL * 2 + 1
    readonly property int stepHeight: Theme.gapXL + Theme.gapS + 2
    readonly property int idRowHeight: Theme.gapXL + Theme.gapL + 1
    readonly property int copyIconSize: Theme.gapL - 2
    readonly property int inside: Theme.gapM - 2
    signal copy()
    spacing: 0

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: panels.stepsHeight
        radius: Theme.radius
        color: Theme.trackNavy
        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: panels.inside
            anchors.rightMargin: panels.inside
            spacing: 0
            Item { Layout.fillHeight: true }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: qsTr("1. Register an account with STOKR")
                color: Theme.white
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text14
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: qsTr("You must complete KYC")
                color: Theme.textSecondary
                lineHeight: 1.4
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text13
            }
            Item { Layout.fillHeight: true }
        }
    }
    // Only the top corners are round: the AMP ID row closes the panel.
    Rectangle {
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapS + 2
        Layout.preferredHeight: panels.stepHeight
        radius: Theme.radius
        color: Theme.trackNavy
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: Theme.radius
            color: parent.color
        }
        Label {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            x: panels.inside
            width: parent.width - 2 * x
            text: qsTr("2. Submit AMP ID through STOKR portal")
            color: Theme.white
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text14
        }
    }
    Rectangle {
        objectName: "stokrCopyRow"
        Layout.fillWidth: true
        Layout.topMargin: 1
        Layout.preferredHeight: panels.idRowHeight
        id: idRow
        radius: Theme.radius
        color: copyArea.containsMouse ? Theme.selectionBlue : Theme.trackNavy
        // Only the bottom corners are round.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: Theme.radius
            color: idRow.color
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: panels.inside
            anchors.rightMargin: panels.inside
            Label {
                textFormat: Text.PlainText
                objectName: "stokrAmpId"
                Layout.fillWidth: true
                // "AMP ID:" stays as it is in every language. The line
                // starts at the row's start, the right one when mirrored.
                text: "AMP ID: " + panels.ampId
                horizontalAlignment: Text.AlignLeft
                color: Theme.white
                elide: Text.ElideMiddle
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text14
            }
            IconImage {
                source: "qrc:/assets/copy2.svg"
                sourceSize.width: panels.copyIconSize
                sourceSize.height: panels.copyIconSize
                color: Theme.white
                Accessible.ignored: true
            }
        }
        MouseArea {
            id: copyArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Copy the AMP ID")
            onClicked: panels.copy()
        }
    }
}
