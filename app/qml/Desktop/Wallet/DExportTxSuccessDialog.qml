import QtQuick
import QtQuick.Layouts
import "../../Theme"
import "../../Controls"

// The confirmation after a created transaction's outputs were exported.
WalletDialogFrame {
    id: dialog
    objectName: "dExportTxSuccess"
    property string text
    property string buttonText
    signal accepted()
    title: qsTr("Transaction export")
    onCloseRequested: accepted()

    content: [
        SuccessIcon { Layout.alignment: Qt.AlignHCenter; Layout.topMargin: Theme.gapS },
        WalletLabel {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gapL
            text: qsTr("Transaction successfully exported")
            font.pixelSize: Theme.text20
            strong: true
        },
        DButton {
            objectName: "exportTxOk"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapL
            kind: "filled"
            text: qsTr("OK")
            focus: true
            onClicked: dialog.accepted()
        }
    ]
}
