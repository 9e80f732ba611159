import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Brevisto 1.0
import "../../Theme"
import "../../Controls"

// The licences of every package the app holds, one folding tile per group
// of packages, over every page; its back arrow closes it.
BreVistoScaffold {
    id: page
    // The route (or dialog) gives its keys to the page.
    focus: true
    property var args: ({})
    property var groups: []
    // Set by the dialog frame; not shown.
    property string text
    property string buttonText
    signal done(var result)
    objectName: "phoneLicenses"
    implicitWidth: Window.width
    implicitHeight: Window.height
    Component.onCompleted: page.groups = App.settings.licenseGroups()
    Keys.onBackPressed: e => { page.done(undefined); e.accepted = true }
    appBar: Component { CustomAppBar { backAction: () => page.done(undefined) } }

    Flickable {
        id: flick
        ScrollBar.vertical: BreVistoScrollBar {}
        anchors.fill: parent
        contentHeight: Math.max(column.implicitHeight + Theme.gapXL, height)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ColumnLayout {
            id: column
            x: Theme.gapM
            width: flick.width - 2 * Theme.gapM
            spacing: 0
            Label {
                textFormat: Text.PlainText
                Layout.alignment: Qt.AlignHCenter
                text: "BreVisto"
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text22 + 2
            }
            Label {
                textFormat: Text.PlainText
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.gapS
                text: qsTr("VERSION: %1").arg(App.settings.appVersion)
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text14
            }
            Label {
                textFormat: Text.PlainText
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.gapS
                text: qsTr("© the BreVisto developers. Free software, provided without warranty.")
                color: Theme.copyrightText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text10
            }
            PulsingDots {
                objectName: "licensesLoading"
                visible: page.groups.length === 0
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.gapXL
            }
            Repeater {
                model: page.groups
                delegate: ColumnLayout {
                    id: tile
                    required property var modelData
                    required property int index
                    property bool expanded: false
                    Layout.fillWidth: true
                    Layout.topMargin: index === 0 ? Theme.gapM : 0
                    spacing: 0
                    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.separator; visible: tile.index > 0 }
                    ItemDelegate {
                        objectName: "licenseGroup" + tile.index
                        Layout.fillWidth: true
                        onClicked: tile.expanded = !tile.expanded
                        contentItem: RowLayout {
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                Label {
                                    textFormat: Text.PlainText
                                    Layout.fillWidth: true
                                    text: tile.modelData.key
                                    wrapMode: Text.Wrap
                                    color: Theme.white
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.text16
                                }
                                Label {
                                    textFormat: Text.PlainText
                                    text: qsTr("%n license(s)", "licenses", tile.modelData.count)
                                    color: Theme.textSecondary
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.text12
                                }
                            }
                            IconImage {
                                source: "qrc:/assets/arrow_down.svg"
                                sourceSize.width: 20
                                sourceSize.height: 20
                                rotation: tile.expanded ? 180 : 0
                                color: Theme.white
                            }
                        }
                        background: Item {}
                    }
                    Repeater {
                        model: tile.expanded ? tile.modelData.views : []
                        delegate: Item {
                            id: view
                            required property var modelData
                            Layout.fillWidth: true
                            Layout.leftMargin: Theme.gapM
                            Layout.rightMargin: Theme.gapM
                            implicitHeight: modelData.kind === "separator" ? 54
                                          : modelData.kind === "divider" ? 9
                                          : textLabel.implicitHeight + (modelData.indent === -1 ? 16 : 8)
                            Label {
                                textFormat: Text.PlainText
                                visible: view.modelData.kind === "separator"
                                anchors.centerIn: parent
                                text: view.modelData.text
                                color: Theme.white
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.text16
                            }
                            Rectangle {
                                visible: view.modelData.kind === "divider"
                                anchors.bottom: parent.bottom
                                width: parent.width
                                height: 1
                                color: Theme.separator
                            }
                            Label {
                                textFormat: Text.PlainText
                                id: textLabel
                                visible: view.modelData.kind === "paragraph"
                                anchors.bottom: parent.bottom
                                x: view.modelData.indent === -1 ? 0 : 16 * view.modelData.indent
                                width: parent.width - x
                                text: view.modelData.text
                                wrapMode: Text.Wrap
                                horizontalAlignment: view.modelData.indent === -1 ? Text.AlignHCenter : Text.AlignLeft
                                color: Theme.textSecondary
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.text12
                            }
                        }
                    }
                }
            }
        }
    }
}
