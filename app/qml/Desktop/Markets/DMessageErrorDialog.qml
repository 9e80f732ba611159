import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// A refused order edit with the library's text.
MarketDialogFrame {
    id: dialog
    objectName: "dMessageErrorDialog"
    property string text
    property string buttonText
    property var args: ({})
    signal done(var result)
    readonly property var market: App.market
    MarketSizes { id: sizes }
    frameWidth: sizes.smallDialogWidth
    title: qsTr("Order edit error")
    onCloseRequested: market.closeEditError()
    content: [
        DErrorIcon { Layout.alignment: Qt.AlignHCenter },
        MarketLabel {
            objectName: "messageErrorText"
            Layout.fillWidth: true
            text: dialog.market.editError
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        },
        BigButton {
            objectName: "messageErrorClose"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Close")
            focus: true
            onClicked: dialog.market.closeEditError()
        }
    ]
}
