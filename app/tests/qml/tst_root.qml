import QtQuick
import QtTest
import Brevisto 1.0

// The window as the user sees it: the root of the interface in use, its
// routes for every page status, and a login error.
TestCase {
    id: tc
    name: "Root"
    when: windowShown

    property var window: null
    readonly property bool desktop: desktopFlavour

    function init() {
        failOnWarning(/.*/)
    }

    function initTestCase() {
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = c.createObject(null, desktop ? { width: 1280, height: 720 } : { width: 400, height: 800 })
        verify(window !== null)
        tryVerify(() => App.rootMounted)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function save(name) {
        verify(driver.grabWindow(window, screensDir + "/" + name + "-" + flavour + ".png"), name)
    }

    // The item a route shows, found by its screen's name.
    function shownScreen() {
        const pages = App.navigator.pages
        return pages.length > 0 ? pages[pages.length - 1].screen : ""
    }

    function shows(name) {
        return driver.findItem(window, name) !== null
    }

    // A route's screen: built ("screen:<name>") or its placeholder.
    // A screen shows its own item when built, else the placeholder naming it.
    function showsScreen(screen) {
        if (screen === "PreLaunchPage") return shows("preLaunchPage")
        if (screen === "DesktopWalletMain") return shows("desktopWalletMain")
        return shows("placeholder:" + screen) || shows("screen:" + screen)
    }

    function test_1_start_shows_the_pre_launch_page() {
        App.pageStatus.setStatus("walletLoading")
        tryCompare(App.navigator, "depth", 1)
        compare(shownScreen(), "PreLaunchPage")
        tryVerify(() => shows("preLaunchPage"))
        save("prelaunch")
    }

    function test_2_routes_data() {
        return desktop ? [
            { tag: "noWallet", status: "noWallet", stack: ["/noWallet"], screen: "DFirstLaunch" },
            { tag: "settings over main", status: "settingsPage", stack: ["/noWallet", "/settingsPage"], screen: "DSettings" },
            { tag: "registered", status: "registered", stack: ["/registered"], screen: "DesktopWalletMain" },
            { tag: "txDetails ignored", status: "txDetails", stack: ["/registered"], screen: "DesktopWalletMain" },
            { tag: "jadeImport", status: "jadeImport", stack: ["/registered", "/jadeImport"], screen: "DJadeImport" },
        ] : [
            { tag: "noWallet", status: "noWallet", stack: ["FirstLaunchPage"], screen: "FirstLaunchPage" },
            { tag: "backupCheck", status: "newWalletBackupCheck",
              stack: ["WalletBackupNewPrompt", "WalletBackup", "WalletBackupCheck"], screen: "WalletBackupCheck" },
            { tag: "backupFailed", status: "newWalletBackupCheckFailed",
              stack: ["WalletBackupNewPrompt", "WalletBackupCheckFailed"], screen: "WalletBackupCheckFailed" },
            { tag: "assetDetails", status: "assetDetails", stack: ["WalletMain"], screen: "WalletMain" },
        ]
    }

    function test_2_routes(data) {
        App.pageStatus.setStatus(data.status)
        tryCompare(App.navigator, "depth", data.stack.length)
        compare(App.navigator.pages.map(p => p.route), data.stack)
        tryVerify(() => showsScreen(data.screen), 5000, data.screen)
    }

    // Every page status leads to a page: its screen or the placeholder naming it.
    function test_3_every_status_shows_a_page() {
        const names = App.statusNames
        verify(names.length >= 57)
        for (let i = 0; i < names.length; ++i) {
            App.pageStatus.setStatus(names[i])
            verify(App.navigator.depth > 0, names[i])
            const screen = shownScreen()
            verify(screen !== "", names[i])
            tryVerify(() => showsScreen(screen), 5000, names[i] + " shows " + screen)
        }
        App.pageStatus.setStatus("noWallet")
        tryVerify(() => showsScreen(desktop ? "DFirstLaunch" : "FirstLaunchPage"))
        save("first-launch")
        if (desktop) {
            App.pageStatus.setStatus("settingsPage")
            tryVerify(() => showsScreen("DSettings"))
            save("settings-dialog-route")
        }
    }

    function test_4_login_error_is_shown_then_the_first_launch_page() {
        App.pageStatus.setStatus("jadeLogin")
        if (!desktop) tryVerify(() => shows("screen:JadeLogin"))
        driver.loginError("Jade error: Network type inconsistent with prior usage")
        driver.drain()
        tryCompare(App.dialogs.open, "length", 1)
        let text = null
        tryVerify(() => (text = driver.findItem(window, "errorDialogText")) !== null)
        compare(text.text, "Jade error: Network type inconsistent with prior usage")
        save("login-error")
        // One Enter closes the dialog and nothing beneath it.
        window.requestActivate()
        tryVerify(() => window.active)
        driver.keyClick(window, Qt.Key_Return)
        tryCompare(App.dialogs.open, "length", 0)
        tryCompare(App.pageStatus, "status", "noWallet")
        compare(App.wallet.serverLogin.text, "ServerLoginState.logout()")
    }

    function openLoginError(message) {
        App.pageStatus.setStatus("jadeLogin")
        driver.loginError(message)
        driver.drain()
        tryCompare(App.dialogs.open, "length", 1)
        tryVerify(() => shows("errorDialogButton"))
    }

    function test_5_the_error_dialog_closes_by_mouse_and_escape() {
        openLoginError("jade is not connected")
        compare(driver.findItem(window, "errorDialogText").text, qsTranslate("QObject", "Please ensure your Jade device is connected"))
        driver.clickItem(window, driver.findItem(window, "errorDialogButton"))
        tryCompare(App.dialogs.open, "length", 0)
        tryCompare(App.pageStatus, "status", "noWallet")

        openLoginError("Invalid mnemonic")
        window.requestActivate()
        tryVerify(() => window.active)
        driver.keyClick(window, Qt.Key_Escape)
        tryCompare(App.dialogs.open, "length", 0)
        tryCompare(App.pageStatus, "status", "noWallet")

        // A click beside it closes it on the desktop only.
        openLoginError("Invalid mnemonic")
        driver.clickAt(window, 5, 5)
        if (desktop) {
            tryCompare(App.dialogs.open, "length", 0)
        } else {
            compare(App.dialogs.open.length, 1)
            driver.keyClick(window, Qt.Key_Enter)
            tryCompare(App.dialogs.open, "length", 0)
        }
        tryCompare(App.pageStatus, "status", "noWallet")
    }

    // Enter answers no dialog that does not close on it: the descriptor
    // copy stays open, unanswered, until a button or Escape answers it.
    function test_5b_enter_leaves_a_question_unanswered() {
        driver.showDialog("descriptorCopy", { dismissible: true })
        tryCompare(App.dialogs.open, "length", 1)
        tryVerify(() => shows("descriptorCopyDialog"))
        window.requestActivate()
        tryVerify(() => window.active)
        driver.keyClick(window, Qt.Key_Return)
        driver.keyClick(window, Qt.Key_Enter)
        compare(App.dialogs.open.length, 1)
        verify(driver.dialogResult !== true && driver.dialogResult !== "accepted")
        save("descriptor-copy-after-enter")
        driver.keyClick(window, Qt.Key_Escape)
        tryCompare(App.dialogs.open, "length", 0)
        verify(driver.dialogResult !== true)
    }

    // A language switch re-renders the texts at once.
    function test_6_language_switch() {
        // A screen still shown by its placeholder; every desktop route has
        // its screen, so there the placeholder is laid over the window.
        let placeholder = null
        if (desktop) {
            const c = Qt.createComponent("qrc:/Brevisto/Desktop/PlaceholderPage.qml")
            placeholder = c.createObject(window.contentItem, { screen: "Sample", width: window.width, height: window.height })
        } else {
            App.pageStatus.setStatus("settingsSecurity")
        }
        const name = desktop ? "placeholder:Sample" : "placeholder:SettingsSecurity"
        tryVerify(() => shows(name))
        const note = () => driver.findItem(window, "placeholderNote").text
        // The run's own language first (English unless the run names one).
        const start = App.language, said = qsTranslate("PlaceholderPage", "This screen is not available in this version yet.")
        compare(note(), said)
        verify(App.setLanguage("es"))
        tryCompare(App, "language", "es")
        tryVerify(() => note() === "Esta pantalla aún no está disponible en esta versión.")
        save("first-launch-es")
        // A language the app does not offer changes nothing, even with a table of Qt's own.
        verify(!App.setLanguage("de"))
        verify(!App.setLanguage("xx"))
        compare(App.language, "es")
        verify(App.setLanguage(start))
        tryVerify(() => note() === said)
        if (placeholder) placeholder.destroy()
    }

    // Phone-style: a page with a back step of its own runs it; the system back
    // key pops a page without one that the stack holds, else the facade's back step runs.
    function test_7_back_key() {
        if (desktop) skip("the desktop has no system back key")
        App.pageStatus.setStatus("selectEnv")
        tryCompare(App.navigator, "depth", 2)
        window.requestActivate()
        tryVerify(() => window.active)
        driver.keyClick(window, Qt.Key_Back)
        tryCompare(App.pageStatus, "status", "noWallet")
        compare(App.navigator.pages.map(p => p.screen), ["FirstLaunchPage"])

        App.pageStatus.setStatus("settingsSecurity")
        tryCompare(App.navigator, "depth", 2)
        tryVerify(() => shows("placeholder:SettingsSecurity"))
        driver.keyClick(window, Qt.Key_Back)
        tryCompare(App.navigator, "depth", 1)
        compare(App.pageStatus.status, "settingsSecurity")
        driver.keyClick(window, Qt.Key_Back)
        tryCompare(App.pageStatus, "status", "settingsPage")
    }

    // A tab shows its screen's own page ("DHome": "dHome") once built, else the placeholder naming it.
    function showsTab(screen) {
        return shows("placeholder:" + screen) || shows(screen.charAt(0).toLowerCase() + screen.slice(1))
    }

    // The desktop main page: the tabs follow the bottom bar, the toolbar opens its popups.
    function test_8_main_frame() {
        if (!desktop) skip("the desktop main frame")
        App.pageStatus.setStatus("registered")
        tryVerify(() => shows("desktopWalletMain"))
        tryVerify(() => showsTab("DHome"))
        save("main-home")
        const tabs = [[4, "pegs", "DPegInOut"], [3, "transactions", "DTxHistory"], [1, "markets", "DMarkets"],
                      [2, "swap", "DInstantSwap"], [5, "addresses", "DAddresses"], [0, "home", "DHome"]]
        for (const [index, item, screen] of tabs) {
            driver.clickItem(window, driver.findItem(window, "tabButton" + index))
            tryCompare(App.mainFrame, "currentIndex", index)
            compare(App.mainFrame.item, item)
            tryVerify(() => showsTab(screen), 5000, screen)
            verify(driver.findItem(window, "tabButton" + index).active)
            if (index === 3) save("main-transactions")
        }
        // The bottom bar in the bottom bar's button style: a tab under the
        // pointer darkens, with no outline.
        const tab = driver.findItem(window, "tabButton2")
        compare(tab.kind, "bottomBar")
        mouseMove(tab, tab.width / 2, tab.height / 2)
        tryVerify(() => tab.hovered)
        tryVerify(() => tab.background.color.toString() === Qt.rgba(0, 0, 0, 0.10).toString(), 1000, String(tab.background.color))
        compare(tab.background.border.width, 1)
        compare(tab.background.border.color.a, 0)
        // The main page at the smallest window.
        window.width = 1072; window.height = 620
        tryVerify(() => window.contentItem.height === 620)
        waitForRendering(window.contentItem)
        save("main-home-min")
        window.width = 1280; window.height = 720
        tryVerify(() => window.contentItem.height === 720)
        driver.clickItem(window, driver.findItem(window, "toolbarSend"))
        tryCompare(App.dialogs.open, "length", 1)
        compare(App.dialogs.open[0].kind, "DSendPopup")
        tryVerify(() => shows("dSendDialog"))
        save("main-send-popup")
        driver.clickItem(window, driver.findItem(window, "closeButton") || driver.findItem(window, "dialogClose"))
        tryCompare(App.dialogs.open, "length", 0)
        driver.clickItem(window, driver.findItem(window, "toolbarReceive"))
        tryCompare(App.dialogs.open, "length", 1)
        compare(App.dialogs.open[0].kind, "DGenerateAddressPopup")
        App.desktopDialog.closePopups()
        tryCompare(App.dialogs.open, "length", 0)
        tryVerify(() => !shows("dGenerateAddressDialog"))
        driver.clickItem(window, driver.findItem(window, "toolbarSettings"))
        tryCompare(App.pageStatus, "status", "settingsPage")
        App.pageStatus.setStatus("registered")
        tryVerify(() => shows("desktopWalletMain"))
    }

    // The restart notice of a network change: OK, or its close button,
    // leaves the first launch page where it is and brings any other page
    // back to the main page; closePopups closes it like every popup.
    function test_9_restart_notice() {
        if (!desktop) skip("the desktop restart notice")
        const rows = [["noWallet", "restartOk", "noWallet"], ["settingsNetwork", "restartClose", "registered"],
                      ["settingsNetwork", "restartOk", "registered"]]
        for (const [from, button, to] of rows) {
            App.pageStatus.setStatus(from)
            App.desktopDialog.openNeedRestartDialog()
            tryCompare(App.dialogs.open, "length", 1)
            compare(App.dialogs.open[0].route, "/desktopPopup")
            tryVerify(() => shows("dNeedRestartPopupDialog"))
            compare(driver.findItem(window, "restartText").text, qsTranslate("DNeedRestartPopupDialog", "Network changes will take effect on restart"))
            if (button === "restartOk") save("restart-notice-" + from)
            driver.clickItem(window, driver.findItem(window, button))
            tryCompare(App.dialogs.open, "length", 0)
            tryCompare(App.pageStatus, "status", to)
        }
        App.desktopDialog.openNeedRestartDialog()
        tryCompare(App.dialogs.open, "length", 1)
        App.desktopDialog.closePopups()
        tryCompare(App.dialogs.open, "length", 0)
    }
}
