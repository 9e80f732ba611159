import QtQuick
import Brevisto 1.0
import "../../Controls"
import "../Onboarding"

// The wallet is PIN-protected; CONTINUE goes on where the set-up started.
BreVistoPopup {
    id: page
    property string screen
    objectName: "screen:" + screen
    focus: true
    topSpacing: true
    sidePadding: true
    hideClose: true
    Keys.onBackPressed: e => { e.accepted = true }

    ResultPage {
        anchors.fill: parent
        type: "success"
        title: qsTr("Wallet is protected")
        description: qsTr("PIN added successfully")
        buttonText: qsTr("CONTINUE")
        onButtonClicked: App.settings.pinSuccessContinue()
    }
}
