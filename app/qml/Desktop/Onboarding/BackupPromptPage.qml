import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// A new wallet: back its recovery phrase up now, or go on without (after a
// warning shown over this page).
BreVistoScaffoldPage {
    id: page
    property string screen
    objectName: "screen:" + screen
    // The skip warning lies over the prompt; closing it shows the prompt again.
    property bool skipWarningShown: false
    // The keys go to the new page even when the route it replaced held them.
    Component.onCompleted: forceActiveFocus()

    FocusScope {
        anchors.fill: parent
        focus: !page.skipWarningShown
        enabled: !page.skipWarningShown
        ColumnLayout {
            anchors.centerIn: parent
            width: Math.min(parent.width, 628)
            spacing: 0
            DNewWalletBackupLogo { Layout.alignment: Qt.AlignHCenter }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapXL
                Layout.leftMargin: 40
                Layout.rightMargin: 40
                text: qsTr("Do you wish to backup your wallet?")
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text22
                font.bold: true
            }
            Label {
                textFormat: Text.PlainText
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 12
                Layout.preferredWidth: 428
                Layout.minimumHeight: 60
                text: qsTr("Protect your assets by ensuring you save the 12 word recovery phrase which can restore your wallet")
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text16
                font.letterSpacing: Theme.letterSpacing(0.2)
            }
            PageDots {
                objectName: "backupPromptDots"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.gapXL
                page: 1
            }
            DCustomTextBigButton {
                objectName: "backupNowButton"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 48
                implicitWidth: 266
                filled: true
                focus: true
                text: qsTr("YES")
                onClicked: App.settings.showBackup()
            }
            DCustomTextBigButton {
                objectName: "skipBackupButton"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 12
                implicitWidth: 266
                text: qsTr("NOT NOW")
                onClicked: page.skipWarningShown = true
            }
        }
    }
    Loader {
        anchors.fill: parent
        active: page.skipWarningShown
        focus: active
        sourceComponent: skipWarning
    }
    Component {
        id: skipWarning
        BreVistoPopupPage {
            id: warning
            objectName: "backupSkipWarning"
            maxWidth: 628
            maxHeight: Math.min(401, warning.height - 2 * Theme.gapM)
            background: Component { DNewWalletBackupLogoBackground {} }
            onClose: page.skipWarningShown = false
            Component.onCompleted: forceActiveFocus()
            dialogContent: Component {
                Item {
                    implicitWidth: 484 + 2 * Theme.gapL
                    implicitHeight: 232
                    ColumnLayout {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 484
                        spacing: 0
                        Rectangle {
                            Layout.alignment: Qt.AlignHCenter
                            implicitWidth: 66
                            implicitHeight: 66
                            radius: 33
                            color: Theme.trackNavy
                            border.width: 2
                            border.color: Theme.danger
                            IconImage {
                                anchors.centerIn: parent
                                source: "qrc:/assets/onboarding/exclamation_mark.svg"
                                sourceSize.width: 24
                                sourceSize.height: 24
                                color: Theme.danger
                            }
                        }
                        Label {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            Layout.topMargin: Theme.gapXL
                            text: qsTr("Are you sure you wish to continue without first making a backup?")
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            color: Theme.textPrimary
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.text20
                            font.bold: true
                            font.letterSpacing: Theme.letterSpacing(0.5)
                        }
                        Label {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            Layout.topMargin: 12
                            text: qsTr("BreVisto strongly recommends that you backup your wallet prior to holding any balances or your funds may be irretrievably lost forever")
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            color: Theme.textPrimary
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.text16
                            font.letterSpacing: Theme.letterSpacing(0.5)
                        }
                    }
                }
            }
            actions: [
                DCustomTextBigButton {
                    objectName: "skipForNowButton"
                    implicitWidth: 266
                    enabled: !App.settings.backupSkipped
                    text: qsTr("SKIP FOR NOW")
                    onClicked: App.settings.skipBackup()
                },
                DCustomTextBigButton {
                    objectName: "backupMyWalletButton"
                    implicitWidth: 266
                    filled: true
                    focus: true
                    enabled: !App.settings.backupSkipped
                    text: qsTr("BACKUP MY WALLET")
                    onClicked: App.settings.showBackup()
                }
            ]
            overlay: Component {
                Rectangle {
                    visible: App.settings.backupSkipped
                    color: "#4d000000"
                    BusyIndicator {
                        objectName: "backupSkipSpinner"
                        anchors.centerIn: parent
                        running: parent.visible
                    }
                    MouseArea { anchors.fill: parent }
                }
            }
        }
    }
}
