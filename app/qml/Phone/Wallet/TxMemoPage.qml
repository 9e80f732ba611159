import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// A private note of one transaction: every change is saved at once, a
// submit saves and goes back to the details. Back does nothing here.
BreVistoScaffold {
    id: page
    objectName: "screen:" + screen
    property string screen
    readonly property var phone: App.phoneWallet
    readonly property var tx: App.walletState.currentTx
    focus: true
    Keys.onBackPressed: e => { e.accepted = true }

    appBar: Component {
        CustomAppBar { backAction: () => page.phone.leaveMemo() }
    }
    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.gapM
        spacing: Theme.gapS
        visible: page.tx.txid !== undefined
        RowLayout {
            Layout.fillWidth: true
            PhoneText { text: qsTr("My notes") }
            Item { Layout.fillWidth: true }
            PhoneText { text: qsTr("Only visible to you"); secondary: true }
        }
        BreVistoTextField {
            id: field
            objectName: "memoField"
            Layout.fillWidth: true
            visible: page.tx.typeName !== undefined
            focus: true
            // The field starts from the note as it stood.
            Component.onCompleted: setValue(page.tx.memo !== undefined ? page.tx.memo : "")
            onEdited: v => page.phone.saveMemo(v)
            Keys.onReturnPressed: e => { page.phone.submitMemo(field.text); e.accepted = true }
            Keys.onEnterPressed: e => { page.phone.submitMemo(field.text); e.accepted = true }
        }
    }
}
