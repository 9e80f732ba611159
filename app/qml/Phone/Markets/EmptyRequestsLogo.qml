import QtQuick
import "../../Theme"
import "../../Controls"

// Three placeholder order cards: two faded ones and a bright one over them.
Item {
    implicitWidth: 198 + 40
    implicitHeight: 94 * 2 + 12
    clip: true
    Accessible.ignored: true

    component Card: Rectangle {
        width: 198
        height: 94
        radius: 16
        color: Theme.emptyCard
        Column {
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            Row {
                spacing: 4
                EmptyTextContainer { width: 26; height: 6; color: Theme.emptyBar }
                EmptyTextContainer { width: 60; height: 6; color: Theme.emptyBar }
            }
            Item { width: 1; height: 12 }
            Row {
                spacing: 13
                EmptyTextContainer { width: 82; height: 6; color: Theme.emptyBar }
                EmptyTextContainer { width: 75; height: 6; color: Theme.emptyBar }
            }
            Item { width: 1; height: 6 }
            Row {
                spacing: 13
                EmptyTextContainer { width: 82; height: 6; color: Theme.emptyBar }
                EmptyTextContainer { width: 75; height: 6; color: Theme.emptyBar }
            }
            Item { width: 1; height: 12 }
            Row {
                spacing: 4
                EmptyTextContainer { width: 50; height: 14; color: Theme.transparent; border.width: 2; border.color: Theme.accent }
                EmptyTextContainer { width: 50; height: 14; color: Theme.accent }
            }
        }
    }
    Card { opacity: 0.2 }
    Card { y: 94 + 12; opacity: 0.2 }
    Card { x: 40; y: 48 }
}
