import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The STOKR security of the shown market may be held in some countries
// only: the blocked countries in a searchable list, the security's STOKR
// page, or never this notice again.
StokrPopupFrame {
    id: popup
    heading: qsTr("This asset has country restrictions")
    property bool listOpen: false
    // Read again when the search text or the shown market changes.
    readonly property var shown: App.market.productName !== "" ? App.market.stokrBlockedCountries(search.text) : []

    Label {
        textFormat: Text.PlainText
        Layout.topMargin: 25
        text: qsTr("Blocked countries")
        color: Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text13
        font.weight: Theme.weightMedium
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gapS
        TextField {
            id: search
            objectName: "stokrCountrySearch"
            Layout.fillWidth: true
            placeholderText: qsTr("Open the list")
            placeholderTextColor: Theme.textSecondary
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text18
            background: Rectangle {
                color: Theme.transparent
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.amountLine }
            }
            onTextEdited: if (text !== "") popup.listOpen = true
        }
        AbstractButton {
            objectName: "stokrCountryArrow"
            implicitWidth: 24
            implicitHeight: 24
            focusPolicy: Qt.NoFocus
            Accessible.name: qsTr("Blocked countries")
            onClicked: popup.listOpen = !popup.listOpen
            contentItem: AnimatedDropdownArrow { open: popup.listOpen }
        }
    }
    Rectangle {
        objectName: "stokrCountryPanel"
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapS
        Layout.preferredHeight: 196
        visible: popup.listOpen
        radius: Theme.radius
        color: Theme.panelBlue
        ListView {
            id: list
            objectName: "stokrCountryList"
            anchors.fill: parent
            anchors.margins: 16
            anchors.rightMargin: 4
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: BreVistoScrollBar { policy: ScrollBar.AlwaysOn }
            model: popup.shown
            delegate: Label {
                textFormat: Text.PlainText
                required property string modelData
                width: ListView.view.width - Theme.gapM
                topPadding: 2
                bottomPadding: 2
                text: modelData
                elide: Text.ElideRight
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text14
            }
        }
    }
    Item { Layout.fillHeight: true }
    RowLayout {
        Layout.fillWidth: true
        DButton {
            objectName: "stokrDontShow"
            Layout.preferredWidth: 245
            text: qsTr("DON'T SHOW AGAIN")
            onClicked: App.market.stokrDontShowAgain()
        }
        Item { Layout.fillWidth: true }
        DButton {
            objectName: "stokrRegister"
            Layout.preferredWidth: 245
            Layout.preferredHeight: 49
            kind: "filled"
            text: qsTr("REGISTER ON STOKR")
            onClicked: App.market.stokrRegister()
        }
    }
}
