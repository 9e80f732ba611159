import QtQuick
import QtTest
import Brevisto 1.0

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
        wait(0)
        verify(driver.grabWindow(window, screensDir + "/" + name + "-" + flavour + ".png"), name)
    }
    function sent(kind) {
        return driver.requests().filter(r => r === kind).length
    }

    function test_1_new_wallet_with_pin_and_backup() {
        if (!desktopFlavour) skip("desktop screens")
        App.pageStatus.setStatus("noWallet")
        item("screen:DFirstLaunch")
        click("createWalletButton")
        item("screen:DLicense")
        save("terms")
        click("agreeButton")
        item("screen:NewWalletPinWelcome")
        save("pin-welcome")
        click("pinYesButton")
        const setup = item("screen:DPinSetup")
        tryVerify(() => setup.activeFocus, 5000, "the set-up page takes the keys")

        // Five digits and Enter do not move on; a mismatch is refused.
        driver.typeText(window, "12345")
        driver.keyClick(window, Qt.Key_Return)
        compare(App.settings.pinSetup.secondFocused, false)
        driver.typeText(window, "6")
        driver.keyClick(window, Qt.Key_Return)
        compare(App.settings.pinSetup.secondFocused, true)
        driver.typeText(window, "123457")
        driver.keyClick(window, Qt.Key_Return)
        tryCompare(App.settings.pinSetup, "error", "PIN code doesn't match")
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
        save("backup-prompt")

        click("backupNowButton")
        item("screen:DNewWalletBackup")
        compare(item("backupWord11").children[0].text, "12.  about")
        save("backup-view")
        click("backupNextButton")
        item("screen:DNewWalletBackupCheck")
        const choices = App.settings.backupChoices
        compare(choices.length, 4)
        for (let r = 0; r < choices.length; ++r) {
            const right = choices[r].position === 11 ? "about" : "abandon"
            click("choice" + r + "_" + choices[r].words.indexOf(right))
        }
        save("backup-check")
        click("backupCheckButton")
        item("screen:DNewWalletBackupCheckSucceed")
        save("backup-check-passed")
        const logins = sent("login")
        click("backupResultButton")
        tryVerify(() => sent("login") === logins + 1, 5000, "the new wallet logs in")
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
        tryCompare(App.settings.pinUnlock, "error", "Wrong PIN code. Two attempts left.")
        save("pin-unlock-wrong")
        driver.typeText(window, "123456")
        driver.keyClick(window, Qt.Key_Return)
        verify(driver.reply('decrypt_pin { mnemonic: "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about" }'))
        tryCompare(App.dialogs.open, "length", 0)
        item("screen:DSettingsViewBackup")
        save("settings-backup")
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
        driver.setClipboard("")
        click("backupNextButton")
    }

    function test_3_network_proxy_refuses_an_empty_host() {
        if (!desktopFlavour) skip("desktop screens")
        App.pageStatus.setStatus("settingsNetwork")
        item("screen:DSettingsNetworkAccess")
        click("proxyTab")
        click("proxySwitch")
        const proxies = sent("proxy_settings")
        click("saveProxy")
        tryCompare(item("networkMessage"), "text", "Please enter the proxy host")
        compare(App.settings.useProxy, false)
        save("network-proxy-refused")
        click("proxyHost")
        driver.typeText(window, "127.0.0.1")
        click("proxyPort")
        driver.typeText(window, "9050")
        click("saveProxy")
        tryCompare(App.settings, "useProxy", true)
        compare(sent("proxy_settings"), proxies + 1)

        click("serverTab")
        click("typePersonal")
        click("hostField")
        driver.typeText(window, "electrum.example")
        click("portField")
        driver.typeText(window, "50002")
        const networks = sent("network_settings")
        click("saveServer")
        tryCompare(App.settings, "networkType", "personal")
        compare(App.settings.networkHost, "electrum.example")
        compare(sent("network_settings"), networks + 1, "takes effect without a restart")
        save("network-server")
        click("networkClose")
    }

    function test_4_delete_asks_then_needs_the_pin() {
        if (!desktopFlavour) skip("desktop screens")
        App.pageStatus.setStatus("settingsPage")
        click("settingsDelete")
        item("confirmDialog")
        save("delete-confirm")
        driver.keyClick(window, Qt.Key_Return)  // the focused answer is NO
        tryCompare(App.dialogs.open, "length", 0)
        compare(App.settings.usePin, true)
        // YES asks for the PIN first; leaving the PIN form keeps the wallet.
        click("settingsDelete")
        click("confirmYes")
        let unlock = item("pinUnlockDialog")
        tryVerify(() => unlock.activeFocus, 5000, "the unlock form takes the keys")
        save("delete-pin")
        driver.keyClick(window, Qt.Key_Escape)
        tryCompare(App.dialogs.open, "length", 0)
        compare(App.settings.usePin, true)
        compare(App.pageStatus.status, "settingsPage")
        click("settingsDelete")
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
        // A typed prefix that only one word starts is completed; the focus moves on.
        click("word0")
        driver.typeText(window, "ABAND")
        tryCompare(App.settings.words[0], "word", "abandon")
        tryCompare(App.settings, "wordFocus", 1)
        driver.typeText(window, "zzz")
        tryCompare(App.settings.words[1], "isCorrect", false)
        save("import-typing")
        driver.setClipboard("  Abandon abandon\tabandon abandon\nabandon abandon abandon abandon abandon abandon abandon ABOUT ")
        click("pasteButton")
        item("screen:NewWalletPinWelcome")
        // No secret store on this display's session: the phrase is not stored
        // unprotected; the app says so and asks for a PIN instead.
        click("pinNotNowButton")
        tryCompare(App.dialogs.open, "length", 1)
        verify(item("errorDialogText").text.indexOf("secret store") >= 0, item("errorDialogText").text)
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
}
