import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import "../../Theme"

// The eye toggle of a PIN field: the crossed eye while the digits are
// hidden, the open eye while they show; darker under the pointer. The field
// owns the hidden flag; a press asks it to flip.
AbstractButton {
    id: eye
    property bool hidden: true
    implicitWidth: 32
    implicitHeight: 32
    hoverEnabled: true
    // The keys stay with the PIN form.
    focusPolicy: Qt.NoFocus
    Accessible.role: Accessible.Button
    Accessible.name: hidden ? qsTr("Show PIN") : qsTr("Hide PIN")
    contentItem: IconImage {
        source: eye.hidden ? "qrc:/assets/eye_off.svg" : "qrc:/assets/eye.svg"
        sourceSize.width: 22
        sourceSize.height: 22
        color: eye.hovered ? Theme.labelInk : Theme.outlineBlue
    }
}
