import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The STOKR security just chosen may be held in some countries only: the
// list of the blocked ones, its registration page, or never this notice
// again. The cross leads back. The notice holds the markets' values while
// it stands in for the page that showed the security.
BreVistoPopup {
    id: popup
    property string screen
    objectName: "screen:" + screen
    Component.onCompleted: App.market.pageShown()
    Component.onDestruction: App.market.pageHidden()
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
        MarketText {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapM
            text: qsTr("Blocked countries")
            size: Theme.text13
            color: Theme.accent
        }
        AbstractButton {
            objectName: "stokrOpenList"
            Layout.fillWidth: true
            implicitHeight: 54
            focusPolicy: Qt.StrongFocus
            Accessible.name: qsTr("Open the list")
            onClicked: App.market.stokrOpenCountries()
            contentItem: RowLayout {
                MarketText { Layout.fillWidth: true; text: qsTr("Open the list") }
                Image {
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24
                    sourceSize: Qt.size(24, 24)
                    source: "qrc:/assets/chevron_right.svg"
                }
            }
            background: Rectangle {
                color: Theme.transparent
                border.width: parent.visualFocus ? Theme.focusWidth : 0
                border.color: Theme.focusRing
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.separator }
            }
        }
        Item { Layout.fillHeight: true }
        BigButton {
            objectName: "stokrRegister"
            fill: Theme.accent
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
