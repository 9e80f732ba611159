import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import "../../Theme"
import "../../Controls"

// The wallet's AMP ID in a panel: "AMP ID:", the ID, and a copy button (or
// the badge given in its place, before the ID).
Rectangle {
    id: panel
    property string ampId
    // "plus", "check" or "" for none.
    property string badge: ""
    property bool copyable: true
    signal copy()

    AmpSizes { id: sizes }
    implicitWidth: sizes.idPanelWidth
    implicitHeight: sizes.idPanelHeight
    radius: Theme.radius
    color: Theme.trackNavy

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gapM
        anchors.rightMargin: Theme.gapXS
        spacing: Theme.gapS
        Rectangle {
            objectName: "ampIdBadge"
            visible: panel.badge !== ""
            Layout.preferredWidth: Theme.gapM
            Layout.preferredHeight: Theme.gapM
            radius: width / 2
            color: panel.badge === "check" ? Theme.mintGreen : Theme.accent
            IconImage {
                anchors.centerIn: parent
                source: panel.badge === "check" ? "qrc:/assets/check.svg" : ""
                sourceSize.width: Theme.gapS + Theme.gapXS
                sourceSize.height: Theme.gapS + Theme.gapXS
                color: Theme.white
                visible: panel.badge === "check"
            }
            Label {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                visible: panel.badge === "plus"
                text: "+"
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text13
                font.weight: Theme.weightBold
            }
        }
        Label {
            textFormat: Text.PlainText
            // "AMP ID:" stays as it is in every language.
            text: "AMP ID:"
            color: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text13
            font.weight: Theme.weightMedium
        }
        Label {
            textFormat: Text.PlainText
            objectName: "ampIdText"
            Layout.fillWidth: true
            text: panel.ampId
            color: Theme.white
            elide: Text.ElideMiddle
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text12
        }
        DButton {
            objectName: "ampIdCopy"
            visible: panel.copyable
            kind: "icon"
            padding: 0
            leftPadding: 0
            rightPadding: 0
            Layout.preferredWidth: sizes.copyButton
            Layout.preferredHeight: sizes.copyButton
            icon.source: "qrc:/assets/copy.svg"
            icon.width: sizes.copyIcon
            icon.height: sizes.copyIcon
            display: AbstractButton.IconOnly
            Accessible.name: qsTr("Copy the AMP ID")
            onClicked: panel.copy()
        }
    }
}
