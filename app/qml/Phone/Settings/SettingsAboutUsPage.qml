import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// "About us": the version and the maker's channels, the licences and the
// privacy policy as link rows.
BreVistoScaffold {
    id: page
    // The route (or dialog) gives its keys to the page.
    focus: true
    property string screen
    readonly property var phone: App.settings.phone
    objectName: "screen:" + screen
    Keys.onBackPressed: e => { App.wallet.goBack(); e.accepted = true }
    appBar: Component { CustomAppBar { title: qsTr("About us") } }

    Flickable {
        id: flick
        ScrollBar.vertical: BreVistoScrollBar {}
        anchors.fill: parent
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
                objectName: "aboutVersion"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.gapM
                text: qsTr("VERSION: %1").arg(App.settings.appVersion)
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text16
            }
            Item { implicitHeight: 30 - Theme.gapXS }
            UrlLinkRow { objectName: "linkWeb"; Layout.fillWidth: true; Layout.topMargin: Theme.gapXS; Layout.bottomMargin: Theme.gapXS; url: page.phone.website; text: "brevisto.app"; picture: "qrc:/assets/web_icon.svg" }
            UrlLinkRow { objectName: "linkSource"; Layout.fillWidth: true; Layout.topMargin: Theme.gapXS; Layout.bottomMargin: Theme.gapXS; url: "https://github.com/brevisto/brevisto"; text: "github.com/brevisto/brevisto"; picture: "qrc:/assets/github_icon.svg" }
            UrlLinkRow { objectName: "linkSocial"; Layout.fillWidth: true; Layout.topMargin: Theme.gapXS; Layout.bottomMargin: Theme.gapXS; url: "https://x.com/brevisto"; text: "x.com/brevisto"; picture: "qrc:/assets/twitter_icon.svg" }
            UrlLinkRow { objectName: "linkChat"; Layout.fillWidth: true; Layout.topMargin: Theme.gapXS; Layout.bottomMargin: Theme.gapXS; url: "https://t.me/brevisto"; text: "t.me/brevisto"; picture: "qrc:/assets/telegram_icon.svg" }
            UrlLinkRow {
                objectName: "linkLicenses"
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapXS
                Layout.bottomMargin: Theme.gapXS
                text: qsTr("Licenses")
                picture: "qrc:/assets/copyright.svg"
                onActivated: page.phone.openLicenses()
            }
            UrlLinkRow { objectName: "linkPrivacy"; Layout.fillWidth: true; Layout.topMargin: Theme.gapXS; Layout.bottomMargin: Theme.gapXS; url: page.phone.website + "/privacy-policy/"; text: qsTr("Privacy Policy"); picture: "qrc:/assets/web_icon.svg" }
        }
    }
}
