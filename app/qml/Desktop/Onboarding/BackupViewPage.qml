import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The new wallet's 12 words to write down, before the check of a few of them.
BreVistoPopupPage {
    id: page
    property string screen
    objectName: "screen:" + screen
    maxWidth: 628
    maxHeight: Math.min(574, page.height - 2 * Theme.gapM)
    background: Component { DNewWalletBackupLogoBackground {} }
    onClose: App.settings.backupPrompt()
    // The keys go to the new page even when the route it replaced held them.
    Component.onCompleted: forceActiveFocus()
    dialogContent: Component {
        Item {
            implicitWidth: 484 + 2 * Theme.gapL
            implicitHeight: column.implicitHeight + Theme.gapL
            ColumnLayout {
                id: column
                anchors.horizontalCenter: parent.horizontalCenter
                width: 484
                spacing: 0
                Label {
                    textFormat: Text.PlainText
                    objectName: "backupViewTitle"
                    Layout.fillWidth: true
                    text: qsTr("Save your 12 word recovery phrase")
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text20
                    font.bold: true
                    font.letterSpacing: Theme.letterSpacing(0.5)
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    text: qsTr("Please ensure you write down and save your 12 word recovery phrase. Without your recovery phrase, there is no way to restore access to your wallet and all balances will be irretrievably lost without recourse.")
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text16
                    font.letterSpacing: Theme.letterSpacing(0.5)
                }
                DMnemonicTable {
                    objectName: "backupTable"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: Theme.gapXL
                    words: App.settings.words
                    count: 12
                    currentIndex: 0
                }
            }
        }
    }
    actions: [
        DCustomTextBigButton {
            objectName: "backupNextButton"
            implicitWidth: 460
            filled: true
            focus: true
            text: qsTr("CONFIRM YOUR WORDS")
            onClicked: App.settings.startBackupCheck()
        }
    ]
}
