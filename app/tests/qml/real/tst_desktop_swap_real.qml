import QtQuick
import QtTest
import Brevisto 1.0

// The desktop instant swap and peg tabs end to end: the real client library
// logs in with the fixture wallet, syncs it from the Electrum peer and
// trades with the trading server's market side. By mouse and keyboard the
// user swaps L-BTC at the dealer's quote (the wallet receives the swap),
// generates a peg-in deposit address, picks a Bitcoin fee rate and sends a
// peg-out whose deposit the Electrum peer receives, then raises the fee of
// the peg-out from its details once the server reports the deposit.
TestCase {
    id: tc
    name: "DesktopSwapRealLibrary"
    when: windowShown

    // A Bitcoin testnet address (BIP-173) and a Liquid testnet address for the peers' answers.
    readonly property string bitcoinAddress: "tb1qw508d6qejxtdg4y5r3zarvary0c5xw7kxpjzsx"
    readonly property string depositAddress: "tlq1qqd2dxwt65zaylaf3lfss7dmcuhz3vkz7m9d74fxvkp9j99gtkwe2h66g4eg4ek6p5jsjtmdauvg8kntrm8xxk6tg0zkywzj39"
    readonly property string fxusd: "38d68765bcfd5922123b0cb878bf2ab99591d1230d3f9285748b7805a5ddaef3"
    property var window: null

    function initTestCase() {
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = c.createObject(null, { width: 1280, height: 720 })
        tryVerify(() => App.rootMounted)
        window.requestActivate()
        tryVerify(() => window.active)
        driver.answerPegs(bitcoinAddress, depositAddress)
        driver.loginFixture()
        tryVerify(() => driver.loggedIn(), 60000, "the fixture wallet logs in")
        verify(driver.fundFixtureWith(1000000))
        if (App.pageStatus.status !== "registered") App.pageStatus.setStatus("registered")
        item("desktopWalletMain")
    }

    function cleanupTestCase() {
        if (window) window.destroy()
    }

    function item(name, timeout) {
        let found = null
        tryVerify(() => (found = driver.findItem(window, name)) !== null, timeout || 10000, name)
        return found
    }
    function click(name, timeout) {
        const i = item(name, timeout)
        tryVerify(() => i.enabled, timeout || 10000, name + " enabled")
        driver.clickItem(window, i)
    }
    function type(text) { driver.typeText(window, text) }
    function save(name) {
        window.update()
        waitForRendering(window.contentItem)
        verify(driver.grabWindow(window, screensDir + "/desktop_" + name + "-real.png"), name)
    }
    function balanceOf(assetId) {
        const rows = App.walletState.homeAssets
        for (let i = 0; i < rows.length; ++i) if (rows[i].assetId === assetId) return rows[i].amount
        return ""
    }

    function test_1_instant_swap_at_the_quote_on_screen() {
        click("tabButton2")
        item("dInstantSwap")
        const swap = App.swap.instant
        tryVerify(() => swap.topAsset.assetId === driver.policyAsset(), 60000, "L-BTC to deliver")
        tryVerify(() => swap.bottomAsset.assetId === fxusd, 30000, "FXUSD to receive")
        tryVerify(() => parseFloat(swap.topBalance) >= 0.01, 60000, "the funding is synced")
        save("instant_swap")
        click("swapDeliverField")
        type("0.001")
        // The dealer's quote fills the receive side: 25 less its fees.
        tryCompare(swap, "bottomAmount", "24.97500000", 30000)
        tryVerify(() => item("swapButton").enabled)
        tryVerify(() => item("indexPrice").text !== "")
        save("instant_swap_quote")
        const before = parseFloat(balanceOf(fxusd) || "0")
        click("swapButton")
        tryVerify(() => driver.swapCompleted(), 60000, "the dealer completes the swap")
        verify(swap.locked)
        verify(!item("swapButton").enabled, "one press, one accept")
        save("instant_swap_accepting")
        verify(driver.mineSwap())
        // The wallet's swap opens its details; the balances moved by the quote.
        tryVerify(() => App.dialogs.open.length === 1 && App.dialogs.open[0].kind === "DTxPopup", 60000, "the swap's details")
        tryCompare(item("txTypeName"), "text", "Swap", 30000)
        tryVerify(() => Math.abs(parseFloat(balanceOf(fxusd)) - before - 24.975) < 1e-9, 60000, "FXUSD received")
        save("instant_swap_done")
        App.dialogs.close(App.dialogs.open[0].id)
        tryVerify(() => !swap.locked)
        compare(swap.topAmount, "")
    }

    function test_2_peg_in_address() {
        click("tabButton4")
        item("dPegInOut")
        click("pegInButton")
        tryCompare(App.swap.peg, "swapType", "pegIn")
        click("generateAddress")
        tryCompare(item("pegInAddress"), "text", bitcoinAddress, 30000)
        tryCompare(item("pegInQr"), "status", Image.Ready)
        save("peg_in_address")
        const pegs = driver.pegRequests()
        compare(pegs.length, 1)
        verify(pegs[0].indexOf('"peg_in":true') >= 0, pegs[0])
        click("copyAddress")
        compare(driver.clipboard(), bitcoinAddress)
    }

    function test_3_peg_out_with_a_chosen_fee_rate() {
        click("pegOutButton")
        tryCompare(App.swap.peg, "swapType", "pegOut")
        tryVerify(() => App.swap.peg.feeRate !== "", 30000, "the server's fee rates")
        save("peg_out")
        click("feeRateButton")
        item("dFeeRatesDialog")
        save("peg_out_fee_rates")
        const slider = item("feeSlider")
        const end = slider.mapToItem(null, slider.width - 2, slider.height / 2)
        driver.clickAt(window, end.x, end.y)
        tryVerify(() => App.swap.peg.feeDialogValue > 3.5)
        const chosen = App.swap.peg.feeDialogValue
        click("feeSave")
        tryCompare(App.dialogs.open, "length", 0)
        compare(parseFloat(App.swap.peg.feeRate), chosen)
        click("pegOutDeliverField")
        type("0.002")
        tryVerify(() => App.swap.peg.recvAmount !== "" && parseFloat(App.swap.peg.recvAmount) > 0, 30000, "the server's amounts")
        verify(parseFloat(App.swap.peg.recvAmount) < 0.002)
        // The rate shown is the peg's own: the typed amount less the deposit's fee.
        const shownRate = App.swap.peg.priceText
        click("addressField")
        type(bitcoinAddress)
        tryVerify(() => item("pegOutAddressLabel") !== null)
        tryVerify(() => item("pegConfirm").enabled, 30000)
        save("peg_out_filled")
        const broadcasts = driver.broadcastCount()
        // The form scrolls as a whole: down to its button, as a user would.
        const form = item("pegOutScroll")
        form.contentY = Math.max(0, form.contentHeight - form.height)
        click("pegConfirm")
        tryVerify(() => driver.pegRequests().length === 2, 30000, "the peg-out order")
        const order = JSON.parse(driver.pegRequests()[1])
        compare(order.peg_in, false)
        compare(order.recv_addr, bitcoinAddress)
        compare(order.fee_rate, chosen)
        compare(shownRate, "Conversion rate " + (order.peg_out_amounts.recv_amount * 100 / order.peg_out_amounts.send_amount).toFixed(2) + "%")
        tryVerify(() => driver.broadcastCount() === broadcasts + 1, 60000, "the deposit is broadcast")
        save("peg_out_sent")
        // The wallet sees its deposit: the deposit's details open.
        const deposit = driver.lastBroadcastTxid()
        verify(deposit !== "")
        tryVerify(() => App.dialogs.open.length === 1 && App.dialogs.open[0].kind === "DTxPopup", 60000, "the deposit's details")
        tryVerify(() => driver.findItem(window, "txTypeName") !== null && driver.findItem(window, "txTypeName").text !== "", 30000, "the deposit listed")
        App.walletState.dismissCopied()
        save("peg_out_deposit")
        depositTxid = deposit
        feeRate = chosen
        sentUnits = order.peg_out_amounts.send_amount
        payoutUnits = order.peg_out_amounts.recv_amount
    }

    property string depositTxid
    property real feeRate
    property real sentUnits
    property real payoutUnits

    function test_4_peg_out_fee_bump() {
        verify(depositTxid !== "", "a peg-out was sent")
        // The server reports the deposit of its second order: the peg's details take over.
        verify(driver.pushPegOutStatus(2, depositTxid, sentUnits, payoutUnits, bitcoinAddress, feeRate))
        tryVerify(() => App.dialogs.open.length === 1 && App.dialogs.open[0].kind === "DPegPopup", 60000, "the peg's details")
        tryCompare(item("pegStatus"), "text", "Initiated")
        compare(item("pegTxid").text, depositTxid)
        compare(item("pegFeeRate").text, feeRate + " sat/vbyte")
        verify(Math.abs(parseFloat(item("pegConversionRate").text) - payoutUnits * 100 / sentUnits) <= 0.005, item("pegConversionRate").text)
        verify(!item("pegPayOutLink").enabled, "no payout yet")
        save("peg_out_details")
        click("pegFeeEdit")
        item("dFeeRatesDialog")
        tryCompare(App.swap.peg, "feeDialog", "bump")
        // The order was placed at the new peg-out slider's highest rate: the
        // bump's slider reaches above it, and a quarter along it is another one.
        tryCompare(App.swap.peg, "feeDialogValue", feeRate)
        verify(App.swap.peg.feeDialogMax > feeRate, "a bump can raise the fee: " + App.swap.peg.feeDialogMax)
        const slider = item("feeSlider")
        const quarter = slider.mapToItem(null, slider.width / 4, slider.height / 2)
        driver.clickAt(window, quarter.x, quarter.y)
        tryVerify(() => App.swap.peg.feeDialogValue < feeRate && App.swap.peg.feeDialogValue > App.swap.peg.feeDialogMin)
        const bumped = App.swap.peg.feeDialogValue
        save("peg_out_fee_bump")
        click("feeSave")
        tryVerify(() => driver.tradingRequests("PegEdit").length === 1, 30000, "the fee change reaches the server")
        const edit = JSON.parse(driver.tradingRequests("PegEdit")[0])
        compare(edit.order_id, "0000000000000000000000000000000000000000000000000000000000000002")
        compare(edit.fee_rate, bumped)
        tryVerify(() => App.dialogs.open.length === 1 && App.dialogs.open[0].kind === "DPegPopup")
        // The server's next report carries the new rate; the open details follow it.
        verify(driver.pushPegOutStatus(2, depositTxid, sentUnits, payoutUnits, bitcoinAddress, bumped))
        tryCompare(item("pegFeeRate"), "text", bumped + " sat/vbyte", 30000)
        save("peg_out_fee_bumped")
        App.dialogs.close(App.dialogs.open[0].id)
    }
}
