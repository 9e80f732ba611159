import QtQuick
import QtQuick.Controls.impl
import "../../Theme"

// The round kind icon of a transaction: its picture tinted in the kind's
// colour inside a ring of the same colour; greyed for placeholder rows.
Item {
    id: circle
    // "pegIn", "pegOut", "swap", "sent", "received", "sentAvatar", "receivedAvatar", "unknown"
    property string type: "unknown"
    property bool placeholder: false
    property real size: 44
    implicitWidth: size
    implicitHeight: size
    readonly property color tint: placeholder ? Theme.txMuted
                                : type === "pegIn" || type === "received" || type === "receivedAvatar" ? Theme.txIncoming
                                : type === "swap" ? Theme.txSwap
                                : type === "unknown" ? Theme.danger : Theme.txOutgoing
    readonly property string picture: type === "pegIn" || type === "pegOut" ? "qrc:/assets/phone/tx_peg_in.svg"
                                    : type === "swap" ? "qrc:/assets/phone/tx_swap.svg"
                                    : type === "sent" ? "qrc:/assets/phone/top_right_arrow.svg"
                                    : type === "received" ? "qrc:/assets/phone/bottom_left_arrow.svg" : ""
    readonly property real pictureSize: type === "pegIn" || type === "pegOut" ? size * 0.491
                                      : type === "swap" ? size * 0.3666 : size * 0.4545

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(circle.width, circle.height)
        height: width
        radius: width / 2
        color: Theme.transparent
        border.width: 2
        border.color: circle.placeholder ? Theme.txBright : circle.tint
    }
    Rectangle {
        visible: circle.type === "unknown" && !circle.placeholder
        anchors.centerIn: parent
        width: circle.pictureSize
        height: width
        radius: width / 2
        color: Theme.danger
    }
    IconImage {
        objectName: "txCircleImage:" + circle.type
        visible: circle.picture !== ""
        anchors.centerIn: parent
        width: circle.pictureSize
        height: circle.pictureSize
        sourceSize.width: Math.ceil(circle.pictureSize)
        sourceSize.height: Math.ceil(circle.pictureSize)
        source: circle.picture
        color: circle.tint
        // A peg-out is the peg-in turned upside down.
        transform: Scale {
            origin.x: circle.pictureSize / 2
            origin.y: circle.pictureSize / 2
            yScale: circle.type === "pegOut" ? -1 : 1
        }
        Accessible.ignored: true
    }
}
