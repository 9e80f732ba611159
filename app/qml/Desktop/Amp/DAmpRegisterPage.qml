import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// Register the wallet's AMP ID with the services that issue securities:
// the AMP ID, one box per service, and CONTINUE (STOKR registered) or NOT NOW.
BreVistoScaffoldPage {
    id: page
    property string screen
    objectName: "screen:" + screen
    Component.onCompleted: forceActiveFocus()

    AmpRegisterScreen { id: amp; role: "page"; desktop: true }
    AmpSizes { id: sizes }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: sizes.pageTop
        anchors.bottomMargin: sizes.pageBottom
        spacing: 0
        // A window too short for the whole page keeps the margins and the
        // bottom button; the title, the AMP ID and the boxes scroll above it.
        Flickable {
            id: scroll
            objectName: "ampRegisterScroll"
            // In view whenever there is more to scroll to.
            ScrollBar.vertical: BreVistoScrollBar { policy: scroll.contentHeight > scroll.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: column.implicitHeight
            contentHeight: column.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            // A box whose button Tab reaches comes whole into view.
            function reveal(box) {
                const top = boxes.y + box.y
                contentY = Math.max(0, Math.min(contentY, top), top + box.height - height)
            }
            ColumnLayout {
                id: column
                width: parent.width
                spacing: 0
                Label {
                    textFormat: Text.PlainText
                    objectName: "ampRegisterTitle"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.maximumWidth: sizes.boxRowWidth
                    text: qsTr("Register your AMP ID to trade securities")
                    color: Theme.white
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text22
                    font.weight: Theme.weightBold
                }
                DAmpIdPanel {
                    objectName: "ampIdPanel"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: Theme.gapM + 2
                    ampId: amp.ampId
                    onCopy: amp.copyAmpId()
                }
                RowLayout {
                    id: boxes
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: Theme.gapXL
                    Layout.preferredWidth: sizes.boxRowWidth
                    Layout.maximumWidth: sizes.boxRowWidth
                    spacing: 0
                    DAmpServiceBox {
                        id: stokrBox
                        objectName: "stokrBox"
                        logo: "qrc:/assets/onboarding/stokr_logo.svg"
                        securities: amp.stokrSecurities
                        status: amp.stokrStatus
                        canRegister: amp.stokrStatus === "unregistered"
                        onRegisterClicked: amp.stokrRegister()
                        onButtonFocusedChanged: if (buttonFocused) scroll.reveal(stokrBox)
                    }
                    Item { Layout.fillWidth: true }
                    DAmpServiceBox {
                        id: vizaBox
                        objectName: "vizaBox"
                        logo: "qrc:/assets/onboarding/viza_logo.svg"
                        securities: amp.vizaSecurities
                        status: amp.vizaStatus
                        canRegister: amp.vizaStatus === "unregistered" || (amp.testnet && amp.vizaStatus !== "loading")
                        onRegisterClicked: amp.vizaRegister()
                        onButtonFocusedChanged: if (buttonFocused) scroll.reveal(vizaBox)
                    }
                }
            }
        }
        // CONTINUE once STOKR knows the AMP ID, NOT NOW before.
        DButton {
            objectName: "ampContinueButton"
            visible: amp.stokrStatus === "registered"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gapM
            Layout.preferredWidth: sizes.bottomButtonWidth
            Layout.preferredHeight: sizes.bottomButtonHeight
            focus: visible
            kind: "filled"
            text: qsTr("CONTINUE")
            onClicked: amp.continueToWallet()
        }
        DButton {
            objectName: "ampNotNowButton"
            visible: amp.stokrStatus !== "registered"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gapM
            Layout.preferredWidth: sizes.bottomButtonWidth
            Layout.preferredHeight: sizes.bottomButtonHeight
            focus: visible
            text: qsTr("NOT NOW")
            onClicked: amp.continueToWallet()
        }
        Label {
            textFormat: Text.PlainText
            objectName: "ampSkipNote"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapM
            text: qsTr("If you skip this step, you can do so at a later date by pressing the AMP ID \"icon\" on desktop")
            color: Theme.textSecondary
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text13
        }
    }

    // A VIZa failure, for three seconds.
    Rectangle {
        objectName: "ampFailure"
        anchors.bottom: parent.bottom
        width: parent.width
        height: sizes.snackHeight
        visible: amp.failure !== ""
        color: Theme.accent
        Label {
            textFormat: Text.PlainText
            objectName: "ampFailureText"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gapM
            text: amp.failure
            color: Theme.white
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text16
        }
    }
}
