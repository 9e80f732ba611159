import QtQuick
import "../../Controls"

// An asset's very small picture; the placeholder when the asset is unknown.
BrevistoCachedMemoryImage {
    property string assetId
    uniqueKey: assetId
    implicitWidth: 20
    implicitHeight: 20
    Accessible.ignored: true
}
