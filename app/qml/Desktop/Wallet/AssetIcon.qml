import QtQuick
import "../../Theme"

// An asset's icon by its id; the ticker's first letter in a circle while
// there is none.
Item {
    id: icon
    property string assetId
    property string ticker
    WalletSizes { id: sizes }
    implicitWidth: sizes.iconSize
    implicitHeight: sizes.iconSize
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.oceanBlue
        // No icon (none announced, undecodable or too large): an empty picture.
        visible: picture.status !== Image.Ready || picture.implicitWidth === 0
        WalletLabel {
            anchors.centerIn: parent
            text: icon.ticker.length > 0 ? icon.ticker[0] : "?"
            strong: true
        }
    }
    Image {
        id: picture
        anchors.fill: parent
        asynchronous: true
        sourceSize.width: sizes.iconSize
        sourceSize.height: sizes.iconSize
        source: icon.assetId !== "" ? "image://asseticon/" + icon.assetId : ""
        Accessible.ignored: true
    }
}
