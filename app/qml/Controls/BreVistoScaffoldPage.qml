import QtQuick
import QtQuick.Layouts
import "../Theme"

// The frame of every desktop page: the painted background, an optional top
// toolbar and bottom bar around the content, and Escape and Enter actions.
// A key reaches the focused control first; only a key it leaves unhandled
// runs the page's action, and only the top page (the one enabled) hears it.
FocusScope {
    id: page
    default property alias content: body.data
    property Component topToolbar: null
    property Component bottomNavigationBar: null
    property int topPadding: 0
    // Functions called on a key-down of Escape or Enter (either Enter key); null: none.
    property var escapeAction: null
    property var enterAction: null

    Keys.onPressed: e => {
        if (e.isAutoRepeat) return
        if (e.key === Qt.Key_Escape && page.escapeAction) { page.escapeAction(); e.accepted = true }
        else if ((e.key === Qt.Key_Return || e.key === Qt.Key_Enter) && page.enterAction) { page.enterAction(); e.accepted = true }
    }

    BackgroundPainter { anchors.fill: parent }
    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: page.topPadding
        spacing: 0
        Loader {
            Layout.fillWidth: true
            active: page.topToolbar !== null
            visible: active
            sourceComponent: page.topToolbar
        }
        FocusScope {
            id: body
            objectName: "scaffoldBody"
            Layout.fillWidth: true
            Layout.fillHeight: true
            focus: true
        }
        Loader {
            Layout.fillWidth: true
            active: page.bottomNavigationBar !== null
            visible: active
            sourceComponent: page.bottomNavigationBar
        }
    }
}
