import QtQuick
import QtQuick.Layouts
import "../../Theme"
import "../../Controls"

// The layout of the error popups: the error mark, a title, the message (or a
// prompt with its registration link) and CLOSE at the bottom.
ColumnLayout {
    id: layout
    property string title
    property string message
    property string prompt
    property string link
    property int bottomGap: 40
    signal closeClicked()
    spacing: 0
    ResultMark { error: true; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 100 - 28 }
    MarketText {
        objectName: "errorTitle"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 32
        text: layout.title
        size: Theme.text22
        strong: true
    }
    MarketText {
        objectName: "errorMessage"
        Layout.fillWidth: true
        Layout.topMargin: 12
        visible: layout.message !== ""
        text: layout.message
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignHCenter
    }
    MarketText {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 12
        visible: layout.prompt !== ""
        text: layout.prompt
    }
    LinkText {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 8
        url: layout.link
    }
    Item { Layout.fillHeight: true }
    BigButton {
        objectName: "errorClose"
        Layout.fillWidth: true
        Layout.bottomMargin: layout.bottomGap
        focus: layout.visible
        text: qsTr("CLOSE")
        onClicked: layout.closeClicked()
    }
}
