import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The STOKR security just chosen may be held in some countries only: its
// registration page, or never this notice again. The cross leads back.
BreVistoPopup {
    id: popup
    property string screen
    objectName: "screen:" + screen
    topSpacing: true
    sidePadding: true
    // Only the buttons close the notice; the system back does not.
    Keys.onBackPressed: e => { e.accepted = true }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapM
        StokrMark { Layout.alignment: Qt.AlignHCenter; Layout.topMargin: Theme.gapXL }
        MarketText {
            Layout.fillWidth: true
            text: qsTr("This asset has country restrictions")
            size: Theme.text22
            strong: true
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Item { Layout.fillHeight: true }
        BigButton {
            objectName: "stokrRegister"
            Layout.fillWidth: true
            font.weight: Theme.weightBold
            text: qsTr("REGISTER ON STOKR")
            onClicked: App.market.stokrRegister()
        }
        BigButton {
            objectName: "stokrDontShow"
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.gapXL
            fill: Theme.transparent
            font.weight: Theme.weightBold
            text: qsTr("DON'T SHOW AGAIN")
            onClicked: App.market.stokrDontShowAgain()
        }
    }
}
