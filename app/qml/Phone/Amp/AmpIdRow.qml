import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import "../../Theme"
import "../Onboarding"

// "AMP ID:" and the wallet's AMP ID, with a copy button or a mark of the caller's.
Rectangle {
    id: row
    property string ampId
    property Component mark: null
    signal copy()
    OnboardingSizes { id: sizes }
    implicitHeight: sizes.ampIdHeight
    radius: Theme.radius
    color: Theme.panelBlue
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gapM
        anchors.rightMargin: Theme.gapS
        spacing: Theme.gapS
        Label {
            textFormat: Text.PlainText
            text: qsTr("AMP ID:")
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text14
        }
        Label {
            textFormat: Text.PlainText
            objectName: "ampIdText"
            Layout.fillWidth: true
            text: row.ampId
            elide: Text.ElideMiddle
            color: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text14
            font.weight: Theme.weightMedium
        }
        Loader {
            active: row.mark !== null
            visible: active
            sourceComponent: row.mark
        }
        AbstractButton {
            objectName: "copyAmpId"
            visible: row.mark === null
            implicitWidth: sizes.copySize
            implicitHeight: sizes.copySize
            Accessible.name: qsTr("Copy")
            onClicked: row.copy()
            contentItem: IconImage {
                source: "qrc:/assets/paste.svg"
                sourceSize.width: sizes.markSize
                sourceSize.height: sizes.markSize
                color: Theme.accent
            }
        }
    }
}
