import QtQuick
import Brevisto 1.0

// An asset picture drawn from the bytes the wallet state keeps: the icon of
// the asset `uniqueKey` ("image://asseticon/<asset id>", decoded off the UI
// thread at this size), or the bundled vector picture `assetSvg` when one is
// given. An empty box of its size while the bytes load; the filled help icon,
// scaled to fit, when there are none, they are no picture or they fail.
// Without any key the wallet state answers its outlined help icon.
Item {
    id: image
    // Set as the element's context goes: a list lets go of a row and deletes
    // it on a later turn of the event loop. Its picture is not asked for
    // after that (an image loaded without its engine brings the program down).
    property bool released: false
    Component.onDestruction: released = true
    property string uniqueKey
    property url assetSvg: ""
    // Smooth scaling by default; false for the cheaper filter.
    property bool smooth: true
    implicitWidth: 32
    implicitHeight: 32

    // "loading", "ready" or "help": what the element shows now.
    readonly property string shown: picture.source == "" ? "help"
        : picture.status === Image.Loading || picture.status === Image.Null ? "loading"
        : picture.status === Image.Ready && picture.implicitWidth > 0 && picture.implicitHeight > 0 ? "ready"
        : "help"

    Image {
        id: picture
        objectName: "cachedImage"
        anchors.fill: parent
        visible: image.shown === "ready"
        asynchronous: true
        antialiasing: true
        smooth: image.smooth
        mipmap: image.smooth
        sourceSize.width: Math.max(1, Math.ceil(image.width))
        sourceSize.height: Math.max(1, Math.ceil(image.height))
        // Set, never bound, so that a released row starts no load.
        Component.onCompleted: if (!image.released) source = image.wanted
        Accessible.ignored: true
    }
    // Decoded once per size and served from the image cache: the address
    // carries the revision of the asset's record, so only a new record or
    // icon of this asset (the registry's arriving later) asks again.
    readonly property url wanted: image.assetSvg != "" ? image.assetSvg
        : image.uniqueKey === "" ? "image://asseticon/"
        : "image://asseticon/" + image.uniqueKey + "?v=" + App.walletState.iconRevision(image.uniqueKey).value
    onWantedChanged: if (!image.released) picture.source = image.wanted
    Image {
        objectName: "helpIcon"
        anchors.centerIn: parent
        visible: image.shown === "help"
        width: Math.min(image.width, image.height)
        height: width
        fillMode: Image.PreserveAspectFit
        sourceSize.width: Math.max(1, Math.ceil(width))
        sourceSize.height: Math.max(1, Math.ceil(height))
        source: "qrc:/assets/help_filled.svg"
        Accessible.ignored: true
    }
}
