import QtQuick
import QtQuick.Controls
import "../Theme"

// The suggestion list under a word box: a raised surface of one 54-high row
// per option, the highlighted one in bright blue, within `maxWidth` by
// `maxHeight`. It scrolls from its end: when the rows overflow, the last ones
// are in view first; the highlighted row is kept in view.
Item {
    id: view
    property var options: []
    property int highlighted: -1
    property real optionWidth: Theme.optionsWidth
    property real maxWidth: Theme.optionsWidth
    property real maxHeight: Theme.optionsHeight
    property int fontSize: Theme.text16
    property color textColor: Theme.textPrimary
    // The last options come into view first; false: the first.
    property bool startAtEnd: true
    signal selected(string option)

    width: Math.min(optionWidth, maxWidth)
    height: Math.min(maxHeight, list.contentHeight)

    // The surface's shadow, a little below it.
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: Theme.optionsElevation / 2
        anchors.bottomMargin: -Theme.optionsElevation
        anchors.leftMargin: -Theme.optionsElevation / 2
        anchors.rightMargin: -Theme.optionsElevation / 2
        visible: view.height > 0
        radius: Theme.radius + Theme.optionsElevation / 2
        color: Theme.optionsShadow
    }
    Rectangle {
        objectName: "optionsSurface"
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.trackNavy
        clip: true
        ListView {
            id: list
            objectName: "optionsList"
            ScrollBar.vertical: BreVistoScrollBar {}
            anchors.fill: parent
            model: view.options
            // From the end (or the start), then the highlighted row into view.
            function place() {
                if (view.startAtEnd) positionViewAtEnd()
                else positionViewAtBeginning()
                if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)
            }
            onCountChanged: place()
            Component.onCompleted: place()
            boundsBehavior: Flickable.StopAtBounds
            currentIndex: view.highlighted
            highlightFollowsCurrentItem: false
            onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)
            delegate: ItemDelegate {
                id: option
                required property string modelData
                required property int index
                width: view.optionWidth
                height: Theme.optionRowHeight
                padding: Theme.gapM
                text: modelData
                font.family: Theme.fontFamily
                font.pixelSize: view.fontSize
                contentItem: Text {
                    textFormat: Text.PlainText
                    text: option.text
                    font: option.font
                    color: view.textColor
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle { color: option.index === view.highlighted ? Theme.thumbBlue : Theme.trackNavy }
                onClicked: view.selected(modelData)
            }
        }
    }
}
