import QtQuick
import Brevisto 1.0
import "../../Theme"

// An asset's icon by its id; the ticker's first letter in a circle while there is none.
Item {
    id: icon
    // Set as the element's context goes: a list lets go of a row and deletes
    // it on a later turn of the event loop. Its picture is not asked for
    // after that (an image loaded without its engine brings the program down).
    property bool released: false
    Component.onDestruction: released = true
    property string assetId
    property string ticker
    property int size: 48
    implicitWidth: size
    implicitHeight: size
    Rectangle {
        objectName: "assetPlaceholder"
        anchors.fill: parent
        radius: width / 2
        color: Theme.assetPlaceholderFill
        visible: picture.status !== Image.Ready || picture.implicitWidth === 0
        PhoneText {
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
        sourceSize.width: icon.size
        sourceSize.height: icon.size
        // Decoded once per size and served from the image cache: the address
        // carries the revision of the asset's record, so only a new record
        // or icon of this asset (the registry's arriving later) asks again.
        readonly property string wanted: icon.assetId !== ""
            ? "image://asseticon/" + icon.assetId + "?v=" + App.walletState.iconRevision(icon.assetId).value : ""
        // Set, never bound, so that a released row starts no load.
        Component.onCompleted: if (!icon.released) source = wanted
        onWantedChanged: if (!icon.released) source = wanted
        Accessible.ignored: true
    }
}
