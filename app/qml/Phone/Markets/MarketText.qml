import QtQuick
import QtQuick.Controls
import "../../Theme"

// A text line of the phone-style markets screens in the house font.
Label {
    textFormat: Text.PlainText
    property int size: Theme.text16
    property bool strong: false
    property bool medium: false
    color: Theme.textPrimary
    font.family: Theme.fontFamily
    font.pixelSize: size
    font.weight: strong ? Theme.weightBold : medium ? Theme.weightMedium : Theme.weightRegular
    elide: Text.ElideRight
}
