import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The main page of a loaded wallet: the selected tab over the bottom bar.
// A back press on the Home tab asks once more before the app is left.
BreVistoScaffold {
    id: page
    objectName: "screen:" + screen
    property string screen
    readonly property var phone: App.phoneWallet
    focus: true
    Component.onCompleted: phone.mainShown()
    Keys.onBackPressed: e => { page.phone.backPressed(); e.accepted = true }

    bottomBar: Component {
        MainBottomNavigationBar {
            objectName: "mainBottomBar"
            currentIndex: page.phone.tabIndex
            onTapped: index => page.phone.tap(index)
        }
    }

    Loader {
        id: content
        objectName: "tabContent:" + page.phone.tabItem
        anchors.fill: parent
        focus: true
        source: {
            switch (page.phone.tabItem) {
            case "home": return "HomeTab.qml"
            case "accounts": return "AssetsTab.qml"
            case "assetDetails": return "AssetDetailsTab.qml"
            case "markets": return App.phoneScreenSource("MarketsTab")
            case "swap": return App.phoneScreenSource("InstantSwap")
            case "pegs": return "../Peg/PegInOutTab.qml"
            }
            return ""
        }
        onLoaded: {
            if (page.phone.tabItem === "markets") item.screen = "MarketsTab"
            else if (page.phone.tabItem === "swap") {
                item.screen = "InstantSwap"
                // Its asset picker covers the whole page, the bottom bar too.
                if ("pageItem" in item) item.pageItem = page
            }
        }
    }

    Rectangle {
        objectName: "exitHint"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gapM
        height: 48
        radius: Theme.radius
        color: Theme.surface
        opacity: page.phone.exitHint ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 150 } }
        PhoneText { anchors.centerIn: parent; text: qsTr("Press back again to exit") }
        TapHandler { onTapped: page.phone.dismissExitHint() }
    }
}
