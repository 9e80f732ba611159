import QtQuick
import Brevisto 1.0
import "../../Controls"

// The outcome of the backup check: passed (the wallet opens) or not (the
// phrase again, and a new check).
BreVistoPopup {
    id: page
    property string screen
    readonly property bool success: screen === "WalletBackupCheckSucceed"
    objectName: "screen:" + screen
    focus: true
    topSpacing: true
    sidePadding: true
    hideClose: true
    Keys.onBackPressed: e => { e.accepted = true }

    ResultPage {
        anchors.fill: parent
        type: page.success ? "success" : "error"
        title: page.success ? qsTr("Success!") : qsTr("Oops!")
        description: page.success ? qsTr("Store your 12 words in a safe place and do not show anyone")
                                  : qsTr("You are selected the wrong words")
        buttonText: page.success ? qsTr("CONTINUE") : qsTr("RETRY")
        secondButtonVisible: !page.success
        secondButtonText: qsTr("SEE MY 12 WORDS AGAIN")
        onButtonClicked: page.success ? App.settings.finishBackup() : App.wallet.goBack()
        onSecondButtonClicked: App.settings.showBackup()
    }
}
