import QtQuick
import QtQuick.Controls
import Brevisto 1.0
import "../Theme"

// The phone-style root: the page stack of the current page status, bottom
// first, and the environment banner above them. Only the top page is shown and
// takes input; a back request goes to the navigator. A page keeps its view
// (and what the user did on it) while it stays in the stack, covered or not.
// A page that comes to the top fades in; one that leaves fades out over the
// others, taking no input, and goes when done.
FocusScope {
    id: rootView
    objectName: "phoneRoot"
    focus: true
    Keys.onBackPressed: e => { App.backRequested(); e.accepted = true }

    Repeater {
        model: App.navigator.rows
        delegate: FocusScope {
            id: route
            required property int index
            required property int routeId
            required property string routeName
            required property string screen
            required property string source
            required property bool shown
            required property bool isTop
            required property bool entering
            required property bool leaving
            // Pages start under the environment banner, so it covers none of their controls.
            anchors.fill: parent
            anchors.topMargin: envBanner.visible ? envBanner.height + Theme.bannerTop : 0
            visible: shown
            enabled: isTop && !leaving
            focus: isTop
            z: index

            NumberAnimation {
                id: entrance
                target: route; property: "opacity"; from: 0; to: 1; duration: Theme.pageTransition
            }
            NumberAnimation {
                id: exit
                target: route; property: "opacity"; to: 0; duration: Theme.pageTransition
                onFinished: App.navigator.rows.exitEnded(route.routeId)
            }
            // The fades end on the clock even where the window draws no frames
            // and so advances no animation.
            Timer {
                id: entranceEnd
                interval: Theme.pageTransition
                onTriggered: entrance.complete()
            }
            Timer {
                id: exitEnd
                interval: Theme.pageTransition
                onTriggered: App.navigator.rows.exitEnded(route.routeId)
            }
            function leave() {
                entranceEnd.stop()
                entrance.stop()
                exit.start()
                exitEnd.start()
            }
            onLeavingChanged: if (leaving) leave()
            Component.onCompleted: {
                if (leaving) {
                    leave()
                } else if (entering) {
                    entrance.start()
                    entranceEnd.start()
                }
            }

            Loader {
                // A page on its way out is named apart from the one that may replace it.
                objectName: (route.leaving ? "leaving:" : "route:") + route.routeName
                anchors.fill: parent
                focus: true
                Component.onCompleted: setSource(route.source, { screen: route.screen })
                // The page takes the keys of its route, the system back key
                // included, whether or not it asks for the focus itself.
                onLoaded: item.focus = true
            }
        }
    }

    Label {
        id: envBanner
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
