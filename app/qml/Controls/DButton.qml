import QtQuick
import QtQuick.Controls
import "../Theme"

// The desktop button: outlined ("default"), "filled" or "icon", with its
// colours by state (pressing decides before hovering), a focus ring, and
// Return, Enter and Space to press it. A press is drawn for at least 100 ms,
// after a release and after a key press alike.
AbstractButton {
    id: control
    property string kind: "default"
    readonly property bool pressing: down || pressFeedback.running

    Timer { id: pressFeedback; interval: Theme.pressFeedback }
    onReleased: if (enabled) pressFeedback.restart()
    onCanceled: pressFeedback.stop()

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    implicitWidth: Math.max(implicitContentWidth + leftPadding + rightPadding, Theme.bigButtonHeight)
    implicitHeight: Math.max(implicitContentHeight + topPadding + bottomPadding, Theme.bigButtonHeight * 3 / 4)
    padding: Theme.gapS
    leftPadding: Theme.gapM
    rightPadding: Theme.gapM
    icon.width: Theme.buttonIconSize
    icon.height: Theme.buttonIconSize
    icon.color: Theme.buttonForeground(kind, !enabled, pressing)
    font.family: Theme.fontFamily
    font.pixelSize: Theme.text15
    font.weight: Theme.weightBold
    font.letterSpacing: Theme.buttonLetterSpacing
    Accessible.role: Accessible.Button
    Accessible.name: text

    Keys.onReturnPressed: e => { pressFeedback.restart(); control.clicked(); e.accepted = true }
    Keys.onEnterPressed: e => { pressFeedback.restart(); control.clicked(); e.accepted = true }

    contentItem: IconLabel {
        spacing: Theme.gapS
        display: control.display
        icon: control.icon
        text: control.kind === "icon" ? "" : control.text
        font: control.font
        color: Theme.buttonForeground(control.kind, !control.enabled, control.pressing)
    }
    background: Rectangle {
        objectName: "buttonBackground"
        radius: Theme.radius
        color: Theme.buttonBackground(control.kind, !control.enabled, control.pressing, control.hovered)
        border.width: Theme.borderWidth
        border.color: control.visualFocus ? Theme.focusRing
                    : Theme.buttonBorder(control.kind, !control.enabled, control.pressing, control.hovered)
        Behavior on color { ColorAnimation { duration: Theme.fastAnimation } }
    }
}
