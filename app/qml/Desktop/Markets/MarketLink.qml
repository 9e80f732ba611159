import QtQuick
import QtQuick.Controls
import Brevisto 1.0
import "../../Theme"

// A checked https link of a registration agent; nothing while there is none.
AbstractButton {
    id: link
    property string url
    visible: url !== ""
    hoverEnabled: true
    Accessible.role: Accessible.Link
    Accessible.name: url
    onClicked: App.market.openUrl(url)
    contentItem: MarketLabel {
        text: link.url
        color: Theme.accent
        font.underline: true
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
