import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The phone-style Settings page: version, AMP ID, every setting as a row,
// and the deletion of the wallet at the bottom. The rows take no second tap
// while an action (a PIN or phrase check, a question) is under way.
BreVistoScaffold {
    id: page
    // The route (or dialog) gives its keys to the page.
    focus: true
    property string screen
    readonly property var phone: App.settings.phone
    objectName: "screen:" + screen
    Keys.onBackPressed: e => { App.wallet.goBack(); e.accepted = true }
    appBar: Component { CustomAppBar { title: qsTr("Settings") } }

    Flickable {
        id: flick
        ScrollBar.vertical: BreVistoScrollBar {}
        anchors.fill: parent
        contentHeight: Math.max(column.implicitHeight, height)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {}
        ColumnLayout {
            id: column
            width: flick.width - 2 * Theme.gapM
            x: Theme.gapM
            height: flick.contentHeight
            spacing: Theme.gapXS

            Rectangle {
                objectName: "versionPanel"
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapXS
                implicitHeight: versionColumn.implicitHeight + 2 * Theme.gapM
                radius: Theme.radius
                color: Theme.transparent
                border.width: Theme.borderWidth
                border.color: Theme.settingsOutline
                Image {
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.gapM
                    anchors.verticalCenter: parent.verticalCenter
                    source: "qrc:/assets/logo.svg"
                    sourceSize.width: 32
                    sourceSize.height: 32
                    Accessible.ignored: true
                }
                Column {
                    id: versionColumn
                    anchors.centerIn: parent
                    spacing: Theme.gapXS
                    Label {
                        textFormat: Text.PlainText
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("VERSION: %1").arg(App.settings.appVersion)
                        color: Theme.white
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.text14
                    }
                    AbstractButton {
                        objectName: "websiteLink"
                        anchors.horizontalCenter: parent.horizontalCenter
                        implicitWidth: siteLabel.implicitWidth
                        implicitHeight: siteLabel.implicitHeight
                        Accessible.name: page.phone.website
                        onClicked: page.phone.openWebsite()
                        contentItem: Label {
                            textFormat: Text.PlainText
                            id: siteLabel
                            text: page.phone.website.replace("https://", "")
                            color: Theme.accent
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.text14
                        }
                    }
                }
            }

            Rectangle {
                objectName: "ampIdPanel"
                Layout.fillWidth: true
                implicitHeight: Theme.settingsButtonHeight
                radius: Theme.radius
                color: Theme.settingsRowFill
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.gapM
                    anchors.rightMargin: Theme.gapS
                    spacing: Theme.gapS
                    AbstractButton {
                        objectName: "ampIdLabel"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Accessible.name: qsTr("AMP ID:")
                        onClicked: page.phone.openAmpRegister()
                        contentItem: RowLayout {
                            spacing: Theme.gapS
                            Label {
                                textFormat: Text.PlainText
                                text: qsTr("AMP ID:")
                                color: Theme.white
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.text14
                                font.weight: Theme.weightMedium
                            }
                            MiddleEllipsisText {
                                objectName: "ampIdText"
                                Layout.fillWidth: true
                                fullText: page.phone.ampId
                                color: Theme.textSecondary
                                font.pixelSize: Theme.text14
                            }
                        }
                    }
                    AbstractButton {
                        id: copyButton
                        objectName: "ampIdCopy"
                        visible: page.phone.ampId !== ""
                        implicitWidth: 40
                        implicitHeight: 40
                        focusPolicy: Qt.StrongFocus
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTr("Copy")
                        onClicked: page.phone.copyAmpId()
                        contentItem: IconImage {
                            source: "qrc:/assets/copy.svg"
                            sourceSize.width: 20
                            sourceSize.height: 20
                            fillMode: Image.Pad
                            color: Theme.white
                        }
                        background: Rectangle {
                            radius: width / 2
                            color: copyButton.down ? Theme.shade(Theme.settingsRowFill, -0.15) : Theme.transparent
                            border.width: copyButton.visualFocus ? Theme.focusWidth : 0
                            border.color: Theme.focusRing
                        }
                    }
                }
            }

            SettingsButton {
                objectName: "settingsRecovery"
                Layout.fillWidth: true
                visible: !page.phone.jadeWallet
                type: "recovery"
                text: qsTr("View my recovery phrase")
                onClicked: page.phone.viewBackup()
            }
            SettingsButton {
                objectName: "settingsAbout"
                Layout.fillWidth: true
                type: "about"
                text: qsTr("About us")
                onClicked: page.phone.viewAboutUs()
            }
            SettingsSecurity {
                objectName: "settingsBiometric"
                Layout.fillWidth: true
                // Only while the platform reports a sensor.
                visible: App.settings.biometricAvailable
                picture: "qrc:/assets/phone/fingerprint.svg"
                text: qsTr("Biometric protection")
                value: App.settings.useBiometric
                onClicked: page.phone.toggleBiometric()
            }
            SettingsSecurity {
                objectName: "settingsPin"
                Layout.fillWidth: true
                visible: !page.phone.jadeWallet
                picture: "qrc:/assets/pin.svg"
                text: qsTr("PIN protection")
                value: App.settings.usePin
                onClicked: page.phone.togglePin()
            }
            SettingsButton {
                objectName: "settingsExport"
                Layout.fillWidth: true
                type: "export"
                enabled: App.settings.hasDescriptors
                text: qsTr("Export watch-only descriptors")
                onClicked: page.phone.viewDescriptors()
            }
            SettingsButton {
                objectName: "settingsNetwork"
                Layout.fillWidth: true
                visible: page.phone.networkSettingsEnabled
                type: "network"
                text: qsTr("Network access")
                onClicked: page.phone.openNetwork()
            }
            SettingsButton {
                objectName: "settingsLanguage"
                Layout.fillWidth: true
                type: "language"
                text: qsTr("Language")
                onClicked: page.phone.openLanguages()
            }
            SettingsButton {
                objectName: "settingsLogs"
                Layout.fillWidth: true
                type: "logs"
                text: qsTr("Logs")
                onClicked: page.phone.openLogs()
            }
            SettingsButton {
                objectName: "settingsCurrency"
                Layout.fillWidth: true
                type: "currency"
                text: qsTr("Currency")
                onClicked: page.phone.openCurrency()
            }
            Item { Layout.fillHeight: true }
            SettingsButton {
                objectName: "settingsDelete"
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.gapM
                type: "delete"
                transparent: true
                text: qsTr("Delete wallet")
                onClicked: page.phone.deleteWallet()
            }
        }
    }
}
