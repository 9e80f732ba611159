import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The terms of use, accepted once before a wallet is created or imported.
FocusScope {
    id: page
    property string screen
    objectName: "screen:" + screen
    // The keys go to the new page even when the route it replaced held them.
    Component.onCompleted: forceActiveFocus()

    Card {
        anchors.fill: column
        anchors.margins: -Theme.gapL
    }
    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.min(parent.width - 4 * Theme.gapXL, Theme.bigButtonWidth * 2 + Theme.gapXL)
        height: Math.min(parent.height - 4 * Theme.gapXL, implicitHeight)
        spacing: Theme.gapM
        RowLayout {
            Layout.fillWidth: true
            Title {
                Layout.fillWidth: true
                text: qsTr("Terms and conditions")
            }
            DButton {
                objectName: "closeButton"
                text: qsTr("CLOSE")
                onClicked: App.settings.goBack()
            }
        }
        ScrollView {
            ScrollBar.vertical: BreVistoScrollBar {}
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: Theme.bigButtonHeight * 8
            clip: true
            Label {
                textFormat: Text.PlainText
                width: column.width - Theme.gapM
                text: "GNU GENERAL PUBLIC LICENSE\nVersion 3, 29 June 2007\n\n"
                      + "Copyright (C) 2007 Free Software Foundation, Inc. <https://fsf.org/>\n"
                      + "Everyone is permitted to copy and distribute verbatim copies of this license document, "
                      + "but changing it is not allowed.\n\nPreamble\n\n"
                      + "The GNU General Public License is a free, copyleft license for software and other kinds of works.\n\n"
                      + "The licenses for most software and other practical works are designed to take away your "
                      + "freedom to share and change the works. By contrast, the GNU General Public License is "
                      + "intended to guarantee your freedom to share and change all versions of a program--to make "
                      + "sure it remains free software for all its users.\n\n"
                      + "THERE IS NO WARRANTY FOR THE PROGRAM, TO THE EXTENT PERMITTED BY APPLICABLE LAW."
                color: Theme.textPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text14
                wrapMode: Text.Wrap
            }
        }
        BigButton {
            objectName: "agreeButton"
            Layout.fillWidth: true
            focus: true
            text: qsTr("I AGREE")
            onClicked: App.settings.acceptTerms()
        }
    }
}
