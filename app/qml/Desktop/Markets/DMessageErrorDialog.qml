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
    // Laid out as the refused order submit: only the close button in the
    // title row, the title under the error mark.
    bodyHeight: sizes.resultBodyHeight
    onCloseRequested: market.closeEditError()
    content: [
        MarketErrorMark { Layout.alignment: Qt.AlignHCenter },
        MarketLabel {
            objectName: "messageErrorTitle"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: sizes.resultTitleGap - Theme.gapS
            text: qsTr("Order edit error")
            size: Theme.text22
            strong: true
        },
        MarketLabel {
            objectName: "messageErrorText"
            Layout.fillWidth: true
            Layout.topMargin: sizes.resultTextGap - Theme.gapS
            text: dialog.market.editError
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        },
        Item { Layout.fillHeight: true },
        DCustomTextBigButton {
            objectName: "messageErrorClose"
            filled: true
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: sizes.closeButtonWidth
            Layout.preferredHeight: sizes.closeButtonHeight
            text: qsTr("Close")
            focus: true
            onClicked: dialog.market.closeEditError()
        }
    ]
}
