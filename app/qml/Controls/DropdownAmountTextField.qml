pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../Theme"

// An amount row with its asset: the caption above, the asset button that
// asks for the asset picker (`pickerRequested`; the page shows "Select
// currency"), the amount, an optional MAX button, then the error line and
// the balance line. The field follows `amount` whenever it differs from what
// it shows. Properties in, signals out. `desktopForm` picks the desktop MAX
// button; the phone-style one is never shown disabled.
// `asset` and each of `assets`: {assetId, ticker, precision, icon, ampMarket};
// an AMP asset carries the AMP badge beside the caption.
ColumnLayout {
    id: root
    property string caption
    property var asset: ({})
    property var assets: []
    property string amount
    property bool readOnly: false
    property bool choiceLocked: false
    property string errorText
    property bool maxShown: false
    property string balanceText
    property bool desktopForm: true
    property alias field: ticker.field
    signal edited(string text)
    signal submitted()
    signal maxPressed()
    signal assetChosen(string assetId)
    signal pickerRequested()

    spacing: Theme.gapXS
    readonly property bool known: asset !== undefined && asset.assetId !== undefined

    function follow() {
        if (ticker.field.text.replace(/ /g, "") !== root.amount) ticker.setValue(root.amount)
    }
    onAmountChanged: follow()
    Component.onCompleted: follow()

    RowLayout {
        spacing: Theme.gapS
        Label {
            textFormat: Text.PlainText
            text: root.caption
            color: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text14
        }
        AmpFlag {
            objectName: "ampFlag:" + root.objectName
            visible: root.known && root.asset.ampMarket === true
            implicitWidth: 47
            implicitHeight: 20
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gapM
        TickerAmountTextField {
            id: ticker
            Layout.fillWidth: true
            asset: root.known ? { id: root.asset.assetId, ticker: root.asset.ticker, precision: root.asset.precision,
                                  icon: "" } : null
            readOnly: root.readOnly
            assetChoiceDisabled: root.choiceLocked
            error: root.errorText !== ""
            hintText: "0.00"
            field.objectName: root.objectName + "Field"
            field.noteRoom: noteRoom
            onEdited: v => root.edited(v.replace(/ /g, ""))
            onSubmitted: root.submitted()
            onAssetChoiceRequested: root.pickerRequested()
        }
        DMaxButton {
            objectName: root.objectName + "Max"
            visible: root.maxShown && root.desktopForm
            enabled: !root.readOnly
            onClicked: root.maxPressed()
        }
        MaxButton {
            objectName: root.objectName + "PhoneMax"
            visible: root.maxShown && !root.desktopForm
            onClicked: root.maxPressed()
        }
    }
    // The note on a refused separator under the field: the balance line and
    // what follows move down.
    SeparatorNoteRoom { id: noteRoom; note: ticker.field.separatorNote }
    Label {
        textFormat: Text.PlainText
        objectName: root.objectName + "Error"
        Layout.fillWidth: true
        visible: root.errorText !== ""
        text: root.errorText
        color: Theme.danger
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text14
    }
    DropdownAmountBalanceLine {
        Layout.alignment: Qt.AlignRight
        Layout.topMargin: Theme.gapXS
        namePrefix: root.objectName
        assetId: root.known ? root.asset.assetId : ""
        ticker: root.known ? root.asset.ticker : ""
        balanceText: root.balanceText
    }
}
