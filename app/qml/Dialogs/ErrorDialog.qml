import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../Theme"
import "../Controls"

// The shared error dialog: the error sign, the message and one button that closes it.
EnterToDismiss {
    id: dialog
    property string text
    property string buttonText
    signal accepted()
    // Enter on the desktop closes it as its button does.
    onDismiss: dialog.accepted()

    implicitWidth: Theme.errorDialogWidth
    implicitHeight: Theme.errorDialogHeight

    Rectangle {
        anchors.fill: parent
        color: Theme.dialogBox
        radius: Theme.radius
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapXL
        spacing: 0

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.errorIconCircle
            Layout.preferredHeight: Theme.errorIconCircle
            radius: width / 2
            color: Theme.transparent
            border.width: Theme.errorIconRing
            border.color: Theme.danger
            Image {
                anchors.centerIn: parent
                source: "qrc:/assets/error.svg"
                sourceSize.width: Theme.errorIconSize
                sourceSize.height: Theme.errorIconSize
                Accessible.ignored: true
            }
        }
        Flickable {
            id: messageBox
            Layout.topMargin: Theme.gapXL
            Layout.fillWidth: true
            // At least the usual three lines; a longer message takes the
            // free space above the button before it has to scroll.
            Layout.minimumHeight: Theme.errorMessageHeight
            Layout.fillHeight: true
            contentHeight: message.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            // A longer message scrolls; the bar shows that there is more.
            ScrollBar.vertical: BreVistoScrollBar {
                objectName: "errorDialogScroll"
                policy: messageBox.contentHeight > messageBox.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }
            Label {
                textFormat: Text.PlainText
                id: message
                objectName: "errorDialogText"
                width: parent.width
                text: dialog.text
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text20
                font.weight: Theme.weightBold
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }
        BigButton {
            objectName: "errorDialogButton"
            // The dialog's one action at its full width in bright blue.
            Layout.preferredWidth: Theme.bigButtonWidth
            Layout.preferredHeight: Theme.customBigButtonHeight
            fill: Theme.accentCyan
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gapM
            text: dialog.buttonText
            focus: true
            onClicked: dialog.accepted()
        }
    }
}
