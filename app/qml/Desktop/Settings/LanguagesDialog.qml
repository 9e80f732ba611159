pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Onboarding"

// "Language": one row per language with its flag and its own name, the
// current one filled. A press switches the language (kept for the next
// start) and closes the chooser; BACK closes it as it is.
FocusScope {
    id: dialog
    property string text
    property string buttonText
    objectName: "languagesDialog"
    focus: true
    implicitWidth: 580
    // Never taller than the window: the list scrolls instead.
    implicitHeight: Math.min(760, column.implicitHeight + 48,
                             (Window.window ? Window.window.height : 760) - 2 * Theme.gapM)
    Keys.onEscapePressed: e => { dialog.finish(); e.accepted = true }
    function finish() {
        const open = App.dialogs.open
        App.dialogs.close(open[open.length - 1].id, true)
    }
    Card { anchors.fill: parent }
    ColumnLayout {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: 24
        anchors.bottomMargin: 24
        width: 344
        spacing: 10
        RowLayout {
            Layout.fillWidth: true
            // Balances the close button, so that the title stands at the centre.
            Item { implicitWidth: Theme.closeButtonSize }
            Title { Layout.fillWidth: true; text: qsTr("Language") }
            DCloseButton { objectName: "languagesClose"; onClicked: dialog.finish() }
        }
        ScrollView {
            id: scroll
            objectName: "languagesScroll"
            // Rows below the fold are announced by a bar that stays shown,
            // at the list's right edge, as in the settings list.
            ScrollBar.vertical: BreVistoScrollBar {
                objectName: "languagesScrollBar"
                parent: scroll
                x: scroll.width - width
                y: scroll.topPadding
                height: scroll.availableHeight
                policy: rows.implicitHeight > scroll.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            }
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: rows.implicitHeight
            contentWidth: availableWidth
            clip: true
            ColumnLayout {
                id: rows
                // Clear of the bar while the rows scroll.
                width: scroll.availableWidth - (rows.implicitHeight > scroll.height ? Theme.scrollbarThickness + Theme.gapXS : 0)
                spacing: 10
                Repeater {
                    model: App.settings.languages
                    delegate: DButton {
                        id: row
                        required property var modelData
                        required property int index
                        objectName: "language_" + modelData.code
                        Layout.fillWidth: true
                        Layout.preferredHeight: 50
                        focus: modelData.code === App.language
                        kind: modelData.code === App.language ? "filled" : "default"
                        LayoutMirroring.enabled: false
                        text: modelData.name
                        icon.source: modelData.icon
                        icon.color: Theme.transparent
                        icon.width: 24
                        icon.height: 18
                        font.weight: Theme.weightRegular
                        // A row reached by Tab comes into view.
                        onActiveFocusChanged: if (activeFocus) scroll.ScrollBar.vertical.position =
                            Math.max(0, Math.min(y / rows.height, 1 - scroll.ScrollBar.vertical.size))
                        onClicked: { App.setLanguage(modelData.code); dialog.finish() }
                    }
                }
            }
        }
        DCustomTextBigButton {
            objectName: "languagesBack"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gapS
            implicitWidth: 266
            text: qsTr("BACK")
            onClicked: dialog.finish()
        }
    }
}
