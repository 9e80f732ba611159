import QtQuick
import QtQuick.Controls
import "../Theme"

// The app's tooltip, in the theme's tooltip colours, font, corner and
// padding; its text is shown as plain text (a tip may carry a name from the
// asset registry). A screen declares it inside the item it explains and
// says when it is wanted:
//   BreVistoToolTip { shown: exportButton.hovered; delay: Theme.tooltipDelay; text: qsTr("Export CSV") }
ToolTip {
    id: tip
    property bool shown: false
    // Only while what it explains takes input: a page covered by a dialog
    // route is turned off, and a control keeps its hover when the mouse
    // rested on it as the dialog came.
    visible: shown && parent !== null && parent.enabled
    // In the layer of what it explains: the tip of a control in a dialog
    // over that dialog; the tip of a page control under every dialog of the
    // window, also one that opens after the dialog did (a tip's delay).
    z: {
        let item = tip.parent
        while (item && item.parent && item.parent !== tip.Overlay.overlay) item = item.parent
        return item && item.parent ? item.z : -1
    }
    padding: Theme.tooltipPadding
    font.family: Theme.fontFamily
    font.pixelSize: Theme.tooltipTextSize
    // Long tips wrap at the theme's width; short ones keep their own.
    width: Math.min(implicitWidth, Theme.tooltipMaxWidth)
    x: parent ? (parent.width - width) / 2 : 0
    contentItem: Text {
        objectName: "tooltipText"
        text: tip.text
        textFormat: Text.PlainText
        font: tip.font
        color: Theme.tooltipText
        wrapMode: Text.Wrap
    }
    background: Rectangle {
        objectName: "tooltipBackground"
        color: Theme.tooltipBackground
        border.width: Theme.borderWidth
        border.color: Theme.tooltipBorder
        radius: Theme.tooltipRadius
    }
}
