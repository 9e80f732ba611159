pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../Theme"
import "../../Controls"

// The send form's fee asset: the asset's icon and ticker on the theme's
// fee-asset fill, held at its pressed shade while its menu is open, and a
// turning arrow. The menu opens above the button at its left edge, one row
// per fee asset (icon and ticker), the current one greyed and the hovered
// one in the accent colour; Up, Down and Enter choose by keyboard. A row
// chosen is `chosen(assetId)`; a menu closed without a choice is
// `dismissed()`. Opens only while a fee asset is set.
DButton {
    id: control
    // [{assetId, ticker}] in the form's order.
    property var assets: []
    property string currentId
    property string currentTicker
    // What the button chooses, for assistive technology.
    property string label
    readonly property bool menuOpen: menu.opened
    // How far above the button the menu ends (to clear a caption there).
    property real menuClearance: 0
    signal chosen(string assetId)
    signal dismissed()

    kind: "payjoinFeeAsset"
    style: ({
        background: st => control.menuOpen
                          ? Theme.resolveButton("background", null, "payjoinFeeAsset", Theme.buttonStates(false, true, false, false))
                          : undefined
    })
    leftPadding: Theme.feeAssetButtonPadding
    rightPadding: Theme.feeAssetButtonPadding
    topPadding: 0
    bottomPadding: 0
    implicitHeight: Theme.menuButtonHeight
    Accessible.role: Accessible.ComboBox
    Accessible.name: control.label
    Accessible.description: control.currentTicker
    onClicked: if (control.currentId !== "") menu.open()

    contentItem: RowLayout {
        spacing: Theme.gapS
        AssetIcon {
            visible: control.currentId !== ""
            assetId: control.currentId
            ticker: control.currentTicker
            implicitWidth: Theme.feeAssetIconSize
            implicitHeight: Theme.feeAssetIconSize
        }
        Label {
            objectName: control.objectName + "Text"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: control.currentTicker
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
        // Closed by a choice or dismissed (Escape, a click outside).
        property bool picked: false
        // The row Enter takes.
        property int highlighted: -1
        x: 0
        y: -height - control.menuClearance
        width: Math.min(Theme.menuMaxWidth, control.width)
        padding: 0
        topPadding: Theme.menuPadding
        bottomPadding: Theme.menuPadding
        focus: true
        modal: false
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        onAboutToShow: { picked = false; highlighted = -1 }
        // The first key press starts from the current row.
        function step(by) {
            const from = highlighted >= 0 ? highlighted : control.assets.findIndex(a => a.assetId === control.currentId)
            highlighted = Math.max(0, Math.min(control.assets.length - 1, from + by))
        }
        onClosed: if (!picked) control.dismissed()
        function take(index) {
            if (index < 0 || index >= control.assets.length) return
            picked = true
            close()
            control.chosen(control.assets[index].assetId)
        }
        background: Rectangle { radius: Theme.radius; color: Theme.menuSurface }
        contentItem: Column {
            focus: true
            Keys.onUpPressed: e => { menu.step(-1); e.accepted = true }
            Keys.onDownPressed: e => { menu.step(1); e.accepted = true }
            Keys.onReturnPressed: e => { menu.take(menu.highlighted); e.accepted = true }
            Keys.onEnterPressed: e => { menu.take(menu.highlighted); e.accepted = true }
            Repeater {
                model: control.assets
                delegate: AbstractButton {
                    id: entry
                    required property var modelData
                    required property int index
                    readonly property bool current: modelData.assetId === control.currentId
                    objectName: "feeAssetChoice" + index
                    width: menu.width
                    height: Theme.menuEntryHeight
                    hoverEnabled: true
                    focusPolicy: Qt.NoFocus
                    leftPadding: Theme.gapM
                    rightPadding: Theme.gapS
                    Accessible.role: Accessible.MenuItem
                    Accessible.name: modelData.ticker
                    onClicked: menu.take(index)
                    background: Rectangle {
                        color: entry.index === menu.highlighted && !entry.hovered ? Theme.menuButton : Theme.transparent
                    }
                    contentItem: RowLayout {
                        spacing: Theme.gapS
                        AssetIcon {
                            assetId: entry.modelData.assetId
                            ticker: entry.modelData.ticker
                            implicitWidth: Theme.feeAssetIconSize
                            implicitHeight: Theme.feeAssetIconSize
                        }
                        Label {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: entry.modelData.ticker
                            elide: Text.ElideRight
                            color: entry.hovered ? Theme.accent : entry.current ? Theme.menuCurrent : Theme.white
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.text13
                            font.weight: Theme.weightRegular
                        }
                    }
                }
            }
        }
    }
}
