import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// "Currency": one row per known rate; the chosen currency ticked. A tap on
// any row makes its currency the default; the page stays.
BreVistoScaffold {
    id: page
    // The route (or dialog) gives its keys to the page.
    focus: true
    property string screen
    objectName: "screen:" + screen
    Keys.onBackPressed: e => { App.wallet.goBack(); e.accepted = true }
    appBar: Component { CustomAppBar { title: qsTr("Currency") } }

    ListView {
        id: list
        objectName: "currencyList"
        ScrollBar.vertical: BreVistoScrollBar {}
        anchors.fill: parent
        anchors.leftMargin: Theme.gapM
        anchors.rightMargin: Theme.gapM
        anchors.topMargin: Theme.gapS
        spacing: 10
        clip: true
        focus: true
        keyNavigationEnabled: true
        boundsBehavior: Flickable.StopAtBounds
        model: App.settings.currencies
        ScrollIndicator.vertical: ScrollIndicator {}
        delegate: SettingsCheckboxButton {
            id: row
            required property string modelData
            objectName: "currency_" + modelData
            width: ListView.view.width
            text: modelData
            value: App.settings.defaultCurrency === modelData
            onWished: App.settings.setDefaultCurrency(row.modelData)
        }
    }
}
