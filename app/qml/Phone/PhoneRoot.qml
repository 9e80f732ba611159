import QtQuick
import QtQuick.Controls
import Brevisto 1.0
import "../Theme"

// The phone-style root: the page stack of the current page status, bottom
// first, and the environment banner above them. Only the top page is shown and
// takes input; a back request goes to the navigator.
FocusScope {
    id: rootView
    objectName: "phoneRoot"
    focus: true
    Keys.onBackPressed: e => { App.backRequested(); e.accepted = true }

    Repeater {
        model: App.navigator.pages
        delegate: Loader {
            id: route
            required property var modelData
            required property int index
            objectName: "route:" + modelData.route
            // Pages start under the environment banner, so it covers none of their controls.
            anchors.fill: parent
            anchors.topMargin: envBanner.visible ? envBanner.height + Theme.bannerTop : 0
            visible: modelData.shown
            enabled: modelData.isTop
            focus: modelData.isTop
            z: index
            Component.onCompleted: setSource(modelData.source, { screen: modelData.screen })
            // The page takes the keys of its route, the system back key
            // included, whether or not it asks for the focus itself.
            onLoaded: item.focus = true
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
