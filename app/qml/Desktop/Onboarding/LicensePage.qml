import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The terms of use, accepted once before a wallet is created or imported:
// the whole licence as titled sections and paragraphs in a scrolling view,
// I AGREE below it and the close button beside the title.
BreVistoPopupPage {
    id: page
    property string screen
    objectName: "screen:" + screen
    maxWidth: Theme.termsPageWidth
    maxHeight: Math.min(Theme.termsPageHeight, page.height - 2 * Theme.gapM)
    // The licence scrolls in its own view; the frame gives it the height left.
    scrollOwner: "child"
    onClose: App.settings.goBack()
    // The keys go to the new page even when the route it replaced held them.
    Component.onCompleted: forceActiveFocus()

    // The title centred, the close button at the end of its line.
    titleRow: Component {
        Item {
            implicitHeight: Math.max(titleText.implicitHeight, Theme.closeButtonSize)
            implicitWidth: titleText.implicitWidth + 2 * Theme.closeButtonSize
            Label {
                id: titleText
                objectName: "termsTitle"
                textFormat: Text.PlainText
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: Theme.closeButtonSize
                anchors.rightMargin: Theme.closeButtonSize
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Terms and conditions")
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text22
                font.weight: Theme.weightBold
            }
            DCloseButton {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                onClicked: page.close()
            }
        }
    }
    dialogContent: Component {
        ColumnLayout {
            implicitWidth: Theme.termsButtonWidth + 2 * Theme.gapL
            spacing: 0
            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: Theme.gapM
                Layout.leftMargin: Theme.gapS
                Layout.rightMargin: Theme.gapS
                Layout.bottomMargin: Theme.gapS
                Layout.preferredHeight: Theme.termsBodyHeight
                radius: Theme.radius
                color: Theme.transparent
                border.width: Theme.borderWidth
                border.color: Theme.outlineBlue
                ListView {
                    id: terms
                    objectName: "termsView"
                    anchors.fill: parent
                    anchors.leftMargin: Theme.gapM
                    anchors.rightMargin: Theme.gapM
                    anchors.topMargin: Theme.gapS
                    anchors.bottomMargin: Theme.gapS
                    clip: true
                    spacing: Theme.gapS
                    boundsBehavior: Flickable.StopAtBounds
                    model: App.settings.termsEntries
                    ScrollBar.vertical: BreVistoScrollBar { policy: ScrollBar.AlwaysOn }
                    delegate: Label {
                        required property var modelData
                        required property int index
                        readonly property bool heading: modelData.title !== ""
                        objectName: "termsEntry" + index
                        width: ListView.view.width - Theme.gapM
                        // A section title a little apart from the paragraph before it.
                        topPadding: heading && index > 0 ? Theme.gapS : 0
                        // The entry's own text, escaped, with its bold and
                        // underlined spans.
                        textFormat: Text.StyledText
                        text: modelData.markup
                        color: Theme.white
                        wrapMode: Text.Wrap
                        horizontalAlignment: heading ? Text.AlignHCenter : Text.AlignLeft
                        font.family: Theme.fontFamily
                        font.pixelSize: heading ? Theme.text16 : Theme.text14
                        font.weight: heading ? Theme.weightBold : Theme.weightRegular
                    }
                }
            }
        }
    }
    actions: [
        DCustomTextBigButton {
            objectName: "agreeButton"
            implicitWidth: Theme.termsButtonWidth
            filled: true
            focus: true
            text: qsTr("I AGREE")
            onClicked: App.settings.acceptTerms()
        }
    ]
}
