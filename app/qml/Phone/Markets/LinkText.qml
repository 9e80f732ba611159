import QtQuick
import QtQuick.Controls
import Brevisto 1.0
import "../../Theme"

// A registration link the state made from a plain host name; a tap opens it.
AbstractButton {
    id: link
    property string url
    objectName: "registrationLink"
    visible: url !== ""
    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    Accessible.name: url
    onClicked: App.market.openUrl(link.url)
    contentItem: MarketText {
        id: label
        text: link.url
        color: Theme.accent
        font.underline: true
        wrapMode: Text.WrapAnywhere
    }
}
