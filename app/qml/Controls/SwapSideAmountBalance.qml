import QtQuick
import QtQuick.Controls
import "../Theme"

// The line under one side of a transfer: the side's balance for this
// wallet's side of a swap or peg-out, "unknown" for an outside wallet's side
// of a swap, and on a peg-in what the side's address is for.
Label {
    id: line
    // "atomic", "pegIn" or "pegOut".
    property string swapType
    // Whether the side is a wallet outside this one (the bitcoin side of a peg).
    property bool external: false
    // The side's formatted balance.
    property string balance
    readonly property bool pegIn: swapType === "pegIn"
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    visible: text !== ""
    color: Theme.mutedLabel
    font.family: Theme.fontFamily
    font.pixelSize: pegIn ? Theme.text12 : Theme.text14
    text: pegIn ? (external ? qsTr("BreVisto will generate a Peg-In address for you to deliver BTC into")
                            : qsTr("Your BreVisto wallet will auto-generate a L-BTC address with which to receive the Peg-In amount"))
        : external ? (swapType === "atomic" ? qsTr("Balance: unknown") : "")
        : qsTr("Balance: %1").arg(balance)
}
