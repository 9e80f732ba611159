import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"
import "../Wallet"

// The frame of the AMP-ID service dialogs: the page background dimmed, and
// a box with the service's logo, the close button, the body and the bottom
// strip with the service's site (and an optional text before it).
FocusScope {
    id: frame
    property string screen
    property url logo
    property string siteHost
    property string stripText: ""
    // After a copy in the body: the "Copied" notice in the title band, naming
    // `copiedDetail`.
    property bool showsCopied: false
    property string copiedDetail: ""
    default property alias body: bodyColumn.data
    signal close()
    signal openSite()
    signal stripLink()
    objectName: "screen:" + screen
    // The dialog draws its own backdrop over the whole window.
    readonly property bool fillsWindow: true
    Component.onCompleted: forceActiveFocus()
    Keys.onEscapePressed: e => { frame.close(); e.accepted = true }

    AmpSizes { id: sizes }
    BackgroundPainter { anchors.fill: parent }
    Rectangle { anchors.fill: parent; color: Theme.barrier }

    Rectangle {
        id: box
        anchors.centerIn: parent
        width: Math.min(sizes.dialogWidth, frame.width - 2 * Theme.gapM)
        height: Math.min(title.implicitHeight + 2 * Theme.gapL - Theme.gapXS + sizes.dialogBodyHeight, frame.height - 2 * Theme.gapM)
        radius: Theme.dialogRadius
        color: Theme.panelBlue
        RowLayout {
            id: title
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.gapL - Theme.gapXS
            Image {
                id: logo
                objectName: "dialogLogo"
                source: frame.logo
                sourceSize.width: sizes.dialogLogoWidth
                sourceSize.height: sizes.dialogLogoHeight
                Accessible.ignored: true
            }
            Item { Layout.fillWidth: true }
            DCloseButton { objectName: "dialogClose"; onClicked: frame.close() }
        }
        // Between the logo and the close button, where it covers no button.
        CopiedNotice {
            visible: frame.showsCopied && message !== ""
            // Clear of the logo and of the close button, however long the detail.
            maxWidth: Math.max(0, title.width - logo.width - Theme.closeButtonSize - 2 * Theme.gapS)
            detail: frame.copiedDetail
            anchors.horizontalCenter: undefined
            anchors.bottom: undefined
            anchors.bottomMargin: 0
            anchors.verticalCenter: title.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: Theme.gapL - Theme.gapXS + Theme.closeButtonSize + Theme.gapS
        }
        ColumnLayout {
            id: bodyColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: title.bottom
            anchors.topMargin: Theme.gapL - Theme.gapXS
            anchors.bottom: strip.top
            spacing: 0
        }
        // The service's site at the bottom edge.
        Rectangle {
            id: strip
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: sizes.bottomStripHeight
            radius: Theme.dialogRadius
            color: Theme.dialogActionsBlue
            Rectangle { anchors.top: parent.top; width: parent.width; height: Theme.dialogRadius; color: parent.color }
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.gapL
                anchors.rightMargin: Theme.gapL
                spacing: Theme.gapS - 2
                Label {
                    objectName: "stripText"
                    visible: frame.stripText !== ""
                    text: frame.stripText
                    textFormat: Text.StyledText
                    color: Theme.textSecondary
                    linkColor: Theme.white
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text13
                    onLinkActivated: frame.stripLink()
                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.NoButton
                        cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                    }
                }
                Item { Layout.fillWidth: true }
                Image {
                    source: "qrc:/assets/web_icon.svg"
                    sourceSize.width: sizes.webIcon
                    sourceSize.height: sizes.webIcon
                    Accessible.ignored: true
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "siteLink"
                    text: frame.siteHost
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.text13
                    font.underline: true
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: frame.openSite()
                    }
                }
            }
        }
    }
}
