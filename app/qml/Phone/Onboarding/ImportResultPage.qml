import QtQuick
import Brevisto 1.0
import "../../Controls"

// The outcome of an import: accepted (on to the PIN question) or not
// (back to the import page, which starts over).
BreVistoPopup {
    id: page
    property string screen
    readonly property bool success: screen === "ImportWalletSuccess"
    objectName: "screen:" + screen
    focus: true
    topSpacing: true
    sidePadding: true
    hideClose: true
    // A result is left only through its button.
    Keys.onBackPressed: e => { e.accepted = true }

    ResultPage {
        anchors.fill: parent
        type: page.success ? "success" : "error"
        title: page.success ? qsTr("Success!") : qsTr("Oops!")
        description: page.success ? qsTr("You have successfully imported your wallet to this device")
                                  : qsTr("Your wallet could not be re-created. Please ensure the words exactly matches your recovery seed.")
        buttonText: page.success ? qsTr("CONTINUE") : qsTr("RETRY")
        onButtonClicked: page.success ? App.settings.importContinue() : App.settings.retryImport()
    }
}
