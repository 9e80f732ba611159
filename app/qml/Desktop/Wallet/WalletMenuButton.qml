pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../Theme"
import "../../Controls"

// A filter button with its pop-up menu: the current value and a turning
// arrow; the menu opens above or below the button at its left edge, one row
// per option, the current one greyed and the hovered one in the accent
// colour. A row chosen is `chosen(index)`; a menu closed without a choice
// is `dismissed()`.
DButton {
    id: control
    property var options: []
    property int current: 0
    property bool above: false
    readonly property bool menuOpen: menu.opened
    signal chosen(int index)
    signal dismissed()

    // The theme's filter-menu style: a thin blue outline on a transparent
    // fill that darkens under the pointer; held at its pressed look while
    // the menu is open.
    kind: "addresses"
    style: ({
        background: st => control.menuOpen ? Theme.pressLayer(Theme.buttonStates(false, true, false, false)) : undefined,
        borderColor: st => control.menuOpen ? Theme.shade(Theme.addressesBorderBlue, -0.15) : undefined
    })
    implicitHeight: Theme.menuButtonHeight
    implicitWidth: Math.min(Theme.menuMaxWidth, row.implicitWidth + leftPadding + rightPadding)
    leftPadding: Theme.gapS + Theme.gapXS
    rightPadding: Theme.gapXS
    topPadding: 0
    bottomPadding: 0
    Accessible.role: Accessible.ComboBox
    Accessible.name: control.options[control.current] || ""
    onClicked: menu.open()

    contentItem: RowLayout {
        id: row
        spacing: Theme.gapXS + 2
        Label {
            textFormat: Text.PlainText
            objectName: control.objectName + "Text"
            Layout.fillWidth: true
            text: control.options[control.current] || ""
            elide: Text.ElideRight
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text13
            font.weight: Theme.weightRegular
            font.letterSpacing: 0
        }
        AnimatedDropdownArrow { open: control.menuOpen; Accessible.ignored: true }
    }

    Popup {
        id: menu
        objectName: control.objectName + "Menu"
        // Over the dialog it opens from, also one stacked over another.
        z: Theme.menuPopupZ
        // Closed by a choice or dismissed (Escape, a click outside).
        property bool picked: false
        x: 0
        y: control.above ? -height : control.height
        width: Theme.menuMaxWidth
        padding: 0
        topPadding: Theme.menuPadding
        bottomPadding: Theme.menuPadding
        focus: true
        modal: false
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        onAboutToShow: picked = false
        onClosed: if (!picked) control.dismissed()
        background: Rectangle { radius: Theme.radius; color: Theme.menuSurface }
        contentItem: Column {
            Repeater {
                model: control.options
                delegate: AbstractButton {
                    id: entry
                    required property string modelData
                    required property int index
                    objectName: control.objectName + "Entry" + index
                    width: menu.width
                    height: Theme.menuEntryHeight
                    hoverEnabled: true
                    focusPolicy: Qt.NoFocus
                    Accessible.role: Accessible.MenuItem
                    Accessible.name: modelData
                    onClicked: {
                        menu.picked = true
                        menu.close()
                        control.chosen(index)
                    }
                    background: Item {}
                    contentItem: Label {
                        textFormat: Text.PlainText
                        leftPadding: Theme.gapM
                        verticalAlignment: Text.AlignVCenter
                        text: entry.modelData
                        elide: Text.ElideRight
                        color: entry.hovered ? Theme.accent
                             : entry.index === control.current ? Theme.menuCurrent : Theme.white
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.text13
                    }
                }
            }
        }
    }
}
