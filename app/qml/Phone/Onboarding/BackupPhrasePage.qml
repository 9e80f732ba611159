import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The new wallet's recovery phrase, to write down before the check.
BreVistoPopup {
    id: page
    property string screen
    objectName: "screen:" + screen
    focus: true
    topSpacing: true
    Keys.onBackPressed: e => { e.accepted = true; App.wallet.goBack() }

    OnboardingSizes { id: sizes }

    Flickable {
        ScrollBar.vertical: BreVistoScrollBar {}
        anchors.fill: parent
        contentHeight: Math.max(height, column.implicitHeight)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ColumnLayout {
            id: column
            x: sizes.side
            width: parent.width - 2 * sizes.side
            height: Math.max(page.height - sizes.popupTop, implicitHeight)
            spacing: 0
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                Layout.rightMargin: Theme.gapXL + Theme.gapM
                text: qsTr("Save your 12 word recovery phrase")
                color: Theme.white
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text22
                font.weight: Theme.weightBold
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapM
                text: qsTr("Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.")
                color: Theme.white
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text14
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapS
                text: qsTr("Remember to always keep a copy safely stored offline.")
                color: Theme.textSecondary
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text14
            }
            MnemonicTable {
                objectName: "backupTable"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.gapXL
                readOnly: true
                cells: App.settings.words
            }
            Item { Layout.fillHeight: true; Layout.minimumHeight: Theme.gapL }
            PhoneBigButton {
                objectName: "confirmWordsButton"
                Layout.fillWidth: true
                Layout.bottomMargin: sizes.bottomMargin
                text: qsTr("CONFIRM YOUR WORDS")
                onClicked: App.settings.startBackupCheck()
            }
        }
    }
}
