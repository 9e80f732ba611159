import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import "../../Theme"

// A round labelled icon button: a 48 circle with its 16 icon in the middle
// and the label under it. Under the pointer the circle turns accent and the
// icon white; otherwise the circle is white and the icon dark blue.
AbstractButton {
    id: control
    property url iconSource
    readonly property bool lit: hovered || visualFocus
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: e => { control.clicked(); e.accepted = true }
    Keys.onEnterPressed: e => { control.clicked(); e.accepted = true }
    implicitWidth: Math.max(Theme.iconButtonCircle, caption.implicitWidth)
    implicitHeight: Theme.iconButtonCircle + Theme.gapS + caption.implicitHeight
    HoverHandler { cursorShape: Qt.PointingHandCursor }
    contentItem: Item {}
    background: Item {
        Rectangle {
            id: circle
            objectName: "iconButtonCircle"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.iconButtonCircle
            height: Theme.iconButtonCircle
            radius: width / 2
            color: control.lit ? Theme.accent : Theme.white
            border.width: control.visualFocus ? Theme.focusWidth : 0
            border.color: Theme.white
            IconImage {
                objectName: "iconButtonIcon"
                anchors.centerIn: parent
                width: Theme.iconButtonIcon
                height: Theme.iconButtonIcon
                source: control.iconSource
                sourceSize.width: Theme.iconButtonIcon
                sourceSize.height: Theme.iconButtonIcon
                color: control.lit ? Theme.white : Theme.selectionBlue
                Accessible.ignored: true
            }
        }
        Label {
            id: caption
            textFormat: Text.PlainText
            anchors.top: circle.bottom
            anchors.topMargin: Theme.gapS
            anchors.horizontalCenter: parent.horizontalCenter
            text: control.text
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text14
        }
    }
}
