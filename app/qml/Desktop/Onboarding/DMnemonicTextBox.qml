import QtQuick
import QtQuick.Controls
import "../../Theme"
import "../../Controls"

// The word field of the import page: the current cell's number and its
// stored word, at most 8 letters, with the words of the list that begin with
// the text in a list below it. Every edit is reported; Tab or Enter submit
// the text together with the highlighted completion.
FocusScope {
    id: box
    property int currentIndex: 0
    property string storedWord
    // The completions of the current text, in list order.
    property var options: []
    readonly property bool optionsShown: input.text !== "" && options.length > 0
    property int highlighted: 0
    readonly property alias text: input.text
    signal edited(string text)
    signal submitted(string text, string highlighted)
    // The plain V key; true when it pasted a phrase (the letter is then not typed).
    property var pasteKey: null

    implicitWidth: 460
    implicitHeight: 49
    onOptionsChanged: highlighted = 0
    onStoredWordChanged: showStored()
    onCurrentIndexChanged: showStored()
    Component.onCompleted: showStored()
    // The field always shows what its cell holds, caret at the end.
    function showStored() {
        if (input.text !== storedWord) input.text = storedWord
        input.cursorPosition = input.text.length
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.white
    }
    Label {
        textFormat: Text.PlainText
        id: number
        anchors.left: parent.left
        anchors.leftMargin: Theme.gapM
        anchors.verticalCenter: parent.verticalCenter
        text: String(box.currentIndex + 1)
        color: Theme.accent
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text16
    }
    TextInput {
        id: input
        objectName: "mnemonicInput"
        anchors.left: number.right
        anchors.leftMargin: Theme.gapS
        anchors.right: parent.right
        anchors.rightMargin: Theme.gapM
        anchors.verticalCenter: parent.verticalCenter
        focus: true
        maximumLength: 8
        // No word of the list holds a space: none reaches a cell.
        validator: RegularExpressionValidator { regularExpression: /\S*/ }
        color: Theme.black
        selectionColor: Theme.accent
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text16
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
        Accessible.name: qsTr("Enter your recovery phrase")
        onTextEdited: box.edited(text)
        Keys.onPressed: e => {
            // A space ends a word as Tab does: a phrase typed as it is
            // written, words between spaces, fills one cell a word. A space
            // in an empty field (after a word that moved on by itself) ends
            // nothing and is dropped.
            if ((e.key === Qt.Key_Tab || e.key === Qt.Key_Return || e.key === Qt.Key_Enter || e.key === Qt.Key_Space) && e.modifiers === Qt.NoModifier) {
                if (e.key === Qt.Key_Space && input.text === "") { e.accepted = true; return }
                box.submitted(input.text, box.optionsShown ? box.options[box.highlighted] : "")
                e.accepted = true
            } else if (e.key === Qt.Key_Down && box.optionsShown) {
                box.highlighted = Math.min(box.highlighted + 1, box.options.length - 1)
                e.accepted = true
            } else if (e.key === Qt.Key_Up && box.optionsShown) {
                box.highlighted = Math.max(box.highlighted - 1, 0)
                e.accepted = true
            } else if (e.key === Qt.Key_V && e.modifiers === Qt.NoModifier && box.pasteKey) {
                e.accepted = box.pasteKey()
            }
        }
    }
    OptionsView {
        objectName: "mnemonicOptions"
        anchors.top: parent.bottom
        anchors.left: parent.left
        z: 10
        visible: box.optionsShown
        options: box.optionsShown ? box.options : []
        highlighted: box.highlighted
        onSelected: option => box.submitted(option, "")
    }
}
