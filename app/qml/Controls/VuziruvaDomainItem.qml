import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import "../Theme"

// One connected web app in a session list: a divider, the domain (with a
// computer mark and "[local]" for a program on this computer) and the
// disconnect button; a local session also offers automatic signing.
ColumnLayout {
    id: item
    property string domain
    property bool isLocal: false
    property bool autosign: false
    signal disconnectRequested()
    signal autosignWished(bool on)
    spacing: Theme.gapXS

    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.separator }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gapS
        IconImage {
            visible: item.isLocal
            source: "qrc:/assets/computer.svg"
            sourceSize.width: Theme.iconTiny
            sourceSize.height: Theme.iconTiny
            color: Theme.textSecondary
            Accessible.ignored: true
        }
        Label {
            textFormat: Text.PlainText
            objectName: "sessionDomain"
            Layout.fillWidth: true
            text: item.domain
            wrapMode: Text.WrapAnywhere
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text14
            font.weight: Theme.weightMedium
        }
        Label {
            textFormat: Text.PlainText
            visible: item.isLocal
            text: qsTr("[local]")
            color: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text12
        }
        DIconButton {
            objectName: "sessionDisconnect:" + item.domain
            icon.source: "qrc:/assets/link_off.svg"
            icon.width: Theme.toolbarIconSize
            icon.height: Theme.toolbarIconSize
            padding: Theme.gapXS
            leftPadding: Theme.gapXS
            rightPadding: Theme.gapXS
            implicitWidth: Theme.toolbarIconSize + 2 * Theme.gapXS
            implicitHeight: Theme.toolbarIconSize + 2 * Theme.gapXS
            Accessible.name: qsTr("Disconnect %1").arg(item.domain)
            onClicked: item.disconnectRequested()
        }
    }
    RowLayout {
        visible: item.isLocal
        Layout.fillWidth: true
        spacing: Theme.gapS
        CustomCheckBox {
            objectName: "sessionAutosign:" + item.domain
            value: item.autosign
            Accessible.name: qsTr("Autosign")
            onWished: on => item.autosignWished(on)
        }
        Label {
            textFormat: Text.PlainText
            text: qsTr("Autosign")
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text13
        }
    }
}
