pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Wallet"

// The web apps connected to the wallet, each with its disconnect button and,
// for a local one, automatic signing.
Rectangle {
    id: dialog
    objectName: "sessionsDialog"
    property var args
    property string text
    property string buttonText
    signal done(var result)
    readonly property var view: App.connectView
    implicitWidth: 400
    implicitHeight: 600
    radius: 16
    color: Theme.popupBlue
    focus: true
    Keys.onBackPressed: e => { dialog.done(undefined); e.accepted = true }

    CustomBackButton {
        objectName: "sessionsClose"
        cross: true
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.gapS
        backAction: () => dialog.done(undefined)
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapM
        anchors.topMargin: 28
        spacing: 0
        PhoneText { text: qsTr("Active sessions"); font.pixelSize: Theme.text20; font.weight: Theme.weightMedium }
        PhoneText {
            objectName: "noSessions"
            Layout.topMargin: 64
            visible: dialog.view.sessionCount === 0
            text: qsTr("No active sessions")
        }
        PhoneBigButton {
            objectName: "disconnectAll"
            Layout.topMargin: 48
            Layout.fillWidth: true
            visible: dialog.view.sessionCount > 0
            text: qsTr("Disconnect all")
            onClicked: dialog.view.disconnectAll()
        }
        ListView {
            objectName: "sessionList"
            Layout.topMargin: 32
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 3
            model: dialog.view.sessions
            ScrollBar.vertical: BreVistoScrollBar { policy: ScrollBar.AlwaysOn }
            delegate: Rectangle {
                id: row
                required property var modelData
                required property int index
                width: ListView.view.width
                height: 56
                radius: Theme.radius
                color: Theme.panelBlue
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.gapM
                    anchors.rightMargin: Theme.gapS
                    // A program on this computer: its mark before the name.
                    IconImage {
                        objectName: "sessionComputer" + row.index
                        visible: row.modelData.isLocal
                        source: "qrc:/assets/computer.svg"
                        sourceSize.width: 18
                        sourceSize.height: 18
                        color: Theme.textSecondary
                        Accessible.ignored: true
                    }
                    PhoneText {
                        objectName: "sessionDomain" + row.index
                        Layout.fillWidth: true
                        text: row.modelData.isLocal ? qsTr("%1 [local]").arg(row.modelData.domain) : row.modelData.domain
                    }
                    CustomCheckBox {
                        objectName: "sessionAutosign" + row.index
                        visible: row.modelData.isLocal
                        value: row.modelData.autosign
                        Accessible.name: qsTr("Autosign")
                        onWished: on => dialog.view.setAutosign(row.modelData.domain, on)
                    }
                    PhoneText {
                        objectName: "sessionAutosignLabel" + row.index
                        visible: row.modelData.isLocal
                        elide: Text.ElideNone
                        text: qsTr("Autosign")
                        font.pixelSize: Theme.text13
                    }
                    CustomBackButton {
                        objectName: "disconnect" + row.index
                        cross: true
                        Accessible.name: qsTr("Disconnect")
                        backAction: () => dialog.view.stopSession(row.modelData.sessionId)
                    }
                }
            }
        }
    }
}
