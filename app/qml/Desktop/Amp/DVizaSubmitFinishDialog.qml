import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The AMP ID is in the VIZa account.
DAmpDialogFrame {
    id: dialog
    logo: "qrc:/assets/onboarding/viza_logo.svg"
    siteHost: amp.vizaHost
    onClose: amp.finish()
    onOpenSite: amp.openVizaSite()

    AmpRegisterScreen { id: amp; role: "vizaFinish"; desktop: true }
    AmpSizes { id: sizes }

    Label {
        textFormat: Text.PlainText
        Layout.alignment: Qt.AlignHCenter
        text: qsTr("AMP ID was successfully submitted")
        color: Theme.white
        wrapMode: Text.Wrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text16
    }
    DAmpIdPanel {
        objectName: "finishAmpId"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.gapM + 2
        implicitWidth: sizes.idPanelShortWidth
        ampId: amp.ampId
        badge: "check"
        copyable: false
    }
    Item { Layout.fillHeight: true }
    DButton {
        objectName: "vizaFinishButton"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: sizes.bottomButtonWidth
        Layout.preferredHeight: sizes.bottomButtonHeight
        Layout.bottomMargin: sizes.dialogButtonGap - sizes.bottomStripHeight
        kind: "filled"
        focus: true
        text: qsTr("FINISH")
        onClicked: amp.finish()
    }
}
