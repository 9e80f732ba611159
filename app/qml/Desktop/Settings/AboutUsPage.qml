pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// "About us": the version, the maker's links, and the licences, which take
// the about dialog's place until their BACK.
SettingsDialogFrame {
    id: page
    readonly property string site: "https://brevisto.app"
    property bool licenses: false
    // The licence groups; empty until grouped, dropped when the list closes.
    property var groups: []
    title: page.licenses ? "BreVisto" : qsTr("About us")
    onBack: {
        if (page.licenses) {
            page.licenses = false
            page.groups = []
            backButton.forceActiveFocus()
        } else {
            App.settings.goBack()
        }
    }
    onLicensesChanged: if (licenses) groupTimer.start()
    // The grouping runs after the list has been shown with its loading dots.
    Timer { id: groupTimer; interval: 0; onTriggered: page.groups = App.settings.licenseGroups() }

    Label {
        textFormat: Text.PlainText
        objectName: "aboutVersion"
        text: qsTr("VERSION: %1").arg(App.settings.appVersion)
        color: page.licenses ? Theme.white : Theme.accent
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text16
        font.weight: page.licenses ? Theme.weightRegular : Theme.weightBold
    }
    Label {
        textFormat: Text.PlainText
        visible: page.licenses
        text: qsTr("© the BreVisto developers. Free software, provided without warranty.")
        color: Qt.rgba(1, 1, 1, 0.6)
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text10
    }
    ColumnLayout {
        visible: !page.licenses
        Layout.fillWidth: true
        Layout.topMargin: 14
        spacing: 10
        DUrlLinkButton { objectName: "linkWeb"; Layout.fillWidth: true; url: page.site; text: "brevisto.app"; iconSource: "qrc:/assets/web_icon.svg" }
        DUrlLinkButton { objectName: "linkSource"; Layout.fillWidth: true; url: "https://github.com/brevisto/brevisto"; text: "github.com/brevisto/brevisto"; iconSource: "qrc:/assets/github_icon.svg" }
        DUrlLinkButton { objectName: "linkSocial"; Layout.fillWidth: true; url: "https://x.com/brevisto"; text: "x.com/brevisto"; iconSource: "qrc:/assets/twitter_icon.svg" }
        DUrlLinkButton { objectName: "linkChat"; Layout.fillWidth: true; url: "https://t.me/brevisto"; text: "t.me/brevisto"; iconSource: "qrc:/assets/telegram_icon.svg" }
        DUrlLinkButton {
            objectName: "linkLicenses"
            Layout.fillWidth: true
            text: qsTr("Licenses")
            onClicked: { page.licenses = true; licenseList.forceActiveFocus() }
        }
        DUrlLinkButton { objectName: "linkPrivacy"; Layout.fillWidth: true; url: page.site + "/privacy-policy/"; text: qsTr("Privacy Policy"); iconSource: "qrc:/assets/web_icon.svg" }
    }
    PulsingDots {
        objectName: "licensesLoading"
        visible: page.licenses && page.groups.length === 0
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 48
    }
    ListView {
        id: licenseList
        objectName: "licenseList"
        visible: page.licenses && page.groups.length > 0
        Layout.fillWidth: true
        Layout.topMargin: 6
        // Shorter in a small window, so that the title and BACK stay in it.
        Layout.preferredHeight: Math.min(467, (page.Window.window ? page.Window.window.height : 720) - 247)
        clip: true
        focus: page.licenses
        keyNavigationEnabled: true
        model: page.groups
        ScrollBar.vertical: BreVistoScrollBar { policy: ScrollBar.AlwaysOn }
        delegate: Column {
            id: tile
            required property var modelData
            required property int index
            property bool expanded: false
            // 16 left free for the bar: at the right, or at the left when mirrored.
            x: ListView.view.LayoutMirroring.enabled ? 16 : 0
            width: ListView.view.width - 16
            Rectangle { width: parent.width; height: 1; color: Theme.separator; visible: tile.index > 0 }
            ItemDelegate {
                objectName: "licenseGroup" + tile.index
                width: parent.width
                focus: ListView.isCurrentItem
                onClicked: tile.expanded = !tile.expanded
                Keys.onReturnPressed: tile.expanded = !tile.expanded
                // The package and its count at the tile's start, the right one when mirrored.
                contentItem: Column {
                    Label {
                        textFormat: Text.PlainText
                        objectName: "licenseName" + tile.index
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        text: tile.modelData.key
                        // A common licence names every package that points to it.
                        wrapMode: Text.Wrap
                        color: Theme.white
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.text16
                    }
                    Label {
                        textFormat: Text.PlainText
                        objectName: "licenseCount" + tile.index
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        text: qsTr("%n license(s)", "licenses", tile.modelData.count)
                        color: Theme.white
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.text12
                    }
                }
            }
            Repeater {
                model: tile.expanded ? tile.modelData.views : []
                // The licences' own texts, laid out left to right as they are written.
                delegate: Item {
                    id: view
                    required property var modelData
                    LayoutMirroring.enabled: false
                    LayoutMirroring.childrenInherit: true
                    width: tile.width
                    implicitHeight: modelData.kind === "separator" ? 54
                                  : modelData.kind === "divider" ? 9
                                  : textLabel.implicitHeight + (modelData.indent === -1 ? 16 : 8)
                    Label {
                        textFormat: Text.PlainText
                        visible: view.modelData.kind === "separator"
                        anchors.centerIn: parent
                        text: view.modelData.text
                        color: Theme.white
                    }
                    Rectangle {
                        visible: view.modelData.kind === "divider"
                        anchors.bottom: parent.bottom
                        width: parent.width; height: 1; color: Theme.separator
                    }
                    Label {
                        textFormat: Text.PlainText
                        id: textLabel
                        objectName: "licenseText"
                        visible: view.modelData.kind === "paragraph"
                        anchors.bottom: parent.bottom
                        x: view.modelData.indent === -1 ? 0 : 16 * view.modelData.indent
                        width: parent.width - x
                        text: view.modelData.text
                        wrapMode: Text.Wrap
                        horizontalAlignment: view.modelData.indent === -1 ? Text.AlignHCenter : Text.AlignLeft
                        color: Theme.white
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.text12
                        font.weight: view.modelData.indent === -1 ? Theme.weightBold : Theme.weightRegular
                    }
                }
            }
        }
    }
}
