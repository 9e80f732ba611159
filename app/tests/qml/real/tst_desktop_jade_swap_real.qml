import QtQuick
import QtTest
import Brevisto 1.0

// The desktop instant swap of a Jade wallet end to end: the real client
// library logs in over the Jade TCP test peer (the fixture wallet's seed,
// unlocked through the PIN test peer), syncs from the Electrum peer and
// trades with the trading server's market side. The user types an amount;
// while the device is locked the button reads "Unlock" and a press only
// unlocks it, nothing is accepted. Then the user takes the dealer's quote;
// the device is asked to sign the swap and keeps its prompt while the
// signing dialog counts down the accepted quote; once the user confirms on
// the device the dealer completes the swap and the wallet receives it.
TestCase {
    id: tc
    name: "DesktopJadeSwapRealLibrary"
    when: windowShown

    readonly property string fxusd: "38d68765bcfd5922123b0cb878bf2ab99591d1230d3f9285748b7805a5ddaef3"
    readonly property var jade: App.settings.jade
    property var window: null

    function initTestCase() {
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = c.createObject(null, { width: 1280, height: 720 })
        tryVerify(() => App.rootMounted)
        window.requestActivate()
        tryVerify(() => window.active)
        verify(driver.jadePeerId() !== "", "the Jade test peer runs")
        tryCompare(App.pageStatus, "status", "noWallet", 60000)
        driver.watchLogin()
        click("jadeButton")
        item("screen:DJadeImport")
        const port = driver.jadePeerId().substring(4)
        driver.offerJadePeer(port)
        click("jadeRegisterButton:" + port)
        tryVerify(() => driver.jadePeerUnlocked(), 30000, "unlocked through the PIN server")
        item("desktopWalletMain", 60000)
        tryVerify(() => driver.loggedIn(), 60000, "the Jade wallet logs in")
        tryCompare(jade, "registration", "idle", 30000)
        verify(driver.fundFixtureWith(1000000))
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

    function count(list, name) { return list.filter(n => n === name).length }

    // The instant swap tab with the dealer's quote for 0.001 L-BTC on screen.
    function showQuote() {
        const swap = App.swap.instant
        // Right after the login the device may still be signing the market
        // login's challenge, under its modal activity dialog, which takes the
        // press: the tab is pressed again until it shows.
        tryVerify(() => {
            if (driver.findItem(window, "dInstantSwap") !== null) return true
            const tab = driver.findItem(window, "tabButton2")
            if (tab !== null && tab.enabled) driver.clickItem(window, tab)
            return false
        }, 30000, "the instant swap tab")
        tryVerify(() => swap.topAsset.assetId === driver.policyAsset(), 60000, "L-BTC to deliver; market: "
                  + driver.marketRequests().join(" ") + "; device: " + driver.jadeMethods().join(" "))
        tryVerify(() => swap.bottomAsset.assetId === fxusd, 30000, "FXUSD to receive")
        tryVerify(() => parseFloat(swap.topBalance) >= 0.01, 60000, "the funding is synced")
        if (swap.topAmount !== "0.001") {
            click("swapDeliverField")
            driver.typeText(window, "0.001")
        }
        tryCompare(swap, "bottomAmount", "24.97500000", 30000)
        return swap
    }

    function test_1_a_locked_device_is_only_unlocked() {
        const swap = showQuote()
        save("jade_swap_tab")
        driver.lockJade()
        tryCompare(item("swapButton"), "text", "Unlock")
        save("jade_swap_locked")
        const accepts = count(driver.marketRequests(), "get_quote")
        const asked = driver.jadeMethods().length
        click("swapButton")
        // The press unlocks the device and accepts nothing: the quote stays
        // on screen for the next press.
        tryVerify(() => !jade.locked, 30000, "the device unlocks; device: " + driver.jadeMethods().slice(asked).join(" "))
        tryCompare(item("swapButton"), "text", "Swap")
        compare(count(driver.marketRequests(), "get_quote"), accepts, "no quote accepted for a locked device")
        compare(driver.jadeMethods().slice(asked).indexOf("sign_liquid_tx"), -1)
        compare(swap.bottomAmount, "24.97500000")
        verify(item("swapButton").enabled)
    }

    function test_2_the_swap_is_signed_on_the_device() {
        const swap = showQuote()
        if (jade.locked) {
            click("swapButton")
            tryVerify(() => !jade.locked, 30000, "the device unlocks")
        }
        // The unlocked device: the button swaps.
        tryCompare(item("swapButton"), "text", "Swap")
        save("jade_swap_quote")

        // The device shows the swap and waits for its user.
        const before = parseFloat(balanceOf(fxusd) || "0")
        const asked = driver.jadeMethods().length
        driver.jadeHold("sign_liquid_tx")
        click("swapButton")
        tryVerify(() => driver.jadeWaiting(), 30000, "the device is asked to sign the swap")
        verify(driver.jadeMethods().slice(asked).indexOf("sign_liquid_tx") >= 0, driver.jadeMethods().slice(asked).join(" "))
        // The accept reached the dealer, whose half the device signs; nothing is handed back yet.
        tryVerify(() => count(driver.marketRequests(), "get_quote") === 1, 30000, "the quote is accepted once: "
                  + driver.marketRequests().join(" "))
        compare(driver.marketRequests().indexOf("taker_sign"), -1)
        // The signing dialog counts down the accepted quote's time while the amounts stay.
        // The activity dialog may close and open anew between two prompts.
        tryVerify(() => {
            const t = driver.findItem(window, "jadeInfoText")
            return t !== null && t.text === "Sign swap transaction"
        }, 30000, "the device signs the swap")
        tryVerify(() => item("jadeInfoTtl").visible, 10000, "the quote's time-to-live")
        verify(/^\d+ s\.$/.test(item("jadeInfoTtlValue").text), item("jadeInfoTtlValue").text)
        compare(swap.bottomAmount, "24.97500000")
        verify(!driver.swapCompleted(), "nothing completes before the device signs")
        save("jade_swap_signing")

        driver.jadeRelease()
        tryVerify(() => driver.swapCompleted(), 60000, "the dealer completes the swap")
        verify(driver.jadeMethods().slice(asked).indexOf("get_signature") >= 0, "the device signed")
        verify(driver.mineSwap())
        tryVerify(() => App.dialogs.open.length === 1 && App.dialogs.open[0].kind === "DTxPopup", 60000, "the swap's details")
        tryCompare(item("txTypeName"), "text", "Swap", 30000)
        tryVerify(() => Math.abs(parseFloat(balanceOf(fxusd)) - before - 24.975) < 1e-9, 60000, "FXUSD received")
        save("jade_swap_done")
        App.dialogs.close(App.dialogs.open[0].id)
    }
}
