pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// Import from a recovery phrase of 12 or 24 words: typed word by word, or pasted.
FocusScope {
    id: page
    property string screen
    objectName: "screen:" + screen
    // The keys go to the new page even when the route it replaced held them.
    Component.onCompleted: forceActiveFocus()
    readonly property bool allCorrect: App.settings.words.every(w => w.isCorrect)

    ColumnLayout {
        anchors.centerIn: parent
        spacing: Theme.gapM
        Title { Layout.fillWidth: true; text: qsTr("Enter your recovery phrase") }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapS
            DButton {
                objectName: "words12"
                kind: App.settings.wordCount === 12 ? "filled" : "default"
                text: qsTr("12 words")
                onClicked: App.settings.setWordCount(12)
            }
            DButton {
                objectName: "words24"
                kind: App.settings.wordCount === 24 ? "filled" : "default"
                text: qsTr("24 words")
                onClicked: App.settings.setWordCount(24)
            }
            DButton {
                objectName: "pasteButton"
                text: qsTr("Paste mnemonic")
                onClicked: App.settings.pasteClipboard()
            }
        }
        GridLayout {
            Layout.alignment: Qt.AlignHCenter
            columns: 4
            rowSpacing: Theme.gapS
            columnSpacing: Theme.gapS
            Repeater {
                model: App.settings.wordCount
                delegate: FieldBox {
                    id: cell
                    required property int index
                    readonly property var item: App.settings.words[index] || ({ word: "", isCorrect: false })
                    objectName: "word" + index
                    Layout.preferredWidth: Theme.bigButtonWidth * 2 / 3
                    focus: index === App.settings.wordFocus
                    placeholderText: String(index + 1)
                    text: item.word
                    error: item.word !== "" && !item.isCorrect
                    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
                    onActiveFocusChanged: if (activeFocus && index !== App.settings.wordFocus) App.settings.focusWord(index)
                    onTextEdited: {
                        App.settings.setWord(index, text)
                        const s = App.settings.suggestions(text)
                        if (s.length === 1 && s[0] !== text && App.settings.submitWord(index, s[0])) cell.nextItemInFocusChain().forceActiveFocus()
                    }
                    Keys.onPressed: e => {
                        if (e.matches(StandardKey.Paste)) { App.settings.pasteClipboard(); e.accepted = true }
                    }
                    Keys.onReturnPressed: e => { page.submit(cell); e.accepted = true }
                    Keys.onEnterPressed: e => { page.submit(cell); e.accepted = true }
                }
            }
        }
        BigButton {
            objectName: "importButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gapM
            enabled: page.allCorrect
            text: qsTr("IMPORT")
            onClicked: App.settings.importPhrase()
        }
        DButton {
            objectName: "importBackButton"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("BACK")
            onClicked: App.settings.goBack()
        }
    }

    function submit(cell) {
        if (page.allCorrect) { App.settings.importPhrase(); return }
        if (App.settings.submitWord(cell.index, cell.text)) cell.nextItemInFocusChain().forceActiveFocus()
    }
}
