import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../Theme"

// The instant swap view of both interfaces: what to deliver, the direction
// toggle with the dealer's index price, what to receive, and the button
// that takes the quote on screen. Every value and request is the instant
// swap state's; the frame around it is the page's.
Item {
    id: view
    objectName: "instantSwapView"
    readonly property var swap: App.swap.instant
    // An asset is chosen on the picker, which the page holding the view
    // shows for the side ("top" or "bottom").
    signal pickerRequested(string side)

    // The receive panel continues under the button, its lower corners rounded.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: swapButton.height + 3 * Theme.gapM
        radius: Theme.radius
        color: Theme.swapPanel
    }
    Flickable {
        id: scroller
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: swapButton.top
        anchors.bottomMargin: Theme.gapM + 1
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: BreVistoScrollBar {}

        ColumnLayout {
            id: column
            width: scroller.width
            height: Math.max(implicitHeight, scroller.height)
            spacing: 0
            Label {
                textFormat: Text.PlainText
                Layout.topMargin: 18
                Layout.leftMargin: Theme.gapM
                text: qsTr("Instant Swap")
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text22
                font.weight: Theme.weightBold
            }
            DropdownAmountTextField {
                id: top
                objectName: "swapDeliver"
                Layout.topMargin: Theme.gapM
                Layout.leftMargin: Theme.gapM
                Layout.rightMargin: Theme.gapM
                Layout.fillWidth: true
                caption: qsTr("Deliver")
                asset: view.swap.topAsset
                assets: view.swap.topAssets
                amount: view.swap.topAmount
                readOnly: view.swap.locked
                choiceLocked: view.swap.locked
                errorText: view.swap.topError
                maxShown: view.swap.maxShown
                balanceText: view.swap.topBalance
                field.focus: true
                onEdited: t => view.swap.setTopAmount(t)
                onSubmitted: view.swap.acceptByEnter()
                onMaxPressed: view.swap.max()
                onAssetChosen: id => view.swap.pickTopAsset(id)
                desktopForm: App.isDesktop
                onPickerRequested: view.pickerRequested("top")
            }
            RowLayout {
                Layout.topMargin: Theme.gapS
                Layout.leftMargin: Theme.gapM
                spacing: Theme.gapS
                RoundButton {
                    id: toggle
                    objectName: "swapToggle"
                    Accessible.name: qsTr("Swap the assets")
                    implicitWidth: 48
                    implicitHeight: 48
                    enabled: !view.swap.locked
                    icon.source: "qrc:/assets/swap_arrows.svg"
                    icon.width: 22
                    icon.height: 22
                    icon.color: Theme.white
                    onClicked: view.swap.toggle()
                    padding: Theme.instantSwapDividerButtonStyle.padding
                    background: Rectangle {
                        objectName: "swapToggleBackground"
                        radius: Math.min(Theme.instantSwapDividerButtonStyle.radius, width / 2)
                        color: Theme.instantSwapDividerButtonStyle.background(!toggle.enabled, toggle.down, toggle.hovered)
                        border.width: toggle.visualFocus ? Theme.focusWidth : 0
                        border.color: Theme.white
                    }
                }
                RoundedTextLabel {
                    objectName: "indexPrice"
                    visible: view.swap.indexPrice !== ""
                    text: view.swap.indexPrice
                }
            }
            Rectangle {
                Layout.topMargin: Theme.gapS
                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitHeight: bottom.implicitHeight + 2 * Theme.gapS
                color: Theme.swapPanel
                DropdownAmountTextField {
                    id: bottom
                    objectName: "swapReceive"
                    x: Theme.gapM
                    y: Theme.gapS
                    width: parent.width - 2 * Theme.gapM
                    caption: qsTr("Receive")
                    asset: view.swap.bottomAsset
                    assets: view.swap.bottomAssets
                    amount: view.swap.bottomAmount
                    readOnly: view.swap.locked
                    choiceLocked: view.swap.locked
                    balanceText: view.swap.bottomBalance
                    onEdited: t => view.swap.setBottomAmount(t)
                    onAssetChosen: id => view.swap.pickBottomAsset(id)
                    desktopForm: App.isDesktop
                    onPickerRequested: view.pickerRequested("bottom")
                }
            }
        }
    }
    BigButton {
        id: swapButton
        objectName: "swapButton"
        fill: Theme.accent
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gapM
        enabled: view.swap.swapEnabled
        text: view.swap.swapText
        onClicked: view.swap.accept()
        BusyIndicator {
            objectName: "swapSpinner"
            anchors.verticalCenter: parent.verticalCenter
            x: parent.width / 2 + 84
            width: 32
            height: 32
            palette.dark: Theme.white
            running: view.swap.accepting
            visible: running
        }
    }
}
