import QtQuick
import QtQuick.Layouts
import Brevisto 1.0
import "../Theme"

// The page frame of the phone-style screens: the painted background, an
// optional app bar and bottom bar around the body. On the desktop the same
// screen shows in the 580 by 605 popup frame, its body 40 below the top.
FocusScope {
    id: page
    default property alias content: body.data
    property Component appBar: null
    property Component bottomBar: null
    property bool paintedBackground: true
    property real topInset: 0

    implicitWidth: App.isDesktop ? Theme.popupWidth : 400
    implicitHeight: App.isDesktop ? Theme.popupHeight : 800

    Loader {
        anchors.fill: parent
        active: !App.isDesktop && page.paintedBackground
        sourceComponent: BackgroundPainter { topInset: page.topInset }
    }
    Rectangle {
        anchors.fill: parent
        visible: App.isDesktop
        color: Theme.popupBlue
        radius: Theme.radius
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: App.isDesktop ? 40 : page.topInset
        spacing: 0
        Loader {
            Layout.fillWidth: true
            active: !App.isDesktop && page.appBar !== null
            visible: active
            sourceComponent: page.appBar
        }
        FocusScope {
            id: body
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
