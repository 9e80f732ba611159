import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The steps a STOKR security asks for before it can be traded.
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
        StokrMark { error: true; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: Theme.gapXL }
        MarketText {
            Layout.fillWidth: true
            text: qsTr("Please complete the following steps on STOKR:")
            size: Theme.text20
            strong: true
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: steps.implicitHeight + 2 * Theme.gapM
            radius: Theme.radius
            color: Theme.marketCard
            ColumnLayout {
                id: steps
                anchors.fill: parent
                anchors.margins: Theme.gapM
                spacing: Theme.gapS
                DotRowText { Layout.fillWidth: true; text: qsTr("KYC") }
                DotRowText { Layout.fillWidth: true; text: qsTr("Risk questionnaire") }
                DotRowText { Layout.fillWidth: true; text: qsTr("Register your AMP ID") }
                DotRowText { Layout.fillWidth: true; text: qsTr("Tax ID") }
            }
        }
        WarningRowText { Layout.fillWidth: true; text: qsTr("KYC verification may take up to 24 hours") }
        Item { Layout.fillHeight: true }
        BigButton {
            objectName: "stokrRegister"
            fill: Theme.accent
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.gapXL
            font.weight: Theme.weightBold
            text: qsTr("REGISTER ON STOKR")
            onClicked: App.market.stokrRegister()
        }
    }
}
