pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Wallet"

// The order entry column: the product (with the drop-down of every market
// by kind), the side, the entry mode and the form of that mode.
Rectangle {
    id: panel
    readonly property var market: App.market
    MarketSizes { id: sizes }
    implicitWidth: sizes.panelWidth
    // The height that shows the header, the mode switch and the whole form
    // without scrolling; the page gives it that much where it has room.
    readonly property real wholeHeight: header.implicitHeight + modeSwitch.implicitHeight + 2 * Theme.gapS
                                        + (form.item ? form.item.implicitHeight : 0) + 3 * Theme.gapS
                                        + 2 * Theme.borderWidth
    radius: Theme.radius
    color: Theme.panelBlue

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        AbstractButton {
            id: header
            objectName: "productHeader"
            // The product overlay is on screen / has finished opening.
            readonly property bool overlayShown: products.visible
            readonly property bool overlayOpened: products.opened
            Layout.fillWidth: true
            hoverEnabled: true
            focusPolicy: Qt.StrongFocus
            padding: Theme.gapM
            Accessible.name: qsTr("Product")
            onClicked: products.open()
            // The product's name comes from the asset registry: a tip of its
            // own that shows it as plain text.
            BreVistoToolTip {
                shown: header.hovered && panel.market.productName !== ""
                delay: Theme.tooltipDelay
                text: panel.market.productName
            }
            background: Rectangle {
                radius: Theme.radius
                color: header.hovered || products.visible ? Theme.selectionBlue : Theme.transparent
                border.width: header.visualFocus ? Theme.focusWidth : 0
                border.color: Theme.focusRing
            }
            contentItem: ColumnLayout {
                spacing: Theme.gapS
                MarketLabel { text: qsTr("Product"); accent: true; size: Theme.text13 }
                RowLayout {
                    spacing: Theme.gapM
                    MarketLabel {
                        objectName: "productName"
                        // The whole name where the row has room, elided in the middle where not.
                        Layout.fillWidth: true
                        Layout.minimumWidth: sizes.tickerBoxWidth / 2
                        // Whole pixels: a layout rounds a width of 96.1 down to 96.
                        Layout.maximumWidth: Math.ceil(implicitWidth)
                        text: panel.market.productName
                        strong: true
                        size: Theme.text16
                        elide: Text.ElideMiddle
                    }
                    AnimatedDropdownArrow { objectName: "productArrow"; open: products.visible }
                    Item { Layout.fillWidth: true }
                    SwitchButton {
                        objectName: "sideSwitch"
                        implicitWidth: sizes.switchWidth
                        implicitHeight: sizes.switchHeight
                        falseText: qsTr("Buy")
                        trueText: qsTr("Sell")
                        value: panel.market.sell
                        highlightColor: panel.market.sell ? Theme.marketSell : Theme.marketBuy
                        onToggled: v => panel.market.setSell(v)
                    }
                }
            }
        }
        SwitchButton {
            id: modeSwitch
            objectName: "modeSwitch"
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: Theme.gapS
            implicitWidth: sizes.modeSwitchWidth
            implicitHeight: sizes.modeSwitchHeight
            falseText: qsTr("Market order")
            trueText: qsTr("Limit order")
            value: panel.market.limitMode
            onToggled: v => panel.market.setLimitMode(v)
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: Theme.gapS
            Layout.rightMargin: Theme.gapS
            Layout.bottomMargin: Theme.gapS
            radius: Theme.radius
            color: Theme.transparent
            border.width: Theme.borderWidth
            border.color: Theme.outlineBlue
            visible: panel.market.hasMarket
            // The form scrolls its own fields; nothing of it reaches the panel below.
            clip: true
            Loader {
                id: form
                anchors.fill: parent
                anchors.margins: Theme.gapS
                source: panel.market.limitMode ? "LimitPanel.qml" : "MarketPanel.qml"
            }
        }
    }

    // Every market of the server in three columns, one per kind.
    Popup {
        id: products
        objectName: "productOverlay"
        // It reaches over the page beside the panel: to the right, or to
        // the left when the page is mirrored.
        x: panel.LayoutMirroring.enabled ? panel.width - width : 0
        y: header.height
        width: panel.width * 2
        height: sizes.overlayHeight
        modal: true
        focus: true
        padding: Theme.gapS
        Overlay.modal: Item {}
        // The panel grows down from under the header as it opens, and back up
        // as it closes; the columns keep their size (and their scroll places)
        // and fade with it.
        property real reveal: 0
        enter: Transition { NumberAnimation { property: "reveal"; from: 0; to: 1; duration: sizes.overlayOpenTime; easing.type: Easing.OutCubic } }
        exit: Transition { NumberAnimation { property: "reveal"; from: 1; to: 0; duration: sizes.overlayCloseTime; easing.type: Easing.InCubic } }
        background: Item {
            Rectangle {
                width: parent.width
                height: parent.height * products.reveal
                color: Theme.selectionBlue
                radius: Theme.radius
            }
        }
        contentItem: RowLayout {
            objectName: "productColumns"
            opacity: products.reveal
            spacing: Theme.gapS
            Repeater {
                id: kinds
                model: panel.market.productColumns
                delegate: ColumnLayout {
                    id: column
                    required property var modelData
                    required property int index
                    objectName: "productColumn" + index
                    readonly property real share: (products.availableWidth - Theme.gapS * Math.max(0, kinds.count - 1)) / Math.max(1, kinds.count)
                    Layout.fillHeight: true
                    Layout.preferredWidth: share
                    Layout.minimumWidth: share
                    Layout.maximumWidth: share
                    // A kind without markets keeps its third of the row, empty.
                    readonly property bool filled: modelData.markets.length > 0
                    MarketLabel { visible: column.filled; text: column.modelData.title; accent: true; size: Theme.text13 }
                    Rectangle { visible: column.filled; Layout.fillWidth: true; implicitHeight: Theme.borderWidth; color: Theme.amountLine }
                    Item { visible: !column.filled; Layout.fillHeight: true }
                    ListView {
                        id: productList
                        visible: column.filled
                        objectName: "productList:" + column.modelData.type
                        ScrollBar.vertical: BreVistoScrollBar {}
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        clip: true
                        model: column.modelData.markets
                        // Each column keeps its place while the markets tab stays.
                        PageStorageScroll {
                            flickable: productList
                            bucket: App.pageStorageBucket
                            storageKey: App.pageStorageKeyData.key + " + " + column.modelData.type
                        }
                        delegate: AbstractButton {
                            id: product
                            required property var modelData
                            objectName: "product:" + modelData.baseTicker + "/" + modelData.quoteTicker
                            width: ListView.view.width
                            hoverEnabled: true
                            padding: 0
                            topPadding: sizes.productRowPadding
                            bottomPadding: sizes.productRowPadding
                            Accessible.name: modelData.baseTicker + " / " + modelData.quoteTicker
                            BreVistoToolTip {
                                shown: product.hovered
                                delay: Theme.tooltipDelay
                                text: product.modelData.baseTicker + " / " + product.modelData.quoteTicker
                            }
                            onClicked: {
                                panel.market.selectMarket(column.index, modelData.index)
                                products.close()
                            }
                            background: Rectangle {
                                radius: Theme.radius
                                color: product.modelData.selected ? Theme.accent
                                     : product.hovered ? Theme.panelBlue : Theme.transparent
                            }
                            contentItem: RowLayout {
                                spacing: 0
                                // "L-BTC / USDt" reads left to right in either direction.
                                RowLayout {
                                    objectName: "productPair"
                                    Layout.fillWidth: true
                                    Layout.maximumWidth: implicitWidth
                                    spacing: 0
                                    LayoutMirroring.enabled: false
                                    LayoutMirroring.childrenInherit: true
                                    AssetIcon {
                                        Layout.leftMargin: 6
                                        assetId: product.modelData.base
                                        ticker: product.modelData.baseTicker
                                        implicitWidth: sizes.smallIconSize
                                        implicitHeight: sizes.smallIconSize
                                    }
                                    MarketLabel {
                                        objectName: "productBase"
                                        Layout.leftMargin: 6
                                        Layout.fillWidth: true
                                        Layout.maximumWidth: implicitWidth
                                        text: product.modelData.baseTicker
                                        elide: Text.ElideMiddle
                                        size: Theme.text16
                                    }
                                    MarketLabel { text: "  /"; size: Theme.text16 }
                                    AssetIcon {
                                        Layout.leftMargin: Theme.gapS
                                        assetId: product.modelData.quote
                                        ticker: product.modelData.quoteTicker
                                        implicitWidth: sizes.smallIconSize
                                        implicitHeight: sizes.smallIconSize
                                    }
                                    MarketLabel { objectName: "productQuote"; Layout.leftMargin: 6; Layout.rightMargin: 6; text: product.modelData.quoteTicker; size: Theme.text16 }
                                }
                                Item { Layout.fillWidth: true }
                            }
                        }
                    }
                }
            }
        }
    }
}
