import QtQuick
import QtQuick.Controls
import Brevisto 1.0
import "../Theme"

// The desktop root: the routes of the navigator, bottom first, and the
// environment banner on top. Pages are full screen; dialog routes lie over
// the page beneath, dimmed. Only the top route takes input and keys: each
// route is a focus scope of its own, and the one that becomes the top takes
// the keyboard focus with it, so a page that replaces the one that had the
// keys gets them without asking. A route keeps its page (and what the user
// did on it) while it stays in the stack, covered or not. A pushed or
// replaced route comes in scaled up and faded in; a route that leaves shrinks
// and fades out the same way over it, taking no input, and goes when done;
// a route uncovered by a pop shows at once.
FocusScope {
    id: rootView
    objectName: "desktopRoot"
    focus: true

    Repeater {
        model: App.navigator.rows
        delegate: FocusScope {
            id: route
            required property int index
            required property int routeId
            required property string routeName
            required property string screen
            required property string source
            required property string kind
            required property bool dismissible
            required property bool shown
            required property bool isTop
            required property bool entering
            required property bool leaving
            anchors.fill: parent
            visible: shown
            enabled: isTop && !leaving
            focus: isTop
            z: index

            // 200 ms each way: in from 0.88 and transparent, out the reverse.
            ParallelAnimation {
                id: entrance
                NumberAnimation { target: route; property: "scale"; from: 0.88; to: 1; duration: Theme.routeTransition }
                NumberAnimation { target: route; property: "opacity"; from: 0; to: 1; duration: Theme.routeTransition }
            }
            ParallelAnimation {
                id: exit
                NumberAnimation { target: route; property: "scale"; to: 0.88; duration: Theme.routeTransition }
                NumberAnimation { target: route; property: "opacity"; to: 0; duration: Theme.routeTransition }
                onFinished: App.navigator.rows.exitEnded(route.routeId)
            }
            // The transitions end on the clock even where the window draws no
            // frames (hidden, or not yet shown) and so advances no animation:
            // a page never stays half faded, and a route that left always goes.
            Timer {
                id: entranceEnd
                interval: Theme.routeTransition
                onTriggered: entrance.complete()
            }
            Timer {
                id: exitEnd
                interval: Theme.routeTransition
                onTriggered: App.navigator.rows.exitEnded(route.routeId)
            }
            function enter() {
                entrance.start()
                entranceEnd.start()
            }
            function leave() {
                entranceEnd.stop()
                entrance.stop()
                exit.start()
                exitEnd.start()
            }
            onLeavingChanged: if (leaving) leave()

            // The keys follow the top route while the pages hold them; an open
            // dialog keeps them until it closes (the window then returns them here).
            function takeKeys() {
                if (!isTop) return
                const w = rootView.Window.window
                const holder = w ? w.activeFocusItem : null
                if (holder === null || rootView.activeFocus || holder === w.contentItem) forceActiveFocus()
            }
            onIsTopChanged: takeKeys()
            Component.onCompleted: {
                if (leaving) leave()
                else if (entering) enter()
                takeKeys()
            }

            Rectangle {
                anchors.fill: parent
                visible: routeLoader.boxed
                color: Theme.barrier
                MouseArea {
                    anchors.fill: parent
                    // A MouseArea's own switch does not follow its route's: it is turned off here too.
                    enabled: route.dismissible && route.enabled
                    onClicked: App.wallet.goBack()
                }
            }
            Loader {
                id: routeLoader
                // A route on its way out is named apart from the one that may replace it.
                objectName: (route.leaving ? "leaving:" : "route:") + route.routeName
                focus: true
                // A dialog route whose page fills the window (the main page) is laid out as a page.
                readonly property bool boxed: route.kind === "dialog"
                                              && !(item && item.hasOwnProperty("fillsWindow") && item.fillsWindow)
                anchors.centerIn: boxed ? parent : undefined
                anchors.fill: boxed ? undefined : parent
                width: boxed ? Math.min(parent.width - 2 * Theme.gapXL, implicitWidth) : undefined
                height: boxed ? Math.min(parent.height - 2 * Theme.gapXL, implicitHeight) : undefined
                Component.onCompleted: setSource(route.source, { screen: route.screen })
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
