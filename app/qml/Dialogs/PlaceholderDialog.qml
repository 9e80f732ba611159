import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../Theme"
import "../Controls"

// Shown for a popup whose screen is not built yet; names the popup.
DPopupWithClose {
    id: dialog
    property var args: ({})
    property string text
    property string buttonText
    objectName: "placeholderDialog:" + (args.popup || "")
    implicitHeight: 300
    signal done(var result)
    onCloseRequested: done(undefined)
    ColumnLayout {
        width: parent.width
        spacing: Theme.gapS
        Item { Layout.preferredHeight: 96 }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: dialog.args.popup || ""
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text22
            font.weight: Theme.weightBold
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("This screen is not available in this version yet.")
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text14
        }
    }
}
