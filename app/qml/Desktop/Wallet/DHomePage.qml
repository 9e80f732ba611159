pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The home tab: the toolbar with the CSV export, the wallet's assets with
// the portfolio's value in the default currency and in L-BTC, and the panel
// of unconfirmed transactions and orders. Until the wallet's first sync
// has finished a spinner turns over the content. Opening the tab asks the
// library for nothing.
FocusScope {
    id: page
    objectName: "dHome"
    // The screen name the main frame gives its tab.
    property string screen
    readonly property var ws: App.walletState
    // Without a server the balances are the last ones known, not live ones:
    // the assets and the lower panel are dimmed and the toolbar says it is
    // connecting.
    readonly property bool live: App.wallet.serverConnection.text === "true"
    // The library's words for an Electrum server it cannot reach: said in
    // place of a spinner that would wait for it.
    readonly property string serverError: page.ws.electrumError
    // The height under the toolbar and its gap, and the lower panel's bound in it.
    readonly property real restHeight: height - Theme.gapM - toolbar.height - Theme.gapM
    readonly property real lowerPanelBound: Math.max(restHeight - Theme.gapM - Theme.homeAssetsReserve,
                                                     Theme.homeLowerPanelMin)
    WalletSizes { id: sizes }

    ColumnLayout {
        objectName: "homeContent"
        anchors.fill: parent
        anchors.leftMargin: Theme.gapM
        anchors.rightMargin: Theme.gapM
        anchors.topMargin: Theme.gapM
        spacing: Theme.gapM

        RowLayout {
            id: toolbar
            objectName: "homeToolbar"
            Layout.fillWidth: true
            Image {
                objectName: "liquidLogo"
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                sourceSize: Qt.size(24, 24)
                source: "qrc:/assets/liquid_logo.svg"
                Accessible.ignored: true
            }
            WalletLabel { Layout.leftMargin: 4; text: "Liquid"; strong: true; font.pixelSize: Theme.text22 }
            Item { Layout.fillWidth: true; visible: !notice.visible }
            // In the toolbar, where it covers no figure and no row at any
            // window size; the toolbar itself is not dimmed. It takes the
            // toolbar's free width and a second line where one is short;
            // words cut even so are whole in its tooltip.
            Label {
                id: notice
                textFormat: Text.PlainText
                objectName: "homeConnecting"
                visible: !page.live || page.serverError !== ""
                Layout.fillWidth: true
                Layout.leftMargin: Theme.gapL
                Layout.rightMargin: Theme.gapM
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                maximumLineCount: 2
                elide: Text.ElideRight
                text: page.serverError !== "" ? page.serverError : qsTr("Connecting ...")
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text16
                HoverHandler { id: noticeHover }
                BreVistoToolTip { shown: noticeHover.hovered && notice.truncated; text: notice.text }
            }
            // The wallet's AMP ID: a press leads to the registration page,
            // the copy button puts it on the clipboard.
            Rectangle {
                objectName: "ampIdPanel"
                visible: page.ws.ampId !== ""
                Layout.preferredWidth: sizes.ampIdWidth
                Layout.preferredHeight: sizes.ampIdHeight
                Layout.rightMargin: Theme.gapM
                radius: Theme.radius
                color: Theme.panelBlue
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.gapS + Theme.gapXS
                    spacing: Theme.gapS
                    AbstractButton {
                        objectName: "ampIdOpen"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Accessible.name: qsTr("AMP ID")
                        onClicked: App.pageStatus.setStatus("ampRegister")
                        contentItem: WalletLabel {
                            // "AMP ID:" stays as it is in every language.
                            text: "AMP ID: " + page.ws.ampId
                            font.pixelSize: Theme.text13
                            font.weight: Theme.weightMedium
                            elide: Text.ElideMiddle
                            verticalAlignment: Text.AlignVCenter
                        }
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                    }
                    DButton {
                        objectName: "ampIdCopy"
                        kind: "bottomBar"
                        drawnEnabled: true
                        display: AbstractButton.IconOnly
                        implicitWidth: Theme.toolbarButtonSize
                        implicitHeight: Theme.toolbarButtonSize
                        icon.source: "qrc:/assets/copy2.svg"
                        icon.width: Theme.toolbarIconSmall
                        icon.height: Theme.toolbarIconSmall
                        Accessible.name: qsTr("Copy the AMP ID")
                        onClicked: page.ws.copyText(page.ws.ampId)
                    }
                }
            }
            // In the bottom bar's style: transparent, darkened under the pointer.
            DButton {
                id: exportButton
                objectName: "exportButton"
                kind: "bottomBar"
                display: AbstractButton.IconOnly
                Layout.leftMargin: Theme.gapM
                implicitWidth: Theme.toolbarButtonSize
                implicitHeight: Theme.toolbarButtonSize
                // Off while an export is being written (and greyed for that
                // only, not under a dialog).
                enabled: page.ws.csvSaveState !== "loading"
                drawnEnabled: page.ws.csvSaveState !== "loading"
                icon.source: "qrc:/assets/export.svg"
                icon.width: Theme.toolbarIconSmall
                icon.height: Theme.toolbarIconSmall
                icon.color: drawnEnabled ? Theme.white : Theme.textDisabled
                Accessible.name: qsTr("Export CSV")
                focus: true
                BreVistoToolTip {
                    objectName: "exportTip"
                    shown: exportButton.hovered
                    delay: Theme.tooltipDelay
                    text: qsTr("Export CSV")
                }
                onClicked: page.ws.openDialog("DExportCsvPopup")
            }
        }

        Rectangle {
            objectName: "assetsPanel"
            Layout.fillWidth: true
            Layout.fillHeight: true
            opacity: page.live && page.serverError === "" ? 1 : 0.4
            color: Theme.panelBlue
            radius: Theme.radius
            ColumnLayout {
                anchors.fill: parent
                spacing: 0
                ColumnLayout {
                    Layout.alignment: Qt.AlignRight
                    Layout.rightMargin: Theme.gapL
                    Layout.topMargin: Theme.gapS
                    Layout.bottomMargin: Theme.gapS
                    spacing: 0
                    RowLayout {
                        Layout.alignment: Qt.AlignRight
                        spacing: Theme.gapS
                        WalletLabel { text: qsTr("Total Value"); color: Theme.accent }
                        WalletLabel { objectName: "totalValue"; text: page.ws.totalValue; strong: true }
                    }
                    WalletLabel {
                        objectName: "totalLbtc"
                        Layout.alignment: Qt.AlignRight
                        text: page.ws.totalLbtc
                        secondary: true
                    }
                    // Until the first sync the figures are not the wallet's yet.
                    WalletLabel {
                        objectName: "syncNotice"
                        Layout.alignment: Qt.AlignRight
                        visible: !page.ws.syncComplete
                        text: qsTr("Not synced yet: balances may be incomplete")
                        color: Theme.warningOrange
                    }
                }
                Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.separator }
                ListView {
                    id: assets
                    objectName: "assetList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    model: page.ws.homeAssets
                    ScrollBar.vertical: BreVistoScrollBar {}
                    // A tile in the borderless row style, square-cornered.
                    delegate: DButton {
                        id: assetRow
                        required property var modelData
                        required property int index
                        objectName: "assetRow" + index
                        kind: "withoutBorder"
                        style: ({ radius: st => 0 })
                        width: ListView.view.width
                        height: sizes.rowHeight
                        Accessible.name: modelData.ticker
                        onClicked: page.ws.openAssetInfo(modelData.assetId)
                        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.separator }
                        contentItem: RowLayout {
                            spacing: Theme.gapS
                            AssetIcon {
                                Layout.leftMargin: Theme.gapM
                                assetId: assetRow.modelData.assetId
                                ticker: assetRow.modelData.ticker
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 0
                                WalletLabel { Layout.fillWidth: true; text: assetRow.modelData.ticker; font.weight: Theme.weightMedium }
                                WalletLabel { Layout.fillWidth: true; text: assetRow.modelData.name; secondary: true; font.pixelSize: Theme.text12 }
                            }
                            AmpFlag { visible: assetRow.modelData.ampMarket; implicitWidth: 36; implicitHeight: 15; font.pixelSize: Theme.text10 }
                            ColumnLayout {
                                Layout.preferredWidth: sizes.valueColumn
                                Layout.rightMargin: Theme.gapL
                                spacing: 0
                                WalletLabel {
                                    Layout.alignment: Qt.AlignRight
                                    text: assetRow.modelData.value
                                    secondary: true
                                    font.pixelSize: Theme.text12
                                }
                                WalletLabel {
                                    objectName: "assetAmount" + assetRow.index
                                    Layout.alignment: Qt.AlignRight
                                    text: assetRow.modelData.amount
                                    strong: true
                                }
                            }
                        }
                    }
                }
            }
        }

        // Its own height, bounded so that the assets keep their share while
        // the window allows it; below that it keeps its least height and the
        // assets shrink.
        DTxAndOrdersPanel {
            id: lowerPanel
            Layout.fillWidth: true
            opacity: page.live && page.serverError === "" ? 1 : 0.4
            Layout.preferredHeight: Math.min(implicitHeight, page.lowerPanelBound)
        }
    }

    BusySpinner {
        objectName: "homeSyncSpinner"
        anchors.centerIn: parent
        width: sizes.spinnerSize
        height: sizes.spinnerSize
        running: !page.ws.syncComplete && page.serverError === ""
        visible: running
        color: Theme.white
    }
}
