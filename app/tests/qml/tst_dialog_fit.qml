import QtQuick
import QtTest
import Brevisto 1.0
import "qrc:/Brevisto/Theme"

// Every desktop onboarding and settings page and dialog at the smallest
// window the desktop allows: no text on it is cut, and nothing on it lies
// outside the window. A text is cut when it is elided, or when what it lays
// out is larger than the box it is shown in (unless a scrolling view around
// it lets the user reach the rest).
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
    function cutTexts(top) {
        const cut = []
        const walk = (it, scrolled) => {
            if (!it || !it.visible || it.opacity === 0) return
            // Routes beneath the top one are covered and take no input.
            if (it.isTop === false) return
            const scrolls = scrolled || (it.contentHeight !== undefined && it.flicking !== undefined && it.interactive === true)
            // A field's hint sits in the field's own padded box, drawn whole.
            const hint = it.parent && it.parent.placeholderText !== undefined && it.text === it.parent.placeholderText
            if (!hint && it.truncated !== undefined && typeof it.text === "string" && it.text.trim() !== "" && it.width > 0) {
                const words = it.text.replace(/\s+/g, " ").slice(0, 60)
                if (it.truncated) cut.push(words + " (elided)")
                else if (it.contentWidth > it.width + 1 && it.wrapMode === Text.NoWrap) cut.push(words + " (too wide: " + it.contentWidth + " > " + it.width + ")")
                else if (!scrolls && it.contentHeight > it.height + 1) cut.push(words + " (too high: " + it.contentHeight + " > " + it.height + ")")
            }
            const children = it.children
            if (children) for (let i = 0; i < children.length; ++i) walk(children[i], scrolls)
        }
        walk(top || window.contentItem, false)
        return cut
    }

    // What lies beyond the window's edges (or those of `box`), as "name (x,
    // y, w x h)": the dialog's own box, and each text and button on it that
    // no clipping view (a scrolling list) holds; a clipping view is checked
    // as a whole.
    function outside(top, box) {
        const out = []
        const frame = box || window.contentItem
        const W = frame.width, H = frame.height
        const check = (it, what) => {
            const p = it.mapToItem(frame, 0, 0)
            if (p.x < -1 || p.y < -1 || p.x + it.width > W + 1 || p.y + it.height > H + 1)
                out.push(what + " (" + Math.round(p.x) + ", " + Math.round(p.y) + ", "
                         + Math.round(it.width) + " x " + Math.round(it.height) + ")")
        }
        const walk = (it) => {
            if (!it || !it.visible || it.opacity === 0) return
            if (it.isTop === false) return
            const text = typeof it.text === "string" && it.text.trim() !== "" ? it.text.replace(/\s+/g, " ").slice(0, 40) : ""
            const button = it.pressed !== undefined && it.checkable !== undefined
            if (it.clip && it.width > 0 && it.height > 0) { check(it, (it.objectName || "clipped view") + (text ? " " + text : "")); return }
            if (it.width > 0 && it.height > 0 && (button || (it.truncated !== undefined && text !== ""))) check(it, (it.objectName || (button ? "button" : "text")) + (text ? " " + text : ""))
            const children = it.children
            if (children) for (let i = 0; i < children.length; ++i) walk(children[i])
        }
        check(top, top.objectName || "dialog")
        walk(top)
        return out
    }

    // A centred title stands at the centre of the dialog it titles, clear
    // of the close button beside it. `title`: the text's context and English.
    function compareTitleCentre(shown, title) {
        const text = qsTranslate(title[0], title[1])
        let label = null
        const walk = it => {
            if (label || !it || !it.visible) return
            if (it.text === text && it.horizontalAlignment === Text.AlignHCenter && it.wrapMode !== undefined) { label = it; return }
            for (let i = 0; i < it.children.length; ++i) walk(it.children[i])
        }
        walk(shown)
        verify(label !== null, "the title " + text)
        const at = label.mapToItem(null, label.width / 2, 0).x, centre = shown.mapToItem(null, shown.width / 2, 0).x
        verify(Math.abs(at - centre) <= 1, text + ": the title's centre at " + at + ", the dialog's at " + centre)
    }

    function settle() {
        // The routes have come in and the layouts have run.
        const root = driver.findItem(window, "desktopRoot")
        tryVerify(() => Array.from(root.children).every(r => r.opacity === 1 && r.scale === 1), 2000, "routes settled")
        window.update()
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
            { tag: "settings", status: "settingsPage", shows: "screen:DSettings", title: ["SettingsPage", "Settings"] },
            { tag: "recovery phrase", status: "settingsBackup", shows: "screen:DSettingsViewBackup" },
            { tag: "about", status: "settingsAboutUs", shows: "screen:DSettingsAboutUs" },
            { tag: "logs", status: "settingsLogs", shows: "screen:DSettingsLogs" },
            { tag: "currency", status: "settingsCurrency", shows: "screen:DSettingsDefaultCurrency" },
            { tag: "network", status: "settingsNetwork", shows: "screen:DSettingsNetworkAccess", title: ["NetworkAccessPage", "Network access"] },
            { tag: "pin success", status: "pinSuccess", shows: "screen:DSettingsPinSuccess", title: ["PinSuccessPage", "Protect your wallet"] },
            { tag: "descriptors", status: "settingsDescriptors", shows: "screen:DWalletDescriptors" },
            { tag: "licences", status: "settingsAboutUs", press: "linkLicenses", shows: "licenseList" },
            { tag: "backup skip warning", status: "newWalletBackupPrompt", press: "skipBackupButton", shows: "backupSkipWarning" },
            { tag: "first launch language chooser", status: "noWallet", press: "languageSelector", shows: "languageSelector", popup: true },
        ]
    }
    function test_pages_fit(data) {
        if (!desktopFlavour) skip("desktop screens")
        App.pageStatus.setStatus(data.status)
        if (data.press) {
            let button = null
            tryVerify(() => (button = driver.findItem(window, data.press)) !== null, 5000, data.press)
            settle()
            driver.clickItem(window, button)
        }
        let shown = null
        tryVerify(() => (shown = driver.findItem(window, data.shows)) !== null, 5000, data.shows)
        if (data.popup) tryCompare(shown.popup, "opened", true)
        settle()
        save(data.tag.replace(/ /g, "-"))
        compare(cutTexts(), [])
        compare(outside(data.popup ? shown.popup.contentItem : shown), [])
        if (data.title) compareTitleCentre(shown, data.title)
        if (data.popup) { shown.popup.close(); tryCompare(shown.popup, "visible", false) }
        // Nothing of the page is left beyond the window's edges either.
        const screen = driver.findItem(window, "desktopRoot")
        compare(outside(screen), [])
    }

    function test_dialogs_fit_data() {
        return [
            { tag: "environment", kind: "selectEnv", shows: "selectEnvDialog" },
            { tag: "delete from settings", kind: "DSettingsDeleteWallet", args: { firstLaunch: false }, shows: "deleteWalletDialog", title: ["DeleteWalletDialog", "Delete wallet"] },
            { tag: "delete from first launch", kind: "DeleteWalletConfirmationDialog", args: { firstLaunch: true }, shows: "deleteWalletDialog" },
            { tag: "languages", kind: "desktopLanguages", shows: "languagesDialog", title: ["LanguagesDialog", "Language"] },
            { tag: "personal server", kind: "desktopCustomHost", shows: "customHostDialog", title: ["CustomHostDialog", "Personal Electrum Server"] },
            { tag: "pin disabled", kind: "DSettingsPinDisableSuccess", shows: "pinDisableSuccess" },
            { tag: "pin unlock", kind: "pinUnlock", shows: "pinUnlockDialog" },
            { tag: "confirm", kind: "confirm", shows: "confirmDialog",
              args: { title: "Delete the wallet?", button: "DELETE", cancelButton: "KEEP WALLET",
                      text: "This was the third wrong PIN. The backup of this wallet's recovery phrase was never confirmed: if it is deleted now and the phrase was not written down, the funds are lost for good.\n\nDelete the wallet anyway?" } },
            { tag: "restart notice", restart: true, shows: "dNeedRestartPopupDialog" },
            { tag: "keyring", kind: "error", shows: "errorDialogButton", wide: true, args: { text: "No keyring found. Please protect the wallet with a PIN.", button: "TRY AGAIN", dismissible: true } },
            { tag: "long error", kind: "error", shows: "errorDialogButton", args: { text: "Error setup new PIN code: the PIN server could not be reached (connection refused by 127.0.0.1 while sending the request; check the network settings and the proxy, then try again)", button: "TRY AGAIN" } },
            { tag: "descriptor copy", kind: "descriptorCopy", shows: "descriptorCopyDialog" },
            { tag: "quote expired", kind: "quoteExpired", shows: "quoteExpiredButton", wide: true },
            // The wallet's widest dialog, its tables' headings each whole in its column.
            { tag: "address details", kind: "DAddressDetails", shows: "dAddressDetails" },
            { tag: "jade unlock error", kind: "jadeUnlockError", shows: "jadeUnlockErrorClose", wide: true,
              args: { title: "Jade Unlock Error", text: "There was an error with the Jade unlock. Please try again.", button: "Close" } },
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
        // The dialog, its title and its buttons all lie inside the window.
        let popup = driver.findItem(window, data.shows)
        while (popup.parent && !String(popup.parent).startsWith("QQuickOverlay")) popup = popup.parent
        const overlay = popup.parent
        verify(overlay, "the dialogs' layer")
        const popups = overlay.children
        verify(popups.length > 0)
        for (let i = 0; i < popups.length; ++i) compare(outside(popups[i]), [], "dialog " + i)
        // ... and inside the dialog's own box: a text run on past its cell stands outside it.
        const shown = driver.findItem(window, data.shows)
        let box = shown
        while (box.parent && box.parent !== popup) box = box.parent
        compare(outside(box, box), [], "the dialog's box")
        // Nothing on the dialogs is cut either, their buttons included.
        compare(cutTexts(overlay), [])
        if (data.kind === "confirm") compare(driver.findItem(window, "confirmTitle").text, data.args.title)
        if (data.title) compareTitleCentre(driver.findItem(window, data.shows), data.title)
        // The one action of an error dialog spans the dialog's inner width.
        if (data.wide) compare(driver.findItem(window, data.shows).width, Theme.bigButtonWidth)
        if (data.args && data.args.cancelButton) compare(driver.findItem(window, "confirmNo").text, data.args.cancelButton)
    }
}
