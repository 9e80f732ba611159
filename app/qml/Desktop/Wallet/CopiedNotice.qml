import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"

// The "Copied" notice after a copy: a bar at the bottom of its parent for
// as long as the wallet state shows it; a click closes it. With a `detail`
// it names what was copied ("Copied: GA3..."). At most `maxWidth` wide:
// a longer text is cut at its end.
AbstractButton {
    id: notice
    objectName: "copiedNotice"
    property string detail: ""
    property real maxWidth: Number.POSITIVE_INFINITY
    // The notice's own text while it shows ("" while not), and its dismissal.
    property string noticeText: App.walletState.copiedNotice
    property var dismiss: () => App.walletState.dismissCopied()
    readonly property string message: noticeText === "" ? ""
                                    : detail === "" ? noticeText
                                    : noticeText + ": " + detail
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: Theme.gapM
    width: Math.min(implicitWidth, maxWidth)
    z: 10
    visible: message !== ""
    padding: Theme.gapS
    leftPadding: Theme.gapM
    rightPadding: Theme.gapM
    Accessible.name: message
    onClicked: dismiss()
    // Each new notice slides in from half its height above its place.
    transform: Translate { id: slide }
    onMessageChanged: if (message !== "") slideIn.restart()
    NumberAnimation {
        id: slideIn
        target: slide
        property: "y"
        from: -notice.height / 2
        to: 0
        duration: Theme.copiedSlideIn
        easing.type: Easing.OutCubic
    }
    background: Rectangle { color: Theme.containerBlueMobile; radius: Theme.radius }
    contentItem: RowLayout {
        spacing: Theme.gapS
        Image {
            Accessible.ignored: true
            source: "qrc:/assets/check.svg"
            sourceSize.width: Theme.gapM
            sourceSize.height: Theme.gapM
        }
        WalletLabel { objectName: "copiedNoticeText"; Layout.fillWidth: true; text: notice.message; strong: true }
    }
}
