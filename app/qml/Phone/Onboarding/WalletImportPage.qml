import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// An existing recovery phrase of 12 or 24 words, typed one word at a time
// with suggestions from the word list: a pager of word fields over the
// table of the words entered so far.
BreVistoScaffold {
    id: page
    property string screen
    objectName: "screen:" + screen
    focus: true
    Keys.onBackPressed: e => { e.accepted = true; page.back() }
    function back() {
        page.forceActiveFocus()
        App.wallet.goBack()
    }

    OnboardingSizes { id: sizes }

    appBar: Component {
        CustomAppBar {
            title: qsTr("Enter your recovery phrase")
            backAction: () => page.back()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gapS
            Layout.preferredHeight: sizes.switchHeight
            Layout.preferredWidth: switchRow.implicitWidth
            radius: Theme.radius
            color: Theme.trackNavy
            Row {
                id: switchRow
                anchors.fill: parent
                SwapButton {
                    objectName: "words12"
                    focusPolicy: Qt.NoFocus
                    height: parent.height
                    width: implicitWidth + Theme.gapL
                    text: qsTr("12 words")
                    backgroundColor: App.settings.wordCount === 12 ? Theme.thumbBlue : Theme.transparent
                    textColor: App.settings.wordCount === 12 ? Theme.white : Theme.textSecondary
                    onClicked: App.settings.setWordCount(12)
                }
                SwapButton {
                    objectName: "words24"
                    focusPolicy: Qt.NoFocus
                    height: parent.height
                    width: implicitWidth + Theme.gapL
                    text: qsTr("24 words")
                    backgroundColor: App.settings.wordCount === 24 ? Theme.thumbBlue : Theme.transparent
                    textColor: App.settings.wordCount === 24 ? Theme.white : Theme.textSecondary
                    onClicked: App.settings.setWordCount(24)
                }
            }
        }

        ListView {
            id: pager
            objectName: "wordPager"
            Layout.fillWidth: true
            Layout.preferredHeight: sizes.pagerHeight
            Layout.topMargin: Theme.gapL
            z: 1
            focus: true
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            highlightMoveDuration: sizes.pagerAnimation
            flickDeceleration: 4000
            boundsBehavior: Flickable.DragAndOvershootBounds
            model: App.settings.wordCount
            Component.onCompleted: currentIndex = App.settings.wordFocus
            // The pager follows the current cell, and the cell the pager.
            Connections {
                target: App.settings
                function onWordsChanged() {
                    if (pager.currentIndex !== App.settings.wordFocus) pager.currentIndex = App.settings.wordFocus
                }
            }
            onCurrentIndexChanged: if (currentIndex >= 0 && currentIndex !== App.settings.wordFocus) App.settings.focusWord(currentIndex)
            delegate: FocusScope {
                id: cell
                required property int index
                readonly property bool current: ListView.isCurrentItem
                width: pager.width
                height: pager.height
                focus: current
                TextField {
                    id: field
                    objectName: "wordField" + cell.index
                    anchors.fill: parent
                    anchors.leftMargin: sizes.side
                    anchors.rightMargin: sizes.side
                    focus: true
                    maximumLength: 8
                    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
                    leftPadding: prefix.implicitWidth + Theme.gapM + Theme.gapS
                    text: (App.settings.words[cell.index] || { word: "" }).word
                    color: Theme.black
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text16
                    verticalAlignment: TextInput.AlignVCenter
                    background: Rectangle {
                        radius: Theme.radius
                        color: Qt.rgba(1, 1, 1, cell.current ? 1 : 0.3)
                    }
                    onTextEdited: App.settings.typeWord(cell.index, text)
                    onPressed: if (!cell.current) App.settings.focusWord(cell.index)
                    Keys.onReturnPressed: e => { App.settings.doneWord(cell.index, field.text); e.accepted = true }
                    Keys.onEnterPressed: e => { App.settings.doneWord(cell.index, field.text); e.accepted = true }
                    Label {
                        textFormat: Text.PlainText
                        id: prefix
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.gapM
                        anchors.verticalCenter: parent.verticalCenter
                        text: String(cell.index + 1)
                        color: Theme.accent
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.text16
                        font.weight: Theme.weightBold
                    }
                }
                OptionsView {
                    objectName: "wordOptions" + cell.index
                    anchors.top: field.bottom
                    anchors.topMargin: Theme.gapXS
                    anchors.left: field.left
                    visible: cell.current && field.activeFocus && options.length > 0
                    optionWidth: sizes.optionsWidth
                    maxWidth: sizes.optionsWidth
                    maxHeight: sizes.optionsHeight
                    fontSize: Theme.text17
                    options: App.settings.wordSuggestions(field.text)
                    onSelected: option => App.settings.doneWord(cell.index, option)
                }
            }
        }

        Flickable {
            ScrollBar.vertical: BreVistoScrollBar {}
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: sizes.tableGap
            contentHeight: table.implicitHeight + Theme.gapL
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            MnemonicTable {
                id: table
                objectName: "importTable"
                anchors.horizontalCenter: parent.horizontalCenter
                cells: App.settings.words
                current: App.settings.wordFocus
                onCellTapped: index => App.settings.focusWord(index)
            }
        }
    }
}
