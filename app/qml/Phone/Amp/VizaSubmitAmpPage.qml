import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Onboarding"

// Logged in at VIZa: submit the wallet's AMP ID, or see that it is there.
BreVistoPopup {
    id: page
    property string screen
    objectName: "screen:" + screen
    focus: true
    topSpacing: true
    closeAction: () => amp.finish()
    Keys.onBackPressed: e => { e.accepted = true }
    readonly property bool added: amp.vizaLogin === "gaidAdded"

    AmpRegisterScreen { id: amp; role: "vizaSubmit" }
    OnboardingSizes { id: sizes }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: sizes.side
        anchors.rightMargin: sizes.side
        spacing: 0
        Image {
            Layout.alignment: Qt.AlignHCenter
            source: "qrc:/assets/onboarding/viza_logo.svg"
            sourceSize.width: sizes.vizaLogoWidth
            sourceSize.height: sizes.vizaLogoHeight
            Accessible.ignored: true
        }
        Label {
            textFormat: Text.PlainText
            objectName: "vizaSubmitText"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapM
            Layout.preferredHeight: sizes.registerHeight
            text: page.added ? qsTr("AMP ID was successfully submitted")
                             : qsTr("Do you want to submit new AMP ID for the current wallet?")
            color: Theme.white
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text16
        }
        AmpIdRow {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapM + 2
            ampId: amp.ampId
            mark: Component {
                Rectangle {
                    width: sizes.markSize
                    height: sizes.markSize
                    radius: sizes.markSize / 2
                    color: page.added ? Theme.mintGreen : Theme.transparent
                    border.width: page.added ? 0 : 1
                    border.color: Theme.accent
                    Label {
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: page.added ? "\u2713" : "+"
                        color: page.added ? Theme.white : Theme.accent
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.text14
                        font.weight: Theme.weightBold
                    }
                }
            }
        }
        Item { Layout.fillHeight: true }
        PhoneBigButton {
            objectName: "vizaFinishButton"
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.gapS + Theme.gapXS
            visible: page.added
            text: qsTr("FINISH")
            onClicked: amp.finish()
        }
        PhoneBigButton {
            id: yes
            objectName: "vizaYesButton"
            Layout.fillWidth: true
            visible: !page.added
            enabled: !amp.waiting
            text: qsTr("YES")
            onClicked: amp.addGaid()
            BusyIndicator {
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: Theme.gapM
                width: sizes.spinnerSize
                height: sizes.spinnerSize
                visible: amp.waiting
                running: visible
            }
        }
        PhoneBigButton {
            objectName: "vizaCancelButton"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapM
            Layout.bottomMargin: Theme.gapS + Theme.gapXS
            visible: !page.added
            filled: false
            text: qsTr("CANCEL")
            onClicked: amp.finish()
        }
    }
}
