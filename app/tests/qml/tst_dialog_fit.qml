import QtQuick
import QtTest
import Brevisto 1.0

// Every desktop onboarding and settings page and dialog at the smallest
// window the desktop allows: no text on it is cut. A text is cut when it
// is elided, or when what it lays out is larger than the box it is shown
// in (unless a scrolling view around it lets the user reach the rest).
TestCase {
    id: tc
    name: "DialogFit"
    when: windowShown

    property var window: null

    function initTestCase() {
        if (!desktopFlavour) return
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        // The desktop window's minimum size.
        window = c.createObject(null, { width: 1072, height: 620 })
        tryVerify(() => App.rootMounted)
        window.requestActivate()
        tryVerify(() => window.active)
    }

    function cleanupTestCase() {
        if (window) window.destroy()
    }

    function init() {
        while (App.dialogs.open.length > 0) App.dialogs.close(App.dialogs.open[0].id)
    }

    // The texts shown on the window that do not fit, as "text (why)".
    function cutTexts() {
        const cut = []
        const walk = (it, scrolled) => {
            if (!it || !it.visible || it.opacity === 0) return
            // Routes beneath the top one are covered and take no input.
            if (it.isTop === false) return
            const scrolls = scrolled || (it.contentHeight !== undefined && it.flicking !== undefined && it.interactive === true)
            if (it.truncated !== undefined && typeof it.text === "string" && it.text.trim() !== "" && it.width > 0) {
                const words = it.text.replace(/\s+/g, " ").slice(0, 60)
                if (it.truncated) cut.push(words + " (elided)")
                else if (it.contentWidth > it.width + 1 && it.wrapMode === Text.NoWrap) cut.push(words + " (too wide: " + it.contentWidth + " > " + it.width + ")")
                else if (!scrolls && it.contentHeight > it.height + 1) cut.push(words + " (too high: " + it.contentHeight + " > " + it.height + ")")
            }
            const children = it.children
            if (children) for (let i = 0; i < children.length; ++i) walk(children[i], scrolls)
        }
        walk(window.contentItem, false)
        return cut
    }

    function settle() {
        // The routes have come in and the layouts have run.
        const root = driver.findItem(window, "desktopRoot")
        tryVerify(() => Array.from(root.children).every(r => r.opacity === 1 && r.scale === 1), 2000, "routes settled")
        waitForRendering(window.contentItem)
    }
    function save(name) {
        verify(driver.grabWindow(window, screensDir + "/fit-" + name + "-" + flavour + ".png"), name)
    }

    function test_pages_fit_data() {
        return [
            { tag: "first launch", status: "noWallet", shows: "screen:DFirstLaunch" },
            { tag: "terms", status: "reviewLicense", shows: "screen:DLicense" },
            { tag: "network onboarding", status: "networkAccessOnboarding", shows: "screen:DNetworkAccessOnboarding" },
            { tag: "import", status: "importWallet", shows: "screen:DWalletImport" },
            { tag: "import error", status: "importWalletError", shows: "screen:DImportWalletError" },
            { tag: "backup prompt", status: "newWalletBackupPrompt", shows: "screen:DNewWalletBackupPrompt" },
            { tag: "backup view", status: "newWalletBackupView", shows: "screen:DNewWalletBackup" },
            { tag: "backup check", status: "newWalletBackupCheck", shows: "screen:DNewWalletBackupCheck" },
            { tag: "backup check failed", status: "newWalletBackupCheckFailed", shows: "screen:DNewWalletBackupCheckFailed" },
            { tag: "backup check passed", status: "newWalletBackupCheckSucceed", shows: "screen:DNewWalletBackupCheckSucceed" },
            { tag: "pin welcome", status: "newWalletPinWelcome", shows: "screen:NewWalletPinWelcome" },
            { tag: "pin setup", status: "pinSetup", shows: "screen:DPinSetup" },
            { tag: "settings", status: "settingsPage", shows: "screen:DSettings" },
            { tag: "recovery phrase", status: "settingsBackup", shows: "screen:DSettingsViewBackup" },
            { tag: "about", status: "settingsAboutUs", shows: "screen:DSettingsAboutUs" },
            { tag: "logs", status: "settingsLogs", shows: "screen:DSettingsLogs" },
            { tag: "currency", status: "settingsCurrency", shows: "screen:DSettingsDefaultCurrency" },
            { tag: "network", status: "settingsNetwork", shows: "screen:DSettingsNetworkAccess" },
            { tag: "pin success", status: "pinSuccess", shows: "screen:DSettingsPinSuccess" },
        ]
    }
    function test_pages_fit(data) {
        if (!desktopFlavour) skip("desktop screens")
        App.pageStatus.setStatus(data.status)
        tryVerify(() => driver.findItem(window, data.shows) !== null, 5000, data.shows)
        settle()
        save(data.tag.replace(/ /g, "-"))
        compare(cutTexts(), [])
    }

    function test_dialogs_fit_data() {
        return [
            { tag: "environment", kind: "selectEnv", shows: "selectEnvDialog" },
            { tag: "delete from settings", kind: "deleteWallet", args: { firstLaunch: false }, shows: "deleteWalletDialog" },
            { tag: "delete from first launch", kind: "deleteWallet", args: { firstLaunch: true }, shows: "deleteWalletDialog" },
            { tag: "languages", kind: "desktopLanguages", shows: "languagesDialog" },
            { tag: "personal server", kind: "desktopCustomHost", shows: "customHostDialog" },
            { tag: "pin disabled", kind: "pinDisableSuccess", shows: "pinDisableSuccess" },
            { tag: "pin unlock", kind: "pinUnlock", shows: "pinUnlockDialog" },
            { tag: "confirm", kind: "confirm", shows: "confirmDialog",
              args: { title: "Delete the wallet?", button: "DELETE", cancelButton: "KEEP WALLET",
                      text: "This was the third wrong PIN. The backup of this wallet's recovery phrase was never confirmed: if it is deleted now and the phrase was not written down, the funds are lost for good.\n\nDelete the wallet anyway?" } },
            { tag: "restart notice", restart: true, shows: "dNeedRestartPopupDialog" },
        ]
    }
    function test_dialogs_fit(data) {
        if (!desktopFlavour) skip("desktop screens")
        App.pageStatus.setStatus("settingsPage")
        if (data.restart) App.desktopDialog.openNeedRestartDialog()
        else driver.showDialog(data.kind, data.args || {})
        tryVerify(() => driver.findItem(window, data.shows) !== null, 5000, data.shows)
        settle()
        save("dialog-" + data.tag.replace(/ /g, "-"))
        compare(cutTexts(), [])
        if (data.args && data.args.title) compare(driver.findItem(window, "confirmTitle").text, data.args.title)
        if (data.args && data.args.cancelButton) compare(driver.findItem(window, "confirmNo").text, data.args.cancelButton)
    }
}
