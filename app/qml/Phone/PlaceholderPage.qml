import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../Theme"

// Shown for a route whose screen is not built yet; names the screen.
FocusScope {
    id: page
    property string screen
    objectName: "placeholder:" + screen
    implicitWidth: column.implicitWidth + 2 * Theme.gapXL
    implicitHeight: column.implicitHeight + 2 * Theme.gapXL

    // A card in the middle: the whole of a dialog route, the centre of a page.
    Rectangle {
        anchors.centerIn: parent
        width: Math.min(page.implicitWidth, page.width)
        height: Math.min(page.implicitHeight, page.height)
        color: Theme.panelBlue
        radius: Theme.radius
    }
    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.min(implicitWidth, page.width - 2 * Theme.gapXL)
        spacing: Theme.gapS
        Label {
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignHCenter
            text: page.screen
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text22
            font.weight: Theme.weightBold
        }
        Label {
            textFormat: Text.PlainText
            objectName: "placeholderNote"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: page.width - 2 * Theme.gapXL
            text: qsTr("This screen is not available in this version yet.")
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text14
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
