import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../Theme"
import "../../Controls"

// Peg-in: the deposit address the server hands out, with its QR code and
// the minimum amount, and what happens to bitcoin sent there.
Flickable {
    id: view
    property var peg
    contentHeight: column.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: BreVistoScrollBar {}

    ColumnLayout {
        id: column
        x: 35
        width: view.width - 70
        spacing: Theme.gapM
        Label {
            textFormat: Text.PlainText
            text: qsTr("Send BTC to this address")
            color: Theme.white
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text15
            font.weight: Theme.weightMedium
        }
        Rectangle {
            objectName: "pegInAddressBox"
            Layout.fillWidth: true
            implicitHeight: 174
            radius: Theme.radius
            color: Theme.barBlue
            RowLayout {
                anchors.fill: parent
                anchors.margins: Theme.gapM
                spacing: Theme.gapM
                Rectangle {
                    Layout.alignment: Qt.AlignVCenter
                    Layout.preferredWidth: Theme.qrSize
                    Layout.preferredHeight: Theme.qrSize
                    radius: Theme.radius
                    color: view.peg.pegAddress !== "" ? Theme.white : Theme.trackNavy
                    Image {
                        objectName: "pegInQr"
                        anchors.fill: parent
                        anchors.margins: 11
                        visible: view.peg.pegAddress !== ""
                        source: visible ? "image://qr/" + encodeURIComponent(view.peg.pegAddress) : ""
                        sourceSize.width: Theme.qrSize - 22
                        sourceSize.height: Theme.qrSize - 22
                        smooth: false
                    }
                    Image {
                        anchors.centerIn: parent
                        visible: view.peg.pegAddress === ""
                        source: "qrc:/assets/qr_icon.svg"
                        sourceSize.width: 64
                        sourceSize.height: 64
                        opacity: 0.4
                        Accessible.ignored: true
                    }
                }
                Column {
                    id: side
                    Layout.fillWidth: true
                    Layout.preferredWidth: 100
                    Layout.alignment: Qt.AlignVCenter
                    spacing: Theme.gapS
                    Label {
                        textFormat: Text.PlainText
                        objectName: "pegInMinimum"
                        width: side.width
                        // Shown once the server has said what it is.
                        visible: view.peg.pegInMinAmount !== ""
                        wrapMode: Text.Wrap
                        text: qsTr("Minimum amount: %1 BTC").arg(view.peg.pegInMinAmount)
                        color: Theme.mutedLabel
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.text13
                    }
                    Label {
                        textFormat: Text.PlainText
                        objectName: "pegInAddress"
                        width: side.width
                        visible: view.peg.pegAddress !== ""
                        wrapMode: Text.WrapAnywhere
                        text: view.peg.pegAddress
                        color: Theme.white
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.text14
                    }
                    // The shorter pieces stand at the column's start: at the
                    // left, or at the right when the layout is mirrored.
                    Rectangle {
                        anchors.left: parent.left
                        visible: view.peg.pegAddress === ""
                        width: Math.min(300, side.width)
                        height: 18
                        radius: 4
                        color: Theme.trackNavy
                    }
                    Rectangle {
                        anchors.left: parent.left
                        visible: view.peg.pegAddress === ""
                        width: Math.min(240, side.width)
                        height: 18
                        radius: 4
                        color: Theme.trackNavy
                    }
                    Row {
                        anchors.left: parent.left
                        spacing: Theme.gapS
                        DButton {
                            objectName: "generateAddress"
                            visible: view.peg.pegAddress === ""
                            kind: "filled"
                            text: qsTr("Generate address")
                            // Offline, a press says why no address comes.
                            enabled: !view.peg.sent
                            onClicked: view.peg.generateAddress()
                        }
                        BusyIndicator {
                            objectName: "generateSpinner"
                            width: 24
                            height: 24
                            running: view.peg.sent
                            visible: running
                        }
                        DButton {
                            objectName: "copyAddress"
                            visible: view.peg.pegAddress !== ""
                            text: qsTr("Copy address")
                            onClicked: view.peg.copyAddress()
                        }
                    }
                    Label {
                        textFormat: Text.PlainText
                        objectName: "pegInError"
                        width: side.width
                        visible: view.peg.networkError !== ""
                        wrapMode: Text.Wrap
                        text: view.peg.networkError
                        color: Theme.danger
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.text13
                    }
                }
            }
        }
        PegInInfoLines {
            Layout.fillWidth: true
            peg: view.peg
            gap: 11
        }
    }
}
