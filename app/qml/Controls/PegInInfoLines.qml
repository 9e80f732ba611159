import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "../Theme"

// What happens to bitcoin sent to a peg-in address, as bullets: nothing until
// the server's instant peg-in balance has come; the conversion rate when the
// server takes a fee; instant peg-ins below the server's balance, or the
// notice that there are none right now.
ColumnLayout {
    id: lines
    // The peg state: pegInInfoLoaded, pegInInstant, pegInConversionRate and
    // pegInWalletBalance (the instant peg-in limit as text).
    property var peg
    property real gap: 11
    objectName: "pegInInfoLines"
    spacing: gap
    visible: peg.pegInInfoLoaded

    // The English texts of the lines' keys; "{}" takes the line's argument.
    readonly property var texts: ({
        "PEGIN_1STLINE": qsTr("Bitcoin sent to the peg-in address arrives in your wallet as L-BTC."),
        "PEGIN_2NDLINE": qsTr("Each peg-in address serves one peg-in; generate a new one for the next."),
        "PEGIN_CONVERSION_RATE": qsTr("Conversion rate: {}%"),
        "PEGIN_INSTANT_UNAVAILABLE": qsTr("Instant peg-ins are not available right now."),
        "PEGIN_FEE_LINE": qsTr("The peg-in completes after 102 Bitcoin confirmations; its network fee is taken from the amount."),
        "PEGIN_LESS": qsTr("Amounts of less than "),
        "PEGIN_LESS_AMOUNT": qsTr("{} BTC"),
        "PEGIN_LESS_END": qsTr(" arrive after 2 Bitcoin confirmations."),
        "PEGIN_GREATER": qsTr("Amounts of "),
        "PEGIN_GREATER_AMOUNT": qsTr("{} BTC or more"),
        "PEGIN_GREATER_END": qsTr(" arrive after 102 Bitcoin confirmations."),
        "PEGIN_RELEASED": qsTr("Peg-ins of less than "),
        "PEGIN_RELEASED_END": qsTr(" are released from the instant peg-in wallet.")
    })
    function line(key, arg) {
        const t = texts[key] !== undefined ? texts[key] : key
        return arg === undefined ? t : t.replace("{}", arg)
    }
    function escaped(s) {
        return String(s).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }
    readonly property color lineColor: Theme.barMuted

    component Bullet: RowLayout {
        id: bullet
        property alias text: body.text
        property alias textFormat: body.textFormat
        Layout.fillWidth: true
        spacing: 8
        Label {
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignTop
            text: "•"
            color: lines.lineColor
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text13
            font.weight: Theme.weightMedium
        }
        Label {
            id: body
            textFormat: Text.PlainText
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            color: lines.lineColor
            font.family: Theme.fontFamily
            font.pixelSize: Theme.text13
            font.weight: Theme.weightMedium
        }
    }
    // A line with its amount highlighted.
    component AmountBullet: Bullet {
        property string leading
        property string amount
        property string trailing
        textFormat: Text.StyledText
        text: lines.escaped(leading) + "<font color=\"" + Theme.accent + "\">" + lines.escaped(amount) + "</font>"
              + lines.escaped(trailing)
    }

    Bullet { objectName: "pegInLine1"; text: lines.line("PEGIN_1STLINE") }
    Bullet { objectName: "pegInLine2"; text: lines.line("PEGIN_2NDLINE") }
    Bullet {
        objectName: "pegInConversionRate"
        visible: lines.peg.pegInConversionRate !== ""
        text: lines.line("PEGIN_CONVERSION_RATE", lines.peg.pegInConversionRate)
    }
    Item { implicitHeight: 1 }
    Bullet {
        objectName: "pegInInstantUnavailable"
        visible: !lines.peg.pegInInstant
        text: lines.line("PEGIN_INSTANT_UNAVAILABLE")
    }
    Bullet {
        objectName: "pegInFeeLine"
        visible: !lines.peg.pegInInstant
        text: lines.line("PEGIN_FEE_LINE")
    }
    AmountBullet {
        objectName: "pegInLess"
        visible: lines.peg.pegInInstant
        leading: lines.line("PEGIN_LESS")
        amount: lines.line("PEGIN_LESS_AMOUNT", lines.peg.pegInWalletBalance)
        trailing: lines.line("PEGIN_LESS_END")
    }
    AmountBullet {
        objectName: "pegInGreater"
        visible: lines.peg.pegInInstant
        leading: lines.line("PEGIN_GREATER")
        amount: lines.line("PEGIN_GREATER_AMOUNT", lines.peg.pegInWalletBalance)
        trailing: lines.line("PEGIN_GREATER_END")
    }
    AmountBullet {
        objectName: "pegInReleased"
        visible: lines.peg.pegInInstant
        leading: lines.line("PEGIN_RELEASED")
        amount: lines.line("PEGIN_LESS_AMOUNT", lines.peg.pegInWalletBalance)
        trailing: lines.line("PEGIN_RELEASED_END")
    }
}
