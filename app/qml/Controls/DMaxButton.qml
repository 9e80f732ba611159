import QtQuick
import QtQuick.Controls
import "../Theme"

// The desktop "MAX" button at the end of an amount field: the accent text
// in an accent frame, 51 by 21.
DButton {
    id: control
    text: qsTr("MAX")
    implicitWidth: 51
    implicitHeight: 21
    padding: Theme.maxButtonStyle.padding
    leftPadding: Theme.maxButtonStyle.padding
    rightPadding: Theme.maxButtonStyle.padding
    font.pixelSize: Theme.maxButtonStyle.textStyle.size
    font.weight: Theme.maxButtonStyle.textStyle.weight
    font.letterSpacing: 0
}
