import QtQuick
import QtQuick.Controls
import "../Theme"

// The app's tooltip, in the theme's tooltip colours, font, corner and
// padding; its text is shown as plain text (a tip may carry a name from the
// asset registry). A screen declares it inside the item it explains:
//   BreVistoToolTip { visible: exportButton.hovered; delay: Theme.tooltipDelay; text: qsTr("Export CSV") }
ToolTip {
    id: tip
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
