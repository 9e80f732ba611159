import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import "../Theme"

// The chosen Bitcoin fee rate of a new peg-out, "Fee rate: {} sat/vbyte"
// with a down arrow, on a transparent rounded surface; a press asks for the
// fee-rate dialog. Nothing but the arrow while no rate is held.
AbstractButton {
    id: control
    property string rate
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    topPadding: Theme.gapS
    bottomPadding: Theme.gapS
    leftPadding: Theme.gapS
    rightPadding: Theme.gapS
    Accessible.role: Accessible.Button
    Accessible.name: rateLabel.text !== "" ? rateLabel.text : qsTr("Fee Rate")
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    Keys.onEnterPressed: e => { control.clicked(); e.accepted = true }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
    contentItem: RowLayout {
        spacing: 0
        Label {
            id: rateLabel
            objectName: "feeRateText"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            visible: control.rate !== ""
            text: control.rate !== "" ? qsTr("Fee rate: %1 sat/vbyte").arg(control.rate) : ""
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text13
            maximumLineCount: 1
            clip: true
        }
        IconImage {
            objectName: "feeRateArrow"
            Accessible.ignored: true
            source: "qrc:/assets/arrow_down.svg"
            sourceSize.width: Theme.feeRateArrowSize
            sourceSize.height: Theme.feeRateArrowSize
            color: Theme.white
        }
    }
    background: Rectangle {
        radius: Theme.radius
        color: control.down ? Qt.rgba(0, 0, 0, 0.15) : control.hovered ? Qt.rgba(0, 0, 0, 0.10) : Theme.transparent
        border.width: control.visualFocus ? Theme.focusWidth : 0
        border.color: Theme.focusRing
        Behavior on color { ColorAnimation { duration: Theme.fastAnimation } }
    }
}
