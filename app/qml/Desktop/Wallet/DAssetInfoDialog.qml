pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import ".."

// One asset of the wallet: its balance and value, precision, where it is
// registered, how much circulates, its explorer page and id, and the
// "Swap" and "Send" actions. Lines without data are left out.
WalletDialogFrame {
    id: dialog
    objectName: "dAssetInfoDialog"
    property string text
    property string buttonText
    signal accepted()
    readonly property var ws: App.walletState
    readonly property var info: ws.assetInfo
    readonly property bool testnet: App.settings.env === 5 || App.settings.env === 6
    title: info.ticker !== undefined ? info.ticker : ""
    onCloseRequested: accepted()
    WalletSizes { id: sizes }
    UrlOpener { id: opener }

    component Field: RowLayout {
        id: field
        property string label
        property string value
        property string link
        property url linkIcon: ""
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapS
        Layout.bottomMargin: Theme.gapS
        WalletLabel { text: field.label; color: Theme.accent; font.weight: Theme.weightMedium }
        Item { Layout.fillWidth: true }
        WalletLabel {
            visible: field.value !== "" && field.link === ""
            text: field.value
        }
        AbstractButton {
            id: linkButton
            visible: field.link !== ""
            focusPolicy: Qt.StrongFocus
            Accessible.name: field.value
            onClicked: opener.open(field.link)
            Keys.onReturnPressed: e => { linkButton.clicked(); e.accepted = true }
            contentItem: RowLayout {
                spacing: Theme.gapS
                WalletLabel {
                    text: field.value
                    color: Theme.accent
                    font.underline: true
                }
                Image {
                    visible: field.linkIcon !== ""
                    Layout.preferredWidth: Theme.assetInfoLinkIcon
                    Layout.preferredHeight: Theme.assetInfoLinkIcon
                    sourceSize: Qt.size(Theme.assetInfoLinkIcon, Theme.assetInfoLinkIcon)
                    source: field.linkIcon
                    Accessible.ignored: true
                }
            }
        }
    }
    component Line: Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        color: Theme.separator
    }

    content: [
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: header.implicitHeight + 2 * Theme.gapM
            radius: Theme.radius
            color: Theme.panelBlue
            RowLayout {
                id: header
                anchors.fill: parent
                anchors.margins: Theme.gapM
                spacing: Theme.gapS
                AssetIcon {
                    Layout.preferredWidth: sizes.bigIconSize
                    Layout.preferredHeight: sizes.bigIconSize
                    assetId: dialog.info.assetId !== undefined ? dialog.info.assetId : ""
                    ticker: dialog.info.ticker !== undefined ? dialog.info.ticker : ""
                }
                ColumnLayout {
                    spacing: Theme.gapXS
                    WalletLabel { text: dialog.info.ticker !== undefined ? dialog.info.ticker : ""; strong: true; font.pixelSize: Theme.text20 }
                    WalletLabel { text: dialog.info.name !== undefined ? dialog.info.name : ""; secondary: true }
                }
                Item { Layout.fillWidth: true }
                ColumnLayout {
                    spacing: Theme.gapXS
                    // Without the server the balance is the last one known.
                    opacity: connection.live ? 1 : 0.4
                    WalletLabel {
                        objectName: "assetInfoBalance"
                        Layout.alignment: Qt.AlignRight
                        text: dialog.info.balance !== undefined ? dialog.info.balance : ""
                        font.pixelSize: Theme.text16
                    }
                    WalletLabel {
                        objectName: "assetInfoFiat"
                        Layout.alignment: Qt.AlignRight
                        text: dialog.info.fiat !== undefined ? dialog.info.fiat : ""
                        secondary: true
                    }
                }
            }
        },
        ConnectionNotice {
            id: connection
            objectName: "assetInfoConnecting"
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: Theme.gapXS
        },
        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gapL
            Layout.rightMargin: Theme.gapL
            spacing: 0
            Field {
                objectName: "assetInfoPrecision"
                label: qsTr("Precision")
                value: dialog.info.precision !== undefined ? String(dialog.info.precision) : ""
            }
            Line {}
            Field {
                visible: dialog.info.domain !== undefined && dialog.info.domain !== ""
                label: qsTr("Issuer Domain")
                value: visible ? dialog.info.domain : ""
                link: visible ? dialog.info.domainUrl : ""
            }
            Line { visible: dialog.info.domain !== undefined && dialog.info.domain !== "" }
            Field {
                visible: dialog.info.agentLink !== undefined && dialog.info.agentLink !== ""
                label: qsTr("Registration Agent")
                objectName: "assetInfoAgent"
                value: visible ? dialog.info.agentLink : ""
                link: visible ? dialog.info.agentUrl : ""
            }
            Line { visible: dialog.info.agentLink !== undefined && dialog.info.agentLink !== "" }
            Field {
                objectName: "assetInfoCirculating"
                visible: dialog.info.circulating !== undefined && dialog.info.circulating !== ""
                label: qsTr("Circulating amount")
                value: visible ? dialog.info.circulating : ""
            }
            Line { visible: dialog.info.circulating !== undefined && dialog.info.circulating !== "" }
            Field {
                objectName: "assetInfoExplorer"
                label: qsTr("View in Explorer")
                value: qsTr("open in explorer")
                linkIcon: "qrc:/assets/link2.svg"
                link: dialog.info.assetId !== undefined ? Helpers.assetUrl(dialog.info.assetId, dialog.testnet) : ""
            }
            Field { label: qsTr("Asset ID") }
            RowLayout {
                Layout.fillWidth: true
                WalletLabel {
                    objectName: "assetInfoId"
                    Layout.fillWidth: true
                    text: dialog.info.assetId !== undefined ? dialog.info.assetId : ""
                    wrapMode: Text.WrapAnywhere
                    elide: Text.ElideNone
                }
                DIconButton {
                    objectName: "assetInfoCopy"
                    Layout.leftMargin: Theme.gapXL + Theme.gapS
                    icon.source: "qrc:/assets/copy2.svg"
                    icon.width: Theme.detailsCopyIcon
                    icon.height: Theme.detailsCopyIcon
                    Accessible.name: qsTr("Copy the asset id")
                    onClicked: App.walletState.copyText(dialog.info.assetId)
                }
            }
        },
        // Swap goes to the markets tab with a fresh swap; Send opens the
        // send dialog on this asset.
        Item {
            objectName: "assetInfoFooter"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.assetInfoFooterHeight
            RowLayout {
                anchors.centerIn: parent
                spacing: Theme.assetInfoFooterGap
                CustomIconButton {
                    objectName: "assetInfoSwap"
                    text: qsTr("Swap")
                    iconSource: "qrc:/assets/asset_swap_arrows.svg"
                    onClicked: {
                        dialog.accepted()
                        App.mainFrame.tap(1)
                        App.swap.peg.switchToSwaps()
                    }
                }
                CustomIconButton {
                    objectName: "assetInfoSend"
                    text: qsTr("Send")
                    iconSource: "qrc:/assets/top_right_arrow.svg"
                    focus: true
                    onClicked: {
                        const id = dialog.info.assetId
                        dialog.accepted()
                        dialog.ws.sendAsset(id)
                    }
                }
            }
        }
    ]
}
