import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The Jade devices found: a tap connects and logs in with one.
BreVistoScaffold {
    id: page
    property string screen
    objectName: "screen:" + screen
    readonly property var jade: App.settings.jade
    Component.onCompleted: forceActiveFocus()
    appBar: Component {
        CustomAppBar { backAction: function() { App.wallet.goBack() } }
    }

    ListView {
        objectName: "jadeDeviceList"
        ScrollBar.vertical: BreVistoScrollBar {}
        anchors.fill: parent
        boundsBehavior: Flickable.DragOverBounds
        model: page.jade.devices
        delegate: Item {
            id: row
            required property string jadeId
            required property string port
            width: ListView.view.width
            height: Theme.jadeDeviceItemHeight + Theme.gapS
            BigButton {
                objectName: "jadeDeviceItem:" + row.port
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.leftMargin: Theme.gapM
                anchors.rightMargin: Theme.gapM
                height: Theme.jadeDeviceItemHeight
                enabled: page.jade.registration === "idle"
                fill: Theme.bigButtonBlue
                Accessible.name: row.port
                onClicked: page.jade.selectDevice(row.jadeId)
                contentItem: RowLayout {
                    spacing: Theme.gapM
                    Image {
                        Layout.leftMargin: Theme.gapM
                        source: "qrc:/assets/jade_connection_icon.svg"
                        sourceSize.width: Theme.jadeIconSize
                        sourceSize.height: Theme.jadeIconSize
                        Accessible.ignored: true
                    }
                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: row.port
                        elide: Text.ElideMiddle
                        color: Theme.textPrimary
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.text16
                    }
                    Image {
                        Layout.rightMargin: Theme.gapM
                        source: "qrc:/assets/jade.svg"
                        sourceSize.width: Theme.jadeLogoSize
                        sourceSize.height: Theme.jadeLogoSize
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
