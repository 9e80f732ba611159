import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Dialogs
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// "Wallet descriptors": the two watch-only descriptors with Share and Copy.
// The first share or copy of a visit asks first; sharing offers the
// descriptor as a text file through the save dialog.
BreVistoScaffold {
    id: page
    // The route (or dialog) gives its keys to the page.
    focus: true
    property string screen
    readonly property var phone: App.settings.phone
    property string shareName
    property string shareText
    objectName: "screen:" + screen
    Keys.onBackPressed: e => { App.wallet.goBack(); e.accepted = true }
    appBar: Component { CustomAppBar { title: qsTr("Wallet descriptors") } }

    Connections {
        target: page.phone
        function onShareTextRequested(name, text) {
            page.shareName = name
            page.shareText = text
            shareDialog.open()
        }
    }
    SystemFileDialog {
        id: shareDialog
        objectName: "descriptorSaveDialog"
        fileMode: FileDialog.SaveFile
        title: qsTr("Share")
        currentFolder: App.walletState.documentsFolder
        selectedFile: currentFolder + "/" + page.shareName
        nameFilters: [qsTr("Text files (*.txt)")]
        onAccepted: page.phone.saveText(selectedFile, page.shareText)
    }

    component SectionButton: AbstractButton {
        id: button
        property string picture
        implicitHeight: 36
        implicitWidth: buttonRow.implicitWidth + 2 * Theme.gapM
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: text
        Keys.onReturnPressed: e => { button.clicked(); e.accepted = true }
        contentItem: Item {
            Row {
                id: buttonRow
                anchors.centerIn: parent
                spacing: Theme.gapS
                IconImage {
                    anchors.verticalCenter: parent.verticalCenter
                    source: button.picture
                    sourceSize.width: 16
                    sourceSize.height: 16
                    color: Theme.white
                }
                Label {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: button.text
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text14
                    font.weight: Theme.weightMedium
                }
            }
        }
        background: Rectangle {
            radius: Theme.radius
            color: Theme.stateColor(Theme.accentBlue, button.down, button.hovered)
            border.width: button.visualFocus ? Theme.focusWidth : 0
            border.color: Theme.focusRing
        }
    }

    Flickable {
        id: flick
        ScrollBar.vertical: BreVistoScrollBar {}
        anchors.fill: parent
        visible: App.settings.hasDescriptors
        contentHeight: column.implicitHeight + Theme.gapXL
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ColumnLayout {
            id: column
            x: Theme.gapM
            width: flick.width - 2 * Theme.gapM
            spacing: 0
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapM
                text: qsTr("Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.")
                wrapMode: Text.Wrap
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text14
            }
            Repeater {
                model: [
                    { which: "native", title: qsTr("Native segwit"), text: App.settings.nativeSegwitDescriptor, top: Theme.gapXL },
                    { which: "nested", title: qsTr("Nested segwit"), text: App.settings.nestedSegwitDescriptor, top: Theme.gapL }
                ]
                delegate: ColumnLayout {
                    id: section
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.topMargin: modelData.top
                    spacing: 0
                    Label {
                        textFormat: Text.PlainText
                        text: section.modelData.title
                        color: Theme.white
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.text16
                        font.weight: Theme.weightBold
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.topMargin: 12
                        implicitHeight: text.implicitHeight + 24
                        radius: Theme.radius
                        color: Theme.settingsRowFill
                        MiddleEllipsisText {
                            id: text
                            objectName: section.modelData.which + "Descriptor"
                            anchors.fill: parent
                            anchors.margins: 12
                            verticalAlignment: Text.AlignVCenter
                            LayoutMirroring.enabled: false
                            horizontalAlignment: Text.AlignLeft
                            fullText: section.modelData.text
                            color: Theme.white
                            font.pixelSize: Theme.text14
                        }
                    }
                    Flow {
                        Layout.fillWidth: true
                        Layout.topMargin: Theme.gapS
                        layoutDirection: Qt.RightToLeft
                        spacing: 12
                        SectionButton {
                            objectName: "copy_" + section.modelData.which + "_segwit_descriptor"
                            picture: "qrc:/assets/copy.svg"
                            text: qsTr("Copy")
                            onClicked: page.phone.copyDescriptor(section.modelData.which)
                        }
                        SectionButton {
                            objectName: "share_" + section.modelData.which + "_segwit_descriptor"
                            picture: "qrc:/assets/share.svg"
                            text: qsTr("Share")
                            onClicked: page.phone.shareDescriptor(section.modelData.which)
                        }
                    }
                }
            }
        }
    }
}
