import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../Theme"
import "../../Controls"

// One waiting web-app request in the notifications menu: a connect request
// (watch-only access) or a sign request with its balances, every recipient
// and the network fee. "Cancel" refuses, "Connect" or "Broadcast" accepts
// after the wallet's protection check. The card never moves the keyboard
// focus to its accept button by itself; when the check ends without an
// acceptance, the focus goes back to the button if the user had it there.
Rectangle {
    id: card
    required property var notificationId
    required property string kind
    required property string reqId
    required property string origin
    required property bool cancelled
    required property var ttl
    required property bool accepting
    required property var balances
    required property var recipients
    required property string networkFee
    required property string networkTicker
    required property string policyAssetId
    required property int itemHeight
    readonly property bool sign: kind === "sign"
    readonly property QtObject itemStyle: sign ? Theme.notificationItemSignRequestStyle
                                               : Theme.notificationItemConnectRequestStyle
    property bool restoreFocus: false
    signal rejected()
    signal accepted()

    objectName: "notificationCard:" + reqId
    implicitHeight: itemHeight
    radius: itemStyle.radius
    color: itemStyle.color
    opacity: cancelled ? 0.5 : 1

    onAcceptingChanged: {
        if (!accepting && restoreFocus) {
            restoreFocus = false
            if (scope.activeFocus && !acceptButton.activeFocus) acceptButton.forceActiveFocus()
        }
    }
    onReqIdChanged: restoreFocus = false

    FocusScope {
        id: scope
        anchors.fill: parent
        anchors.margins: Theme.connectMenuMargin
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            ConnectText {
                Layout.fillWidth: true
                text: card.sign ? qsTr("Corvalink: Signature Required") : qsTr("Connect request")
                strong: true
                font.pixelSize: Theme.text15
            }
            // Connect: the site and the scope.
            ConnectDivider { visible: !card.sign; Layout.topMargin: Theme.connectMenuMargin }
            RowLayout {
                visible: !card.sign
                Layout.fillWidth: true
                Layout.topMargin: Theme.connectMenuMargin
                spacing: Theme.gapS
                ConnectText { text: qsTr("Site:"); secondary: true; Layout.alignment: Qt.AlignTop }
                ConnectText {
                    objectName: "requestOrigin"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    wrapMode: Text.WrapAnywhere
                    text: card.origin
                }
            }
            RowLayout {
                visible: !card.sign
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapS
                spacing: Theme.gapS
                ConnectText { text: qsTr("Scope:"); secondary: true; Layout.alignment: Qt.AlignTop }
                ConnectText {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    text: qsTr("read-only (watch-only)")
                }
            }
            // Sign: the site under the title.
            ConnectText {
                objectName: "signOrigin"
                visible: card.sign
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapS
                wrapMode: Text.WrapAnywhere
                font.pixelSize: Theme.text13
                text: card.origin
            }
            ConnectDivider { visible: !card.sign || card.cancelled; Layout.topMargin: Theme.connectMenuMargin }
            // Withdrawn by the web app: nothing more to answer.
            Label {
                textFormat: Text.PlainText
                objectName: "requestCancelled"
                visible: card.cancelled
                Layout.alignment: Qt.AlignRight
                Layout.topMargin: Theme.connectMenuMargin
                text: "Cancelled"
                color: Theme.danger
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text14
            }
            ColumnLayout {
                visible: !card.cancelled && !card.sign
                Layout.fillWidth: true
                Layout.topMargin: Theme.connectMenuMargin
                spacing: Theme.connectMenuMargin
                ConnectText {
                    Layout.fillWidth: true
                    text: qsTr("This site can see balances, assets, and history for the accounts you share. It can't spend or sign.")
                }
                ConnectText {
                    Layout.fillWidth: true
                    textFormat: Text.StyledText
                    font.pixelSize: Theme.text13
                    text: "<b>" + qsTr("Privacy note: ") + "</b>" + qsTr("Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.")
                }
            }
            ColumnLayout {
                visible: !card.cancelled && card.sign
                Layout.fillWidth: true
                Layout.topMargin: Theme.connectMenuMargin
                spacing: Theme.gapS
                SignAmountsBlock {
                    objectName: "signBalances"
                    Layout.fillWidth: true
                    title: qsTr("Balances:")
                    rows: card.balances
                }
                SignAmountsBlock {
                    objectName: "signRecipients"
                    Layout.fillWidth: true
                    title: qsTr("Recipients:")
                    recipients: true
                    boxHeight: Theme.connectRecipientsHeight
                    rows: card.recipients
                }
                SignAmountsBlock {
                    objectName: "signFee"
                    Layout.fillWidth: true
                    title: qsTr("Network fee:")
                    alwaysScrollBar: false
                    boxHeight: Theme.connectButtonHeight + Theme.gapS
                    rows: card.sign ? [{ amount: card.networkFee, ticker: card.networkTicker, assetId: card.policyAssetId }] : []
                }
            }
            ConnectText {
                objectName: "requestTtl"
                visible: !card.cancelled && card.ttl >= 0
                Layout.topMargin: Theme.gapS
                font.pixelSize: Theme.text13
                text: qsTr("Time-to-live: %n seconds", "", card.ttl >= 0 ? card.ttl : 0)
            }
            Item { Layout.fillHeight: true }
            RowLayout {
                visible: !card.cancelled
                Layout.fillWidth: true
                spacing: Theme.gapS
                DCustomTextBigButton {
                    objectName: "requestCancel:" + card.reqId
                    Layout.preferredWidth: Theme.connectButtonWidth
                    Layout.preferredHeight: Theme.connectButtonHeight
                    implicitHeight: Theme.connectButtonHeight
                    text: qsTr("Cancel")
                    onClicked: card.rejected()
                }
                Item { Layout.fillWidth: true }
                DCustomTextBigButton {
                    id: acceptButton
                    objectName: "requestAccept:" + card.reqId
                    Layout.preferredWidth: Theme.connectButtonWidth
                    Layout.preferredHeight: Theme.connectButtonHeight
                    implicitHeight: Theme.connectButtonHeight
                    filled: true
                    enabled: !card.accepting
                    text: card.sign ? qsTr("Broadcast") : qsTr("Connect")
                    onClicked: {
                        card.restoreFocus = scope.activeFocus
                        card.accepted()
                    }
                }
            }
        }
    }
}
