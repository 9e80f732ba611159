import QtQuick
import QtQuick.Layouts
import Brevisto 1.0
import "../Theme"

// The page frame of the phone-style screens: the painted background, an
// optional app bar and bottom bar around the body. On the desktop the same
// screen shows in the 580 by 605 popup frame with its close button, its
// body 40 below the top; app bar and bottom bar are left out there.
//
// The system back key: with `popAction` set, the frame keeps the key and
// calls `popAction(canPop)`, which decides where back leads; without one the
// key goes on to the root, which takes the page's own back step.
FocusScope {
    id: page
    default property alias content: body.data
    property Component appBar: null
    property Component bottomBar: null
    property bool paintedBackground: true
    property real topInset: 0
    property bool canPop: false
    property var popAction: null
    // The desktop close button: `closeAction` when given, else `closeRequested`.
    property var closeAction: null
    signal closeRequested()

    implicitWidth: App.isDesktop ? Theme.popupWidth : 400
    implicitHeight: App.isDesktop ? Theme.popupHeight : 800

    Keys.onBackPressed: e => {
        if (App.isDesktop || !page.popAction) { e.accepted = false; return }
        page.popAction(page.canPop)
        e.accepted = true
    }

    Loader {
        anchors.fill: parent
        active: !App.isDesktop && page.paintedBackground
        sourceComponent: BackgroundPainter { topInset: page.topInset }
    }
    DPopupWithClose {
        id: frame
        objectName: "scaffoldPopup"
        anchors.fill: parent
        visible: App.isDesktop
        focus: App.isDesktop
        scrollOwner: "child"
        closeAction: page.closeAction
        onCloseRequested: page.closeRequested()
        Item { id: slot; width: parent.width; height: parent.height }
    }
    FocusScope {
        parent: App.isDesktop ? slot : page
        anchors.fill: parent
        focus: true
        ColumnLayout {
            anchors.fill: parent
            anchors.topMargin: App.isDesktop ? Theme.popupBodyTop : page.topInset
            spacing: 0
            Loader {
                Layout.fillWidth: true
                active: !App.isDesktop && page.appBar !== null
                visible: active
                sourceComponent: page.appBar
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
                active: !App.isDesktop && page.bottomBar !== null
                visible: active
                sourceComponent: page.bottomBar
            }
        }
    }
}
