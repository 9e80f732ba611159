import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../Theme"
import "../../Controls"

// The price-tracking control of a limit order: the "Track index price"
// switch and, while tracking is on, the offset slider from -5 % to the end
// value with its scale. The half of the scale that gains for the order (above
// the index price for a sell, below it for a buy) and the half that loses
// colour the track's ends, the end labels and the thumb.
ColumnLayout {
    id: control
    // The object names of the inner items start with this.
    property string namePrefix: "tracking"
    property bool tracking: false
    // The offset in percent.
    property real value: 0
    property bool buy: false
    // Without a toggle action the switch only shows the state.
    property bool switchEnabled: true
    property real endValue: 5
    // The offset as the middle label shows it.
    property string valueText
    signal toggled(bool on)
    // A new thumb position as a fraction of the track.
    signal moved(real fraction)

    readonly property var style: Theme.trackingPriceStyle
    readonly property color leftColor: buy ? style.goodSideColor : style.badSideColor
    readonly property color rightColor: buy ? style.badSideColor : style.goodSideColor
    readonly property color thumbColor: Theme.trackingThumb(value, !buy)
    readonly property string endText: "+" + (Number.isInteger(endValue) ? endValue.toFixed(1) : String(endValue)) + "%"
    spacing: 0
    MarketSizes { id: sizes }

    component ScaleLabel: MarketLabel {
        size: control.style.labelStyle.size
        color: control.style.labelStyle.color
        font.weight: control.style.labelStyle.weight
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.preferredHeight: sizes.trackingRowHeight
        ScaleLabel { text: qsTr("Track index price"); Layout.fillWidth: true }
        Switch {
            id: trackingSwitch
            objectName: control.namePrefix + "Switch"
            checked: control.tracking
            enabled: control.switchEnabled
            Accessible.name: qsTr("Track index price")
            Accessible.checked: checked
            onToggled: control.toggled(checked)
            padding: 0
            // The track is the whole switch.
            implicitWidth: sizes.fixedSwitchWidth
            implicitHeight: sizes.fixedSwitchHeight
            indicator: Rectangle {
                objectName: control.namePrefix + "SwitchTrack"
                implicitWidth: sizes.fixedSwitchWidth
                implicitHeight: sizes.fixedSwitchHeight
                x: trackingSwitch.leftPadding
                y: (trackingSwitch.height - height) / 2
                radius: 20
                opacity: trackingSwitch.enabled ? 1 : 0.5
                color: trackingSwitch.checked ? control.style.switchActiveColor : control.style.switchInactiveColor
                border.width: trackingSwitch.visualFocus ? Theme.focusWidth : 0
                border.color: Theme.white
                Behavior on color { ColorAnimation { duration: 200 } }
                Rectangle {
                    width: 18
                    height: 18
                    radius: 9
                    y: 2
                    x: trackingSwitch.checked ? parent.width - width - 2 : 2
                    color: control.style.switchKnobColor
                    Behavior on x { NumberAnimation { duration: 200 } }
                }
            }
            contentItem: Item {}
        }
    }
    BreVistoSlider {
        objectName: control.namePrefix + "Slider"
        visible: control.tracking
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapS
        from: -5
        to: 5
        value: control.value
        marks: [-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5]
        // Filled from the middle towards the thumb, in the colour of that half.
        axisInteraction: "center"
        leftColor: control.leftColor
        rightColor: control.rightColor
        thumbFill: control.thumbColor
        onMoved: f => control.moved(f)
    }
    // The slider runs from -5 at the left in every language, so the scale
    // under it stays unmirrored too.
    RowLayout {
        visible: control.tracking
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapS
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        ScaleLabel { objectName: control.namePrefix + "Min"; text: "-5.0%"; color: control.leftColor }
        Item { Layout.fillWidth: true }
        ScaleLabel { objectName: control.namePrefix + "Text"; text: control.valueText }
        Item { Layout.fillWidth: true }
        ScaleLabel { objectName: control.namePrefix + "Max"; text: control.endText; color: control.rightColor }
    }
}
