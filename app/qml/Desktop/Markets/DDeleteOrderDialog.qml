import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../Theme"
import "../../Controls"

// Asks before an order is cancelled; "No" has the focus, so Enter answers no.
MarketDialogFrame {
    id: dialog
    objectName: "dDeleteOrderDialog"
    property string text
    property string buttonText
    signal done(var result)
    MarketSizes { id: sizes }
    frameWidth: sizes.smallDialogWidth
    title: qsTr("Delete order?")
    onCloseRequested: done(false)
    content: [
        RowLayout {
            Layout.fillWidth: true
            DButton { objectName: "deleteYes"; text: qsTr("Yes"); onClicked: dialog.done(true) }
            Item { Layout.fillWidth: true }
            DButton { objectName: "deleteNo"; kind: "filled"; text: qsTr("No"); focus: true; onClicked: dialog.done(false) }
        }
    ]
}
