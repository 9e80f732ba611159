import QtQuick
import QtQuick.Controls
import "../../Theme"

// A text of the wallet screens in the theme's font; `secondary` dims it.
Label {
    textFormat: Text.PlainText
    property bool secondary: false
    property bool strong: false
    color: secondary ? Theme.textSecondary : Theme.textPrimary
    font.family: Theme.fontFamily
    font.pixelSize: Theme.text14
    font.weight: strong ? Theme.weightBold : Theme.weightRegular
    elide: Text.ElideRight
}
