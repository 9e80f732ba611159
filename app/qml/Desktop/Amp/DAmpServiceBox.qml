pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import "../../Theme"
import "../../Controls"

// One issuer service: its logo, the securities it lists and its register
// button ("CHECKING...", "REGISTERED" with a mark, or "REGISTER"; no action
// while loading or without `canRegister`).
Rectangle {
    id: box
    property url logo
    property var securities: []
    property string status: "empty"
    property bool canRegister: false
    signal registerClicked()
    // The register button holds the keys (Tab reached it).
    readonly property bool buttonFocused: registerButton.activeFocus

    AmpSizes { id: sizes }
    readonly property bool loading: status === "loading"
    readonly property bool registered: status === "registered"
    implicitWidth: sizes.boxWidth
    implicitHeight: sizes.boxHeight
    radius: Theme.radius
    color: Theme.transparent
    border.width: Theme.borderWidth
    border.color: Theme.outlineBlue

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapM
        spacing: 0
        Image {
            Layout.alignment: Qt.AlignHCenter
            source: box.logo
            sourceSize.height: sizes.logoHeight
            Accessible.ignored: true
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapM + 1
            Layout.preferredHeight: list.height + label.implicitHeight + Theme.gapM + Theme.gapL
            radius: Theme.radius
            color: Theme.panelBlue
            Label {
                textFormat: Text.PlainText
                id: label
                objectName: "securitiesLabel"
                // At the box's start: the left, or the right when mirrored.
                anchors.left: parent.left
                anchors.leftMargin: Theme.gapM
                y: Theme.gapS + Theme.gapXS
                text: qsTr("Listed securities")
                color: Theme.labelPale
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text12
                font.weight: Theme.weightMedium
            }
            ListView {
                id: list
                objectName: "securitiesList"
                x: Theme.gapM
                anchors.top: label.bottom
                anchors.topMargin: Theme.gapS + Theme.gapXS + 2
                width: parent.width - 2 * Theme.gapM
                height: sizes.securitiesListHeight
                clip: true
                model: box.securities
                // A bar only when the list is longer than its box.
                ScrollBar.vertical: BreVistoScrollBar { policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }
                delegate: Column {
                    id: row
                    required property var modelData
                    width: ListView.view.width
                    topPadding: Theme.gapS
                    spacing: Theme.gapXS
                    // The security and its line start where the label does.
                    Row {
                        anchors.left: parent.left
                        spacing: Theme.gapS
                        // The asset's icon at its revision: one that arrives later shows too.
                        BrevistoCachedMemoryImage {
                            objectName: "securityIcon"
                            width: sizes.securityIcon
                            height: sizes.securityIcon
                            uniqueKey: row.modelData.assetId
                        }
                        Label {
                            textFormat: Text.PlainText
                            objectName: "securityToken"
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.modelData.token
                            color: Theme.white
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.text16
                            font.weight: Theme.weightMedium
                        }
                    }
                    Rectangle { anchors.left: parent.left; width: parent.width - Theme.gapM; height: Theme.borderWidth; color: Theme.separator }
                }
            }
        }
        Item { Layout.fillHeight: true; Layout.minimumHeight: Theme.gapM + 1 }
        DButton {
            id: registerButton
            objectName: box.objectName + "Register"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: sizes.registerWidth
            Layout.preferredHeight: sizes.registerHeight
            kind: box.registered ? "default" : "filled"
            enabled: !box.loading && box.canRegister
            icon.source: box.registered ? "qrc:/assets/check.svg" : ""
            text: box.loading ? qsTr("CHECKING...") : box.registered ? qsTr("REGISTERED") : qsTr("REGISTER")
            onClicked: box.registerClicked()
        }
    }
}
