import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// What a user has to complete on STOKR before trading its securities, and
// the way to the security's STOKR page.
StokrPopupFrame {
    error: true
    heading: qsTr("Please complete the following steps on STOKR:")

    Rectangle {
        Layout.fillWidth: true
        Layout.topMargin: 24
        implicitHeight: steps.implicitHeight + 32
        radius: Theme.radius
        color: Theme.panelBlue
        ColumnLayout {
            id: steps
            anchors.fill: parent
            anchors.margins: 16
            spacing: Theme.gapS
            Repeater {
                model: [QT_TR_NOOP("KYC"), QT_TR_NOOP("Risk questionnaire"), QT_TR_NOOP("Register your AMP ID"),
                        QT_TR_NOOP("Tax ID")]
                // A step after its small dot, the dot on the text's first line.
                delegate: Item {
                    id: step
                    required property string modelData
                    Layout.fillWidth: true
                    implicitHeight: stepText.implicitHeight
                    SmallBlueDot { y: stepText.lineHeightPx / 2 - height / 2 }
                    Label {
                        textFormat: Text.PlainText
                        id: stepText
                        readonly property real lineHeightPx: fontInfo.pixelSize * 1.2
                        x: 14
                        width: step.width - x
                        wrapMode: Text.Wrap
                        text: qsTr(step.modelData)
                        color: Theme.textPrimary
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.text14
                    }
                }
            }
        }
    }
    WarningRowText {
        Layout.fillWidth: true
        Layout.topMargin: 16
        text: qsTr("KYC verification may take up to 24 hours")
    }
    Item { Layout.fillHeight: true }
    DButton {
        objectName: "stokrRegister"
        Layout.fillWidth: true
        Layout.preferredHeight: 49
        kind: "filled"
        text: qsTr("REGISTER ON STOKR")
        onClicked: App.market.stokrRegister()
    }
}
