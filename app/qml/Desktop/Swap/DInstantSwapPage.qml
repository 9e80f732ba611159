import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The instant swap tab: what to deliver, the direction toggle with the
// dealer's index price, what to receive, and the button that takes the
// quote on screen. The swap state lives while the tab shows.
FocusScope {
    id: page
    objectName: "dInstantSwap"
    property string screen
    readonly property var swap: App.swap.instant

    Component.onCompleted: swap.shown()
    Component.onDestruction: swap.hidden()

    Rectangle {
        id: card
        objectName: "instantSwapCard"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 28
        width: Theme.swapCardWidth
        height: Math.min(Theme.swapCardHeight, page.height - 28)
        radius: Theme.radius
        color: Theme.background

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
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: column
                width: scroller.width
                height: Math.max(implicitHeight, scroller.height)
                spacing: 0
                Label {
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
                    asset: page.swap.topAsset
                    assets: page.swap.topAssets
                    amount: page.swap.topAmount
                    readOnly: page.swap.locked
                    choiceLocked: page.swap.locked
                    errorText: page.swap.topError
                    maxShown: page.swap.maxShown
                    balanceText: page.swap.topBalance
                    field.focus: true
                    onEdited: t => page.swap.setTopAmount(t)
                    onSubmitted: page.swap.accept()
                    onMaxPressed: page.swap.max()
                    onAssetChosen: id => page.swap.pickTopAsset(id)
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
                        enabled: !page.swap.locked
                        icon.source: "qrc:/assets/swap_arrows.svg"
                        icon.width: 22
                        icon.height: 22
                        icon.color: Theme.white
                        onClicked: page.swap.toggle()
                        background: Rectangle {
                            radius: 24
                            color: !toggle.enabled ? Theme.selectionBlue
                                 : toggle.down ? Theme.shade(Theme.accent, -0.25)
                                 : toggle.hovered ? Theme.shade(Theme.accent, -0.20) : Theme.accent
                        }
                    }
                    RoundedTextLabel {
                        objectName: "indexPrice"
                        visible: page.swap.indexPrice !== ""
                        text: page.swap.indexPrice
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
                        asset: page.swap.bottomAsset
                        assets: page.swap.bottomAssets
                        amount: page.swap.bottomAmount
                        readOnly: page.swap.locked
                        choiceLocked: page.swap.locked
                        balanceText: page.swap.bottomBalance
                        onEdited: t => page.swap.setBottomAmount(t)
                        onAssetChosen: id => page.swap.pickBottomAsset(id)
                    }
                }
            }
        }
        BigButton {
            id: swapButton
            objectName: "swapButton"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.gapM
            enabled: page.swap.swapEnabled
            text: page.swap.swapText
            onClicked: page.swap.accept()
            BusyIndicator {
                objectName: "swapSpinner"
                anchors.verticalCenter: parent.verticalCenter
                x: parent.width / 2 + 84
                width: 32
                height: 32
                palette.dark: Theme.white
                running: page.swap.accepting
                visible: running
            }
        }
    }
}
