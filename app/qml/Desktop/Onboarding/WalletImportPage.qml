import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// Import from a recovery phrase of 12 or 24 words: typed word by word into
// one field above the table, or pasted. The import starts by itself once
// every cell holds a word of the list.
BreVistoPopupPage {
    id: page
    property string screen
    objectName: "screen:" + screen
    title: qsTr("Enter your recovery phrase")
    maxWidth: 628
    maxHeight: Math.min(719, page.height - 2 * Theme.gapM)
    onClose: App.settings.goBack()
    // The keys go to the new page even when the route it replaced held them.
    Component.onCompleted: forceActiveFocus()
    Keys.onPressed: e => {
        if (e.key === Qt.Key_V && e.modifiers === Qt.NoModifier) { App.settings.pasteClipboard(); e.accepted = true }
    }

    dialogContent: Component {
        FocusScope {
            id: body
            focus: true
            implicitWidth: 460 + 2 * Theme.gapL
            implicitHeight: (App.settings.wordCount === 24 ? 540 : 350)
            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 460
                DToggleSwitchButton {
                    objectName: "wordCountSwitch"
                    width: 460
                    focusPolicy: Qt.NoFocus
                    firstLabel: qsTr("12 words")
                    secondLabel: qsTr("24 words")
                    on: App.settings.wordCount === 12
                    onWished: value => { App.settings.setWordCount(value ? 12 : 24); field.forceActiveFocus() }
                }
                Item { width: 1; height: 12 }
                DMnemonicTextBox {
                    id: field
                    objectName: "mnemonicTextBox"
                    z: 2
                    width: 460
                    focus: true
                    currentIndex: App.settings.wordFocus
                    storedWord: (App.settings.words[App.settings.wordFocus] || { word: "" }).word
                    options: App.settings.wordSuggestions(field.text)
                    pasteKey: () => App.settings.pasteClipboard()
                    onEdited: text => App.settings.setWord(App.settings.wordFocus, text)
                    onSubmitted: (text, highlighted) => {
                        App.settings.submitWord(App.settings.wordFocus, text, highlighted)
                        field.forceActiveFocus()
                    }
                }
                Item { width: 1; height: 19 }
                DMnemonicTable {
                    objectName: "importTable"
                    // Three cells and their two gaps fill the page's 460,
                    // each cell in the table's 150 : 39.
                    cellWidth: (460 - 2 * columnSpacing) / 3
                    cellHeight: cellWidth * 39 / 150
                    words: App.settings.words
                    currentIndex: App.settings.wordFocus
                    pressable: true
                    onCellPressed: index => { App.settings.focusWord(index); field.forceActiveFocus() }
                }
                Item { width: 1; height: Theme.gapS }
                DButton {
                    objectName: "pasteButton"
                    anchors.right: parent.right
                    width: 200
                    height: 34
                    // The 20-pixel icon and its text fit the 34-pixel button.
                    topPadding: 4
                    bottomPadding: 4
                    focusPolicy: Qt.NoFocus
                    text: qsTr("Paste mnemonic")
                    icon.source: "qrc:/assets/paste.svg"
                    icon.color: Theme.accent
                    icon.width: 20
                    icon.height: 20
                    onClicked: { App.settings.pasteClipboard(); field.forceActiveFocus() }
                }
            }
        }
    }
    actions: [
        DCustomTextBigButton {
            objectName: "importButton"
            filled: true
            implicitWidth: 460
            focusPolicy: Qt.NoFocus
            enabled: App.settings.words.every(w => w.isCorrect)
            text: qsTr("CONTINUE")
            font.pixelSize: Theme.text15
            font.bold: true
            onClicked: App.settings.importPhrase()
        }
    ]
}
