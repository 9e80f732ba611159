import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// A passed backup check: on to the wallet.
BreVistoPopupPage {
    id: page
    property string screen
    objectName: "screen:" + screen
    maxWidth: 628
    maxHeight: Math.min(446, page.height - 2 * Theme.gapM)
    background: Component { DNewWalletBackupLogoBackground {} }
    onClose: App.settings.finishBackup()
    // The keys go to the new page even when the route it replaced held them.
    Component.onCompleted: forceActiveFocus()
    dialogContent: Component {
        ResultBody {
            error: false
            sideMargin: 36
            heading: qsTr("Success!")
            message: qsTr("Please take every caution to protect and maintain your wallet seed. Your seed will enable you to restore your wallet in case your PIN is forgotten or your device is lost. Do not share it with anyone.")
        }
    }
    actions: [
        DCustomTextBigButton {
            objectName: "backupResultButton"
            implicitWidth: 266
            filled: true
            focus: true
            text: qsTr("CONTINUE")
            onClicked: App.settings.finishBackup()
        }
    ]
}
