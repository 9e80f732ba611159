import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import "../../Theme"

// The main page's five items; the selected one is drawn bright.
Rectangle {
    id: bar
    property int currentIndex: 0
    signal tapped(int index)
    PhoneSizes { id: sizes }
    implicitHeight: sizes.navHeight
    color: Theme.navBar
    readonly property var items: [
        { label: qsTr("Home"), icon: "qrc:/assets/home.svg", active: "qrc:/assets/home_active.svg" },
        { label: qsTr("Assets"), icon: "qrc:/assets/phone/accounts.svg", active: "qrc:/assets/phone/accounts_active.svg" },
        { label: qsTr("Markets"), icon: "qrc:/assets/requests.svg", active: "qrc:/assets/requests_active.svg" },
        { label: qsTr("Instant Swap"), icon: "qrc:/assets/swap.svg", active: "qrc:/assets/swap_active.svg" },
        { label: qsTr("Peg-In/Out"), icon: "qrc:/assets/peg-in-out.svg", active: "qrc:/assets/peg-in-out_active.svg" }
    ]
    RowLayout {
        anchors.fill: parent
        spacing: 0
        Repeater {
            model: bar.items
            delegate: AbstractButton {
                id: item
                required property var modelData
                required property int index
                objectName: "navItem" + index
                Layout.fillWidth: true
                Layout.fillHeight: true
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.Button
                Accessible.name: modelData.label
                Keys.onReturnPressed: e => { bar.tapped(item.index); e.accepted = true }
                onClicked: bar.tapped(index)
                readonly property bool selected: bar.currentIndex === index
                contentItem: ColumnLayout {
                    spacing: Theme.gapXS
                    Item { Layout.fillHeight: true }
                    IconImage {
                        Layout.alignment: Qt.AlignHCenter
                        source: item.selected ? item.modelData.active : item.modelData.icon
                        sourceSize.width: sizes.navIcon
                        sourceSize.height: sizes.navIcon
                        Accessible.ignored: true
                    }
                    PhoneText {
                        Layout.alignment: Qt.AlignHCenter
                        text: item.modelData.label
                        font.pixelSize: Theme.text12
                        color: item.selected ? Theme.white : Theme.barMuted
                    }
                    Item { Layout.fillHeight: true }
                }
                background: Rectangle {
                    color: Theme.transparent
                    border.width: item.visualFocus ? Theme.focusWidth : 0
                    border.color: Theme.focusRing
                }
            }
        }
    }
}
