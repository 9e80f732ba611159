import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// "Blocked countries": the countries from which the shown STOKR security
// may not be held, searched by part of a name. Over the notice; only its
// back arrow closes it.
BreVistoScaffold {
    id: page
    objectName: "stokrBlockedCountries"
    focus: true
    // Set by the dialog frame; not shown.
    property var args: null
    property string text
    property string buttonText
    signal done(var result)
    implicitWidth: Window.width
    implicitHeight: Window.height
    // Read again when the search text or the shown market changes.
    readonly property var shown: App.market.baseAssetId !== "" ? App.market.stokrBlockedCountries(search.text) : []
    Keys.onBackPressed: e => { e.accepted = true }
    appBar: Component {
        CustomAppBar { title: qsTr("Blocked countries"); backAction: () => page.done(undefined) }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gapM
        anchors.rightMargin: Theme.gapM
        spacing: Theme.gapS
        TextField {
            id: search
            objectName: "stokrCountrySearch"
            Layout.fillWidth: true
            implicitHeight: 48
            placeholderText: qsTr("Search")
            placeholderTextColor: Theme.textSecondary
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text16
            rightPadding: 40
            focus: true
            Accessible.name: qsTr("Search")
            background: Rectangle {
                radius: Theme.radius
                color: Theme.marketCard
                border.width: search.activeFocus ? Theme.focusWidth : 0
                border.color: Theme.focusRing
            }
            Image {
                anchors.right: parent.right
                anchors.rightMargin: Theme.gapS
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                sourceSize: Qt.size(24, 24)
                source: "qrc:/assets/phone/search.svg"
            }
        }
        ListView {
            id: list
            objectName: "stokrCountryList"
            ScrollBar.vertical: BreVistoScrollBar {}
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.DragOverBounds
            model: page.shown
            delegate: MarketText {
                required property string modelData
                width: ListView.view.width
                topPadding: Theme.gapS
                bottomPadding: Theme.gapS
                text: modelData
            }
        }
    }
}
