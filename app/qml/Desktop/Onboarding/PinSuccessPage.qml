import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// PIN protection was switched on (the screen) or off (the dialog kind, whose
// text is the message) from the settings; close and OK return to the settings.
FocusScope {
    id: page
    property string screen
    // Set by the dialog frame for the dialog kind.
    property string text
    property string buttonText
    objectName: screen !== "" ? "screen:" + screen : "pinDisableSuccess"
    readonly property string message: text !== "" ? text : qsTr("PIN successfully enabled")
    // The keys go to the new page even when the route it replaced held them.
    Component.onCompleted: forceActiveFocus()
    implicitWidth: 580
    implicitHeight: Math.min(605, column.implicitHeight + 24 + 28)
    Keys.onEscapePressed: e => { page.leave(); e.accepted = true }
    function leave() {
        const open = App.dialogs.open
        if (page.screen === "" && open.length > 0) App.dialogs.close(open[open.length - 1].id, true)
        App.settings.showSettings()
    }
    Card { anchors.centerIn: parent; width: page.implicitWidth; height: page.implicitHeight }
    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: page.implicitWidth - 48
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            // Balances the close button, so that the title stands at the centre.
            Item { implicitWidth: Theme.closeButtonSize }
            Title { Layout.fillWidth: true; text: qsTr("Protect your wallet") }
            DCloseButton { objectName: "pinResultClose"; onClicked: page.leave() }
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 418
            ColumnLayout {
                anchors.centerIn: parent
                width: parent.width
                spacing: Theme.gapXL
                SuccessIcon {
                    Layout.alignment: Qt.AlignHCenter
                    border.width: 8
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "pinResultMessage"
                    Layout.fillWidth: true
                    text: page.message
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text20
                    font.bold: true
                }
            }
        }
        DCustomTextBigButton {
            objectName: "pinSuccessContinue"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 500
            filled: true
            focus: true
            text: qsTr("OK")
            onClicked: page.leave()
        }
    }
}
