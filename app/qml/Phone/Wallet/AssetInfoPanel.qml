import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The panel over the bottom of an asset's page with its registry facts:
// issuer domain, explorer link, registration agent, precision, the amount
// in circulation and the id. It rests at its lowest height and opens with
// the header's arrow or, when the asset has transactions, by a drag.
Rectangle {
    id: panel
    objectName: "assetInfoPanel"
    // The wallet state's asset information map.
    property var info: ({})
    property bool testnet: false
    property real lowHeight: 0
    property real highHeight: 0
    readonly property var phone: App.phoneWallet
    // 0 closed to 1 open: the flow's position, eased while not dragged.
    property real position: phone.assetPanelPosition
    readonly property bool draggable: info.hasTransactions === true
    readonly property bool dragging: drag.active
    PhoneSizes { id: sizes }

    height: lowHeight + (highHeight - lowHeight) * position
    radius: Theme.gapM
    color: Theme.panelBlue
    Behavior on position {
        enabled: !panel.dragging
        NumberAnimation { duration: 200; easing.type: Easing.OutCubic }
    }
    PanelShadow {
        z: -1
        x: -sizes.panelShadowBlur
        y: -sizes.panelShadowBlur
        width: panel.width + 2 * sizes.panelShadowBlur
        height: panel.height + sizes.panelShadowBlur
        radius: panel.radius
        blur: sizes.panelShadowBlur
        strength: sizes.panelShadowOpacity
    }
    // Only the top corners are rounded.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: parent.radius
        color: parent.color
    }

    RowLayout {
        id: header
        objectName: "assetInfoHeader"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.gapM
        anchors.rightMargin: Theme.gapS
        height: Theme.gapXL * 2
        PhoneText {
            Layout.fillWidth: true
            text: qsTr("Asset info")
            font.pixelSize: Theme.text22
            font.weight: Theme.weightBold
            font.letterSpacing: Theme.letterSpacing(0.35)
        }
        MaximizeListButton {
            objectName: "assetInfoToggle"
            turn: panel.position
            Accessible.name: panel.phone.assetPanelPosition === 1 ? qsTr("Close") : qsTr("Open")
            onClicked: panel.phone.toggleAssetPanel()
        }
        DragHandler {
            id: drag
            target: null
            enabled: panel.draggable
            xAxis.enabled: false
            property real startPosition: 0
            onActiveChanged: {
                if (active) startPosition = panel.phone.assetPanelPosition
                else panel.phone.endAssetPanelDrag()
            }
            onTranslationChanged: {
                if (!active) return
                const span = Math.max(1, panel.highHeight - panel.lowHeight)
                panel.phone.setAssetPanelPosition(startPosition - translation.y / span)
            }
        }
    }

    Flickable {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: Theme.gapM
        anchors.rightMargin: Theme.gapM
        clip: true
        contentHeight: facts.implicitHeight + Theme.gapM
        boundsBehavior: Flickable.StopAtBounds
        ColumnLayout {
            id: facts
            width: parent.width
            spacing: 0
            component FactLabel: PhoneText {
                Layout.bottomMargin: Theme.gapXS
                color: Theme.accent
                font.pixelSize: Theme.text14
            }
            component FactValue: PhoneText {
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.gapM
                font.pixelSize: Theme.text14
                wrapMode: Text.WrapAnywhere
                elide: Text.ElideNone
            }
            component FactLink: UrlLink {
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.gapM
            }
            Item { Layout.preferredHeight: Theme.gapS }
            FactLabel { visible: (panel.info.domain || "") !== ""; text: qsTr("Issuer domain") }
            FactLink {
                objectName: "assetInfoDomain"
                visible: (panel.info.domainUrl || "") !== ""
                url: panel.info.domainUrl || ""
                text: panel.info.domain || ""
            }
            // A registry value that makes no link the browser may open stays text.
            FactValue {
                objectName: "assetInfoDomainText"
                visible: (panel.info.domain || "") !== "" && (panel.info.domainUrl || "") === ""
                text: panel.info.domain || ""
            }
            FactLabel { text: qsTr("Asset") }
            FactLink {
                objectName: "assetInfoExplorer"
                url: panel.info.assetId !== undefined ? Helpers.assetUrl(panel.info.assetId, panel.testnet) : ""
            }
            FactLabel { visible: (panel.info.agentLink || "") !== ""; text: qsTr("Registration Agent") }
            FactLink {
                objectName: "assetInfoAgent"
                visible: (panel.info.agentUrl || "") !== ""
                url: panel.info.agentUrl || ""
            }
            FactValue {
                objectName: "assetInfoAgentText"
                visible: (panel.info.agentLink || "") !== "" && (panel.info.agentUrl || "") === ""
                text: panel.info.agentLink || ""
            }
            FactLabel { text: qsTr("Precision") }
            FactValue {
                objectName: "assetInfoPrecision"
                text: panel.info.precision !== undefined ? String(panel.info.precision) : ""
            }
            FactLabel { visible: (panel.info.circulating || "") !== ""; text: qsTr("Circulating amount") }
            FactValue {
                objectName: "assetInfoCirculating"
                visible: (panel.info.circulating || "") !== ""
                text: panel.info.circulating || ""
            }
            FactLabel { text: qsTr("Asset ID") }
            TextEdit {
                textFormat: TextEdit.PlainText
                selectionColor: Theme.textSelection
                selectedTextColor: Theme.textSelected
                objectName: "assetInfoId"
                Layout.fillWidth: true
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.WrapAnywhere
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text14
                text: panel.info.assetId || ""
            }
        }
    }
}
