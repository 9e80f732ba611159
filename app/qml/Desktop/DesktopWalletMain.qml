import QtQuick
import QtQuick.Controls
import Brevisto 1.0
import "../Theme"
import "../Controls"

// The desktop main page: the top toolbar, the content of the chosen tab
// and the bottom bar. The tab follows the main-page arguments, whoever sets them.
BreVistoScaffoldPage {
    id: page
    property string screen
    objectName: "desktopWalletMain"
    readonly property bool fillsWindow: true

    topToolbar: Component { TopToolbar {} }
    bottomNavigationBar: Component {
        DesktopMainBottomNavigationBar {
            currentIndex: App.mainFrame.currentIndex
            onTapped: i => App.mainFrame.tap(i)
        }
    }
    Loader {
        id: content
        objectName: "mainContent:" + App.mainFrame.item
        anchors.fill: parent
        focus: true
        // "accounts" has no desktop content: an empty area.
        active: App.mainFrame.contentSource !== ""
        source: App.mainFrame.contentSource
    }
    // The placeholder serves several tabs: it is told which one it stands for.
    Binding {
        target: content.item
        property: "screen"
        value: App.mainFrame.contentScreen
        when: content.item !== null && content.item.hasOwnProperty("screen")
    }
}
