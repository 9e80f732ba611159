import QtQuick
import QtQuick.Layouts

// A table row of weighted cells: cell i takes the share flexes[i] of the
// width and holds cells[i] (an empty cell when there is none); cells beyond
// the weights are not shown.
RowLayout {
    id: row
    property list<Component> cells
    property var flexes: []
    spacing: 0
    readonly property real totalFlex: flexes.reduce((a, b) => a + b, 0)
    Repeater {
        model: row.flexes.length
        delegate: Loader {
            required property int index
            objectName: "flexCell" + index
            Layout.fillWidth: true
            Layout.preferredWidth: row.totalFlex > 0 ? row.width * row.flexes[index] / row.totalFlex : 0
            Layout.alignment: Qt.AlignVCenter
            clip: true
            sourceComponent: index < row.cells.length ? row.cells[index] : null
        }
    }
}
