import QtQuick
import QtQuick.Controls
import "../../Theme"
import "../Onboarding"

// The masked, read-only PIN field: one dot per digit the controller holds,
// a cursor, and the error message under it (larger for the last-attempt
// warning, `attempt` 2). A tap anywhere on it is the field's tap.
Item {
    id: field
    property int length: 0
    property bool error: false
    property string message
    property int attempt: 0
    property bool current: true
    signal tapped()

    OnboardingSizes { id: sizes }
    readonly property bool showMessage: error && message !== ""
    implicitHeight: showMessage ? sizes.pinFieldErrorHeight : sizes.pinFieldHeight
    opacity: enabled ? 1 : 0.5

    Rectangle {
        id: box
        objectName: "pinBox"
        width: parent.width
        height: sizes.pinFieldHeight
        radius: Theme.radius
        color: Theme.white
        border.width: field.error && field.current ? 1 : 0
        border.color: Theme.danger
        Row {
            anchors.centerIn: parent
            spacing: 2
            Label {
                textFormat: Text.PlainText
                objectName: "pinDots"
                anchors.verticalCenter: parent.verticalCenter
                text: "\u2022".repeat(field.length)
                color: Theme.black
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text16
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                visible: field.current
                width: 1
                height: sizes.pinCursorHeight
                color: Theme.black
            }
        }
    }
    Label {
        textFormat: Text.PlainText
        objectName: "pinMessage"
        anchors.top: box.bottom
        anchors.topMargin: field.attempt === 2 ? Theme.gapM : sizes.pinMessageGap
        width: parent.width
        visible: field.showMessage
        text: field.message
        color: Theme.danger
        wrapMode: Text.Wrap
        font.family: Theme.fontFamily
        font.pixelSize: field.attempt === 2 ? Theme.text16 : Theme.text12
    }
    MouseArea {
        anchors.fill: parent
        enabled: field.enabled
        onClicked: field.tapped()
    }
}
