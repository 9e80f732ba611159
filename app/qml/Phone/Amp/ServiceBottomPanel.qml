import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import "../../Theme"
import "../Onboarding"

// The bottom bar of a service popup: the service's web site.
Rectangle {
    id: bar
    property string host
    signal open()
    OnboardingSizes { id: sizes }
    implicitHeight: sizes.serviceBar
    color: Theme.barBlue
    AbstractButton {
        objectName: "serviceSiteLink"
        anchors.centerIn: parent
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        onClicked: bar.open()
        contentItem: Row {
            id: row
            spacing: Theme.gapS
            IconImage {
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/assets/onboarding/web_icon.svg"
                sourceSize.width: sizes.markSize
                sourceSize.height: sizes.markSize
                color: Theme.white
                Accessible.ignored: true
            }
            Label {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: bar.host
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text14
            }
        }
    }
}
