import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The login dialogs of the two services: STOKR (the steps, the AMP ID to
// copy, the sign-up page in the browser) or VIZa (the Auth eID request as a
// QR code), by the page status.
DAmpDialogFrame {
    id: dialog
    readonly property bool viza: App.pageStatus.status === "vizaRegister"
    logo: viza ? "qrc:/assets/onboarding/viza_logo.svg" : "qrc:/assets/onboarding/stokr_logo.svg"
    siteHost: viza ? amp.vizaHost : amp.stokrHost
    stripText: viza ? qsTr("Don't have the Auth eID App? <a href=\"autheid\">Get started here</a>") : ""
    onClose: amp.closeRegistration()
    onOpenSite: viza ? amp.openVizaSite() : amp.openStokrSite()
    onStripLink: amp.openAutheidSite()
    showsCopied: !viza
    copiedDetail: amp.ampId
    Component.onCompleted: if (viza) amp.login()

    AmpRegisterScreen { id: amp; role: dialog.viza ? "vizaRegister" : "stokr"; desktop: true }
    AmpSizes { id: sizes }

    // STOKR: the steps and the AMP ID.
    ColumnLayout {
        visible: !dialog.viza
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.leftMargin: sizes.dialogSide
        Layout.rightMargin: sizes.dialogSide
        spacing: 0
        StokrLoginPanels {
            Layout.fillWidth: true
            ampId: amp.ampId
            onCopy: App.walletState.copyText(amp.ampId)
        }
        Item { Layout.fillHeight: true }
        DButton {
            objectName: "stokrOpenButton"
            Layout.fillWidth: true
            Layout.preferredHeight: sizes.bottomButtonHeight
            Layout.bottomMargin: sizes.dialogButtonGap - sizes.bottomStripHeight
            kind: "filled"
            focus: !dialog.viza
            text: qsTr("OPEN IN BROWSER")
            onClicked: amp.openStokrSignup()
        }
    }

    // VIZa: the Auth eID request.
    ColumnLayout {
        visible: dialog.viza
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 0
        Label {
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Scan QR code in Auth eID App to login")
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text16
        }
        Item {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gapM
            Layout.preferredWidth: sizes.qrSize + 2 * sizes.qrMargin
            Layout.preferredHeight: sizes.qrSize + 2 * sizes.qrMargin
            Rectangle {
                objectName: "vizaQrBox"
                anchors.fill: parent
                visible: amp.vizaRequestLink !== ""
                radius: Theme.radius
                color: Theme.qrBox
                Image {
                    objectName: "vizaQr"
                    anchors.centerIn: parent
                    width: sizes.qrSize
                    height: sizes.qrSize
                    source: amp.vizaRequestLink !== "" ? "image://qr/" + encodeURIComponent(amp.vizaRequestLink) : ""
                    sourceSize.width: sizes.qrSize
                    sourceSize.height: sizes.qrSize
                    Accessible.name: qsTr("Auth eID login request")
                }
            }
            BusyIndicator {
                objectName: "vizaSpinner"
                anchors.centerIn: parent
                width: Theme.jadeInfoSpinner
                height: Theme.jadeInfoSpinner
                visible: amp.vizaLogin === "loginDialog"
                running: visible
                palette.dark: Theme.white
            }
        }
        Item { Layout.fillHeight: true }
        // The steps in the Auth eID app, beside its logo.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: sizes.instructionHeight
            Layout.bottomMargin: Theme.gapM + 2
            Row {
                anchors.centerIn: parent
                spacing: Theme.gapM
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: sizes.autheidLogo
                    height: sizes.autheidLogo
                    source: "qrc:/assets/onboarding/autheid_logo.svg"
                    sourceSize.width: sizes.autheidLogo
                    sourceSize.height: sizes.autheidLogo
                    Accessible.ignored: true
                }
                Label {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, sizes.dialogWidth - 2 * sizes.dialogSide - sizes.autheidLogo)
                    text: qsTr("1. Open the Auth eID App on your mobile phone.\n2. Tap the QR symbol on the Auth eID App.\n3. Point the camera at the QR code in this field.")
                    color: Theme.white
                    wrapMode: Text.Wrap
                    lineHeight: 1.22
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text15
                }
            }
        }
    }
}
