import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// A failed backup check: see the words again, or retry with new positions.
BreVistoPopupPage {
    id: page
    property string screen
    objectName: "screen:" + screen
    maxWidth: 628
    maxHeight: Math.min(420, page.height - 2 * Theme.gapM)
    background: Component { DNewWalletBackupLogoBackground {} }
    onClose: App.settings.backupPrompt()
    // The keys go to the new page even when the route it replaced held them.
    Component.onCompleted: forceActiveFocus()
    dialogContent: Component {
        ResultBody {
            error: true
            sideMargin: 36
            heading: qsTr("Oops!")
            message: qsTr("Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.")
        }
    }
    actions: [
        DCustomTextBigButton {
            objectName: "backupAgainButton"
            implicitWidth: 266
            text: qsTr("SEE MY 12 WORDS AGAIN")
            onClicked: App.settings.showBackup()
        },
        DCustomTextBigButton {
            objectName: "backupResultButton"
            implicitWidth: 266
            filled: true
            focus: true
            text: qsTr("RETRY")
            onClicked: App.settings.startBackupCheck()
        }
    ]
}
