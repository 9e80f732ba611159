import QtQuick
import QtQuick.Controls.impl
import "../../Theme"

// The large error mark of the order result dialogs: a red ring with a
// white mark inside.
Rectangle {
    MarketSizes { id: sizes }
    implicitWidth: sizes.resultMarkSize
    implicitHeight: sizes.resultMarkSize
    radius: width / 2
    color: Theme.transparent
    border.width: sizes.resultMarkRing
    border.color: Theme.danger
    IconImage {
        anchors.centerIn: parent
        source: "qrc:/assets/error.svg"
        sourceSize.width: sizes.resultMarkGlyph
        sourceSize.height: sizes.resultMarkGlyph
        color: Theme.textPrimary
    }
}
