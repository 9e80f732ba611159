pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import "../../Theme"

// The recovery phrase's word cells in three columns: number and word. A
// correct cell is filled; a word outside the list has a red border; the
// current cell (-1: none) has an accent border. `cells`: [{word, isCorrect}].
Grid {
    id: table
    property var cells: []
    property int current: -1
    property bool readOnly: false
    signal cellTapped(int index)

    OnboardingSizes { id: sizes }
    columns: 3
    rowSpacing: Theme.gapS
    columnSpacing: Theme.gapS
    Repeater {
        model: table.cells.length
        delegate: Rectangle {
            id: cell
            required property int index
            readonly property var item: table.cells[index] || ({ word: "", isCorrect: false })
            readonly property bool correct: table.readOnly || item.isCorrect
            readonly property bool isCurrent: index === table.current
            objectName: "wordCell" + index
            width: sizes.cellWidth
            height: sizes.cellHeight
            radius: Theme.radius
            color: correct ? Theme.panelBlue : Theme.transparent
            border.width: Theme.borderWidth
            border.color: (!table.readOnly && item.word !== "" && !item.isCorrect) ? Theme.danger
                        : isCurrent ? Theme.accent : Theme.outlineBlue
            Row {
                anchors.fill: parent
                anchors.leftMargin: Theme.gapS
                anchors.rightMargin: Theme.gapS
                spacing: Theme.gapXS
                Label {
                    id: number
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: String(cell.index + 1)
                    color: Theme.accent
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text14
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "wordCellText" + cell.index
                    anchors.verticalCenter: parent.verticalCenter
                    // The rest of the row beside the number (not `parent.width - x`:
                    // in a mirrored row x follows the width).
                    width: parent.width - number.width - parent.spacing
                    text: cell.item.word
                    elide: Text.ElideRight
                    color: (!cell.correct && !cell.isCurrent) ? Theme.danger : Theme.white
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text14
                }
            }
            MouseArea {
                anchors.fill: parent
                enabled: !table.readOnly
                onClicked: table.cellTapped(cell.index)
            }
        }
    }
}
