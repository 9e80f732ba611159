import QtQuick
import "../../Theme"

// An asset's icon by its id; the ticker's first letter in a circle while there is none.
Item {
    id: icon
    property string assetId
    property string ticker
    property int size: 48
    implicitWidth: size
    implicitHeight: size
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.oceanBlue
        visible: picture.status !== Image.Ready || picture.implicitWidth === 0
        PhoneText {
            anchors.centerIn: parent
            text: icon.ticker.length > 0 ? icon.ticker[0] : "?"
            strong: true
        }
    }
    Image {
        id: picture
        anchors.fill: parent
        asynchronous: true
        sourceSize.width: icon.size
        sourceSize.height: icon.size
        source: icon.assetId !== "" ? "image://asseticon/" + icon.assetId : ""
        Accessible.ignored: true
    }
}
