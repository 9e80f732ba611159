import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The typed phrase has words of the list but is not a valid recovery phrase.
BreVistoPopupPage {
    id: page
    property string screen
    objectName: "screen:" + screen
    maxWidth: 628
    maxHeight: Math.min(420, page.height - 2 * Theme.gapM)
    onClose: App.settings.retryImport()
    enterAction: () => App.settings.retryImport()
    // The keys go to the new page even when the route it replaced held them.
    Component.onCompleted: forceActiveFocus()
    dialogContent: Component {
        ResultBody {
            error: true
            heading: qsTr("Oops!")
            message: qsTr("Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.")
        }
    }
    actions: [
        DCustomTextBigButton {
            objectName: "importRetryButton"
            filled: true
            implicitWidth: 460
            text: qsTr("RETRY")
            font.pixelSize: Theme.text15
            font.bold: true
            onClicked: App.settings.retryImport()
        }
    ]
}
