import QtQuick
import "../Theme"

// The badge beside an AMP asset or an order of an AMP market; it reads "AMP"
// in every language.
BreVistoChip {
    objectName: "ampFlag"
    text: "AMP"
    color: Theme.ampChip
    radius: 8
    textColor: Theme.labelPale
    font.family: Theme.fontFamily
    font.pixelSize: Theme.text12
    font.weight: Theme.weightMedium
    font.letterSpacing: 0.12
}
