import QtQuick
import QtQuick.Controls
import "../Theme"

// The title row of a dialog: the title at the bottom centre and the close
// button at the top right. Height: the given one but at least 28; without
// one, 44 with a title and 36 without.
Item {
    id: row
    property string text
    property bool hideCloseButton: false
    property real requestedHeight: -1
    property int alignment: Qt.AlignHCenter | Qt.AlignBottom
    signal close()

    implicitHeight: requestedHeight >= 0 ? Math.max(requestedHeight, Theme.popupTitleMinHeight)
                  : text !== "" ? Theme.popupTitleHeight : Theme.popupTitleHeightBare
    implicitWidth: label.implicitWidth + 2 * Theme.closeButtonSize

    Label {
        textFormat: Text.PlainText
        id: label
        objectName: "dialogTitleText"
        anchors.fill: parent
        text: row.text
        visible: text !== ""
        horizontalAlignment: row.alignment & Qt.AlignHorizontal_Mask
        verticalAlignment: row.alignment & Qt.AlignVertical_Mask
        elide: Text.ElideRight
        color: Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.dTypography.title.size
        font.weight: Theme.dTypography.title.weight
    }
    DCloseButton {
        anchors.top: parent.top
        anchors.right: parent.right
        visible: !row.hideCloseButton
        onClicked: row.close()
    }
}
