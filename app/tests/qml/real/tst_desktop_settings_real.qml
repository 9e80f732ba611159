import QtQuick
import QtTest
import Brevisto 1.0

// The desktop settings and the first-launch pages end to end: the real
// client library logs the fixture wallet in over the test peers, its phrase
// kept in a private secret store, and the user, by mouse and keyboard, reads
// the recovery phrase, picks the language, moves the wallet to another
// personal Electrum server (the library then connects there), picks a
// testnet server (the restart notice), routes the library through a proxy,
// opens the PIN set-up with its eye toggle, and deletes the wallet; then the
// first-launch page with its language choice and the import page.
TestCase {
    id: tc
    name: "DesktopSettingsRealLibrary"
    when: windowShown

    property var window: null

    function initTestCase() {
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = c.createObject(null, { width: 1280, height: 720 })
        tryVerify(() => App.rootMounted)
        verify(App.isDesktop)
        window.requestActivate()
        tryVerify(() => window.active)
        driver.setDocumentsFolder(driver.tempPath(""))
        driver.loginFixture()
        tryVerify(() => driver.loggedIn(), 60000, "the fixture wallet logs in")
        // Kept in the secret store as the onboarding keeps it without a PIN.
        driver.storePhrase()
        tryVerify(() => driver.phraseStored(), 30000, "the phrase is stored")
        if (App.pageStatus.status !== "registered") App.pageStatus.setStatus("registered")
        item("desktopWalletMain")
    }

    function cleanupTestCase() {
        if (window) window.destroy()
    }

    function dialogOpen(kind) {
        const open = App.dialogs.open
        for (let i = 0; i < open.length; ++i) if (open[i].kind === kind) return true
        return false
    }
    // Presses the open error dialog's button; false when there is none to press.
    function acknowledgedError() {
        const ack = dialogOpen("error") ? driver.findItem(window, "errorDialogButton") : null
        if (ack !== null) driver.clickItem(window, ack)
        return ack !== null
    }
    function item(name, timeout) {
        let found = null
        tryVerify(() => (found = driver.findItem(window, name)) !== null, timeout || 10000, name)
        return found
    }
    function click(name) {
        // A proxy or server change cuts the market registration off, which
        // the app reports in the error dialog; the user acknowledges it first.
        if (name !== "errorDialogButton" && dialogOpen("error")) click("errorDialogButton")
        const i = item(name)
        tryVerify(() => i.enabled, 10000, name + " enabled")
        window.update()
        waitForRendering(window.contentItem)
        driver.clickItem(window, i)
    }
    function key(k) { driver.keyClick(window, k) }
    function type(text) { driver.typeText(window, text) }
    function clearField(name) {
        const f = item(name)
        click(name)
        driver.keyChord(window, Qt.Key_A, Qt.ControlModifier)
        key(Qt.Key_Backspace)
        tryCompare(f, "text", "")
    }
    function status(s, timeout) { tryCompare(App.pageStatus, "status", s, timeout || 10000) }
    function save(name) {
        // No route is still coming in.
        const root = driver.findItem(window, "desktopRoot")
        if (root) tryVerify(() => Array.from(root.children).every(r => r.opacity === 1 && r.scale === 1), 2000, "routes settled")
        window.update()
        waitForRendering(window.contentItem)
        verify(driver.grabWindow(window, screensDir + "/desktop_settings_" + name + "-real.png"), name)
    }
    function openSettings() {
        // The dialogs closed by the case before are gone.
        tryVerify(() => App.navigator.rows.count === App.navigator.depth, 5000, "routes settled")
        click("toolbarSettings")
        item("screen:DSettings")
    }

    // Each case starts on the main page with no dialog open.
    function init() {
        while (App.dialogs.open.length > 0) App.dialogs.close(App.dialogs.open[0].id)
        if (App.pageStatus.status !== "registered") App.pageStatus.setStatus("registered")
    }

    function test_01_recovery_phrase_and_language() {
        openSettings()
        save("page")
        click("settingsBackup")
        item("screen:DSettingsViewBackup")
        tryCompare(item("mnemonicWord0"), "text", App.settings.words[0].word)
        compare(App.settings.words.length, 12)
        verify(item("phraseIntro").text.indexOf("Your 12 word recovery phrase") === 0, item("phraseIntro").text)
        save("phrase")
        // Another window takes the focus: the words blur and nothing can be copied.
        const word0 = item("mnemonicWord0")
        const copy = item("copyMnemonicButton")
        verify(copy.enabled)
        const other = Qt.createQmlObject('import QtQuick; Window { width: 100; height: 100; visible: true }', tc)
        other.requestActivate()
        tryVerify(() => !window.active)
        tryCompare(word0, "visible", false)
        verify(findChild(item("phraseTable"), "mnemonicBlur0").visible || GraphicsInfo.api === GraphicsInfo.Software, "the words blur")
        tryCompare(copy, "enabled", false)
        save("phrase_blurred")
        other.destroy()
        window.requestActivate()
        tryVerify(() => window.active)
        tryCompare(word0, "visible", true)
        tryCompare(copy, "enabled", true)
        click("dialogBack")
        item("screen:DSettings")
        click("settingsLanguage")
        tryVerify(() => dialogOpen("desktopLanguages"))
        item("language_en")
        save("languages")
        click("languagesBack")
        tryVerify(() => !dialogOpen("desktopLanguages"))
        compare(App.language, "en")
    }

    function test_02_a_new_personal_server_waits_for_the_next_start() {
        openSettings()
        click("settingsNetwork")
        item("screen:DSettingsNetworkAccess")
        compare(item("server_personal").on, true)
        compare(item("networkSave").text, "BACK")
        click("server_personal")
        tryVerify(() => dialogOpen("desktopCustomHost"))
        compare(item("customHost").text, "127.0.0.1")
        compare(item("customApply").enabled, false, "the filled-in form alone does not apply")
        clearField("customPort")
        type(String(driver.otherElectrumPort()))
        tryCompare(item("customApply"), "enabled", true)
        save("personal_server")
        const port = App.settings.networkPort
        click("customApply")
        // The pending choice for the next start: the network dialog comes
        // back with nothing to save, and the server in use stays.
        item("screen:DSettingsNetworkAccess")
        verify(!App.settings.networkNeedRestart)
        compare(App.settings.editedPort, String(driver.otherElectrumPort()))
        compare(App.settings.networkPort, port)
        save("network_applied")
        compare(item("networkSave").text, "BACK")
        click("networkSave")
        item("screen:DSettings")
    }

    function test_03_testnet_server_waits_for_a_restart() {
        openSettings()
        click("settingsNetwork")
        item("screen:DSettingsNetworkAccess")
        click("showTestnet")
        tryCompare(item("testnetServers"), "openness", 1)
        click("server_brevisto_5")
        tryCompare(item("server_brevisto_5"), "on", true)
        verify(App.settings.networkNeedRestart)
        save("network_testnet")
        click("networkSave")
        item("dNeedRestartPopupDialog")
        save("restart_notice")
        click("restartOk")
        status("registered")
        // Kept for the next start; the app runs on as it was.
        compare(App.settings.env, 6)
        compare(App.settings.networkType, "personal")
        // The stored server picked again drops the pending choice.
        openSettings()
        click("settingsNetwork")
        tryCompare(item("server_brevisto_5"), "on", true)
        click("server_personal")
        tryVerify(() => dialogOpen("desktopCustomHost"))
        // The pending testnet choice has no host: the form starts empty.
        compare(item("customHost").text, "")
        click("customHost")
        type("127.0.0.1")
        click("customPort")
        type(String(App.settings.networkPort))
        click("customApply")
        item("screen:DSettingsNetworkAccess")
        tryVerify(() => !App.settings.networkNeedSave)
        compare(item("server_personal").on, true)
        click("networkClose")
        item("screen:DSettings")
    }

    function test_04_proxy_takes_effect_when_applied() {
        openSettings()
        click("settingsNetwork")
        item("screen:DSettingsNetworkAccess")
        click("trueSide")
        item("proxyForm")
        compare(App.settings.useProxy, false)
        click("proxyHost")
        type("127.0.0.1")
        click("proxyPort")
        type(String(driver.userProxyPort()))
        compare(App.settings.proxyPort, 0, "typing applies nothing yet")
        driver.keyClick(window, Qt.Key_Return)
        tryCompare(App.settings, "proxyPort", driver.userProxyPort())
        const before = driver.userProxyRequests()
        click("proxySwitch")
        tryCompare(App.settings, "useProxy", true)
        tryVerify(() => driver.userProxyRequests() > before, 60000, "the library connects through the proxy")
        if (dialogOpen("error")) click("errorDialogButton")
        save("proxy")
        // The error of the registration the switch cut off can arrive at any
        // moment after it, over the next press: it is acknowledged and the
        // press made again, the switch pressed only while it is still on.
        tryVerify(() => {
            if (acknowledgedError()) return false
            const proxySwitch = driver.findItem(window, "proxySwitch")
            if (App.settings.useProxy && proxySwitch !== null) driver.clickItem(window, proxySwitch)
            return !App.settings.useProxy
        }, 30000, "the proxy switched off")
        tryVerify(() => {
            if (acknowledgedError()) return false
            if (driver.findItem(window, "screen:DSettings") !== null) return true
            const saveButton = driver.findItem(window, "networkSave")
            if (saveButton !== null && saveButton.enabled) driver.clickItem(window, saveButton)
            return false
        }, 30000, "the settings page after SAVE")
    }

    function test_05_pin_set_up_shows_the_digits_on_request() {
        openSettings()
        click("settingsPin")
        status("pinSetup")
        item("firstPin")
        type("123456")
        tryCompare(App.settings.pinSetup, "firstLength", 6)
        const digits = item("firstPinText")
        const eye = item("firstPinEye")
        compare(digits.text, "\u2022".repeat(6))
        compare(eye.hidden, true)
        click("firstPinEye")
        tryCompare(digits, "text", "123456")
        compare(eye.hidden, false)
        save("pin_setup_eye")
        // The field keeps the keys: a digit typed now shows as it is.
        type("7")
        tryCompare(digits, "text", "1234567")
        click("firstPinEye")
        tryCompare(digits, "text", "\u2022".repeat(7))
        compare(eye.hidden, true)
        click("pinSetupClose")
        status("settingsPage")
        compare(App.settings.usePin, false)
    }

    function test_06_delete_then_first_launch_and_import() {
        openSettings()
        click("settingsDelete")
        tryVerify(() => dialogOpen("DSettingsDeleteWallet"))
        save("delete_question")
        click("confirmNo")
        tryVerify(() => !dialogOpen("DSettingsDeleteWallet"))
        verify(driver.phraseStored())
        click("settingsDelete")
        click("confirmYes")
        status("noWallet", 30000)
        tryVerify(() => !driver.phraseStored())
        item("screen:DFirstLaunch")
        if (dialogOpen("error")) click("errorDialogButton")
        compare(item("languageSelector").currentText, "English")
        save("first_launch")
        click("importWalletButton")
        tryVerify(() => driver.findItem(window, "screen:DLicense") !== null || driver.findItem(window, "screen:DWalletImport") !== null, 10000)
        if (driver.findItem(window, "screen:DLicense") !== null) click("agreeButton")
        item("screen:DWalletImport")
        type("abandon")
        tryCompare(item("mnemonicWord0"), "text", "abandon")
        compare(item("mnemonicWord1").text, "", "nothing spills into the next cell")
        save("import")
    }
}
