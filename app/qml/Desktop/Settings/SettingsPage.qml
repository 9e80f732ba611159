import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Onboarding"

// The settings dialog: one row per sub-dialog or action; a Jade wallet has
// the Jade device row instead of the backup and the PIN.
FocusScope {
    id: page
    property string screen
    objectName: "screen:" + screen
    readonly property bool jade: App.settings.jade.jadeWallet
    // The keys go to the new page even when the route it replaced held them.
    Component.onCompleted: forceActiveFocus()
    implicitWidth: 580
    implicitHeight: Math.min(760, column.implicitHeight + 48)
    // The delete dialog takes this dialog's place: nothing of it shows
    // around the smaller frame; NO brings it back as it was.
    readonly property bool replaced: App.dialogs.open.some(d => d.kind === "DSettingsDeleteWallet")
    opacity: replaced ? 0 : 1
    Keys.onEscapePressed: e => { App.settings.goBack(); e.accepted = true }
    UrlOpener { id: opener }
    Card { anchors.centerIn: parent; width: page.implicitWidth; height: Math.min(page.implicitHeight, page.height) }
    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: 344
        height: Math.min(implicitHeight, page.height - 48)
        spacing: 10
        RowLayout {
            Layout.fillWidth: true
            // Balances the close button, so that the title stands at the centre.
            Item { implicitWidth: Theme.closeButtonSize }
            Title { Layout.fillWidth: true; text: qsTr("Settings") }
            DCloseButton { objectName: "settingsClose"; onClicked: App.settings.goBack() }
        }
        ScrollView {
            id: scroll
            objectName: "settingsScroll"
            // Rows below the fold are announced by a bar that stays shown.
            // A bar of one's own is placed by hand: at the right edge, as
            // tall as the view.
            ScrollBar.vertical: BreVistoScrollBar {
                objectName: "settingsScrollBar"
                parent: scroll
                x: scroll.width - width
                y: scroll.topPadding
                height: scroll.availableHeight
                policy: rows.implicitHeight > scroll.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            }
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: Math.min(574, rows.implicitHeight)
            Layout.maximumHeight: 574
            contentWidth: availableWidth
            clip: true
            ColumnLayout {
                id: rows
                // Clear of the bar while the rows scroll.
                width: scroll.availableWidth - (rows.implicitHeight > scroll.height ? Theme.scrollbarThickness + Theme.gapXS : 0)
                spacing: 10
                DSettingsButton {
                    objectName: "settingsBackup"
                    Layout.fillWidth: true
                    visible: !page.jade
                    focus: !page.jade
                    iconSource: "qrc:/assets/recovery.svg"
                    text: qsTr("View my recovery phrase")
                    onClicked: App.settings.viewBackup()
                }
                DSettingsButton {
                    objectName: "settingsAbout"
                    Layout.fillWidth: true
                    iconSource: "qrc:/assets/about.svg"
                    text: qsTr("About us")
                    onClicked: App.pageStatus.setStatus("settingsAboutUs")
                }
                DSettingsButton {
                    objectName: "settingsPin"
                    Layout.fillWidth: true
                    visible: !page.jade
                    iconSource: "qrc:/assets/locker3.svg"
                    text: qsTr("PIN protection")
                    onClicked: App.settings.usePin ? App.settings.disablePin() : App.settings.startPinFromSettings()
                }
                DSettingsButton {
                    objectName: "settingsDescriptors"
                    Layout.fillWidth: true
                    enabled: App.settings.hasDescriptors
                    iconSource: "qrc:/assets/settings_export.svg"
                    text: qsTr("Export watch-only descriptors")
                    onClicked: App.settings.viewDescriptors()
                }
                DSettingsButton {
                    objectName: "settingsNetwork"
                    Layout.fillWidth: true
                    iconSource: "qrc:/assets/network.svg"
                    text: qsTr("Network access")
                    onClicked: App.pageStatus.setStatus("settingsNetwork")
                }
                DSettingsButton {
                    objectName: "settingsFaq"
                    Layout.fillWidth: true
                    iconSource: "qrc:/assets/faq.svg"
                    text: qsTr("FAQ")
                    onClicked: opener.open(App.settings.faqUrl)
                }
                DSettingsButton {
                    objectName: "settingsLanguage"
                    Layout.fillWidth: true
                    iconSource: "qrc:/assets/language.svg"
                    text: qsTr("Language")
                    onClicked: App.settings.showLanguages()
                }
                DSettingsButton {
                    objectName: "settingsJadeDevice"
                    Layout.fillWidth: true
                    visible: page.jade
                    focus: page.jade
                    iconSource: "qrc:/assets/recovery.svg"
                    // The device's own name, as it stands.
                    text: "Jade device"
                    onClicked: App.settings.jade.showDeviceSettings()
                }
                DSettingsButton {
                    objectName: "settingsLogs"
                    Layout.fillWidth: true
                    iconSource: "qrc:/assets/logs.svg"
                    text: qsTr("Logs")
                    onClicked: App.pageStatus.setStatus("settingsLogs")
                }
                DSettingsButton {
                    objectName: "settingsCurrency"
                    Layout.fillWidth: true
                    iconSource: "qrc:/assets/currency.svg"
                    text: qsTr("Currency")
                    onClicked: App.pageStatus.setStatus("settingsCurrency")
                }
                DSettingsButton {
                    objectName: "settingsEndpoint"
                    Layout.fillWidth: true
                    visible: App.settings.localEndpointOffered
                    navigation: false
                    iconSource: "qrc:/assets/recovery.svg"
                    // Shown as it stands.
                    text: "Use local api server"
                    onClicked: App.settings.toggleEndpoint()
                    // The switch only shows the setting: the whole row is the control.
                    trailing: Component {
                        Rectangle {
                            objectName: "settingsEndpointSwitch"
                            readonly property bool on: App.settings.endpointEnabled
                            implicitWidth: 40
                            implicitHeight: 22
                            radius: 11
                            color: on ? Theme.accent : Theme.trackNavy
                            Behavior on color { ColorAnimation { duration: 200 } }
                            Rectangle {
                                width: 18
                                height: 18
                                radius: 9
                                y: 2
                                x: parent.on ? parent.width - width - 2 : 2
                                color: Theme.white
                                Behavior on x { NumberAnimation { duration: 200 } }
                            }
                        }
                    }
                }
            }
        }
        BodyText {
            objectName: "settingsStoreProblem"
            Layout.fillWidth: true
            visible: App.settings.writeError !== ""
            error: true
            text: App.settings.writeError
        }
        DSettingsButton {
            objectName: "settingsDelete"
            Layout.fillWidth: true
            Layout.topMargin: 10
            navigation: false
            iconSource: "qrc:/assets/delete.svg"
            text: qsTr("Delete wallet")
            onClicked: App.settings.deleteWallet()
        }
    }
}
