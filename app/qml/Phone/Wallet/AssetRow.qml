import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../Theme"
import "../../Controls"

// One asset: icon, name and balance, ticker and value in the default currency.
AbstractButton {
    id: row
    property string assetId
    property string name
    property string ticker
    property string amount
    property string value
    property bool ampMarket: false
    property bool disabledRow: false
    property color fill: Theme.panelBlue
    PhoneSizes { id: sizes }
    implicitHeight: sizes.rowHeight
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: name
    Keys.onReturnPressed: e => { if (!row.disabledRow) row.clicked(); e.accepted = true }
    background: Rectangle {
        radius: Theme.radius
        color: row.disabledRow ? Theme.rowDisabled : Theme.stateColor(row.fill, row.down, row.hovered)
        border.width: row.visualFocus ? Theme.focusWidth : 0
        border.color: Theme.focusRing
    }
    leftPadding: Theme.gapM
    rightPadding: Theme.gapM
    contentItem: RowLayout {
        spacing: Theme.gapM
        PhoneAssetIcon { assetId: row.assetId; ticker: row.ticker; size: sizes.iconBig }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.gapXS
            RowLayout {
                Layout.fillWidth: true
                PhoneText {
                    Layout.fillWidth: true
                    text: row.name
                    color: row.disabledRow ? Theme.textDisabled : Theme.textPrimary
                    font.weight: Theme.weightMedium
                }
                PhoneText {
                    objectName: "assetAmount_" + row.ticker
                    text: row.amount
                    color: row.disabledRow ? Theme.textDisabled : Theme.textPrimary
                }
            }
            RowLayout {
                Layout.fillWidth: true
                PhoneText { text: row.ticker; secondary: true; font.pixelSize: Theme.text14 }
                AmpFlag { visible: row.ampMarket; Layout.leftMargin: Theme.gapS }
                Item { Layout.fillWidth: true }
                PhoneText { text: row.value; secondary: true; font.pixelSize: Theme.text14 }
            }
        }
    }
}
