import QtQuick
import QtQuick.Layouts
import "../../Theme"
import "../../Controls"

// The confirmation after a created transaction's outputs were exported:
// the title, the success mark, the message and "OK", which closes it.
DPopupWithClose {
    id: dialog
    objectName: "dExportTxSuccess"
    property string text
    property string buttonText
    signal accepted()
    implicitHeight: Theme.exportTxDialogHeight
    scrollOwner: "child"
    onCloseRequested: accepted()
    Keys.onEscapePressed: e => { dialog.accepted(); e.accepted = true }

    ColumnLayout {
        width: parent.width
        height: parent.height
        spacing: 0
        WalletLabel {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.exportDialogInset
            text: qsTr("Transaction export")
            font.pixelSize: Theme.text20
            strong: true
        }
        SuccessIcon { Layout.alignment: Qt.AlignHCenter; Layout.topMargin: Theme.gapL - Theme.gapXS }
        WalletLabel {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gapXL
            text: qsTr("Transaction successfully exported")
            font.pixelSize: Theme.text20
            strong: true
        }
        DButton {
            objectName: "exportTxOk"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gapL
            Layout.preferredWidth: Theme.exportTxOkWidth
            Layout.preferredHeight: Theme.exportTxOkHeight
            kind: "filled"
            text: qsTr("OK")
            focus: true
            onClicked: dialog.accepted()
        }
        Item { Layout.fillHeight: true }
    }
}
