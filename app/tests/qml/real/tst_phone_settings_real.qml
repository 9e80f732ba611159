import QtQuick
import QtTest
import Brevisto 1.0

// The phone-style settings pages end to end: the real client library logs
// the fixture wallet in over the test peers, its phrase kept in a private
// secret store, and the user, by taps, keys and typing, opens every page and
// changes what it names: the phrase after its check, the descriptors, the
// about links and licences, the currency, the language, the logs, the
// personal Electrum server (the library then connects to the other server)
// and the proxy (the library then connects through it). Back follows the
// page stacks.
TestCase {
    id: tc
    name: "PhoneSettingsRealLibrary"
    when: windowShown

    property var window: null
    readonly property var phone: App.settings.phone

    function initTestCase() {
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = c.createObject(null, { width: 400, height: 800 })
        tryVerify(() => App.rootMounted)
        verify(!App.isDesktop)
        window.requestActivate()
        tryVerify(() => window.active)
        driver.setDocumentsFolder(driver.tempPath(""))
        driver.loginFixture()
        tryVerify(() => driver.loggedIn(), 60000, "the fixture wallet logs in")
        // Kept in the secret store as the onboarding keeps it without a PIN.
        driver.storePhrase()
        tryVerify(() => driver.phraseStored(), 30000, "the phrase is stored")
        tryCompare(App.pageStatus, "status", "registered", 30000)
        openSettings()
    }

    function cleanupTestCase() {
        if (window) window.destroy()
    }

    function item(name, timeout) {
        let found = null
        tryVerify(() => (found = driver.findItem(window, name)) !== null, timeout || 10000, name)
        return found
    }
    function click(name) {
        // A proxy change cuts the market registration off, which the app
        // reports in the error dialog; the user acknowledges it first.
        if (name !== "errorDialogButton" && dialogOpen("error")) click("errorDialogButton")
        const i = item(name)
        tryVerify(() => i.enabled, 10000, name + " enabled")
        window.update()
        waitForRendering(window.contentItem)
        driver.clickItem(window, i)
    }
    function key(k) { driver.keyClick(window, k) }
    function type(text) { driver.typeText(window, text) }
    // Selects the whole text and deletes it: one edit.
    function clearField(name) {
        const f = item(name)
        click(name)
        driver.keyChord(window, Qt.Key_A, Qt.ControlModifier)
        key(Qt.Key_Backspace)
        tryCompare(f, "text", "")
    }
    function save(name) {
        window.update()
        waitForRendering(window.contentItem)
        verify(driver.grabWindow(window, screensDir + "/phone_settings_" + name + ".png"), name)
    }
    function status(s, timeout) { tryCompare(App.pageStatus, "status", s, timeout || 10000) }
    function openSettings() {
        // The Home tab's settings button sets this status.
        App.pageStatus.setStatus("settingsPage")
        item("screen:Settings")
    }
    function serverRowHeight() { return item("server_brevisto_0").height }
    function dialogOpen(kind) {
        const open = App.dialogs.open
        for (let i = 0; i < open.length; ++i) if (open[i].kind === kind) return true
        return false
    }

    // Each case starts on the Settings page with no dialog open.
    function init() {
        while (App.dialogs.open.length > 0) App.dialogs.close(App.dialogs.open[0].id)
        if (App.pageStatus.status !== "settingsPage" && App.pageStatus.status !== "noWallet") openSettings()
    }

    function test_01_settings_page_and_back() {
        item("settingsRecovery")
        verify(!phone.jadeWallet)
        verify(item("settingsExport").enabled, "the login gave descriptors")
        save("page")
        // The system back leaves for the main page, as the app bar's back does.
        key(Qt.Key_Back)
        status("registered")
        openSettings()
        click("appBarBack")
        status("registered")
        openSettings()
    }

    function test_02_recovery_phrase_after_the_check() {
        click("settingsRecovery")
        // The stored phrase is read back from the secret store first; a
        // second tap meanwhile starts nothing.
        verify(phone.busy)
        click("settingsRecovery")
        status("settingsBackup", 30000)
        tryVerify(() => !phone.busy)
        item("screen:SettingsViewBackup")
        const words = driver.fixtureWords()
        compare(phone.phraseWords.length, words.length)
        for (let i = 0; i < words.length; ++i) compare(phone.phraseWords[i], words[i])
        compare(item("phraseWord0").visible, true)
        verify(item("phraseIntro").text.startsWith("Your " + words.length + " word recovery phrase"))
        save("recovery_phrase")
        key(Qt.Key_Back)
        status("settingsPage")
        compare(phone.phraseWords.length, 0, "the words leave with the page")
        item("screen:Settings")
        // A new visit opens again (the status left the page with it).
        click("settingsRecovery")
        status("settingsBackup", 30000)
        click("appBarBack")
        status("settingsPage")
    }

    function test_03_descriptors_ask_once_then_copy_and_share() {
        click("settingsExport")
        status("settingsDescriptors", 30000)
        item("screen:WalletDescriptorsScreen")
        tryVerify(() => !phone.busy)
        save("descriptors")
        const nativeText = App.settings.nativeSegwitDescriptor
        const nestedText = App.settings.nestedSegwitDescriptor
        verify(nativeText.length > 20 && nestedText.length > 20)
        driver.setClipboard("before")
        // Cancel: nothing copied, and the next copy asks again.
        click("copy_native_segwit_descriptor")
        tryVerify(() => dialogOpen("descriptorCopy"))
        save("descriptor_copy_question")
        click("descriptorCancel")
        tryVerify(() => !dialogOpen("descriptorCopy"))
        compare(driver.clipboard(), "before")
        click("copy_native_segwit_descriptor")
        tryVerify(() => dialogOpen("descriptorCopy"))
        click("descriptorCopy")
        tryVerify(() => driver.clipboard() === nativeText)
        // Granted once: the other descriptor's share asks nothing.
        const path = driver.tempPath("nested_segwit_descriptor.txt")
        verify(driver.writeFile(path, ""))
        click("share_nested_segwit_descriptor")
        const page = item("screen:WalletDescriptorsScreen")
        const dialog = findChild(page, "descriptorSaveDialog")
        verify(dialog !== null)
        tryVerify(() => dialog.visible)
        verify(!dialogOpen("descriptorCopy"))
        dialog.accept()
        tryVerify(() => driver.readFile(path) === nestedText)
        key(Qt.Key_Back)
        status("settingsPage")
    }

    function test_04_about_links_and_licences() {
        click("settingsAbout")
        status("settingsAboutUs")
        item("screen:SettingsAboutUs")
        compare(item("aboutVersion").text, "VERSION: " + App.settings.appVersion)
        save("about")
        click("linkSource")
        tryVerify(() => driver.openedLinks.indexOf("https://github.com/brevisto/brevisto") >= 0)
        click("linkLicenses")
        tryVerify(() => dialogOpen("phoneLicenses"))
        item("licenseGroup0")
        click("licenseGroup0")
        save("licences")
        // The system back closes the licences, over the About page.
        key(Qt.Key_Back)
        tryVerify(() => !dialogOpen("phoneLicenses"))
        status("settingsAboutUs")
        key(Qt.Key_Back)
        status("settingsPage")
    }

    function test_05_currency() {
        tryVerify(() => App.settings.currencies.indexOf("EUR") >= 0, 60000, "the library reports the rates")
        compare(App.settings.defaultCurrency, "USD")
        click("settingsCurrency")
        status("settingsCurrency")
        item("currency_EUR")
        compare(item("currency_USD").value, true)
        click("currency_EUR")
        tryCompare(App.settings, "defaultCurrency", "EUR")
        tryCompare(item("currency_EUR"), "value", true)
        compare(item("currency_USD").value, false)
        save("currency")
        // The page stays after a choice; back leaves it.
        status("settingsCurrency")
        key(Qt.Key_Back)
        status("settingsPage")
    }

    function test_06_language() {
        click("settingsLanguage")
        tryVerify(() => dialogOpen("phoneLanguages"))
        item("language_sv")
        save("language")
        click("language_sv")
        tryVerify(() => !dialogOpen("phoneLanguages"))
        compare(App.language, "sv")
        click("settingsLanguage")
        tryVerify(() => dialogOpen("phoneLanguages"))
        click("languagesBack")
        tryVerify(() => !dialogOpen("phoneLanguages"))
        compare(App.language, "sv")
        click("settingsLanguage")
        tryVerify(() => dialogOpen("phoneLanguages"))
        click("language_en")
        tryVerify(() => !dialogOpen("phoneLanguages"))
        compare(App.language, "en")
        status("settingsPage")
    }

    function test_07_logs_export() {
        click("settingsLogs")
        tryVerify(() => dialogOpen("phoneLogs"))
        save("logs")
        click("logsExport")
        item("exportLog")
        save("logs_menu")
        click("exportLog")
        const dialog = findChild(item("phoneLogs"), "logSaveDialog")
        verify(dialog !== null)
        tryVerify(() => dialog.visible)
        const path = driver.tempPath("brevisto.txt")
        verify(driver.writeFile(path, ""))
        dialog.accept()
        tryVerify(() => driver.readFile(path).indexOf("brevisto_client") >= 0, 10000, "the library's log")
        key(Qt.Key_Back)
        tryVerify(() => !dialogOpen("phoneLogs"))
        status("settingsPage")
    }

    function test_08_personal_server_in_effect() {
        click("settingsNetwork")
        status("settingsNetwork")
        item("screen:SettingsNetwork")
        compare(item("server_personal").value, true)
        compare(item("server_brevisto_0").value, false)
        verify(driver.findItem(window, "networkSave") === null, "nothing pending")
        save("network_server")
        click("server_personal")
        tryVerify(() => dialogOpen("phoneCustomHost"))
        compare(item("customHost").text, "127.0.0.1")
        verify(item("customPort").text !== "")
        compare(item("customApply").enabled, false, "the filled-in form alone does not apply")
        save("personal_server")
        // A cleared port cannot be applied; the form says why.
        clearField("customPort")
        compare(item("customApply").enabled, false)
        item("customProblem")
        type(String(driver.otherElectrumPort()))
        tryCompare(item("customApply"), "enabled", true)
        const port = App.settings.networkPort
        click("customApply")
        tryVerify(() => !dialogOpen("phoneCustomHost"))
        // Another port of the personal server in effect is the pending
        // choice for the next start: no SAVE, the server in use stays.
        tryCompare(App.settings, "editedPort", String(driver.otherElectrumPort()))
        verify(!phone.needSave)
        verify(driver.findItem(window, "networkSave") === null, "no SAVE")
        compare(phone.serverEnv, App.settings.env)
        compare(App.settings.networkPort, port)
        save("network_pending")
        status("settingsNetwork")
        openSettings()
    }

    function test_09_testnet_server_waits_for_a_restart() {
        click("settingsNetwork")
        item("screen:SettingsNetwork")
        verify(driver.findItem(window, "server_brevisto_5") === null, "testnet servers folded")
        click("showTestnet")
        const fold = item("testnetServers")
        tryVerify(() => fold.height >= 2 * serverRowHeight(), 5000, "the testnet rows unfold")
        click("server_brevisto_5")
        tryCompare(item("server_brevisto_5"), "value", true)
        verify(phone.needRestart)
        save("network_testnet")
        click("networkSave")
        tryVerify(() => dialogOpen("settingsError"))
        save("network_restart_notice")
        // A phone-style notice closes by its button only.
        key(Qt.Key_Return)
        verify(dialogOpen("settingsError"), "Enter leaves the notice open")
        click("settingsErrorButton")
        tryVerify(() => !dialogOpen("settingsError"))
        status("registered")
        // Stored for the next start; the app runs on as it was.
        compare(App.settings.env, 6)
        compare(App.settings.networkType, "personal")
        openSettings()
        click("settingsNetwork")
        tryCompare(item("server_brevisto_5"), "value", true)
        // Picking the stored server again drops the pending choice.
        click("server_personal")
        tryVerify(() => dialogOpen("phoneCustomHost"))
        click("customHost")
        tryCompare(item("customApply"), "enabled", true)
        click("customApply")
        tryVerify(() => !phone.needSave)
        compare(item("server_personal").value, true)
        key(Qt.Key_Back)
        status("settingsPage")
    }

    function test_10_proxy_in_effect() {
        click("settingsNetwork")
        status("settingsNetwork")
        click("networkTabs")
        tryVerify(() => phone.proxyTab)
        item("proxyHost")
        compare(App.settings.useProxy, false)
        // Switching on without an address is refused: connections would stay direct.
        click("useProxySwitch")
        verify(item("proxyProblem").text !== "")
        compare(App.settings.useProxy, false)
        click("proxyHost")
        type("127.0.0.1")
        click("proxyPort")
        type(String(driver.userProxyPort()))
        tryCompare(App.settings, "proxyPort", driver.userProxyPort())
        compare(App.settings.proxyHost, "127.0.0.1")
        verify(driver.findItem(window, "proxyProblem") === null)
        const before = driver.userProxyRequests()
        click("useProxySwitch")
        tryCompare(App.settings, "useProxy", true)
        tryVerify(() => driver.userProxyRequests() > before, 60000, "the library connects through the proxy")
        // The market registration the new route cut off says so; the user
        // acknowledges it.
        tryVerify(() => dialogOpen("error"), 30000)
        click("errorDialogButton")
        tryVerify(() => !dialogOpen("error"))
        save("proxy")
        // Cleared while the proxy is on: the last host stays in effect,
        // never a direct connection.
        clearField("proxyHost")
        verify(item("proxyProblem").text !== "")
        compare(App.settings.proxyHost, "127.0.0.1")
        compare(App.settings.useProxy, true)
        save("proxy_incomplete")
        click("useProxySwitch")
        tryCompare(App.settings, "useProxy", false)
        // The direct route cuts the pending registration off again.
        tryVerify(() => dialogOpen("error"), 30000)
        click("errorDialogButton")
        tryVerify(() => !dialogOpen("error"))
        key(Qt.Key_Back)
        status("settingsPage")
    }

    function test_11_pin_row_leads_to_the_set_up() {
        compare(item("settingsPin").value, false)
        // No sensor is reported here: no biometric row.
        compare(driver.findItem(window, "settingsBiometric"), null)
        click("settingsPin")
        status("pinSetup")
        App.settings.pinSetupBack()
        status("settingsPage")
    }

    function test_12_delete_asks_then_deletes_after_the_check() {
        click("settingsDelete")
        tryVerify(() => dialogOpen("phoneDeleteWallet"))
        save("delete_question")
        click("deleteNo")
        tryVerify(() => !dialogOpen("phoneDeleteWallet"))
        status("settingsPage")
        verify(driver.phraseStored())
        click("settingsDelete")
        tryVerify(() => dialogOpen("phoneDeleteWallet"))
        click("deleteYes")
        status("noWallet", 30000)
        tryVerify(() => !driver.phraseStored())
    }
}
