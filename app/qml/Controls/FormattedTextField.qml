import QtQuick
import QtQuick.Controls
import Brevisto 1.0
import "../Theme"

// A text field whose every edit runs through the formatters of its kind
// (amount, market amount, address, port). Properties in, signals out.
TextField {
    id: field
    property alias kind: formatter.kind
    property alias precision: formatter.precision
    // The formatted text after each edit.
    signal edited(string value)

    function setValue(value) { formatter.setText(value) }

    TextFieldFormatter { id: formatter }
    // Set while a refused second decimal separator may have changed what
    // the digits after it mean.
    readonly property alias separatorRefused: formatter.separatorRefused
    // The note under the field, for a page that makes room for it.
    readonly property alias separatorNote: separatorNote
    // Where the note lies: just under the field, or in the room a form keeps
    // for it (SeparatorNoteRoom) so that it covers none of the form's lines.
    property Item noteRoom: null

    BreVistoToolTip {
        id: separatorNote
        objectName: "separatorRefusedNote"
        // Shown and hidden by the field alone: Escape still reaches the
        // dialog the field is in.
        closePolicy: Popup.NoAutoClose
        shown: formatter.separatorRefused && field.activeFocus
        parent: field.noteRoom !== null ? field.noteRoom : field
        y: field.noteRoom !== null ? 0 : field.height + Theme.gapXS
        // Within its room, wrapped to the room's width.
        width: Math.min(implicitWidth, Theme.tooltipMaxWidth, field.noteRoom !== null ? field.noteRoom.width : implicitWidth)
        text: qsTr("An amount takes one decimal point; the separator typed after it was left out. Check the amount.")
    }

    text: formatter.text
    onTextEdited: {
        formatter.edit(text, cursorPosition)
        cursorPosition = formatter.cursor
        field.edited(formatter.text)
    }

    color: Theme.textPrimary
    placeholderTextColor: Theme.textSecondary
    selectionColor: Theme.textSelection
    selectedTextColor: Theme.textSelected
    font.family: Theme.fontFamily
    font.pixelSize: Theme.text16
    leftPadding: Theme.gapM
    rightPadding: Theme.gapM
    implicitHeight: Theme.bigButtonHeight
    background: Rectangle {
        radius: Theme.radius
        color: Theme.panelBlue
        border.width: field.activeFocus ? Theme.focusWidth : 0
        border.color: Theme.focusRing
    }
}
