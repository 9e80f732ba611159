import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import "../../Theme"
import "../../Controls"

// The result layout of the import, backup check and PIN popups: a ringed
// mark, the title, the description and one or two buttons at the bottom.
Flickable {
    id: result
    ScrollBar.vertical: BreVistoScrollBar {}
    property string title
    property string description
    property string buttonText
    property string type: "success"   // or "error"
    property bool secondButtonVisible: false
    property string secondButtonText
    signal buttonClicked()
    signal secondButtonClicked()

    OnboardingSizes { id: sizes }
    contentHeight: Math.max(height, column.implicitHeight)
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    ColumnLayout {
        id: column
        width: result.width
        height: result.contentHeight
        spacing: 0
        Rectangle {
            objectName: "resultMark"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: sizes.resultTop
            Layout.preferredWidth: sizes.resultCircle
            Layout.preferredHeight: sizes.resultCircle
            radius: width / 2
            color: Theme.transparent
            border.width: sizes.resultRing
            border.color: result.type === "success" ? Theme.accent : Theme.danger
            IconImage {
                anchors.centerIn: parent
                source: result.type === "success" ? "qrc:/assets/success.svg" : "qrc:/assets/error.svg"
                sourceSize.width: sizes.resultPicture
                sourceSize.height: sizes.resultPicture
                color: result.type === "success" ? Theme.labelPale : Theme.danger
                Accessible.ignored: true
            }
        }
        Label {
            textFormat: Text.PlainText
            objectName: "resultTitle"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapXL
            text: result.title
            color: Theme.white
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text22
            font.weight: Theme.weightBold
        }
        Label {
            textFormat: Text.PlainText
            objectName: "resultDescription"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapS + Theme.gapXS
            text: result.description
            visible: text !== ""
            color: Theme.white
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text16
        }
        Item { Layout.fillHeight: true }
        PhoneBigButton {
            objectName: "resultButton"
            Layout.fillWidth: true
            Layout.bottomMargin: result.secondButtonVisible ? 0 : sizes.bottomMargin
            text: result.buttonText
            onClicked: result.buttonClicked()
        }
        PhoneBigButton {
            objectName: "resultSecondButton"
            Layout.fillWidth: true
            Layout.topMargin: Theme.gapM
            Layout.bottomMargin: sizes.bottomMargin
            visible: result.secondButtonVisible
            filled: false
            text: result.secondButtonText
            onClicked: result.secondButtonClicked()
        }
    }
}
