import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../Theme"
import "../Controls"

// The swap's signing period ran out: the red mark, the notice and "Continue".
FocusScope {
    id: dialog
    objectName: "quoteExpiredDialog"
    property string text
    property string buttonText
    signal accepted()
    implicitWidth: 343
    implicitHeight: 417
    Rectangle { anchors.fill: parent; color: Theme.popupBlue; radius: Theme.radius }
    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.topMargin: 32
        anchors.bottomMargin: 32
        spacing: 0
        DErrorIcon { Layout.alignment: Qt.AlignHCenter; color: Theme.deepNavy }
        Label {
            textFormat: Text.PlainText
            Layout.topMargin: 32
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Quote expired")
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text20
            font.weight: Theme.weightBold
        }
        Flickable {
            ScrollBar.vertical: BreVistoScrollBar {}
            Layout.topMargin: 16
            Layout.fillWidth: true
            Layout.preferredHeight: 88
            contentHeight: notice.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Label {
                textFormat: Text.PlainText
                id: notice
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("The swap signing period elapsed. Please restart for fresh quotes.")
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text16
            }
        }
        Item { Layout.fillHeight: true }
        BigButton {
            objectName: "quoteExpiredButton"
            // The dialog's one action at its full width in bright blue.
            Layout.preferredWidth: Theme.bigButtonWidth
            Layout.preferredHeight: Theme.customBigButtonHeight
            fill: Theme.accentCyan
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Continue")
            focus: true
            onClicked: dialog.accepted()
        }
    }
}
