import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Onboarding"
import "../Wallet"

// The wallet's recovery phrase, reached from the settings. It can be copied
// ("Copy mnemonic" or the plain key C) only while the window has the focus;
// the state asks first and clears the clipboard again.
SettingsDialogFrame {
    id: page
    title: qsTr("Recovery phrase")
    bodyWidth: 500
    onBack: App.settings.goBack()
    Keys.onPressed: e => {
        if (e.key === Qt.Key_C && e.modifiers === Qt.NoModifier) {
            App.settings.copyPhrase(Window.active)
            e.accepted = true
        }
    }
    Label {
        textFormat: Text.PlainText
        objectName: "phraseIntro"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        text: qsTr("Your %1 word recovery phrase is your wallets backup. Write it down and store it somewhere safe, preferably offline.").arg(App.settings.words.length)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text16
    }
    ScrollView {
        objectName: "phraseScroll"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.gapS
        Layout.preferredWidth: table.implicitWidth + Theme.gapM
        // The bar's gutter beside the cells: at the right, or at the left
        // when mirrored (where the bar then stands).
        leftPadding: mirrored ? Theme.gapM : 0
        rightPadding: mirrored ? 0 : Theme.gapM
        // 24 words scroll; 12 fit.
        Layout.preferredHeight: Math.min(table.implicitHeight, 4 * (table.cellHeight + table.rowSpacing) + table.cellHeight / 2)
        ScrollBar.vertical.policy: ScrollBar.AlwaysOn
        clip: true
        DMnemonicTable {
            id: table
            objectName: "phraseTable"
            words: App.settings.words
            currentIndex: 0
        }
    }
    DButton {
        objectName: "copyMnemonicButton"
        Layout.alignment: Qt.AlignRight
        Layout.topMargin: Theme.gapS
        height: 34
        enabled: Window.active
        text: qsTr("Copy mnemonic")
        icon.source: "qrc:/assets/copy.svg"
        icon.width: 16
        onClicked: App.settings.copyPhrase(Window.active)
    }
    CopiedNotice {
        objectName: "phraseCopiedNotice"
        parent: page
        // Just under the dialog's box, clear of its buttons.
        anchors.bottom: undefined
        y: page.card.y + page.card.height + Theme.gapS
        noticeText: App.settings.phraseCopied ? qsTranslate("app::providers::wallet_state::WalletState", "Copied") : ""
        // The word is the same in every language.
        detail: "mnemonic"
        dismiss: () => App.settings.dismissPhraseCopied()
    }
}
