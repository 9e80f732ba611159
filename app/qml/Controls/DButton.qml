import QtQuick
import QtQuick.Controls
import QtQuick.Window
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
    // How long a change of the background colour takes.
    property int colorDuration: Theme.fastAnimation
    readonly property bool pressing: down || pressFeedback.running
    // Whether it looks enabled: by default as it is, but a button that is off
    // only while its page is (under a dialog) can keep its own look.
    property bool drawnEnabled: enabled
    // A hover seen before the page went under a dialog is not drawn.
    readonly property var buttonStates: Theme.buttonStates(!drawnEnabled, pressing, hovered && enabled, visualFocus)
    readonly property real elevation: look("elevation", 0)
    // The shadow under a raised button: opaque black unless a layer names
    // a colour (the default style's is transparent).
    readonly property color shadowColor: look("shadowColor", Theme.black)
    // The focus ring's glow, on screens wide enough for it, in the theme's
    // glow colour.
    readonly property real glowFactor: Theme.focusGlowFactor(Screen.width * Screen.devicePixelRatio)
    // The state set's text form, for logs and tests.
    readonly property var stateNames: Theme.buttonStatesNames(buttonStates)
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
    font.letterSpacing: Theme.letterSpacing(look("letterSpacing", Theme.buttonLetterSpacing))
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
        Behavior on color { ColorAnimation { duration: control.colorDuration } }
        // The raise: the shadow below the button by its elevation.
        Rectangle {
            objectName: "buttonShadow"
            z: -1
            visible: control.elevation > 0 && control.shadowColor.a > 0
            width: parent.width
            height: parent.height
            y: control.elevation
            radius: parent.radius
            color: control.shadowColor
        }
        // The glow around the focus ring.
        Rectangle {
            objectName: "focusGlow"
            z: -1
            visible: control.visualFocus && control.glowFactor !== 0
            anchors.fill: parent
            anchors.margins: -control.glowFactor
            radius: parent.radius + control.glowFactor
            color: Theme.transparent
            border.width: control.glowFactor
            border.color: Theme.focusGlowColor
        }
    }
}
