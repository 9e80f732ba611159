import QtQuick
import QtQuick.Controls
import "../Theme"

// The desktop button: outlined ("default"), "filled", "icon", "plain" (the
// desktop button's own default style) or one of the theme's named styles
// ("withoutBorder", "bottomBar", "addresses", "payjoinFeeAsset",
// "addressDetailsItem"), with its colours by state (pressing decides before
// hovering), a focus ring, and Return, Enter and Space to press it. Each
// property of the look comes from `style` when it answers for the current
// states, else from the kind's style, else from the default style. A press
// is drawn for at least 100 ms, after a release and after a key press alike.
AbstractButton {
    id: control
    property string kind: "default"
    // The button's own layer: an object of optional functions of the state set.
    property var style: null
    readonly property bool pressing: down || pressFeedback.running
    readonly property var buttonStates: Theme.buttonStates(!enabled, pressing, hovered, visualFocus)
    readonly property real elevation: look("elevation", 0)
    function look(property, fallback) {
        const v = Theme.resolveButton(property, control.style, control.kind, control.buttonStates)
        return v === undefined ? fallback : v
    }

    Timer { id: pressFeedback; interval: Theme.pressFeedback }
    onReleased: if (enabled) pressFeedback.restart()
    onCanceled: pressFeedback.stop()

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    implicitWidth: Math.max(implicitContentWidth + leftPadding + rightPadding, Theme.bigButtonHeight)
    implicitHeight: Math.max(implicitContentHeight + topPadding + bottomPadding, Theme.bigButtonHeight * 3 / 4)
    padding: look("topPadding", 0)
    // The default style's lower padding is one more than its upper one.
    Binding on bottomPadding {
        when: control.kind === "plain"
        value: control.look("bottomPadding", 0)
        restoreMode: Binding.RestoreBindingOrValue
    }
    spacing: Theme.gapS
    leftPadding: look("leftPadding", 0)
    rightPadding: look("rightPadding", 0)
    icon.width: look("iconSize", Theme.buttonIconSize)
    icon.height: look("iconSize", Theme.buttonIconSize)
    icon.color: look("foreground", Theme.white)
    font.family: Theme.fontFamily
    font.pixelSize: look("fontSize", Theme.text15)
    font.weight: look("fontWeight", Theme.weightBold)
    font.letterSpacing: look("letterSpacing", Theme.buttonLetterSpacing)
    Accessible.role: Accessible.Button
    Accessible.name: text

    Keys.onReturnPressed: e => { pressFeedback.restart(); control.clicked(); e.accepted = true }
    Keys.onEnterPressed: e => { pressFeedback.restart(); control.clicked(); e.accepted = true }

    contentItem: IconLabel {
        spacing: control.spacing
        display: control.display
        icon: control.icon
        text: control.kind === "icon" ? "" : control.text
        font: control.font
        color: control.look("foreground", Theme.white)
    }
    background: Rectangle {
        objectName: "buttonBackground"
        radius: control.look("radius", 0)
        color: control.look("background", Theme.transparent)
        border.width: control.visualFocus ? Theme.focusWidth : control.look("borderWidth", 0)
        border.color: control.visualFocus ? Theme.focusRing : control.look("borderColor", Theme.transparent)
        Behavior on color { ColorAnimation { duration: Theme.fastAnimation } }
    }
}
