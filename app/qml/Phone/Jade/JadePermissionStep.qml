import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../../Theme"

// One page of the permission pager: the picture, the step, its title and what to do.
ColumnLayout {
    id: step
    property url image
    property string label
    property string title
    property string description
    spacing: 0
    Image {
        Layout.alignment: Qt.AlignHCenter
        source: step.image
        sourceSize.width: Theme.jadeStepImageWidth
        sourceSize.height: Theme.jadeStepImageHeight
        Accessible.ignored: true
    }
    Label {
        textFormat: Text.PlainText
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.jadeStepImageGap
        text: step.label
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text14
    }
    Label {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        Layout.leftMargin: Theme.gapM
        Layout.rightMargin: Theme.gapM
        Layout.topMargin: Theme.gapS
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: step.title
        color: Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text22
        font.weight: Theme.weightBold
    }
    Label {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        Layout.leftMargin: Theme.gapM
        Layout.rightMargin: Theme.gapM
        Layout.topMargin: Theme.gapM - Theme.gapXS
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: step.description
        color: Theme.textPrimary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.text16
    }
}
