pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The terms of use before the first wallet; I AGREE stores the acceptance
// and goes on with the chosen way into a wallet.
BreVistoPopup {
    id: page
    property string screen
    objectName: "screen:" + screen
    focus: true
    topSpacing: true
    Keys.onBackPressed: e => { e.accepted = true; App.wallet.goBack() }

    OnboardingSizes { id: sizes }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gapXL + Theme.gapL
            Layout.rightMargin: Theme.gapXL + Theme.gapL
            text: qsTr("Terms and conditions")
            color: Theme.white
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text22
            font.weight: Theme.weightBold
        }
        ListView {
            id: terms
            objectName: "termsView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: Theme.gapM
            Layout.leftMargin: sizes.side
            Layout.rightMargin: sizes.side
            clip: true
            spacing: Theme.gapS
            boundsBehavior: Flickable.StopAtBounds
            model: App.settings.termsEntries
            ScrollBar.vertical: BreVistoScrollBar { policy: ScrollBar.AlwaysOn }
            delegate: Label {
                textFormat: Text.PlainText
                required property var modelData
                width: ListView.view.width - Theme.gapS
                text: modelData.title !== "" ? modelData.title : modelData.text
                color: Theme.white
                wrapMode: Text.Wrap
                horizontalAlignment: modelData.title !== "" ? Text.AlignHCenter : Text.AlignLeft
                font.family: Theme.fontFamily
                font.pixelSize: modelData.title !== "" ? Theme.text16 : Theme.text14
                font.weight: modelData.title !== "" ? Theme.weightBold : Theme.weightRegular
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: sizes.termsBand
            PhoneBigButton {
                objectName: "agreeButton"
                anchors.centerIn: parent
                width: parent.width - 2 * sizes.side
                text: qsTr("I AGREE")
                onClicked: App.settings.acceptTerms()
            }
        }
    }
}
