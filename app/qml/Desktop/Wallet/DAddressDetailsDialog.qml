pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// One address: both of its forms with their copy buttons and explorer
// pages, the number of its unspent outputs, the assets of those outputs
// and a table of the outputs with their transactions, plain or with the
// unblinding values.
WalletDialogFrame {
    id: dialog
    objectName: "dAddressDetails"
    property string text
    property string buttonText
    signal accepted()
    readonly property var ws: App.walletState
    readonly property var d: ws.addressDetails
    readonly property bool found: d.address !== undefined
    readonly property var outputs: found ? d.utxos : []
    readonly property bool testnet: App.settings.env === 5 || App.settings.env === 6
    frameWidth: sizes.addressDetailsWidth
    title: qsTr("Address details")
    onCloseRequested: accepted()
    WalletSizes { id: sizes }
    UrlOpener { id: opener }

    // The copy and explorer buttons, in the bottom bar's style.
    component SmallButton: DButton {
        id: smallButton
        kind: "bottomBar"
        display: AbstractButton.IconOnly
        implicitWidth: Theme.detailsButtonSize
        implicitHeight: Theme.detailsButtonSize
        padding: (Theme.detailsButtonSize - Theme.detailsIconSize) / 2
        leftPadding: padding
        rightPadding: padding
        icon.width: Theme.detailsIconSize
        icon.height: Theme.detailsIconSize
        BreVistoToolTip { shown: smallButton.hovered; text: smallButton.Accessible.name }
    }
    // One line of the header: its label, the text, its copy and explorer buttons.
    component AddressLine: RowLayout {
        id: line
        property string label
        property string value
        property string name
        property string explorerIcon: "qrc:/assets/share3.svg"
        // What ends the line (the first line's count of outputs).
        property alias trailing: tail.data
        Layout.fillWidth: true
        spacing: Theme.gapS
        // The label and the text take what the buttons leave, the same on
        // both lines, so the buttons stand one above the other.
        Item {
            Layout.fillWidth: true
            implicitHeight: textRow.implicitHeight
            RowLayout {
                id: textRow
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.gapS
                WalletLabel { text: line.label; color: Theme.accent }
                TextEdit {
                    textFormat: TextEdit.PlainText
                    selectionColor: Theme.textSelection
                    selectedTextColor: Theme.textSelected
                    objectName: line.name
                    // Long addresses wrap.
                    Layout.fillWidth: true
                    text: line.value
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.WrapAnywhere
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text14
                }
            }
        }
        SmallButton {
            objectName: line.name + "Copy"
            visible: line.value !== ""
            icon.source: "qrc:/assets/copy2.svg"
            Accessible.name: qsTr("Copy")
            onClicked: dialog.ws.copyText(line.value)
        }
        SmallButton {
            objectName: line.name + "Explorer"
            visible: line.value !== ""
            icon.source: line.explorerIcon
            Accessible.name: qsTr("Open in the explorer")
            onClicked: opener.open(Helpers.addressUrl(line.value, dialog.testnet))
        }
        // The same width on both lines, so the buttons line up.
        RowLayout {
            id: tail
            Layout.fillWidth: false
            Layout.preferredWidth: dialog.countWidth
            Layout.minimumWidth: dialog.countWidth
            spacing: Theme.gapXS
        }
    }
    // A value of a table cell the user can select and copy, on one line.
    component SelectableText: TextEdit {
        textFormat: TextEdit.PlainText
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.NoWrap
        clip: true
        color: Theme.textPrimary
        selectionColor: Theme.textSelection
        selectedTextColor: Theme.textSelected
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text14
    }
    // The cell of "#Tx:" and the count: at least its share, or what the
    // label takes in a language whose word is longer; both lines use it.
    readonly property real countWidth: Math.max(Theme.detailsCountWidth,
                                                Math.ceil(txLabel.implicitWidth + Theme.gapXS + txCount.implicitWidth))
    // A header row of a table. Each column takes its share of the row, but
    // never less than its heading: a translated heading may be longer than
    // the English one. The table's rows give their cells the same least
    // widths (`minimumOf`), so the columns stay under their headings.
    component Header: RowLayout {
        id: header
        property var texts: []
        property var flexes: []
        function minimumOf(index) { return Math.ceil(metrics.advanceWidth(texts[index])) + 1 }
        Layout.fillWidth: true
        spacing: Theme.gapS
        WalletLabel { id: probe; visible: false; secondary: true }
        FontMetrics { id: metrics; font: probe.font }
        Repeater {
            model: header.texts.length
            WalletLabel {
                required property int index
                objectName: header.objectName + index
                Layout.fillWidth: true
                Layout.preferredWidth: header.flexes[index]
                Layout.minimumWidth: header.minimumOf(index)
                text: header.texts[index]
                secondary: true
            }
        }
    }
    component Panel: Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: sizes.detailsPanelHeight
        color: Theme.panelBlue
        radius: Theme.radius
    }

    content: [
        AddressLine {
            label: qsTr("Address:")
            value: dialog.found ? dialog.d.address : ""
            name: "detailsAddress"
            trailing: [
                WalletLabel { id: txLabel; objectName: "detailsTxLabel"; text: qsTr("#Tx:"); color: Theme.accent },
                WalletLabel { id: txCount; objectName: "detailsTxCount"; text: dialog.found ? String(dialog.d.utxoCount) : "" }
            ]
        },
        AddressLine {
            label: qsTr("Unblinded address:")
            value: dialog.found ? dialog.d.unconfidential : ""
            name: "detailsUnconfidential"
            explorerIcon: "qrc:/assets/share2.svg"
        },
        Header { id: assetsHeader; texts: [qsTr("Asset"), qsTr("Asset ID"), qsTr("Details")]; flexes: [100, 830, 80] },
        Panel {
            ListView {
                objectName: "detailsAssets"
                anchors.fill: parent
                clip: true
                model: dialog.outputs
                ScrollBar.vertical: BreVistoScrollBar { policy: ScrollBar.AlwaysOn }
                delegate: RowLayout {
                    id: assetRow
                    required property var modelData
                    required property int index
                    width: ListView.view.width - Theme.gapM
                    height: sizes.detailRowHeight
                    spacing: Theme.gapS
                    RowLayout {
                        Layout.preferredWidth: 100
                        Layout.fillWidth: true
                        Layout.leftMargin: Theme.gapS
                        AssetIcon { assetId: assetRow.modelData.assetId; ticker: assetRow.modelData.ticker }
                        WalletLabel { Layout.fillWidth: true; text: assetRow.modelData.ticker }
                    }
                    SelectableText {
                        objectName: "detailsAssetId" + assetRow.index
                        Layout.preferredWidth: 830
                        Layout.fillWidth: true
                        text: assetRow.modelData.assetId
                    }
                    Item {
                        Layout.preferredWidth: 80
                        Layout.minimumWidth: assetsHeader.minimumOf(2)
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        SmallButton {
                            objectName: "detailsAssetLink" + assetRow.index
                            anchors.centerIn: parent
                            icon.source: "qrc:/assets/link2.svg"
                            icon.width: Theme.gapM
                            icon.height: Theme.gapM
                            Accessible.name: qsTr("Open in the explorer")
                            onClicked: opener.open(Helpers.assetUrl(assetRow.modelData.assetId, dialog.testnet))
                        }
                    }
                }
            }
        },
        Header {
            id: outputsHeader
            objectName: "outputsHeader"
            texts: [qsTr("Tx"), qsTr("Asset"), qsTr("Amount"), qsTr("Type"), qsTr("Blinded"), qsTr("Unblinded")]
            flexes: [560, 90, 106, 84, 55, 65]
        },
        Panel {
            ListView {
                objectName: "detailsOutputs"
                anchors.fill: parent
                clip: true
                model: dialog.outputs
                ScrollBar.vertical: BreVistoScrollBar { policy: ScrollBar.AlwaysOn }
                delegate: RowLayout {
                    id: outputRow
                    required property var modelData
                    required property int index
                    width: ListView.view.width - Theme.gapM
                    height: sizes.detailRowHeight
                    spacing: Theme.gapS
                    SelectableText {
                        objectName: "detailsOutputTxid" + outputRow.index
                        Layout.preferredWidth: 560
                        Layout.fillWidth: true
                        Layout.leftMargin: Theme.gapS
                        text: outputRow.modelData.txid
                    }
                    RowLayout {
                        Layout.preferredWidth: 90
                        Layout.fillWidth: true
                        AssetIcon { assetId: outputRow.modelData.assetId; ticker: outputRow.modelData.ticker }
                        WalletLabel { Layout.fillWidth: true; text: outputRow.modelData.ticker }
                    }
                    SelectableText {
                        objectName: "detailsOutputAmount" + outputRow.index
                        Layout.preferredWidth: 106
                        Layout.fillWidth: true
                        text: outputRow.modelData.amount
                    }
                    WalletLabel {
                        Layout.preferredWidth: 84
                        Layout.fillWidth: true
                        text: outputRow.modelData.isInternal ? qsTr("Internal") : qsTr("External")
                    }
                    Item {
                        Layout.preferredWidth: 55
                        Layout.minimumWidth: outputsHeader.minimumOf(4)
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        SmallButton {
                            objectName: "detailsBlinded" + outputRow.index
                            anchors.centerIn: parent
                            icon.source: "qrc:/assets/share3.svg"
                            Accessible.name: qsTr("Link to explorer (blinded data)")
                            onClicked: App.explorerLinks.openTxidUrl(outputRow.modelData.txid, true, false)
                        }
                    }
                    Item {
                        Layout.preferredWidth: 65
                        Layout.minimumWidth: outputsHeader.minimumOf(5)
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        SmallButton {
                            objectName: "detailsUnblinded" + outputRow.index
                            anchors.centerIn: parent
                            icon.source: "qrc:/assets/share2.svg"
                            Accessible.name: qsTr("Link to explorer (unblinded data)")
                            onClicked: App.explorerLinks.openTxidUrl(outputRow.modelData.txid, true, true)
                        }
                    }
                }
            }
        }
    ]
}
