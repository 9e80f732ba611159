import QtQuick
import Brevisto 1.0
import "../../Theme"

// An asset's icon by its id; the ticker's first letter in a circle while
// there is none.
Item {
    id: icon
    // Set as the element's context goes: a list lets go of a row and deletes
    // it on a later turn of the event loop. Its picture is not asked for
    // after that (an image loaded without its engine brings the program down).
    property bool released: false
    Component.onDestruction: released = true
    property string assetId
    property string ticker
    WalletSizes { id: sizes }
    implicitWidth: sizes.iconSize
    implicitHeight: sizes.iconSize
    Rectangle {
        objectName: "assetPlaceholder"
        anchors.fill: parent
        radius: width / 2
        color: Theme.assetPlaceholderFill
        // No icon (none announced, undecodable or too large): an empty picture.
        visible: picture.status !== Image.Ready || picture.implicitWidth === 0
        WalletLabel {
            anchors.centerIn: parent
            text: icon.ticker.length > 0 ? icon.ticker[0] : "?"
            color: Theme.assetPlaceholderText
            strong: true
        }
    }
    Image {
        id: picture
        anchors.fill: parent
        asynchronous: true
        sourceSize.width: sizes.iconSize
        sourceSize.height: sizes.iconSize
        // Not cached: an icon that arrives later (the registry's) is asked
        // for again below.
        cache: false
        readonly property string wanted: icon.assetId !== "" ? "image://asseticon/" + icon.assetId : ""
        source: wanted
        onWantedChanged: if (!icon.released) source = wanted
        Accessible.ignored: true
    }
    // While no picture shows, each change of the wallet's records asks again.
    Connections {
        target: App.walletState
        enabled: !icon.released && picture.wanted !== "" && picture.status !== Image.Loading
                 && (picture.status !== Image.Ready || picture.implicitWidth === 0)
        function onChanged() {
            picture.source = ""
            picture.source = picture.wanted
        }
    }
}
