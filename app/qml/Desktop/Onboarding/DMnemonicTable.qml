pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import "../../Theme"

// The recovery phrase's words in three columns, each cell numbered. The
// words (not the numbers) are blurred while the window is not focused. A
// pressable table marks the current cell and reports presses; otherwise the
// cells are flat and pressing them does nothing.
Grid {
    id: table
    // One {word, isCorrect} per cell.
    property var words: []
    property int count: words.length
    property int currentIndex: -1
    property bool pressable: false
    property real cellWidth: 150
    property real cellHeight: 39
    readonly property bool windowFocused: Window.active
    // The software renderer draws no shader effects: there the words are
    // covered by dots instead of blurred.
    readonly property bool canBlur: GraphicsInfo.api !== GraphicsInfo.Software
    signal cellPressed(int index)

    columns: 3
    rowSpacing: Theme.gapS
    columnSpacing: Theme.gapS
    Repeater {
        model: table.count
        delegate: AbstractButton {
            id: cell
            required property int index
            readonly property var item: table.words[index] || ({ word: "", isCorrect: false })
            // A word not marked correct turns red once another cell is current.
            readonly property bool marked: !item.isCorrect && !current
            readonly property bool current: table.pressable && index === table.currentIndex
            objectName: "mnemonicCell" + index
            width: table.cellWidth
            height: table.cellHeight
            enabled: table.pressable
            focusPolicy: Qt.NoFocus
            Accessible.name: String(index + 1)
            onClicked: table.cellPressed(index)
            background: Rectangle {
                radius: Theme.radius
                color: table.pressable ? Theme.trackNavy : Theme.selectionBlue
                border.width: table.pressable ? Theme.borderWidth : 0
                border.color: cell.current ? Theme.accent : Theme.outlineBlue
            }
            contentItem: Item {
                Label {
                    textFormat: Text.PlainText
                    id: number
                    anchors.left: parent.left
                    anchors.leftMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: String(cell.index + 1)
                    color: Theme.accent
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text14
                }
                Label {
                    textFormat: Text.PlainText
                    id: word
                    objectName: "mnemonicWord" + cell.index
                    anchors.left: number.right
                    anchors.leftMargin: Theme.gapS
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.gapS
                    anchors.verticalCenter: parent.verticalCenter
                    text: cell.item.word
                    elide: Text.ElideRight
                    color: cell.marked ? Theme.danger : Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text14
                    visible: table.windowFocused
                }
                Label {
                    textFormat: Text.PlainText
                    anchors.fill: word
                    verticalAlignment: Text.AlignVCenter
                    visible: !table.windowFocused && !table.canBlur
                    // As many dots for every word: the cover tells nothing of its length.
                    text: cell.item.word.length > 0 ? "\u2022".repeat(8) : ""
                    color: word.color  // red for a word not in the list, as the blur shows
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text14
                }
                GaussianBlur {
                    objectName: "mnemonicBlur" + cell.index
                    anchors.fill: word
                    source: word
                    visible: !table.windowFocused && table.canBlur
                    radius: 8
                    samples: 17
                    deviation: 4
                    transparentBorder: true
                }
            }
        }
    }
}
