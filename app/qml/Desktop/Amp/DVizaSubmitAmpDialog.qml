import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// Add the wallet's AMP ID to the VIZa account: YES sends the request,
// which the user signs in the Auth eID app.
DAmpDialogFrame {
    id: dialog
    logo: "qrc:/assets/onboarding/viza_logo.svg"
    siteHost: amp.vizaHost
    onClose: amp.finish()
    onOpenSite: amp.openVizaSite()

    AmpRegisterScreen { id: amp; role: "vizaSubmit"; desktop: true }
    AmpSizes { id: sizes }

    Label {
        textFormat: Text.PlainText
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: sizes.dialogWidth - 2 * Theme.gapXL
        text: qsTr("Do you want to submit new AMP ID for the current wallet?")
        color: Theme.white
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text16
    }
    DAmpIdPanel {
        objectName: "submitAmpId"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.gapM + 2
        implicitWidth: sizes.idPanelShortWidth
        ampId: amp.ampId
        badge: "plus"
        copyable: false
    }
    Label {
        textFormat: Text.PlainText
        objectName: "submitWaiting"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.gapM
        Layout.maximumWidth: sizes.dialogWidth - 2 * Theme.gapXL
        visible: amp.waiting
        text: qsTr("The request has been sent. Please open your Authenticate eID app and sign to add your AMP ID.")
        color: Theme.textSecondary
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text14
    }
    Item { Layout.fillHeight: true }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: sizes.dialogButtonGap - sizes.bottomStripHeight
        spacing: Theme.gapS + 2
        DButton {
            objectName: "vizaCancelButton"
            Layout.preferredWidth: sizes.halfButtonWidth
            Layout.preferredHeight: sizes.bottomButtonHeight
            text: qsTr("CANCEL")
            onClicked: amp.finish()
        }
        DButton {
            objectName: "vizaYesButton"
            Layout.preferredWidth: sizes.halfButtonWidth
            Layout.preferredHeight: sizes.bottomButtonHeight
            kind: "filled"
            focus: true
            enabled: !amp.waiting
            text: qsTr("YES")
            onClicked: amp.addGaid()
            BusyIndicator {
                objectName: "vizaYesSpinner"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: Theme.gapM
                width: Theme.jadeInfoSpinner
                height: Theme.jadeInfoSpinner
                visible: amp.waiting
                running: visible
                palette.dark: Theme.white
            }
        }
    }
}
