import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// Right after a new wallet: write down its recovery phrase now, or skip
// after a warning. While the skipped wallet logs in, a spinner covers the page.
BreVistoScaffold {
    id: page
    property string screen
    objectName: "screen:" + screen
    focus: true
    Keys.onBackPressed: e => { e.accepted = true }
    readonly property bool skipped: App.settings.backupSkipped

    OnboardingSizes { id: sizes }

    Flickable {
        ScrollBar.vertical: BreVistoScrollBar {}
        anchors.fill: parent
        contentHeight: Math.max(height, column.implicitHeight)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ColumnLayout {
            id: column
            x: sizes.side
            width: parent.width - 2 * sizes.side
            height: Math.max(page.height, implicitHeight)
            spacing: 0
            Item {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: sizes.pictureTop
                Layout.preferredWidth: sizes.shieldWidth
                Layout.preferredHeight: sizes.shieldHeight
                Image {
                    anchors.fill: parent
                    source: "qrc:/assets/onboarding/shield_big.svg"
                    sourceSize.width: sizes.shieldWidth
                    sourceSize.height: sizes.shieldHeight
                    Accessible.ignored: true
                }
                Image {
                    anchors.centerIn: parent
                    source: "qrc:/assets/onboarding/locker.svg"
                    sourceSize.width: sizes.lockWidth
                    sourceSize.height: sizes.lockHeight
                    Accessible.ignored: true
                }
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapXL
                text: qsTr("Do you wish to backup your wallet?")
                color: Theme.white
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text22
                font.weight: Theme.weightBold
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapM
                text: qsTr("Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet")
                color: Theme.white
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text16
            }
            PageDots {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.gapL
                page: 4
            }
            Item { Layout.fillHeight: true; Layout.minimumHeight: Theme.gapL }
            PhoneBigButton {
                objectName: "backupYesButton"
                Layout.fillWidth: true
                enabled: !page.skipped
                text: qsTr("YES")
                onClicked: App.settings.showBackup()
            }
            PhoneBigButton {
                objectName: "backupNotNowButton"
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapM
                Layout.bottomMargin: sizes.bottomMargin
                enabled: !page.skipped
                filled: false
                text: qsTr("NOT NOW")
                onClicked: App.settings.askSkipBackup()
            }
        }
    }

    Rectangle {
        objectName: "backupSkipSpinner"
        anchors.fill: parent
        visible: page.skipped
        color: Qt.rgba(0, 0, 0, 0.3)
        MouseArea { anchors.fill: parent }
        BusyIndicator {
            anchors.centerIn: parent
            running: parent.visible
            palette.dark: Theme.white
        }
    }
}
