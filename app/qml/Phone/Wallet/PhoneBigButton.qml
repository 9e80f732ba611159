import QtQuick
import "../../Theme"
import "../../Controls"

// The full-width action button of the phone-style screens.
BigButton {
    PhoneSizes { id: sizes }
    implicitHeight: sizes.buttonHeight
    implicitWidth: 300
}
