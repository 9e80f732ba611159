import QtQuick
import QtTest
import Brevisto 1.0

// A Jade wallet end to end over the real client library: the locked Jade
// TCP test peer holds the fixture wallet's seed and is unlocked through the
// library's PIN-server relay to the PIN test peer. The user, by mouse, opens
// the Jade pages, picks the device and follows the device's activity (the
// device keeps each prompt until the test acts as its user) to the wallet.
// The library cannot find a TCP device by itself: the harness lists it.
// Then the Jade wallet's receive address is shown on the device and found
// to be the same, and the desktop settings lead to the device's dialog.
TestCase {
    id: tc
    name: "JadeRealLibrary"
    when: windowShown

    property var window: null
    readonly property var jade: App.settings.jade
    property var pages: []

    Connections {
        target: App.pageStatus
        function onChanged() { tc.pages.push(App.pageStatus.status) }
    }

    function initTestCase() {
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = c.createObject(null, desktopFlavour ? { width: 1280, height: 720 } : { width: 400, height: 800 })
        tryVerify(() => App.rootMounted)
        window.requestActivate()
        tryVerify(() => window.active)
        verify(driver.jadePeerId() !== "", "the Jade test peer runs")
        tryCompare(App.pageStatus, "status", "noWallet", 60000)
    }

    function cleanupTestCase() {
        if (window) window.destroy()
    }

    function item(name, timeout) {
        let found = null
        tryVerify(() => (found = driver.findItem(window, name)) !== null, timeout || 10000, name)
        return found
    }
    function gone(name, timeout) {
        tryVerify(() => driver.findItem(window, name) === null, timeout || 10000, name + " gone")
    }
    // The activity dialog closes while the device is idle between two
    // prompts and opens anew: its items are looked up again on every try.
    function shows(name, property, value, timeout) {
        tryVerify(() => {
            const found = driver.findItem(window, name)
            return found !== null && found[property] === value
        }, timeout || 10000, name + " " + property + " is " + value)
    }
    function click(name) {
        const i = item(name)
        tryVerify(() => i.enabled, 10000, name + " enabled")
        driver.clickItem(window, i)
    }
    function save(name) {
        window.update()
        waitForRendering(window.contentItem)
        verify(driver.grabWindow(window, screensDir + "/" + name + ".png"), name)
    }
    function portName() { return driver.jadePeerId().substring(4) }

    function test_1_desktop_register_unlock_and_activity() {
        if (!desktopFlavour) skip("desktop pages")
        click("jadeButton")
        item("screen:DJadeImport")
        compare(item("jadeImportHeading").text, "Please connect your Jade device")
        verify(jade.rescanning)
        save("jade_real_import_searching")

        driver.offerJadePeer(portName())
        tryCompare(item("jadeImportHeading"), "text", "Jade is ready to start")
        tryVerify(() => !jade.rescanning)
        save("jade_real_import_device")

        // The device asks for its PIN and keeps the prompt: the activity dialog says so.
        driver.jadeHold("auth_user")
        click("jadeRegisterButton:" + portName())
        tryVerify(() => driver.jadeWaiting(), 30000, "the device shows its PIN prompt")
        shows("jadeInfoText", "text", "Please enter PIN")
        save("jade_real_info_enter_pin")

        // The PIN is entered: the relay unlocks the device, which then asks
        // to export its master blinding key; the main page comes up beneath.
        driver.jadeHold("get_master_blinding_key")
        tryVerify(() => driver.jadePeerUnlocked(), 30000, "unlocked through the PIN server")
        compare(driver.jadePinServerCalls(), 1)
        tryVerify(() => driver.jadeWaiting(), 30000, "the device asks for the key export")
        shows("jadeInfoText", "text", "Please allow master blinding key export", 30000)
        tryCompare(App.pageStatus, "status", "registered", 10000)
        save("jade_real_info_master_blinding")

        driver.jadeRelease()
        gone("jadeInfoDialog", 60000)
        item("desktopWalletMain", 60000)
        // The login registers the wallet's AMP account on the device; then
        // the registration is over.
        tryVerify(() => driver.jadeAmpRegistered(), 30000, "the AMP account registered")
        tryVerify(() => App.walletState.ampId !== "", 30000, "the AMP ID arrives")
        tryCompare(jade, "working", false)
        tryCompare(jade, "registration", "idle")
        // The Jade wallet is the fixture wallet: its balances arrive.
        tryVerify(() => driver.fixtureBalancesShown(), 60000, "the Jade wallet syncs")
        save("jade_real_wallet")
    }

    function test_2_phone_permission_device_connect_and_status() {
        if (desktopFlavour) skip("phone-style pages")
        App.pageStatus.setStatus("jadeBluetoothPermission")
        item("screen:JadeBluetoothPermission")
        const pager = item("jadePermissionPager")
        tryVerify(() => pager.height > 0, 5000, "the pager is laid out")
        const from = pager.mapToItem(null, pager.width * 0.9, pager.height / 2)
        driver.dragAt(window, from.x, from.y, from.x - pager.width * 0.8, from.y, 12)
        tryCompare(pager, "currentIndex", 1)
        tryVerify(() => !pager.contentItem.moving, 5000, "the pager settles")
        click("jadeGivePermissionsButton")
        tryVerify(() => jade.permissionRequested)
        item("jadePermissionSpinner")
        save("phone_jade_real_searching")

        driver.offerJadePeer("Jade " + portName())
        tryCompare(App.pageStatus, "status", "jadeDevices", 10000)
        item("jadeDeviceItem:Jade " + portName())
        save("phone_jade_real_devices")

        driver.jadeHold("auth_user")
        click("jadeDeviceItem:Jade " + portName())
        tryCompare(App.pageStatus, "status", "jadeConnecting")
        tryVerify(() => driver.jadeWaiting(), 30000, "the device shows its PIN prompt")
        item("jadeInfoPanel:enterPin")
        save("phone_jade_real_enter_pin")

        driver.jadeHold("get_master_blinding_key")
        tryVerify(() => driver.jadePeerUnlocked(), 30000, "unlocked through the PIN server")
        compare(driver.jadePinServerCalls(), 1)
        tryVerify(() => driver.jadeWaiting(), 30000, "the device asks for the key export")
        item("jadeInfoPanel:masterBlinding")
        save("phone_jade_real_master_blinding")

        driver.jadeRelease()
        gone("jadeInfoDialog", 60000)
        tryCompare(App.pageStatus, "status", "registered", 60000)
        // The login page follows the connecting one, unless the login's
        // answer came in the same turn as the device's last step: the page
        // goes straight on then.
        const login = pages.indexOf("jadeLogin")
        verify(login < 0 || login > pages.indexOf("jadeConnecting"), pages.join(" "))
        verify(pages.indexOf("registered") > pages.indexOf("jadeConnecting"), pages.join(" "))
        tryVerify(() => driver.fixtureBalancesShown(), 60000, "the Jade wallet syncs")
        save("phone_jade_real_registered")
    }

    function test_3_desktop_receive_address_verified_on_the_device() {
        if (!desktopFlavour) skip("desktop dialogs")
        item("desktopWalletMain", 60000)
        click("toolbarReceive")
        click("generateButton")
        item("dReceiveDialog")
        tryCompare(item("receiveQr", 30000), "status", Image.Ready)
        const own = App.walletState.receiveAddress
        verify(own !== "")
        // The device shows the address and waits for its user.
        driver.jadeHold("get_receive_address")
        click("receiveVerify")
        tryVerify(() => driver.jadeWaiting(), 30000, "the device shows the address")
        item("jadeVerifyLine:verifying")
        save("jade_real_receive_verifying")
        driver.jadeRelease()
        tryCompare(item("jadeVerifyText", 60000), "text", "Verified", 60000)
        save("jade_real_receive_verified")
        driver.clickItem(window, findChild(item("dReceiveDialog"), "closeButton"))
        gone("dReceiveDialog")
        // The settings: the device's row instead of the backup and the PIN.
        App.pageStatus.setStatus("settingsPage")
        item("settingsJadeDevice")
        compare(driver.findItem(window, "settingsBackup"), null)
        compare(driver.findItem(window, "settingsPin"), null)
        save("jade_real_settings")
        click("settingsJadeDevice")
        item("jadeDeviceSettings")
        verify(jade.rescanning)
        save("jade_real_settings_device")
        driver.keyClick(window, Qt.Key_Escape)
        gone("jadeDeviceSettings")
        App.pageStatus.setStatus("registered")
    }

    function test_4_phone_receive_address_verified_on_the_device() {
        if (desktopFlavour) skip("phone-style pages")
        tryCompare(App.pageStatus, "status", "registered", 60000)
        click("homeReceive")
        tryCompare(App.pageStatus, "status", "generateWalletAddress")
        click("generateButton")
        tryCompare(App.pageStatus, "status", "walletAddressDetail")
        tryCompare(item("receiveQr", 30000), "status", Image.Ready)
        driver.jadeHold("get_receive_address")
        click("receiveVerify")
        tryVerify(() => driver.jadeWaiting(), 30000, "the device shows the address")
        item("jadeVerifyLine:verifying")
        save("phone_jade_real_receive_verifying")
        driver.jadeRelease()
        tryCompare(item("jadeVerifyText", 60000), "text", "Verified", 60000)
        save("phone_jade_real_receive_verified")
        // Back to the account choice and in again: the outcome is gone.
        driver.keyClick(window, Qt.Key_Back)
        tryCompare(App.pageStatus, "status", "generateWalletAddress")
        click("generateButton")
        tryCompare(App.pageStatus, "status", "walletAddressDetail")
        item("receiveVerify")
        compare(jade.verifyState, "idle")
        click("receiveClose")
        tryCompare(App.pageStatus, "status", "registered")
    }
}
