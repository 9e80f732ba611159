import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The notice of a newer desktop release. Showing it starts the daily check;
// "Yes" and "No" both acknowledge the release, "Yes" also opens the download page.
Rectangle {
    id: notice
    objectName: "newReleaseNotice"
    readonly property string downloadUrl: App.settings.downloadUrl
    visible: App.settings.newRelease
    implicitHeight: visible ? column.implicitHeight + 2 * Theme.gapS : 0
    radius: Theme.radius
    color: Theme.panelBlue
    Component.onCompleted: App.settings.watchRelease()
    UrlOpener { id: opener }

    component ReleaseButton: AbstractButton {
        id: control
        property bool yes: false
        objectName: yes ? "newReleaseYes" : "newReleaseNo"
        hoverEnabled: true
        focusPolicy: Qt.StrongFocus
        leftPadding: 13
        rightPadding: 13
        topPadding: 4
        bottomPadding: 4
        text: yes ? qsTr("Yes") : qsTr("No")
        Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
        onClicked: {
            App.settings.ackRelease()
            if (yes) opener.open(notice.downloadUrl)
        }
        contentItem: Label {
            textFormat: Text.PlainText
            text: control.text
            color: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text12
        }
        background: Rectangle {
            radius: 6
            color: control.hovered ? Qt.rgba(1, 1, 1, 0.08) : Theme.transparent
            border.width: control.visualFocus ? 2 : 1
            border.color: Theme.accent
        }
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.gapS
        anchors.leftMargin: Theme.gapM
        spacing: Theme.gapS
        RowLayout {
            Layout.fillWidth: true
            spacing: 0
            Label {
                textFormat: Text.PlainText
                objectName: "newReleaseText"
                Layout.fillWidth: true
                text: qsTr("New app version available: {}. Would you like to download it now?")
                      .replace("{}", App.settings.newReleaseVersion)
                wrapMode: Text.Wrap
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text14
            }
            Item { implicitWidth: 32 }
            ReleaseButton { yes: true }
            Item { implicitWidth: 8 }
            ReleaseButton { yes: false }
        }
        // The release's change notes as published.
        Label {
            textFormat: Text.PlainText
            objectName: "newReleaseChanges"
            Layout.fillWidth: true
            visible: text !== ""
            text: App.settings.newReleaseChanges
            wrapMode: Text.Wrap
            color: Theme.mutedLabel
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text13
        }
    }
}
