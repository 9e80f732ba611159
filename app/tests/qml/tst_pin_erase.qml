import QtQuick
import QtTest
import Brevisto 1.0

// The third wrong PIN deletes the wallet: both interfaces then say so on the
// first page, and the notice stays until the user has read it.
TestCase {
    id: tc
    name: "PinErase"
    when: windowShown

    property var window: null

    function initTestCase() {
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = c.createObject(null, desktopFlavour ? { width: 1280, height: 720 } : { width: 400, height: 800 })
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
        verify(driver.grabWindow(window, screensDir + "/" + flavour + "_pin_erase_" + name + ".png"), name)
    }
    // Six digits and enter, on the desktop keyboard or the phone's keypad.
    function enterPin(digits) {
        if (desktopFlavour) {
            driver.typeText(window, digits)
            driver.keyClick(window, Qt.Key_Return)
        } else {
            for (const d of digits) click("pinKey" + (d === "0" ? 10 : Number(d) - 1))
            click("pinKey11")
        }
    }
    function wrongPin() {
        enterPin("000000")
        tryCompare(App.settings.pinUnlock, "waiting", true)
        verify(driver.reply('decrypt_pin { error { error_msg: "wrong" error_code: WRONG_PIN } }'))
        tryCompare(App.settings.pinUnlock, "waiting", false)
    }

    function test_third_wrong_pin_says_the_wallet_was_deleted() {
        // A new wallet with a PIN, its backup confirmed.
        App.pageStatus.setStatus("noWallet")
        click("createWalletButton")
        click("agreeButton")
        click("pinYesButton")
        tryCompare(App.pageStatus, "status", "pinSetup")
        if (desktopFlavour) tryVerify(() => item("screen:DPinSetup").activeFocus, 5000, "the set-up page takes the keys")
        enterPin("123456")
        tryCompare(App.settings.pinSetup, "secondFocused", true)
        enterPin("123456")
        tryCompare(App.settings.pinSetup, "outstanding", true)
        verify(driver.reply('encrypt_pin { data { salt: "s" encrypted_data: "e" pin_identifier: "i" hmac: "h" } }'))
        driver.drain()
        tryCompare(App.settings, "usePin", true)
        App.settings.backupConfirmed()

        App.pageStatus.setStatus("settingsPage")
        App.settings.viewBackup()
        const unlock = item("pinUnlockDialog")
        if (desktopFlavour) tryVerify(() => unlock.activeFocus, 5000, "the unlock form takes the keys")
        wrongPin()
        wrongPin()
        tryCompare(App.settings, "wrongPinAttempts", 2)
        wrongPin()

        // Deleted: the first page, and the reason over it.
        tryCompare(App.pageStatus, "status", "noWallet")
        tryVerify(() => driver.findItem(window, "errorDialogText") !== null)
        compare(item("errorDialogText").text,
                qsTranslate("app::providers::settings::PinUnlock", "Wrong PIN code. The wallet was deleted after three wrong attempts and can only be recovered using the recovery phrase."))
        compare(App.settings.usePin, false)
        save("notice")
        click("errorDialogButton")
        tryVerify(() => driver.findItem(window, "errorDialogText") === null)
        compare(App.pageStatus.status, "noWallet")
        save("first_page")
    }
}
