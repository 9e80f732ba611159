import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Onboarding"

// Register the wallet's AMP ID with the services that issue securities.
BreVistoScaffold {
    id: page
    property string screen
    objectName: "screen:" + screen
    focus: true
    Keys.onBackPressed: e => { e.accepted = true }

    AmpRegisterScreen { id: amp; role: "page" }
    OnboardingSizes { id: sizes }

    Flickable {
        ScrollBar.vertical: BreVistoScrollBar {}
        anchors.fill: parent
        contentHeight: Math.max(height, column.implicitHeight)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ColumnLayout {
            id: column
            x: sizes.side
            width: parent.width - 2 * sizes.side
            height: Math.max(page.height, implicitHeight)
            spacing: 0
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                Layout.topMargin: sizes.titleTop
                Layout.leftMargin: Theme.gapS
                Layout.rightMargin: Theme.gapS
                text: qsTr("Register your AMP ID to trade securities")
                color: Theme.white
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text22
                font.weight: Theme.weightBold
                font.letterSpacing: Theme.letterSpacing(0.22)
            }
            AmpIdRow {
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapM
                ampId: amp.ampId
                onCopy: amp.copyAmpId()
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapL
                AmpServiceBox {
                    objectName: "stokrBox"
                    logo: "qrc:/assets/onboarding/stokr_logo.svg"
                    securities: amp.stokrSecurities
                    status: amp.stokrStatus
                    canRegister: amp.stokrStatus === "unregistered"
                    onRegisterClicked: amp.stokrRegister()
                }
                Item { Layout.fillWidth: true }
                AmpServiceBox {
                    objectName: "vizaBox"
                    logo: "qrc:/assets/onboarding/viza_logo.svg"
                    securities: amp.vizaSecurities
                    status: amp.vizaStatus
                    canRegister: amp.vizaStatus === "unregistered" || (amp.testnet && amp.vizaStatus !== "loading")
                    onRegisterClicked: amp.vizaRegister()
                }
            }
            Item { Layout.fillHeight: true; Layout.minimumHeight: Theme.gapL }
            PhoneBigButton {
                objectName: "ampNotNowButton"
                Layout.fillWidth: true
                text: qsTr("NOT NOW")
                onClicked: amp.notNow()
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapS + 2
                Layout.bottomMargin: Theme.gapL
                text: qsTr("If you skip this step, you can do so at a later date by pressing the AMP ID \"icon\" on desktop")
                color: Theme.textSecondary
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text14
            }
        }
    }

    Rectangle {
        objectName: "ampFailure"
        anchors.bottom: parent.bottom
        width: parent.width
        height: failureText.implicitHeight + 2 * Theme.gapM
        visible: amp.failure !== ""
        color: Theme.background
        Label {
            textFormat: Text.PlainText
            id: failureText
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gapM
            text: amp.failure
            color: Theme.white
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text16
        }
    }
}
