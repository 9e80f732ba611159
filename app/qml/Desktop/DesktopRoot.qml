import QtQuick
import QtQuick.Controls
import Brevisto 1.0
import "../Theme"

// The desktop root: the routes of the navigator, bottom first, and the
// environment banner on top. Pages are full screen; dialog routes lie over
// the page beneath, dimmed. Only the top route takes input and keys: each
// route is a focus scope of its own, and the one that becomes the top takes
// the keyboard focus with it, so a page that replaces the one that had the
// keys gets them without asking. A pushed or replaced route comes in scaled
// up and faded in; a route uncovered by a pop shows at once.
FocusScope {
    id: rootView
    objectName: "desktopRoot"
    focus: true

    Repeater {
        model: App.navigator.pages
        delegate: FocusScope {
            id: route
            required property var modelData
            required property int index
            readonly property bool isTop: modelData.isTop
            anchors.fill: parent
            visible: modelData.shown
            enabled: isTop
            focus: isTop
            z: index

            // A route that comes to the top grows from 0.88 and fades in over 200 ms.
            ParallelAnimation {
                running: route.modelData.entering === true
                NumberAnimation { target: route; property: "scale"; from: 0.88; to: 1; duration: Theme.routeTransition }
                NumberAnimation { target: route; property: "opacity"; from: 0; to: 1; duration: Theme.routeTransition }
            }

            // The keys follow the top route while the pages hold them; an open
            // dialog keeps them until it closes (the window then returns them here).
            function takeKeys() {
                if (!isTop) return
                const w = rootView.Window.window
                const holder = w ? w.activeFocusItem : null
                if (holder === null || rootView.activeFocus || holder === w.contentItem) forceActiveFocus()
            }
            onIsTopChanged: takeKeys()
            Component.onCompleted: takeKeys()

            Rectangle {
                anchors.fill: parent
                visible: routeLoader.boxed
                color: Theme.barrier
                MouseArea {
                    anchors.fill: parent
                    enabled: route.modelData.dismissible
                    onClicked: App.wallet.goBack()
                }
            }
            Loader {
                id: routeLoader
                objectName: "route:" + route.modelData.route
                focus: true
                // A dialog route whose page fills the window (the main page) is laid out as a page.
                readonly property bool boxed: route.modelData.kind === "dialog"
                                              && !(item && item.hasOwnProperty("fillsWindow") && item.fillsWindow)
                anchors.centerIn: boxed ? parent : undefined
                anchors.fill: boxed ? undefined : parent
                width: boxed ? Math.min(parent.width - 2 * Theme.gapXL, implicitWidth) : undefined
                height: boxed ? Math.min(parent.height - 2 * Theme.gapXL, implicitHeight) : undefined
                Component.onCompleted: setSource(route.modelData.source, { screen: route.modelData.screen })
                // The page is the focused child of its route, whatever it declares.
                onLoaded: {
                    item.focus = true
                    route.takeKeys()
                }
            }
        }
    }

    Label {
        textFormat: Text.PlainText
        objectName: "envBanner"
        visible: App.envBanner !== ""
        text: App.envBanner
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: Theme.bannerTop
        z: 1000
        color: Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text16
        font.weight: Theme.weightRegular
    }
}
