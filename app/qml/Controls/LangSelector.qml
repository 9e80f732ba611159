import QtQuick
import QtQuick.Controls
import Brevisto 1.0
import "../Theme"

// The language drop-down of the first-launch pages; always left to right.
// Choosing a language switches the app's texts at once.
ComboBox {
    id: box
    // Language code and its own name, in the order offered.
    property var languages: [{ code: "en", name: "English" }, { code: "de", name: "Deutsch" }]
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
    contentItem: Label {
        leftPadding: 10
        verticalAlignment: Text.AlignVCenter
        text: box.displayText
        color: Theme.white
        font: box.font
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
        palette.windowText: Theme.white
        highlighted: box.highlightedIndex === index
        background: Rectangle { color: highlighted ? Theme.thumbBlue : Theme.scrollTrackBlue }
    }
    popup.background: Rectangle { color: Theme.scrollTrackBlue; radius: Theme.radius }
}
