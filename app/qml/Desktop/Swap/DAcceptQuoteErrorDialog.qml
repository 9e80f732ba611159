import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../Theme"
import "../../Controls"
import "../Wallet"

// A quote could not be taken: the reason and "Close".
WalletDialogFrame {
    id: dialog
    objectName: "dAcceptQuoteErrorDialog"
    property var args: ({})
    // Set by the dialog host for every kind; unused here.
    property string text
    property string buttonText
    signal done(var result)
    title: qsTr("Quote error")
    onCloseRequested: done(undefined)

    content: [
        WalletLabel {
            objectName: "acceptQuoteErrorText"
            Layout.fillWidth: true
            text: dialog.args.text !== undefined ? dialog.args.text : ""
            wrapMode: Text.Wrap
            elide: Text.ElideNone
        },
        Item { Layout.fillHeight: true },
        DCustomTextBigButton {
            objectName: "acceptQuoteErrorClose"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: Theme.resultButtonWidth
            filled: true
            text: qsTr("Close")
            focus: true
            onClicked: dialog.done(undefined)
        }
    ]
}
