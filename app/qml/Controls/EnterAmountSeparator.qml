import QtQuick
import "../Theme"

// The thin line under an amount entry.
Rectangle {
    implicitWidth: 100
    implicitHeight: 1
    color: Theme.amountLine
}
