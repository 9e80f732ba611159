pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Wallet"

// A web app's request: connect (watch-only access) or sign and broadcast.
// "Allow" or "Broadcast" accepts after the protection check; the cross and
// back refuse. The dialog goes as soon as the request stops waiting.
Rectangle {
    id: dialog
    objectName: "connectRequestDialog"
    property var args
    property string text
    property string buttonText
    signal done(var result)
    readonly property var view: App.connectView
    readonly property var req: view.request
    readonly property bool sign: req.kind === "sign"
    PhoneSizes { id: sizes }
    implicitWidth: 400
    implicitHeight: 720
    radius: 16
    color: Theme.popupBlue
    focus: true
    // Back refuses the request; only this dialog closes.
    Keys.onBackPressed: e => { dialog.view.reject(); e.accepted = true }
    // Only a tap answers: a key pressed for something else never accepts.
    Keys.onReturnPressed: e => { e.accepted = true }
    Keys.onEnterPressed: e => { e.accepted = true }

    CustomBackButton {
        objectName: "requestClose"
        cross: true
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.gapS
        backAction: () => dialog.view.reject()
    }

    component Section: ColumnLayout {
        id: section
        property string title
        property var rows: []
        property bool recipients: false
        property int boxHeight: 80
        property bool alwaysScrollBar: true
        Layout.fillWidth: true
        spacing: Theme.gapS
        PhoneText { text: section.title; color: Theme.accent; font.pixelSize: Theme.text14 }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: section.boxHeight
            radius: Theme.radius
            color: Theme.panelBlue
            ListView {
                id: list
                objectName: section.objectName + "List"
                anchors.fill: parent
                anchors.topMargin: Theme.gapS
                anchors.bottomMargin: Theme.gapXS
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: section.rows
                ScrollBar.vertical: BreVistoScrollBar { policy: section.alwaysScrollBar ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }
                // A recipient's row: its address on one line of at most 170,
                // shortened in the middle, and at the other side the amount
                // with its asset; a balance's row: the amount, then the asset.
                delegate: ColumnLayout {
                    id: entry
                    required property var modelData
                    required property int index
                    width: ListView.view.width
                    spacing: Theme.gapXS
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.leftMargin: Theme.gapM
                        Layout.rightMargin: Theme.gapM + Theme.gapXS
                        spacing: Theme.gapS
                        MiddleEllipsisText {
                            objectName: "recipientAddress" + entry.index
                            visible: section.recipients
                            Layout.fillWidth: true
                            Layout.preferredWidth: Theme.recipientAddressWidth
                            Layout.maximumWidth: Theme.recipientAddressWidth
                            fullText: entry.modelData.address !== undefined ? entry.modelData.address : ""
                            Accessible.name: fullText
                        }
                        // The address gives way to the whole amount.
                        Item { Layout.fillWidth: true; visible: section.recipients }
                        PhoneText {
                            objectName: (section.recipients ? "recipientAmount" : "balanceAmount") + entry.index
                            Layout.fillWidth: !section.recipients
                            horizontalAlignment: section.recipients ? Text.AlignRight : Text.AlignLeft
                            elide: Text.ElideNone
                            wrapMode: section.recipients ? Text.NoWrap : Text.WrapAnywhere
                            text: section.recipients ? qsTr("%1 %2").arg(entry.modelData.amount).arg(entry.modelData.ticker)
                                                     : entry.modelData.amount
                        }
                        PhoneAssetIcon { assetId: entry.modelData.assetId; ticker: entry.modelData.ticker; size: 24 }
                        PhoneText { visible: !section.recipients; elide: Text.ElideNone; text: entry.modelData.ticker }
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.topMargin: Theme.gapXS
                        implicitHeight: 1
                        color: Theme.separator
                        visible: entry.index < list.count - 1
                    }
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapM
        anchors.topMargin: 28
        spacing: 0
        PhoneText {
            text: dialog.sign ? qsTr("Corvalink: Signature Required") : qsTr("Corvalink")
            font.pixelSize: Theme.text18
            font.weight: Theme.weightMedium
        }
        // Connect.
        ColumnLayout {
            visible: !dialog.sign
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapM
            spacing: Theme.gapM
            PhoneText { Layout.fillWidth: true; wrapMode: Text.Wrap; text: qsTr("Do you want to connect to this website?") }
            Rectangle {
                objectName: "connectBox"
                Layout.fillWidth: true
                implicitHeight: box.implicitHeight + 2 * Theme.gapM
                radius: Theme.radius
                color: Theme.panelBlue
                GridLayout {
                    id: box
                    anchors.fill: parent
                    anchors.margins: Theme.gapM
                    columns: 2
                    columnSpacing: Theme.gapS
                    rowSpacing: Theme.gapS
                    PhoneText { text: qsTr("Site:"); color: Theme.accent; font.pixelSize: Theme.text14; Layout.alignment: Qt.AlignTop }
                    PhoneText {
                        objectName: "requestOrigin"
                        // Wraps within the box: its one-line width must not widen it.
                        Layout.fillWidth: true
                        Layout.preferredWidth: 0
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideNone
                        wrapMode: Text.WrapAnywhere
                        strong: true
                        text: dialog.req.origin !== undefined ? dialog.req.origin : ""
                    }
                    PhoneText { text: qsTr("Scope:"); color: Theme.accent; font.pixelSize: Theme.text14; Layout.alignment: Qt.AlignTop }
                    PhoneText {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 0
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideNone
                        wrapMode: Text.Wrap
                        text: qsTr("read-only (watch-only)")
                    }
                }
            }
            PhoneText {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("This site can see balances, assets, and history for the accounts you share. It can't spend or sign.")
            }
        }
        // Sign.
        ColumnLayout {
            visible: dialog.sign
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapM
            spacing: Theme.gapS
            PhoneText {
                objectName: "signOrigin"
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                elide: Text.ElideNone
                wrapMode: Text.WrapAnywhere
                font.pixelSize: Theme.text13
                text: dialog.req.origin !== undefined ? dialog.req.origin : ""
            }
            Section {
                objectName: "signBalances"
                title: qsTr("Balances:")
                rows: dialog.req.balances !== undefined ? dialog.req.balances : []
            }
            Section {
                objectName: "signRecipients"
                title: qsTr("Recipients:")
                recipients: true
                boxHeight: 160
                rows: dialog.req.recipients !== undefined ? dialog.req.recipients : []
            }
            Section {
                title: qsTr("Network fee:")
                boxHeight: 40
                alwaysScrollBar: false
                rows: dialog.sign ? [{ amount: dialog.req.networkFee, ticker: dialog.req.networkTicker, assetId: dialog.req.policyAssetId }] : []
            }
        }
        Item { Layout.fillHeight: true }
        PhoneText {
            visible: !dialog.sign
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.StyledText
            font.pixelSize: Theme.text14
            text: "<b>" + qsTr("Privacy note: ") + "</b>" + qsTr("Sharing watch-only access (descriptor/xpub and Liquid master blinding key) reveals your full past and future activity for the selected accounts to this site. Only connect to sites you trust.")
        }
        PhoneText {
            objectName: "requestTtl"
            Layout.topMargin: Theme.gapS
            visible: dialog.req.ttl !== undefined && dialog.req.ttl >= 0
            text: qsTr("Time-to-live: %n seconds", "", dialog.req.ttl !== undefined ? dialog.req.ttl : 0)
            font.pixelSize: Theme.text13
        }
        PhoneBigButton {
            objectName: "requestAccept"
            Layout.topMargin: Theme.gapXL
            Layout.fillWidth: true
            text: dialog.sign ? qsTr("Broadcast") : qsTr("Allow")
            enabled: !dialog.view.accepting && dialog.req.reqId !== undefined
            onClicked: dialog.view.accept()
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: parent.width
            Layout.preferredHeight: sizes.footerHeight
            Layout.topMargin: Theme.gapXL
            spacing: 6
            IconImage {
                source: "qrc:/assets/phone/web.svg"
                sourceSize.width: 20
                sourceSize.height: 20
                color: Theme.white
                Accessible.ignored: true
            }
            // The site in short; the box above shows it whole.
            PhoneText {
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                elide: Text.ElideMiddle
                text: dialog.req.origin !== undefined ? dialog.req.origin : ""
            }
        }
    }
}
