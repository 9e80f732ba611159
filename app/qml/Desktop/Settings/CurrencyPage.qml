pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// "Currency": the fiat currency values are shown in, one row per known rate.
SettingsDialogFrame {
    id: page
    title: qsTr("Currency")
    bodyWidth: 440
    onBack: App.settings.goBack()

    ListView {
        id: list
        objectName: "currencyList"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 374
        Layout.preferredHeight: Math.min(446, Math.max(contentHeight, 44))
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true
        focus: true
        keyNavigationEnabled: true
        model: App.settings.currencies
        ScrollBar.vertical: BreVistoScrollBar { policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }
        delegate: Item {
            id: row
            required property string modelData
            required property int index
            width: list.width
            height: Theme.settingsRowHeight + 10
            DSettingsRadioButton {
                objectName: "currency_" + row.modelData
                width: parent.width - 30
                height: Theme.settingsRowHeight
                focus: row.ListView.isCurrentItem
                text: row.modelData
                on: App.settings.defaultCurrency === row.modelData
                onWished: App.settings.setDefaultCurrency(row.modelData)
            }
        }
    }
}
