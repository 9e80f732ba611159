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
    readonly property string downloadUrl: "https://brevisto.app/download/"
    visible: App.settings.newRelease
    implicitHeight: visible ? row.implicitHeight + 2 * Theme.gapS : 0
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

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: Theme.gapS
        anchors.leftMargin: Theme.gapM
        spacing: Theme.gapS
        Label {
            objectName: "newReleaseText"
            Layout.fillWidth: true
            text: qsTr("A new version of BreVisto (%1) is available. Download it now?").arg(App.settings.newReleaseVersion)
            elide: Text.ElideRight
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text14
        }
        ReleaseButton { yes: true }
        ReleaseButton { yes: false }
    }
}
