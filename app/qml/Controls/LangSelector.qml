import QtQuick
import QtQuick.Controls
import Brevisto 1.0
import "../Theme"

// The language drop-down of the first-launch pages; always left to right.
// Choosing a language switches the app's texts at once.
ComboBox {
    id: box
    // {code, name, icon}: each language's code, its own name and its flag, in the order offered.
    property var languages: []
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    implicitWidth: 170
    implicitHeight: 39
    model: languages
    textRole: "name"
    valueRole: "code"
    currentIndex: Math.max(0, languages.findIndex(l => l.code === App.language))
    onActivated: i => App.setLanguage(languages[i].code)
    font.family: Theme.fontFamily
    font.pixelSize: Theme.text16
    background: Rectangle {
        radius: Theme.radius
        color: Theme.transparent
        border.width: box.visualFocus ? 2 : 1
        border.color: Theme.accent
    }
    contentItem: Row {
        leftPadding: 10
        spacing: 8
        Image {
            objectName: "langSelectorFlag"
            anchors.verticalCenter: parent.verticalCenter
            source: box.currentIndex >= 0 && box.languages.length > 0 ? box.languages[box.currentIndex].icon : ""
            sourceSize.width: 24
            sourceSize.height: 18
            Accessible.ignored: true
        }
        Label {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: box.displayText
            color: Theme.white
            font: box.font
        }
    }
    indicator: AnimatedDropdownArrow {
        x: box.width - width - 10
        anchors.verticalCenter: parent.verticalCenter
        open: box.popup.visible
        tint: Theme.closeIcon
    }
    delegate: ItemDelegate {
        required property var modelData
        required property int index
        width: box.width
        text: modelData.name
        font: box.font
        leftPadding: 10
        icon.source: modelData.icon
        icon.color: Theme.transparent
        icon.width: 24
        icon.height: 18
        palette.windowText: Theme.white
        highlighted: box.highlightedIndex === index
        background: Rectangle { color: highlighted ? Theme.thumbBlue : Theme.scrollTrackBlue }
    }
    popup.background: Rectangle { color: Theme.scrollTrackBlue; radius: Theme.radius }
}
