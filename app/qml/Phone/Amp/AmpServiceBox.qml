pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../Theme"
import "../Onboarding"

// One issuer service: its logo, the securities it lists and its register
// button ("CHECKING...", "REGISTERED" or "REGISTER"; no action while loading).
Rectangle {
    id: box
    property url logo
    property var securities: []
    property string status: "empty"
    property bool canRegister: false
    signal registerClicked()

    readonly property bool loading: status === "loading"
    readonly property bool registered: status === "registered"
    implicitWidth: 170
    implicitHeight: 340
    radius: Theme.radius
    color: Theme.panelBlue

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapM
        spacing: 0
        Image {
            Layout.alignment: Qt.AlignHCenter
            source: box.logo
            sourceSize.height: 20
            Accessible.ignored: true
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapM
            Layout.preferredHeight: list.height + label.implicitHeight + 14 + 30
            radius: Theme.radius
            color: Theme.trackNavy
            Label {
                id: label
                x: 13
                y: 15
                text: qsTr("Listed securities")
                color: Theme.labelPale
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text12
                font.weight: Theme.weightMedium
            }
            ListView {
                id: list
                objectName: "securitiesList"
                x: 13
                anchors.top: label.bottom
                anchors.topMargin: 14
                width: parent.width - 26
                height: 129
                clip: true
                model: box.securities
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
                delegate: Column {
                    required property var modelData
                    width: ListView.view.width
                    topPadding: Theme.gapS
                    Label {
                        text: parent.modelData.token
                        color: Theme.white
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.text16
                        font.weight: Theme.weightMedium
                    }
                    Rectangle { width: parent.width; height: 2; color: Theme.separator }
                }
            }
        }
        Item { Layout.fillHeight: true }
        PhoneBigButton {
            objectName: "registerButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 146
            Layout.preferredHeight: 44
            enabled: !box.loading && box.canRegister
            filled: !box.registered
            outlined: true
            boldLabel: true
            labelColor: Theme.white
            text: box.loading ? qsTr("CHECKING...") : box.registered ? qsTr("REGISTERED") : qsTr("REGISTER")
            onClicked: box.registerClicked()
        }
    }
}
