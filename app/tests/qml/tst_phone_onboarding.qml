import QtQuick
import QtTest
import Brevisto 1.0

// The phone-style onboarding by taps and keys, over the stand-in library:
// the hidden environment choice, the terms, the word entry and its result
// popups, the PIN welcome, set-up and unlock pages, the backup pages and
// the biometric question; back on each page; a screenshot of each in
// build/screens/phone_onboarding_*.png.
TestCase {
    id: tc
    name: "PhoneOnboarding"
    when: windowShown

    property var window: null

    function init() {
        failOnWarning(/.*/)
    }

    function initTestCase() {
        if (desktopFlavour) return
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = c.createObject(null, { width: 400, height: 800 })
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
        window.update()
        waitForRendering(window.contentItem)
        // A scaled run keeps its scale in the names ("@1.5"), a run in
        // another language its code ("-ar").
        const suffix = flavour.substring(flavour.indexOf("phone") + "phone".length)
        verify(driver.grabWindow(window, screensDir + "/phone_onboarding_" + name + suffix + ".png"), name)
    }
    function status(s) { tryCompare(App.pageStatus, "status", s) }
    function back() { driver.keyClick(window, Qt.Key_Back) }
    function sent(kind) { return driver.requests().filter(r => r === kind).length }
    function keypad(digits) {
        for (const d of digits) click("pinKey" + (d === "0" ? 10 : Number(d) - 1))
    }

    function test_1_first_launch_environment_and_back() {
        if (desktopFlavour) skip("phone-style screens")
        App.pageStatus.setStatus("noWallet")
        item("screen:FirstLaunchPage")
        item("jadeButton")
        save("first_launch")
        // Seven taps change nothing; the eighth opens the environment choice.
        for (let i = 0; i < 7; ++i) click("firstLaunchTapArea")
        compare(App.pageStatus.status, "noWallet")
        click("firstLaunchTapArea")
        status("selectEnv")
        item("screen:SelectEnv")
        compare(item("selectEnvButton").text, qsTranslate("SelectEnvPage", "CLOSE"))
        click("env5")
        compare(item("selectEnvButton").text, qsTranslate("SelectEnvPage", "SWITCH AND EXIT"))
        save("select_env")
        click("env0")
        back()
        status("noWallet")
        // The network button is an outlined text button: white text in a 1-wide accent line.
        const outline = item("networkButtonOutline")
        compare(outline.border.width, 1)
        compare(outline.border.color.toString(), "#00c5ff")
        compare(outline.radius, 8)
        // Language and network controls are not taps on the upper part.
        click("networkButton")
        item("networkSettingsDialog")
        save("network_dialog")
        click("networkClose")
        tryCompare(App.dialogs.open, "length", 0)
        back()
        status("noWallet")
    }

    function test_2_terms_then_import_with_act_and_back() {
        if (desktopFlavour) skip("phone-style screens")
        App.pageStatus.setStatus("noWallet")
        click("importWalletButton")
        status("reviewLicense")
        item("screen:LicenseTerms")
        save("terms")
        back()
        status("noWallet")
        click("importWalletButton")
        click("agreeButton")
        status("importWallet")
        const field = item("wordField0")
        tryVerify(() => field.activeFocus, 5000, "the first word takes the keys")
        // "act" is a word, and the start of "action": the pager waits.
        driver.typeText(window, "act")
        compare(App.settings.wordFocus, 0)
        item("wordOptions0")
        save("import_act")
        driver.typeText(window, "ion")
        tryCompare(App.settings, "wordFocus", 1)
        tryVerify(() => item("wordField1").activeFocus)
        driver.typeText(window, "ab")
        driver.keyClick(window, Qt.Key_Return)
        tryCompare(App.settings, "wordFocus", 2)
        compare(App.settings.words[1].word, "abandon")
        driver.typeText(window, "qz")
        save("import_wrong_word")
        click("wordCell0")
        tryCompare(App.settings, "wordFocus", 0)
        click("words24")
        tryCompare(App.settings, "wordCount", 24)
        compare(App.settings.words[0].word, "")
        save("import_24")
        back()
        status("noWallet")
    }

    function test_3_import_result_popups() {
        if (desktopFlavour) skip("phone-style screens")
        App.pageStatus.setStatus("importWalletError")
        item("screen:ImportWalletError")
        save("import_error")
        back()
        compare(App.pageStatus.status, "importWalletError", "left only through its button")
        click("resultButton")
        status("importWallet")
        App.pageStatus.setStatus("importWalletSuccess")
        item("screen:ImportWalletSuccess")
        save("import_success")
    }

    function test_4_new_wallet_pin_backup_and_check() {
        if (desktopFlavour) skip("phone-style screens")
        App.pageStatus.setStatus("noWallet")
        click("createWalletButton")
        status("newWalletPinWelcome")
        item("screen:NewWalletPinWelcome")
        save("new_wallet_pin_welcome")
        back()
        compare(App.pageStatus.status, "newWalletPinWelcome")
        click("pinYesButton")
        status("pinSetup")
        item("screen:PinSetup")
        keypad("12345")
        click("pinKey11")
        compare(App.settings.pinSetup.secondFocused, false, "five digits do not move on")
        keypad("6")
        click("pinKey11")
        tryCompare(App.settings.pinSetup, "secondFocused", true)
        keypad("123457")
        click("pinKey11")
        tryCompare(App.settings.pinSetup, "error", qsTranslate("app::providers::settings::PinSetup", "PIN code doesn't match"))
        save("pin_setup_mismatch")
        click("pinKey9")
        keypad("6")
        const before = sent("encrypt_pin")
        click("pinKey11")
        tryCompare(App.settings.pinSetup, "outstanding", true)
        compare(sent("encrypt_pin"), before + 1)
        verify(driver.reply('encrypt_pin { data { salt: "s" encrypted_data: "e" pin_identifier: "i" hmac: "h" } }'))
        driver.drain()
        status("pinSuccess")
        item("screen:PinSuccess")
        save("pin_success")
        click("resultButton")
        status("newWalletBackupPrompt")
        item("screen:WalletBackupNewPrompt")
        save("backup_prompt")

        click("backupNotNowButton")
        item("backupSkipDialog")
        save("backup_skip_dialog")
        click("backupMyWalletButton")
        status("newWalletBackupView")
        item("screen:WalletBackup")
        compare(item("wordCellText11").text, "about")
        save("backup_phrase")
        back()
        status("newWalletBackupPrompt")
        click("backupYesButton")
        click("confirmWordsButton")
        status("newWalletBackupCheck")
        item("screen:WalletBackupCheck")
        const choices = App.settings.backupChoices
        compare(choices.length, 4)
        // A wrong pick first: the check fails.
        for (let r = 0; r < choices.length; ++r) {
            const right = choices[r].position === 11 ? "about" : "abandon"
            const wrong = choices[r].words.findIndex(w => w !== right)
            click("choice" + r + "_" + (r === 0 ? wrong : choices[r].words.indexOf(right)))
            if (r < 3) verify(!item("backupCheckButton").enabled)
        }
        save("backup_check")
        click("backupCheckButton")
        status("newWalletBackupCheckFailed")
        item("screen:WalletBackupCheckFailed")
        save("backup_check_failed")
        click("resultSecondButton")
        status("newWalletBackupView")
        click("confirmWordsButton")
        const again = App.settings.backupChoices
        for (let r = 0; r < again.length; ++r) {
            const right = again[r].position === 11 ? "about" : "abandon"
            click("choice" + r + "_" + again[r].words.indexOf(right))
        }
        click("backupCheckButton")
        status("newWalletBackupCheckSucceed")
        item("screen:WalletBackupCheckSucceed")
        save("backup_check_passed")
        const logins = sent("login")
        click("resultButton")
        tryVerify(() => sent("login") === logins + 1, 5000, "the new wallet logs in")
    }

    function test_5_pin_unlock_shows_the_wrong_pins() {
        if (desktopFlavour) skip("phone-style screens")
        verify(App.settings.usePin)
        App.pageStatus.setStatus("settingsPage")
        App.settings.viewBackup()
        const unlock = item("pinUnlockDialog")
        // Still in this run's first launch: the accept key keeps the look
        // of the PIN set-up's field in use, not the unlock look.
        verify(App.settings.firstLaunchFlow)
        compare(item("unlockKeyboard").acceptLook, App.settings.pinSetup.secondFocused ? "save" : "icon")
        save("pin_unlock")
        keypad("000000")
        click("pinKey11")
        tryCompare(App.settings.pinUnlock, "waiting", true)
        verify(driver.reply('decrypt_pin { error { error_msg: "wrong" error_code: WRONG_PIN } }'))
        tryCompare(App.settings.pinUnlock, "error", qsTranslate("app::providers::settings::PinUnlock", "Wrong PIN code. Two attempts left."))
        keypad("000000")
        click("pinKey11")
        verify(driver.reply('decrypt_pin { error { error_msg: "wrong" error_code: WRONG_PIN } }'))
        tryCompare(App.settings.pinUnlock, "attempts", 2)
        tryCompare(item("unlockPinField"), "implicitHeight", 160)
        save("pin_unlock_last_attempt")
        // Enter from the keyboard is the form's, never the dialog's answer.
        driver.keyClick(window, Qt.Key_Return)
        compare(App.dialogs.open.length, 1)
        back()
        tryCompare(App.dialogs.open, "length", 0)
        compare(App.pageStatus.status, "settingsPage", "back answers no")
        // The next question starts with what is left.
        App.settings.viewBackup()
        item("pinUnlockDialog")
        tryVerify(() => App.settings.pinUnlock.error === qsTranslate("app::providers::settings::PinUnlock", "Wrong PIN code. Last attempt left.\nIf the last attempt fails, the wallet will be deleted and can only be recovered using the recovery phrase."))
        keypad("123456")
        click("pinKey11")
        verify(driver.reply('decrypt_pin { mnemonic: "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about" }'))
        tryCompare(App.dialogs.open, "length", 0)
        compare(App.settings.wrongPinAttempts, 0)
    }

    function test_6_pin_welcome_and_biometric_pages() {
        if (desktopFlavour) skip("phone-style screens")
        App.pageStatus.setStatus("pinWelcome")
        item("screen:PinWelcome")
        save("pin_welcome")
        App.pageStatus.setStatus("newWalletBiometricPrompt")
        item("screen:NewWalletBiometricPrompt")
        save("biometric_prompt")
        back()
        compare(App.pageStatus.status, "newWalletBiometricPrompt")
        App.pageStatus.setStatus("importWalletBiometricPrompt")
        item("screen:ImportWalletBiometricPrompt")
    }

    function test_7_amp_registration_pages() {
        if (desktopFlavour) skip("phone-style screens")
        verify(driver.reply('register_amp { amp_id: "GA3DS3emT12zDF4RGywBvJqZfhefNp" }'))
        const security = "5a".repeat(32)
        verify(driver.reply('new_asset { asset_id: "' + security + '" name: "Stokr security" ticker: "STKX" icon: "" precision: 0 swap_market: false amp_market: true unregistered: false instant_swaps: false domain_agent: "stokr.example" }'))
        App.pageStatus.setStatus("ampRegister")
        item("screen:AmpRegister")
        // Each listed security shows its icon beside its ticker.
        tryVerify(() => driver.findItem(window, "securityIcon") !== null, 5000, "the security's icon")
        compare(driver.findItem(window, "securityIcon").uniqueKey, security)
        tryCompare(item("ampIdText"), "text", "GA3DS3emT12zDF4RGywBvJqZfhefNp")
        // Not logged in to the server: nothing can be asked, no register action.
        verify(!item("stokrBox").canRegister)
        save("amp_register")
        back()
        compare(App.pageStatus.status, "ampRegister")
        App.pageStatus.setStatus("stokrLogin")
        item("screen:StokrLogin")
        // The steps panels' AMP ID row copies the ID, and a bar names it.
        compare(item("stokrAmpId").text, "AMP ID: GA3DS3emT12zDF4RGywBvJqZfhefNp")
        driver.setClipboard("")
        click("stokrCopyRow")
        tryVerify(() => driver.clipboard() === "GA3DS3emT12zDF4RGywBvJqZfhefNp")
        tryCompare(item("copiedBanner"), "opacity", 1)
        compare(item("copiedBanner").text, qsTranslate("StokrLoginPage", "Copied") + ": GA3DS3emT12zDF4RGywBvJqZfhefNp")
        save("stokr_login")
        click("stokrOpenButton")
        tryVerify(() => driver.openedLinks.length > 0 && driver.openedLinks[driver.openedLinks.length - 1].endsWith("/signup"))
        click("popupClose")
        status("ampRegister")
        App.pageStatus.setStatus("vizaRegister")
        item("screen:VizaRegister")
        save("viza_register")
        click("autheidSiteLink")
        tryVerify(() => driver.openedLinks[driver.openedLinks.length - 1].startsWith("https://"))
        click("popupClose")
        status("ampRegister")
        App.pageStatus.setStatus("vizaSubmitAmp")
        item("screen:VizaSubmitAmp")
        save("viza_submit")
        click("vizaCancelButton")
        status("ampRegister")
        click("ampNotNowButton")
        status("settingsPage")
    }

    // The back key on each page: its own back step, or nothing where the page refuses it.
    function test_8_back_on_every_page() {
        if (desktopFlavour) skip("phone-style screens")
        const table = [
            ["pinSuccess", "PinSuccess", "pinSuccess"],
            ["newWalletBackupPrompt", "WalletBackupNewPrompt", "newWalletBackupPrompt"],
            ["newWalletBackupCheck", "WalletBackupCheck", "newWalletBackupView"],
            ["newWalletBackupCheckFailed", "WalletBackupCheckFailed", "newWalletBackupCheckFailed"],
            ["newWalletBackupCheckSucceed", "WalletBackupCheckSucceed", "newWalletBackupCheckSucceed"],
            ["importWalletSuccess", "ImportWalletSuccess", "importWalletSuccess"],
            ["pinWelcome", "PinWelcome", "pinWelcome"],
            ["importWalletBiometricPrompt", "ImportWalletBiometricPrompt", "importWalletBiometricPrompt"],
            ["stokrLogin", "StokrLogin", "stokrLogin"],
            ["vizaSubmitAmp", "VizaSubmitAmp", "vizaSubmitAmp"],
        ]
        for (const [from, screen, to] of table) {
            App.pageStatus.setStatus(from)
            const page = item("screen:" + screen)
            tryVerify(() => page.activeFocus, 5000, screen + " takes the keys")
            back()
            compare(App.pageStatus.status, to, screen)
        }
        // PIN set-up goes back to where it started.
        App.settings.pinWelcomeYesPhone(false)
        item("screen:PinSetup")
        back()
        status("pinWelcome")
    }

    // In Chinese every appearance of the first launch stores the China
    // server of environment 0, over a choice saved in between.
    function test_9_chinese_first_launch_stores_the_china_server_each_time() {
        if (desktopFlavour) skip("phone-style screens")
        const started = App.language
        App.pageStatus.setStatus("noWallet")
        item("screen:FirstLaunchPage")
        if (started !== "zh") {
            App.settings.selectServer("blockstream", App.settings.env)
            verify(!App.settings.chinaServerPending)
            App.setLanguage("zh")
            tryVerify(() => App.settings.chinaServerPending, 5000, "a new language on the page")
        }
        App.settings.selectServer("blockstream", App.settings.env)
        verify(!App.settings.chinaServerPending)
        App.pageStatus.setStatus("importWallet")
        item("screen:WalletImport")
        App.pageStatus.setStatus("noWallet")
        item("screen:FirstLaunchPage")
        tryVerify(() => App.settings.chinaServerPending, 5000, "the page put on screen again")
        compare(App.settings.editedNetworkType, "brevistoChina")
        App.settings.selectServer("brevisto", App.settings.env)
        App.setLanguage(started)
    }
}
