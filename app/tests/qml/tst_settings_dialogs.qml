import QtQuick
import QtQuick.Controls
import QtTest
import Brevisto 1.0

// The small settings dialogs by mouse and keyboard: currency, about and its
// licences, log export, and the watch-only descriptors with their one-time
// copy warning.
TestCase {
    id: tc
    name: "SettingsDialogs"
    when: windowShown

    property var window: null
    readonly property string nativeDesc: "ct(slip77(0bd3b5f2c9a1),elwpkh([73c5da0a/84h/1776h/0h]xpub6CRFzUgHFDaiDAQFNX7VeV9JNPDRabq6NYSpzVZ8zW8ANUCiDdenkb1gBoEZuXNZb3wPc1SVcDXgD2ww5UBtTb8s8ArAbTkoRQ8qn34KgcY/<0;1>/*))"
    readonly property string nestedDesc: "ct(slip77(0bd3b5f2c9a1),elsh(wpkh([73c5da0a/49h/1776h/0h]xpub6C7VuRRtqAxzYoZb4ACQjM6nXoekCmzP5hPCt3URN7LJPcTWbLmPJyzwMk2W7fs3Gc9ZDdg8JDRrDkKwVJexHDhpwqMszXKrV1vA7zBhUt1/<0;1>/*)))"

    function init() {
        failOnWarning(/.*/)
    }

    function initTestCase() {
        if (!desktopFlavour) return
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = c.createObject(null, { width: 1280, height: 900 })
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
    function openSettings() {
        App.pageStatus.setStatus("settingsPage")
        item("screen:DSettings")
    }

    function test_1_currency_follows_the_rates_and_stores_the_choice() {
        if (!desktopFlavour) skip("desktop screens")
        openSettings()
        click("settingsCurrency")
        item("screen:DSettingsDefaultCurrency")
        compare(App.settings.currencies.length, 0, "no rate known yet: an empty list")
        verify(driver.post('conversion_rates { usd_conversion_rates { key: "USD" value: 1 } usd_conversion_rates { key: "EUR" value: 0.92 } usd_conversion_rates { key: "CHF" value: 0.88 } }'))
        tryCompare(App.settings.currencies, "length", 3)
        tryCompare(item("currency_USD"), "on", true)
        compare(item("currency_EUR").on, false)
        // The list stands at the dialog's centre, each row leaving 30 free at its right.
        const list = item("currencyList"), screen = item("screen:DSettingsDefaultCurrency")
        compare(Math.round(list.mapToItem(null, list.width / 2, 0).x), Math.round(screen.mapToItem(null, screen.width / 2, 0).x))
        compare(item("currency_USD").width, list.width - 30)
        // The code stands beside the row's circle: after it at the left, or
        // mirrored before it at the right.
        compare(findChild(item("currency_USD"), "settingsRowText").effectiveHorizontalAlignment,
                App.rightToLeft ? Text.AlignRight : Text.AlignLeft)
        save("settings-currency")
        click("currency_EUR")
        tryCompare(App.settings, "defaultCurrency", "EUR")
        compare(item("currency_USD").on, false)
        // The keyboard: Down moves to the next row, Return picks it.
        driver.keyClick(window, Qt.Key_Down)
        driver.keyClick(window, Qt.Key_Down)
        driver.keyClick(window, Qt.Key_Return)
        tryVerify(() => App.settings.defaultCurrency !== "EUR", 5000, "the key picks another row")
        driver.keyClick(window, Qt.Key_Escape)
        item("screen:DSettings")
        click("settingsCurrency")
        click("currency_CHF")
        tryCompare(App.settings, "defaultCurrency", "CHF")
        click("dialogBack")
        item("screen:DSettings")
    }

    function test_2_about_links_and_licences() {
        if (!desktopFlavour) skip("desktop screens")
        openSettings()
        click("settingsAbout")
        item("screen:DSettingsAboutUs")
        compare(item("aboutVersion").text, qsTranslate("AboutUsPage", "VERSION: %1").arg("1.9.2"))
        save("settings-about")
        // Each of the maker's links has its own picture.
        const pictures = ["linkWeb", "linkSource", "linkSocial", "linkChat"].map(n => String(item(n).iconSource))
        compare(pictures, ["qrc:/assets/web_icon.svg", "qrc:/assets/github_icon.svg", "qrc:/assets/twitter_icon.svg", "qrc:/assets/telegram_icon.svg"])
        click("linkPrivacy")
        tryVerify(() => driver.openedLinks.indexOf("https://brevisto.app/privacy-policy/") >= 0)
        click("linkLicenses")
        item("licenseList")
        compare(App.pageStatus.status, "settingsAboutUs")
        // The app's own licence leads, the wallet kit's follows.
        // Every package the app ships has its tile: the two above, Qt, the fonts and the libraries.
        tryVerify(() => item("licenseList").count >= 20, 5000, "licence tiles: " + item("licenseList").count)
        const first = item("licenseGroup0")
        compare(first.contentItem.children[0].text, "brevisto")
        compare(item("licenseGroup1").contentItem.children[0].text, "liquid wallet kit")
        compare(item("licenseCount0").text, qsTranslate("AboutUsPage", "%n license(s)", "licenses", 1))
        // English has its plural forms too.
        if (App.language === "en") compare(item("licenseCount0").text, "1 license")
        verify(!item("licenseCount0").text.includes("(s)"), item("licenseCount0").text)
        // A common licence's tile names the packages that point to it.
        const names = []
        for (let i = 0; i < item("licenseList").count; ++i) {
            item("licenseList").positionViewAtIndex(i, ListView.Contain)
            names.push(item("licenseName" + i).text)
        }
        verify(names.some(n => n.includes("boost") && n.includes("roboto")), names.join(" | "))
        verify(!names.includes("Apache-2.0") && !names.includes("GPL-3"), names.join(" | "))
        item("licenseList").positionViewAtBeginning()
        click("licenseGroup1")
        // The tiles stand clear of the list's bar (at the right, or at the
        // left when mirrored); a package's name and count start at the tile's
        // start; the licences' own texts read from the left as written.
        const list = item("licenseList"), bar = list.ScrollBar.vertical, tile = item("licenseGroup1")
        const left = i => i.mapToItem(null, 0, 0).x, right = i => left(i) + i.width
        if (App.rightToLeft) verify(left(tile) >= right(bar), "the tile from " + left(tile) + ", the bar to " + right(bar))
        else verify(right(tile) <= left(bar), "the tile to " + right(tile) + ", the bar from " + left(bar))
        for (const name of ["licenseName1", "licenseCount1"]) {
            compare(item(name).width, tile.availableWidth, name)
            compare(item(name).effectiveHorizontalAlignment, App.rightToLeft ? Text.AlignRight : Text.AlignLeft, name)
        }
        compare(item("licenseText").effectiveHorizontalAlignment, Text.AlignLeft)
        save("settings-licenses")
        // BACK in the licences returns to the about dialog, not the settings.
        click("dialogBack")
        item("linkLicenses")
        compare(App.pageStatus.status, "settingsAboutUs")
        click("dialogBack")
        item("screen:DSettings")
    }

    function test_3_logs_export_copies_the_chosen_log() {
        if (!desktopFlavour) skip("desktop screens")
        const folder = driver.tempPath("brevisto-log-export")
        verify(driver.makePath(folder))
        driver.setDocumentsFolder(folder)
        verify(driver.makePath(App.settings.logFolder))
        verify(driver.writeFile(App.settings.logFolder + "/brevisto.log", "current log line\n"))
        verify(driver.writeFile(App.settings.logFolder + "/brevisto_prev.log", "previous log line\n"))
        openSettings()
        click("settingsLogs")
        item("screen:DSettingsLogs")
        save("settings-logs")
        click("logsExport")
        item("exportPrevLog")
        // The menu opens under the button's end: the right, or the left when mirrored.
        const button = item("logsExport"), entry = item("exportLog")
        const off = App.rightToLeft ? entry.mapToItem(null, 0, 0).x - button.mapToItem(null, 0, 0).x
                                    : button.mapToItem(null, button.width, 0).x - entry.mapToItem(null, entry.width, 0).x
        verify(off >= 0 && off <= 4, "the menu " + off + " from the button's end")
        save("settings-logs-menu")
        click("exportPrevLog")
        const dialog = findChild(item("screen:DSettingsLogs"), "logSaveDialog")
        verify(dialog !== null)
        tryVerify(() => dialog.visible)
        verify(dialog.selectedFile.toString().endsWith("/brevisto_prev.txt"))
        compare(dialog.acceptLabel, qsTranslate("LogsPage", "Save"))
        dialog.accept()
        tryVerify(() => driver.readFile(folder + "/brevisto_prev.txt") === "previous log line\n", 5000,
                  dialog.selectedFile + " from " + App.settings.logFolder)
        // The page says where the copy went; a copy that cannot be written says so.
        tryVerify(() => item("logExportNotice").text.indexOf("brevisto_prev.txt") >= 0, 2000, item("logExportNotice").text)
        compare(App.settings.logExportFailed, false)
        save("settings-logs-saved")
        verify(!App.settings.exportLog("brevisto", "file://" + folder + "/no/such/folder/brevisto.txt"))
        tryCompare(App.settings, "logExportFailed", true)
        verify(item("logExportNotice").text !== "")
        save("settings-logs-failed")
        // Cancelling writes nothing.
        click("logsExport")
        click("exportLog")
        tryVerify(() => dialog.visible)
        dialog.reject()
        compare(driver.readFile(folder + "/brevisto.txt"), "")
        driver.keyClick(window, Qt.Key_Escape)
        item("screen:DSettings")
    }

    function test_4_descriptors_copy_asks_once_per_opening() {
        if (!desktopFlavour) skip("desktop screens")
        openSettings()
        compare(item("settingsDescriptors").enabled, false, "no descriptors before the login")
        verify(driver.post('login { success { native_segwit_descriptor: "' + nativeDesc + '" nested_segwit_descriptor: "' + nestedDesc + '" } }'))
        tryCompare(App.settings, "hasDescriptors", true)
        tryCompare(item("settingsDescriptors"), "enabled", true)
        App.pageStatus.setStatus("settingsDescriptors")
        const page = item("screen:DWalletDescriptors")
        tryVerify(() => page.activeFocus, 5000, "the dialog takes the keys")
        save("settings-descriptors")
        driver.setClipboard("")
        // The key "C" copies the native segwit descriptor, after the warning.
        driver.keyClick(window, Qt.Key_C)
        item("descriptorConfirm")
        save("settings-descriptors-confirm")
        click("descriptor_copy_cancel")
        compare(driver.clipboard(), "", "declined: nothing copied")
        driver.keyClick(window, Qt.Key_C)
        click("descriptor_copy_confirm")
        tryVerify(() => driver.clipboard() === nativeDesc)
        // Acknowledged: the nested one copies without asking.
        click("copy_nested_segwit_descriptor")
        tryVerify(() => driver.clipboard() === nestedDesc)
        verify(driver.findItem(window, "descriptorConfirm") === null)
        click("dialogBack")
        item("screen:DSettings")
        // A new opening asks again.
        App.pageStatus.setStatus("settingsDescriptors")
        item("screen:DWalletDescriptors")
        click("copy_native_segwit_descriptor")
        item("descriptorConfirm")
        driver.keyClick(window, Qt.Key_Escape)
        tryVerify(() => driver.findItem(window, "descriptorConfirm") === null)
        driver.keyClick(window, Qt.Key_Escape)
        item("screen:DSettings")
    }

    function test_5_new_release_notice_until_acknowledged() {
        if (!desktopFlavour) skip("desktop screens")
        App.pageStatus.setStatus("registered")
        // The home tab's notice has asked for the check; it runs once the host is known.
        driver.serveRelease('{"desktop": {"version": "2.0.0", "build": 5040.7, "changes": "faster"}}')
        tryCompare(App.settings, "newRelease", true)
        const notice = item("newReleaseNotice")
        compare(item("newReleaseText").text, qsTranslate("NewReleaseNotice", "New app version available: {}. Would you like to download it now?").replace("{}", "2.0.0"))
        compare(item("newReleaseChanges").text, "faster")
        save("new-release-notice")
        click("newReleaseYes")
        tryCompare(notice, "visible", false)
        compare(App.settings.newRelease, false)
        verify(driver.openedLinks.indexOf("https://brevisto.app/downloads/") >= 0)
    }
}
