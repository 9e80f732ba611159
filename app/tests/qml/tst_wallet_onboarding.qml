import QtQuick
import QtTest
import QtQuick.Controls
import Brevisto 1.0
import "qrc:/Brevisto/Theme"

// A new user on the desktop, by mouse and keyboard: first launch, terms, a
// new wallet with a PIN, its backup and check, the PIN unlock, the settings,
// deletion, and an import by paste. The stand-in library plays the replies.
TestCase {
    id: tc
    name: "WalletOnboarding"
    when: windowShown

    property var window: null

    function init() {
        failOnWarning(/.*/)
    }

    function initTestCase() {
        if (!desktopFlavour) return
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = c.createObject(null, { width: 1280, height: 720 })
        verify(window !== null)
        tryVerify(() => App.rootMounted)
        window.requestActivate()
        tryVerify(() => window.active)
    }

    function cleanupTestCase() {
        if (window) window.destroy()
    }

    function item(name) {
        let found = null
        tryVerify(() => (found = driver.findItem(window, name)) !== null, 5000, name)
        return found
    }
    function click(name) {
        const i = item(name)
        tryVerify(() => i.enabled, 5000, name + " enabled")
        driver.clickItem(window, i)
    }
    function save(name) {
        // No route is still coming in.
        const root = driver.findItem(window, "desktopRoot")
        if (root) tryVerify(() => Array.from(root.children).every(r => r.opacity === 1 && r.scale === 1), 2000, "routes settled")
        wait(0)
        verify(driver.grabWindow(window, screensDir + "/" + name + "-" + flavour + ".png"), name)
    }
    // The screen at the default window and at the smallest one the desktop allows.
    function saveBoth(name) {
        save(name)
        const w = window.width, h = window.height
        window.width = 1072; window.height = 620
        tryVerify(() => window.contentItem.height === 620)
        waitForRendering(window.contentItem)
        save(name + "-min")
        window.width = w; window.height = h
        tryVerify(() => window.contentItem.height === h)
    }
    function sent(kind) {
        return driver.requests().filter(r => r === kind).length
    }

    function test_1_new_wallet_with_pin_and_backup() {
        if (!desktopFlavour) skip("desktop screens")
        App.pageStatus.setStatus("noWallet")
        item("screen:DFirstLaunch")
        // The chooser shows the language in effect, by its own name and flag.
        const chooser = item("languageSelector")
        const shown = chooser.languages.find(l => l.code === App.language)
        verify(shown !== undefined, App.language)
        compare(chooser.currentText, shown.name)
        compare(String(item("langSelectorFlag").source), String(shown.icon))
        compare(String(shown.icon), "qrc:/assets/translations/icons/" + App.language + ".svg")
        saveBoth("first-launch")
        // The three wallet buttons (the page settled): one size, one column, 8 apart.
        const buttons = ["createWalletButton", "importWalletButton", "jadeButton"].map(item)
        for (const b of buttons) {
            compare(b.width, 266, b.objectName)
            compare(b.height, 49, b.objectName)
        }
        for (let i = 1; i < buttons.length; ++i) {
            const above = buttons[i - 1].mapToItem(null, 0, 0), here = buttons[i].mapToItem(null, 0, 0)
            compare(here.x, above.x, buttons[i].objectName)
            compare(here.y - (above.y + buttons[i - 1].height), 8, buttons[i].objectName)
        }
        click("createWalletButton")
        item("screen:DLicense")
        // The whole licence, as titles and paragraphs in their two sizes.
        const terms = item("termsView")
        const entries = terms.model
        compare(entries[0].title, "GNU GENERAL PUBLIC LICENSE\nVersion 3, 29 June 2007")
        compare(entries[entries.length - 1].title, "END OF TERMS AND CONDITIONS")
        compare(item("termsEntry0").font.pixelSize, 16)
        compare(item("termsEntry1").font.pixelSize, 14)
        // The paragraphs keep their marked spans: the address underlined, as styled text.
        compare(item("termsEntry1").textFormat, Text.StyledText)
        verify(entries[1].markup.indexOf("&lt;<u>https://fsf.org/</u>&gt;") > 0, entries[1].markup)
        verify(entries.some(e => e.markup.startsWith('"<b>This License</b>"')), "a defined term in bold")
        compare(item("termsTitle").text, qsTranslate("LicensePage", "Terms and conditions"))
        // The close icon on the title's line.
        const close = item("closeButton"), heading = item("termsTitle")
        verify(close.visible, "the close icon")
        const c = close.mapToItem(null, 0, close.height / 2), t = heading.mapToItem(null, 0, 0)
        verify(c.y > t.y && c.y < t.y + heading.height, "the close icon beside the title")
        saveBoth("terms")
        terms.positionViewAtEnd()
        save("terms-end")
        terms.positionViewAtBeginning()
        click("agreeButton")
        item("screen:NewWalletPinWelcome")
        save("pin-welcome")
        click("pinYesButton")
        const setup = item("screen:DPinSetup")
        tryVerify(() => setup.activeFocus, 5000, "the set-up page takes the keys")

        // The page has a way back besides Escape: BACK returns to the question.
        const back = item("pinBackButton")
        verify(back.visible)
        save("pin-setup")
        click("pinBackButton")
        item("screen:NewWalletPinWelcome")
        click("pinYesButton")
        const again = item("screen:DPinSetup")
        tryVerify(() => again.activeFocus, 5000, "the set-up page takes the keys again")

        // Five digits and Enter do nothing: no move, no message; a
        // mismatch is refused.
        driver.typeText(window, "12345")
        driver.keyClick(window, Qt.Key_Return)
        compare(App.settings.pinSetup.secondFocused, false)
        compare(item("d-pin-setup-message-reserve").text, "")
        compare(App.settings.pinSetup.error, "")
        save("pin-setup-short")
        driver.typeText(window, "6")
        driver.keyClick(window, Qt.Key_Return)
        compare(App.settings.pinSetup.secondFocused, true)
        driver.typeText(window, "123457")
        driver.keyClick(window, Qt.Key_Return)
        tryCompare(App.settings.pinSetup, "error", qsTranslate("app::providers::settings::PinSetup", "PIN code doesn't match"))
        save("pin-setup-mismatch")
        driver.keyClick(window, Qt.Key_Backspace)
        click("pinKey5")  // the keypad's 6
        const before = sent("encrypt_pin")
        click("pinKey11")
        tryCompare(App.settings.pinSetup, "outstanding", true)
        compare(sent("encrypt_pin"), before + 1)
        driver.keyClick(window, Qt.Key_Return)
        compare(sent("encrypt_pin"), before + 1, "one request while one is outstanding")

        verify(driver.reply('encrypt_pin { data { salt: "s" encrypted_data: "e" pin_identifier: "i" hmac: "h" } }'))
        driver.drain()
        tryCompare(App.settings, "usePin", true)
        item("screen:DNewWalletBackupPrompt")
        verify(Qt.colorEqual(item("pageDot0").color, Theme.accent), "the first of four dots is current")
        save("backup-prompt")
        // NOT NOW warns first; closing the warning shows the prompt again.
        click("skipBackupButton")
        item("backupSkipWarning")
        save("backup-skip-warning")
        click("closeButton")
        tryCompare(item("screen:DNewWalletBackupPrompt"), "skipWarningShown", false)
        compare(App.pageStatus.status, "newWalletBackupPrompt")

        click("backupNowButton")
        item("screen:DNewWalletBackup")
        const lastWord = item("mnemonicWord11")
        compare(lastWord.text, "about")
        save("backup-view")
        // Another window takes the focus: the words are covered, nothing else.
        const other = Qt.createQmlObject("import QtQuick; Window { width: 120; height: 80; visible: true }", tc)
        other.requestActivate()
        tryVerify(() => !window.active, 5000, "the other window has the focus")
        tryCompare(lastWord, "visible", false)
        const title = item("backupViewTitle")
        verify(title.visible && title.opacity === 1 && title.layer.enabled === false, "the title stays as it is")
        save("backup-view-covered")
        other.destroy()
        window.requestActivate()
        tryVerify(() => window.active, 5000)
        click("backupNextButton")
        item("screen:DNewWalletBackupCheck")
        // A wrong pick fails the check; RETRY asks again with no pick made.
        let choices = App.settings.backupChoices
        compare(choices.length, 4)
        const pick = (right) => {
            for (let r = 0; r < choices.length; ++r) {
                click("choice" + r + "_" + choices[r].words.indexOf(right(choices[r].position)))
                if (r < 3) verify(!item("backupCheckButton").enabled, "CONFIRM waits for four picks")
            }
        }
        const right = p => p === 11 ? "about" : "abandon"
        pick(p => choices[0].position !== p ? right(p) : p === 11 ? "abandon" : "about")
        click("backupCheckButton")
        item("screen:DNewWalletBackupCheckFailed")
        save("backup-check-failed")
        click("backupResultButton")
        item("screen:DNewWalletBackupCheck")
        compare(Object.keys(App.settings.backupSelected).length, 0)
        choices = App.settings.backupChoices
        pick(right)
        save("backup-check")
        click("backupCheckButton")
        item("screen:DNewWalletBackupCheckSucceed")
        save("backup-check-passed")
        const logins = sent("login")
        click("backupResultButton")
        tryVerify(() => sent("login") === logins + 1, 5000, "the new wallet logs in")
    }

    // The title's close button stands with Back, and leaves as Back does;
    // the start's unlock has neither.
    function test_2b_unlock_close_stands_with_back_data() {
        return [
            { tag: "with back", args: {}, shown: true },
            { tag: "at start", args: { showBackButton: false }, shown: false },
        ]
    }
    function test_2b_unlock_close_stands_with_back(data) {
        if (!desktopFlavour) skip("desktop screens")
        App.pageStatus.setStatus("settingsPage")
        tryCompare(App.dialogs.open, "length", 0)
        driver.showDialog("pinUnlock", data.args)
        const unlock = item("pinUnlockDialog")
        compare(findChild(unlock, "unlockClose").visible, data.shown)
        compare(findChild(unlock, "unlockBack").visible, data.shown)
        if (data.shown) {
            save("pin-unlock-close")
            click("unlockClose")
            tryCompare(App.dialogs.open, "length", 0)
            compare(driver.dialogResult, false)
        } else {
            App.dialogs.close(App.dialogs.open[0].id, false)
            tryCompare(App.dialogs.open, "length", 0)
        }
    }

    function test_2_pin_unlock_counts_wrong_pins() {
        if (!desktopFlavour) skip("desktop screens")
        App.pageStatus.setStatus("settingsPage")
        item("screen:DSettings")
        save("settings")
        click("settingsBackup")
        const unlock = item("pinUnlockDialog")
        tryVerify(() => unlock.activeFocus, 5000, "the unlock form takes the keys")
        driver.typeText(window, "000000")
        driver.keyClick(window, Qt.Key_Return)
        tryCompare(App.settings.pinUnlock, "waiting", true)
        verify(driver.reply('decrypt_pin { error { error_msg: "wrong" error_code: WRONG_PIN } }'))
        tryCompare(App.settings.pinUnlock, "error", qsTranslate("app::providers::settings::PinUnlock", "Wrong PIN code. Two attempts left."))
        save("pin-unlock-wrong")
        driver.typeText(window, "123456")
        driver.keyClick(window, Qt.Key_Return)
        verify(driver.reply('decrypt_pin { mnemonic: "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about" }'))
        tryCompare(App.dialogs.open, "length", 0)
        item("screen:DSettingsViewBackup")
        save("settings-backup")
        // The word table's scroll bar stands beside the cells, at the right
        // or, mirrored, at the left, never over a word.
        const scroll = item("phraseScroll"), bar = scroll.ScrollBar.vertical
        const rect = i => { const p = i.mapToItem(null, 0, 0); return { name: i.objectName, x: p.x, y: p.y, w: i.width, h: i.height } }
        const text = r => r.name + " " + r.x + "," + r.y + " " + r.w + "x" + r.h
        const w = window.width, h = window.height
        for (const [sw, sh] of [[1088, 880], [1072, 620]]) {
            window.width = sw; window.height = sh
            tryVerify(() => window.contentItem.height === sh)
            waitForRendering(window.contentItem)
            verify(bar.visible && bar.width > 0, "the bar is shown")
            const b = rect(bar), s = rect(scroll)
            verify(b.x >= s.x && b.x + b.w <= s.x + s.w, sw + "x" + sh + ": the bar " + text(b) + " in " + text(s))
            verify(App.rightToLeft ? b.x < s.x + s.w / 2 : b.x > s.x + s.w / 2, sw + "x" + sh + ": the bar at its end side " + text(b))
            for (let i = 0; i < App.settings.words.length; ++i) {
                const c = rect(findChild(scroll, "mnemonicCell" + i))
                verify(c.x + c.w <= b.x || b.x + b.w <= c.x, sw + "x" + sh + ": the bar " + text(b) + " over " + text(c))
                verify(c.x >= s.x && c.x + c.w <= s.x + s.w, sw + "x" + sh + ": " + text(c) + " cut by " + text(s))
            }
            save("settings-backup-" + sw + "x" + sh)
        }
        window.width = w; window.height = h
        tryVerify(() => window.contentItem.height === h)
        // Copying asks first; the focused answer keeps the clipboard as it was.
        driver.setClipboard("")
        driver.keyClick(window, Qt.Key_C)
        item("confirmDialog")
        save("settings-backup-copy")
        driver.keyClick(window, Qt.Key_Return)
        tryCompare(App.dialogs.open, "length", 0)
        compare(driver.clipboard(), "")
        click("copyMnemonicButton")
        click("confirmYes")
        tryCompare(App.dialogs.open, "length", 0)
        compare(driver.clipboard(), "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about")
        tryCompare(item("copiedNoticeText"), "text", qsTranslate("app::providers::wallet_state::WalletState", "Copied") + ": mnemonic")
        save("settings-backup-copied")
        driver.setClipboard("")
        click("dialogBack")
    }

    function test_3_network_server_choice_and_proxy() {
        if (!desktopFlavour) skip("desktop screens")
        App.pageStatus.setStatus("settingsNetwork")
        const network = item("screen:DSettingsNetworkAccess")
        // The route's entrance is over before the picture.
        tryCompare(network.parent.parent, "opacity", 1)
        const button = item("networkSave")
        // The server in effect picked again is no change.
        compare(App.settings.networkType, "brevisto")
        click("server_brevisto_0")
        compare(button.text, qsTranslate("NetworkAccessPage", "BACK"))
        compare(driver.findItem(window, "testnetServers"), null, "the testnet rows start closed")
        save("network-servers")
        // Opening and closing the testnet rows keeps the dialog where it is:
        // its tabs stay under the pointer.
        const tabs = item("networkTabs")
        const at = tabs.mapToItem(null, 0, 0)
        const title = item("networkTitle").mapToItem(null, 0, 0)
        click("showTestnet")
        tryCompare(item("testnetServers"), "openness", 1)
        compare(tabs.mapToItem(null, 0, 0), at)
        compare(item("networkTitle").mapToItem(null, 0, 0), title)
        save("network-testnet-open")
        click("showTestnet")
        tryVerify(() => driver.findItem(window, "testnetServers") === null || !item("testnetServers").visible)
        compare(tabs.mapToItem(null, 0, 0), at)

        // Another Liquid server takes effect at SAVE, without a restart.
        const networks = sent("network_settings")
        click("server_blockstream_0")
        compare(button.text, qsTranslate("NetworkAccessPage", "SAVE"))
        click("networkSave")
        compare(App.settings.networkType, "blockstream")
        compare(sent("network_settings"), networks + 1)
        compare(button.text, qsTranslate("NetworkAccessPage", "BACK"))

        // A testnet server needs a restart: the notice says so, applies nothing.
        click("showTestnet")
        tryCompare(item("testnetServers"), "height", item("server_brevisto_5").height * 2 + 10)
        // The fold has its last height a few frames before its opening ends:
        // click once it stands still and is drawn.
        tryCompare(item("testnetServers"), "openness", 1)
        waitForRendering(window.contentItem)
        click("server_brevisto_5")
        tryCompare(item("server_brevisto_5"), "on", true)
        compare(item("server_brevisto_0").on, false)
        click("networkSave")
        item("dNeedRestartPopupDialog")
        save("network-restart")
        click("restartOk")
        tryCompare(App.pageStatus, "status", "registered")
        compare(App.settings.env, 0)
        compare(sent("network_settings"), networks + 1)
        // Opened again, the pending testnet choice shows its list open.
        App.pageStatus.setStatus("settingsPage")
        App.pageStatus.setStatus("settingsNetwork")
        compare(item("server_brevisto_5").on, true)
        tryVerify(() => item("testnetServers").height > 0, 1000, "open at once")
        click("server_blockstream_0")
        compare(item("networkSave").text, qsTranslate("NetworkAccessPage", "BACK"))

        // The personal server: APPLY waits for both fields and makes the
        // pending choice; the network dialog comes back, and its SAVE puts
        // the server in effect.
        click("server_personal")
        const form = item("customHostDialog")
        compare(item("customApply").enabled, false)
        click("customHost")
        driver.typeText(window, "electrum.example")
        compare(item("customApply").enabled, false)
        click("customPort")
        driver.typeText(window, "50002")
        save("network-personal")
        click("customApply")
        item("screen:DSettingsNetworkAccess")
        compare(item("server_personal").on, true)
        compare(App.settings.networkType, "blockstream", "nothing in effect before SAVE")
        compare(sent("network_settings"), networks + 1)
        compare(item("networkSave").text, qsTranslate("NetworkAccessPage", "SAVE"))
        click("networkSave")
        tryCompare(App.settings, "networkType", "personal")
        compare(App.settings.networkHost, "electrum.example")
        compare(App.settings.networkPort, 50002)
        compare(sent("network_settings"), networks + 2)
        compare(item("networkSave").text, qsTranslate("NetworkAccessPage", "BACK"), "nothing left to save")
        // A new port of the personal server in effect waits for the next
        // start: no SAVE, nothing sent.
        click("server_personal")
        item("customHostDialog")
        click("customPort")
        driver.keyClick(window, Qt.Key_End)
        driver.keyClick(window, Qt.Key_Backspace)
        driver.typeText(window, "3")
        tryCompare(item("customApply"), "enabled", true)
        click("customApply")
        item("screen:DSettingsNetworkAccess")
        compare(App.settings.editedPort, "50003")
        compare(App.settings.networkPort, 50002)
        compare(item("networkSave").text, qsTranslate("NetworkAccessPage", "BACK"))
        compare(sent("network_settings"), networks + 2)

        // The proxy: the switch goes on only with a usable address, and an
        // address is applied when its edit is done, never per keystroke.
        item("networkTabs")
        driver.clickItem(window, item("trueSide"))
        item("proxyForm")
        const proxies = sent("proxy_settings")
        click("proxySwitch")
        compare(App.settings.useProxy, false, "no host: the switch stays off")
        compare(sent("proxy_settings"), proxies)
        compare(item("proxyProblem").text, qsTranslate("ProxySettings", "Please enter the proxy host"))
        click("proxyHost")
        driver.typeText(window, "127.0.0.1")
        compare(App.settings.proxyHost, "", "typing applies nothing yet")
        click("proxyPort")
        compare(App.settings.proxyHost, "127.0.0.1", "leaving the field applies it")
        driver.typeText(window, "9050")
        compare(App.settings.proxyPort, 0)
        save("network-proxy-empty")
        click("proxySwitch")
        compare(App.settings.proxyPort, 9050)
        compare(App.settings.useProxy, true)
        compare(sent("proxy_settings"), proxies + 2, "through the no-traffic address into the proxy")
        compare(driver.findItem(window, "proxyProblem"), null)
        // Switched on, clearing the host is refused as it is applied; the
        // whole address stays in effect and nothing new is sent.
        click("proxyHost")
        driver.keyClick(window, Qt.Key_End)
        for (let i = 0; i < "127.0.0.1".length; ++i) driver.keyClick(window, Qt.Key_Backspace)
        compare(item("proxyHost").text, "")
        compare(sent("proxy_settings"), proxies + 2, "no request per keystroke")
        driver.keyClick(window, Qt.Key_Return)
        compare(App.settings.proxyHost, "127.0.0.1")
        compare(item("proxyProblem").text, qsTranslate("ProxySettings", "Please enter the proxy host"))
        compare(sent("proxy_settings"), proxies + 2)
        save("network-proxy")
        click("networkSave")
        item("screen:DSettings")

        // From the first launch a testnet server's restart notice leads back
        // to the first-launch page, and the choice waits for the next start.
        App.pageStatus.setStatus("networkAccessOnboarding")
        item("screen:DNetworkAccessOnboarding")
        click("showTestnet")
        tryCompare(item("testnetServers"), "openness", 1)
        click("server_blockstream_5")
        save("network-onboarding-testnet")
        click("networkSave")
        item("dNeedRestartPopupDialog")
        click("restartOk")
        tryCompare(App.pageStatus, "status", "noWallet")
        item("screen:DFirstLaunch")
        compare(App.settings.env, 0)
        compare(App.settings.networkNeedRestart, true)
        // The server in effect, picked again, leaves nothing pending.
        verify(App.settings.applyPersonalServer(App.settings.networkHost, String(App.settings.networkPort), App.settings.networkUseTls))
        compare(App.settings.networkNeedSave, false)
    }

    function test_4_delete_asks_then_needs_the_pin() {
        if (!desktopFlavour) skip("desktop screens")
        // The first launch's plain confirmation: YES and NO both filled, NO
        // holding the focus.
        driver.showDialog("DeleteWalletConfirmationDialog", { firstLaunch: true })
        compare(item("confirmYes").kind, "filled")
        compare(item("confirmNo").kind, "filled")
        tryVerify(() => item("confirmNo").activeFocus)
        save("delete-first-launch")
        driver.keyClick(window, Qt.Key_Return)
        tryCompare(App.dialogs.open, "length", 0)
        App.pageStatus.setStatus("settingsPage")
        click("settingsDelete")
        item("deleteWalletDialog")
        compare(item("deleteWalletQuestion").text, qsTranslate("DeleteWalletDialog", "Are you sure to delete wallet?"))
        // YES is the filled button; NO keeps the focus, so Enter answers no.
        compare(item("confirmYes").kind, "filled")
        compare(item("confirmNo").kind, "default")
        verify(item("confirmNo").activeFocus)
        // The question takes the settings dialog's place: no edge of it
        // shows around the smaller frame, and NO brings it back.
        compare(item("screen:DSettings").opacity, 0)
        save("delete-confirm")
        driver.keyClick(window, Qt.Key_Return)  // the focused answer is NO
        tryCompare(App.dialogs.open, "length", 0)
        compare(item("screen:DSettings").opacity, 1)
        compare(App.settings.usePin, true)
        // YES asks for the PIN first; leaving the PIN form keeps the wallet.
        click("settingsDelete")
        click("confirmYes")
        let unlock = item("pinUnlockDialog")
        tryVerify(() => unlock.activeFocus, 5000, "the unlock form takes the keys")
        save("delete-pin")
        driver.keyClick(window, Qt.Key_Escape)
        // Leaving the PIN form keeps the wallet and the delete dialog as they were.
        tryCompare(App.dialogs.open, "length", 1)
        compare(App.dialogs.open[0].kind, "DSettingsDeleteWallet")
        tryVerify(() => driver.findItem(window, "pinUnlockDialog") === null, 5000, "the PIN form closed")
        item("deleteWalletDialog")
        compare(App.settings.usePin, true)
        compare(App.pageStatus.status, "settingsPage")
        click("confirmYes")
        unlock = item("pinUnlockDialog")
        tryVerify(() => unlock.activeFocus, 5000, "the unlock form takes the keys")
        driver.typeText(window, "123456")
        driver.keyClick(window, Qt.Key_Return)
        tryCompare(App.settings.pinUnlock, "waiting", true)
        verify(driver.reply('decrypt_pin { mnemonic: "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about" }'))
        tryCompare(App.settings, "usePin", false)
        tryCompare(App.pageStatus, "status", "noWallet")
    }

    function test_5_import_by_paste() {
        if (!desktopFlavour) skip("desktop screens")
        item("screen:DFirstLaunch")
        click("importWalletButton")
        // The deletion reset the terms too.
        click("agreeButton")
        item("screen:DWalletImport")
        const field = item("mnemonicInput")
        tryVerify(() => field.activeFocus, 5000, "the word field takes the keys")
        // A whole word moves on by itself, and none of its letters reach the next cell.
        driver.typeText(window, "abandon")
        tryCompare(App.settings, "wordFocus", 1)
        compare(App.settings.words[0].word, "abandon")
        compare(App.settings.words[1].word, "")
        compare(field.text, "")
        const cases = [
            { keys: "ZOO", downs: 0, enter: false, word: "zoo" },     // stored in lower case; no other word begins with it
            { keys: "act", downs: 0, enter: true, word: "act" },      // other words begin with it: it waits for Enter
            { keys: "ab", downs: 0, enter: true, word: "abandon" },   // Enter takes the highlighted first completion
            { keys: "ab", downs: 1, enter: true, word: "ability" },   // the arrow keys move the highlight
            { keys: "act ", downs: 0, enter: false, word: "act" },    // a space ends a word as Tab does
            { keys: "zoo  ", downs: 0, enter: false, word: "zoo" },   // and in the next, empty cell it is dropped
        ]
        for (const c of cases) {
            const at = App.settings.wordFocus
            driver.typeText(window, c.keys)
            if (c.enter) {
                compare(App.settings.wordFocus, at, c.keys + " stays in its cell")
                verify(item("mnemonicOptions").visible, "completions of " + c.keys)
                for (let i = 0; i < c.downs; ++i) driver.keyClick(window, Qt.Key_Down)
                driver.keyClick(window, Qt.Key_Return)
            }
            tryCompare(App.settings, "wordFocus", at + 1)
            compare(App.settings.words[at].word, c.word, c.keys)
            compare(App.settings.words[at + 1].word, "", "nothing spilled after " + c.keys)
        }
        // At most 8 letters; a word not in the list turns red once another cell is current.
        driver.typeText(window, "qqqqqqqqqq")
        compare(field.text, "qqqqqqqq")
        compare(App.settings.words[7].word, "qqqqqqqq")
        // The current cell stays white in its accent frame, whatever it holds.
        verify(Qt.colorEqual(item("mnemonicWord7").color, Theme.textPrimary), "the current cell's word is white")
        verify(Qt.colorEqual(item("mnemonicCell7").background.border.color, Theme.accent), "the current cell has the accent frame")
        // The word table spans the word field's width, edge to edge.
        const grid = item("importTable"), wordBox = item("mnemonicTextBox")
        compare(grid.mapToItem(null, 0, 0).x, wordBox.mapToItem(null, 0, 0).x)
        compare(grid.width, wordBox.width)
        save("import-unknown-word")
        click("mnemonicCell0")
        tryCompare(field, "text", "abandon")
        verify(Qt.colorEqual(item("mnemonicWord7").color, Theme.danger), "a word not in the list is red")
        verify(Qt.colorEqual(item("mnemonicCell7").background.border.color, Theme.outlineBlue), "no longer current")
        save("import-typing")
        // The words blur while another window has the focus; the word field does not.
        const table = item("importTable")
        const word0 = findChild(table, "mnemonicWord0")
        const other = Qt.createQmlObject('import QtQuick; Window { width: 100; height: 100; visible: true }', tc)
        other.requestActivate()
        tryVerify(() => !window.active)
        tryCompare(word0, "visible", false)
        verify(findChild(table, "mnemonicBlur0").visible || GraphicsInfo.api === GraphicsInfo.Software, "the words blur")
        verify(field.visible)
        save("import-blurred")
        other.destroy()
        window.requestActivate()
        tryVerify(() => window.active)
        tryCompare(word0, "visible", true)

        // A paste must split into 12 or 24 words at single spaces; otherwise nothing changes.
        driver.setClipboard("abandon  abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about")
        click("pasteButton")
        compare(App.settings.words[1].word, "zoo")
        // The plain V key pastes; a word in upper case is not a word of the list.
        driver.setClipboard("abandon Abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about")
        driver.keyClick(window, Qt.Key_V)
        tryCompare(App.settings, "wordFocus", 11)
        compare(App.settings.words[1].isCorrect, false)
        compare(field.text, "about", "the V key was not typed")
        verify(!item("importButton").enabled)
        click("mnemonicCell1")
        tryCompare(field, "text", "Abandon")
        for (let i = 0; i < 7; ++i) driver.keyClick(window, Qt.Key_Backspace)
        driver.typeText(window, "abandon")
        item("screen:NewWalletPinWelcome")
        // No secret store on this display's session: the phrase is not stored
        // unprotected; the app says so and asks for a PIN instead.
        click("pinNotNowButton")
        tryCompare(App.dialogs.open, "length", 1)
        const message = item("errorDialogText")
        compare(message.text, qsTranslate("app::providers::settings::AppSettings", "No keyring found. Please protect the wallet with a PIN."))
        const box = message.parent.parent
        verify(box.contentHeight <= box.height, "the whole message fits its box")
        save("no-secret-store")
        driver.keyClick(window, Qt.Key_Return)
        tryCompare(App.dialogs.open, "length", 0)
        const setup = item("screen:DPinSetup")
        tryVerify(() => setup.activeFocus)
        driver.typeText(window, "24682468")
        driver.keyClick(window, Qt.Key_Return)
        driver.typeText(window, "24682468")
        driver.keyClick(window, Qt.Key_Return)
        tryCompare(App.settings.pinSetup, "outstanding", true)
        const logins = sent("login")
        verify(driver.reply('encrypt_pin { data { salt: "s" encrypted_data: "e" pin_identifier: "i" } }'))
        driver.drain()
        tryCompare(App.settings, "usePin", true)
        tryVerify(() => sent("login") === logins + 1, 5000, "the imported wallet logs in")
    }
    function test_6_settings_rows_and_the_language_chooser() {
        if (!desktopFlavour) skip("desktop screens")
        App.pageStatus.setStatus("settingsPage")
        item("screen:DSettings")
        for (const name of ["settingsBackup", "settingsAbout", "settingsPin", "settingsDescriptors", "settingsNetwork",
                            "settingsFaq", "settingsLanguage", "settingsLogs", "settingsCurrency", "settingsDelete"])
            verify(item(name).visible, name)
        const settings = item("screen:DSettings")
        verify(!findChild(settings, "settingsJadeDevice").visible)
        verify(!findChild(settings, "settingsEndpoint").visible, "no local endpoint without its start flag")
        // Every row's icon is drawn from its own picture.
        const icons = { settingsBackup: "recovery", settingsAbout: "about", settingsPin: "locker3",
                        settingsDescriptors: "settings_export", settingsNetwork: "network", settingsFaq: "faq",
                        settingsLanguage: "language", settingsLogs: "logs", settingsCurrency: "currency",
                        settingsDelete: "delete" }
        for (const name in icons) {
            const icon = findChild(settings, name + "Icon")
            compare(String(icon.source), "qrc:/assets/" + icons[name] + ".svg", name)
            tryCompare(icon, "status", Image.Ready)
        }
        save("settings-rows")
        click("settingsFaq")
        tryVerify(() => driver.openedLinks.indexOf("https://brevisto.app/faq/") >= 0)
        // The chooser switches the texts at once and closes; the case
        // ends in the language it began with.
        const started = App.language
        click("settingsLanguage")
        item("languagesDialog")
        compare(item("language_zh").text, "\u4e2d\u56fd\u4eba")
        save("settings-languages")
        // In the smallest window the rows scroll under a bar that stays
        // shown, clear of the rows.
        const wide = window.width, high = window.height
        window.width = 1072; window.height = 620
        tryVerify(() => window.contentItem.height === 620)
        const langs = item("languagesScroll"), langBar = item("languagesScrollBar")
        tryVerify(() => langs.contentHeight > langs.height, 2000, "the rows overflow the smallest window")
        verify(langBar.visible)
        const langRow = item("language_en")
        verify(langRow.mapToItem(langs, langRow.width, 0).x <= langBar.x, "the rows end before the bar")
        save("settings-languages-min")
        window.width = wide; window.height = high
        tryVerify(() => window.contentItem.height === high)
        click("language_es")
        tryCompare(App, "language", "es")
        tryCompare(App.dialogs.open, "length", 0)
        click("settingsLanguage")
        click("language_" + started)
        tryCompare(App, "language", started)
        tryCompare(App.dialogs.open, "length", 0)
        // At the smallest window the dialog still shows every row, scrolling if it must.
        const w = window.width, h = window.height
        window.width = 1072; window.height = 620
        const del = item("settingsDelete")
        tryVerify(() => window.contentItem.height === 620 && del.mapToItem(null, 0, del.height).y <= 620, 5000,
                  "the delete row stays inside the smallest window")
        // The rows scroll under a bar at the list's right edge, as tall as
        // the list, and clear of the rows.
        const list = item("settingsScroll"), bar = item("settingsScrollBar")
        verify(bar.visible)
        compare(bar.x, list.width - bar.width)
        compare(bar.height, list.availableHeight)
        const row = item("settingsAbout")
        verify(row.mapToItem(list, row.width, 0).x <= bar.x, "the rows end before the bar")
        save("settings-rows-min")
        click("settingsDelete")
        item("deleteWalletDialog")
        save("delete-confirm-min")
        driver.keyClick(window, Qt.Key_Return)
        tryCompare(App.dialogs.open, "length", 0)
        window.width = w; window.height = h
        tryVerify(() => window.contentItem.height === h)
        App.settings.goBack()
    }

    // In Chinese the first-launch page makes the China server the choice for
    // the next start, on a language change and on a new appearance alike;
    // a server the user chose in between stays.
    function test_7_chinese_first_launch_chooses_the_china_server_once() {
        if (!desktopFlavour) skip("desktop screens")
        const started = App.language
        // A run that starts in Chinese has chosen the China server already.
        if (started === "zh") skip("the run starts in Chinese")
        App.pageStatus.setStatus("noWallet")
        item("screen:DFirstLaunch")
        verify(!App.settings.chinaServerPending)
        App.setLanguage("zh")
        tryVerify(() => App.settings.chinaServerPending)
        App.setLanguage("en")
        verify(App.settings.chinaServerPending, "another language does not undo it")
        App.settings.selectServer("blockstream", App.settings.env)
        verify(!App.settings.chinaServerPending)
        App.setLanguage("zh")
        App.pageStatus.setStatus("importWallet")
        App.pageStatus.setStatus("noWallet")
        item("screen:DFirstLaunch")
        compare(App.settings.editedNetworkType, "blockstream")
        verify(!App.settings.chinaServerPending, "the user's own choice stays")
        App.setLanguage(started)
    }
}
