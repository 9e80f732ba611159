pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The wallet's two watch-only descriptors. Copying needs the window's focus,
// and the first copy of each opening asks first: a descriptor on the
// clipboard shows the wallet's whole history to whoever reads it.
SettingsDialogFrame {
    id: page
    title: qsTr("Wallet descriptors")
    // Copying is possible only while the window has the focus.
    readonly property bool copyEnabled: Window.active
    property bool acknowledged: false
    property string pending
    onBack: App.settings.goBack()
    Keys.onPressed: e => {
        if (e.key === Qt.Key_C && e.modifiers === Qt.NoModifier) {
            if (App.settings.hasDescriptors) page.copy(App.settings.nativeSegwitDescriptor)
            e.accepted = true
        }
    }

    function copy(text) {
        if (!page.copyEnabled) return
        if (page.acknowledged) {
            Helpers.copyToClipboard(text)
            return
        }
        page.pending = text
        confirm.open()
    }

    Label {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: qsTr("Anyone with these descriptors can see your full transaction history and future activity, but cannot spend your funds. Share them only with wallets you trust.")
        color: Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text16
    }
    Repeater {
        model: App.settings.hasDescriptors ? [
            { title: qsTr("Native segwit"), text: App.settings.nativeSegwitDescriptor, key: "copy_native_segwit_descriptor" },
            { title: qsTr("Nested segwit"), text: App.settings.nestedSegwitDescriptor, key: "copy_nested_segwit_descriptor" }
        ] : []
        delegate: ColumnLayout {
            id: section
            required property var modelData
            Layout.fillWidth: true
            Layout.topMargin: 14
            spacing: 12
            Label {
                textFormat: Text.PlainText
                text: section.modelData.title
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text16
                font.weight: Theme.weightBold
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: descriptor.implicitHeight + 24
                radius: 8
                color: Theme.deepNavy
                MiddleEllipsisText {
                    id: descriptor
                    anchors.fill: parent
                    anchors.margins: 12
                    verticalAlignment: Text.AlignVCenter
                    fullText: section.modelData.text
                    color: Theme.white
                }
            }
            DButton {
                objectName: section.modelData.key
                Layout.alignment: Qt.AlignRight
                Layout.topMargin: -4
                Layout.preferredHeight: 34
                kind: "filled"
                enabled: page.copyEnabled
                text: qsTr("Copy")
                onClicked: page.copy(section.modelData.text)
            }
        }
    }

    Popup {
        id: confirm
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: 580
        modal: true
        // A click outside closes it without an answer.
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        padding: Theme.gapL
        onOpened: confirmCopy.forceActiveFocus()
        onClosed: page.forceActiveFocus()
        background: Rectangle { color: Theme.popupBlue; radius: Theme.dialogRadius }
        contentItem: ColumnLayout {
            objectName: "descriptorConfirm"
            spacing: Theme.gapM
            Label {
                textFormat: Text.PlainText
                text: qsTr("Copy descriptor")
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text20
                font.weight: Theme.weightBold
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("The descriptor will be copied to your system clipboard and may remain there, outside BreVisto's control, until you clear it.")
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text14
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: 10
                DButton { objectName: "descriptor_copy_cancel"; text: qsTr("Cancel"); onClicked: confirm.close() }
                DButton {
                    id: confirmCopy
                    objectName: "descriptor_copy_confirm"
                    kind: "filled"
                    text: qsTr("Copy")
                    onClicked: {
                        confirm.close()
                        if (!page.copyEnabled) return
                        page.acknowledged = true
                        Helpers.copyToClipboard(page.pending)
                    }
                }
            }
        }
    }
}
