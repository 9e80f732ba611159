pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../Theme"
import "../../Controls"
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

    OnboardingSizes { id: sizes }
    readonly property bool loading: status === "loading"
    readonly property bool registered: status === "registered"
    implicitWidth: sizes.serviceBoxWidth
    implicitHeight: sizes.serviceBoxHeight
    radius: Theme.radius
    color: Theme.panelBlue

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapM
        spacing: 0
        Image {
            Layout.alignment: Qt.AlignHCenter
            source: box.logo
            sourceSize.height: sizes.serviceLogoHeight
            Accessible.ignored: true
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapM
            Layout.preferredHeight: list.height + label.implicitHeight + sizes.securitiesGap + 2 * sizes.securitiesTop
            radius: Theme.radius
            color: Theme.trackNavy
            Label {
                textFormat: Text.PlainText
                id: label
                x: sizes.securitiesSide
                y: sizes.securitiesTop
                text: qsTr("Listed securities")
                color: Theme.labelPale
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text12
                font.weight: Theme.weightMedium
            }
            ListView {
                id: list
                objectName: "securitiesList"
                x: sizes.securitiesSide
                anchors.top: label.bottom
                anchors.topMargin: sizes.securitiesGap
                width: parent.width - 2 * sizes.securitiesSide
                height: sizes.securitiesListHeight
                clip: true
                model: box.securities
                ScrollBar.vertical: BreVistoScrollBar { policy: ScrollBar.AlwaysOn }
                delegate: Column {
                    required property var modelData
                    width: ListView.view.width
                    topPadding: Theme.gapS
                    id: securityRow
                    // The security's icon and its ticker.
                    Row {
                        spacing: Theme.gapS
                        BrevistoCachedMemoryImage {
                            objectName: "securityIcon"
                            anchors.verticalCenter: parent.verticalCenter
                            uniqueKey: securityRow.modelData.assetId
                            width: sizes.iconSize
                            height: sizes.iconSize
                            Accessible.ignored: true
                        }
                        Label {
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                            text: securityRow.modelData.token
                            color: Theme.white
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.text16
                            font.weight: Theme.weightMedium
                        }
                    }
                    Rectangle { width: parent.width; height: Theme.borderWidth * 2; color: Theme.separator }
                }
            }
        }
        Item { Layout.fillHeight: true }
        PhoneBigButton {
            objectName: "registerButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: sizes.registerWidth
            Layout.preferredHeight: sizes.registerHeight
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
