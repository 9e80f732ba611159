import QtQuick
import QtQuick.Layouts

// Room in a form's layout for an amount field's note on a refused second
// separator (the field names it as its `noteRoom`): while the note shows it
// lies here, and the lines below move down instead of lying under it.
Item {
    // The field's note (`separatorNote`).
    property var note: null
    Layout.fillWidth: true
    visible: note !== null && note.visible
    implicitHeight: note !== null ? note.height : 0
}
