import QtQuick
import QtQuick.Controls
import "../Theme"

// The suggestion list under a word box: one 54-high row per option, the
// highlighted one in bright blue; when the rows overflow, the last ones are
// in view first, and the highlighted row is kept in view.
Rectangle {
    id: view
    property var options: []
    property int highlighted: -1
    property real optionWidth: 200
    property real maxHeight: 200
    // The last options come into view first (the desktop word boxes); false: the first.
    property bool startAtEnd: true
    signal selected(string option)

    width: Math.min(optionWidth, 200)
    height: Math.min(maxHeight, list.contentHeight)
    radius: Theme.radius
    color: Theme.trackNavy
    clip: true
    ListView {
        id: list
        objectName: "optionsList"
        ScrollBar.vertical: BreVistoScrollBar {}
        anchors.fill: parent
        model: view.options
        // Starts at its end: the last options are in view first.
        onCountChanged: view.startAtEnd ? positionViewAtEnd() : positionViewAtBeginning()
        Component.onCompleted: view.startAtEnd ? positionViewAtEnd() : positionViewAtBeginning()
        boundsBehavior: Flickable.StopAtBounds
        currentIndex: view.highlighted
        highlightFollowsCurrentItem: false
        onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)
        delegate: ItemDelegate {
            id: option
            required property string modelData
            required property int index
            width: view.optionWidth
            height: 54
            padding: 16
            text: modelData
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text16
            palette.windowText: Theme.textPrimary
            palette.text: Theme.textPrimary
            contentItem: Text {
                textFormat: Text.PlainText
                text: option.text
                font: option.font
                color: Theme.textPrimary
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle { color: index === view.highlighted ? Theme.thumbBlue : Theme.trackNavy }
            onClicked: view.selected(modelData)
        }
    }
}
