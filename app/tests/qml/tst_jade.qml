import QtQuick
import QtTest
import Brevisto 1.0

// The Jade pages by mouse and keyboard over the stand-in library, which plays
// the device list, the device's activity and the login replies. Desktop: the
// import page with its rescans and cards, REGISTER, the activity dialog that
// no key or click closes, the main page during the key export, a failed
// login. Phone-style: the permission page, the device list, the connecting
// page with its status panels, a failed login and the time-out's way back.
TestCase {
    id: tc
    name: "Jade"
    when: windowShown

    property var window: null
    readonly property var jade: App.settings.jade
    readonly property string twoPorts: 'jade_ports { ports { jade_id: "tcp:127.0.0.1:30121" port: "127.0.0.1:30121" } '
                                       + 'ports { jade_id: "0x10c4-0xea60-ABC" port: "/dev/ttyUSB0" } }'
    readonly property string phonePorts: 'jade_ports { ports { jade_id: "ble:JADE 7F3A" port: "Jade 7F3A" } '
                                         + 'ports { jade_id: "ble:Headset" port: "Headset" } }'

    function init() {
        failOnWarning(/.*/)
    }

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
    function gone(name) {
        tryVerify(() => driver.findItem(window, name) === null, 5000, name + " gone")
    }
    function click(name) {
        const i = item(name)
        tryVerify(() => i.enabled, 5000, name + " enabled")
        driver.clickItem(window, i)
    }
    function save(name) {
        window.update()
        waitForRendering(window.contentItem)
        // A scaled run keeps its scale in the name, a run in another language its code.
        const at = flavour.search(/[@-]/)
        verify(driver.grabWindow(window, screensDir + "/" + name + (at >= 0 ? flavour.substring(at) : "") + ".png"), name)
    }
    // A heading of the import page, in the language in use.
    function importSays(text) { return qsTranslate("DJadeImportPage", text) }
    function sent(kind) {
        return driver.requests().filter(r => r === kind).length
    }
    // Swipes the permission pager to its second page, as a finger does.
    function toSecondStep() {
        const pager = item("jadePermissionPager")
        tryVerify(() => pager.height > 0, 5000, "the pager is laid out")
        const from = pager.mapToItem(null, pager.width * 0.9, pager.height / 2)
        driver.dragAt(window, from.x, from.y, from.x - pager.width * 0.8, from.y, 12)
        tryCompare(pager, "currentIndex", 1)
        tryVerify(() => !pager.contentItem.moving, 5000, "the pager settles")
    }
    function status(value) {
        verify(driver.reply("jade_status { status: " + value + " }"), value)
        driver.drain()
    }

    function test_1_desktop_import_register_and_activity() {
        if (!desktopFlavour) skip("desktop pages")
        App.pageStatus.setStatus("noWallet")
        const rescans = sent("jade_rescan")
        click("jadeButton")
        item("screen:DJadeImport")
        compare(item("jadeImportHeading").text, importSays("Please connect your Jade device"))
        item("jadeImportSpinner")
        tryVerify(() => sent("jade_rescan") > rescans, 5000, "the library is asked for devices at once")
        verify(jade.rescanning)
        save("jade_import_searching")

        // Two devices: two cards, and the search stops.
        verify(driver.reply(twoPorts))
        tryCompare(item("jadeImportHeading"), "text", importSays("Jade is ready to start"))
        gone("jadeImportSpinner")
        tryVerify(() => !jade.rescanning, 5000, "the search stops")
        compare(item("jadeDevicePort").text !== "", true)
        item("jadeRegisterButton:/dev/ttyUSB0")
        save("jade_import_devices")

        // REGISTER logs in with that device; every button is off meanwhile.
        const logins = driver.requestsOf("login").length
        click("jadeRegisterButton:127.0.0.1:30121")
        tryCompare(driver.requestsOf("login"), "length", logins + 1)
        verify(driver.requestsOf("login")[logins].indexOf('jade_id: "tcp:127.0.0.1:30121"') >= 0,
               driver.requestsOf("login")[logins])
        compare(jade.registration, "processing")
        tryVerify(() => !item("jadeRegisterButton:/dev/ttyUSB0").enabled, 5000, "registration buttons off")

        // The activity dialog: no text while connecting, the PIN prompt, and
        // neither Escape, Enter nor a click beside it closes it.
        status("CONNECTING")
        item("jadeInfoDialog")
        gone("jadeInfoText")
        status("AUTH_USER")
        compare(item("jadeInfoText").text, qsTranslate("DJadeInfoDialog", "Please enter PIN"))
        save("jade_info_enter_pin")
        driver.keyClick(window, Qt.Key_Escape)
        driver.keyClick(window, Qt.Key_Return)
        driver.clickAt(window, 20, 20)
        item("jadeInfoDialog")
        compare(App.dialogs.open.length, 1)

        // The key export of a registration shows the main page under the dialog.
        status("MASTER_BLINDING_KEY")
        compare(item("jadeInfoText").text, qsTranslate("DJadeInfoDialog", "Please allow master blinding key export"))
        tryCompare(App.pageStatus, "status", "registered")
        save("jade_info_master_blinding")
        status("IDLE")
        gone("jadeInfoDialog")
        compare(App.dialogs.open.length, 0)

        // A failed login: the error, then the first-launch page with the
        // Jade button usable again.
        App.pageStatus.setStatus("jadeImport")
        driver.loginError("open failed")
        driver.drain()
        item("errorDialogText")
        click("errorDialogButton")
        item("screen:DFirstLaunch")
        compare(jade.registration, "idle")
        click("jadeButton")
        item("screen:DJadeImport")
        tryVerify(() => item("jadeRegisterButton:/dev/ttyUSB0").enabled, 5000, "registration buttons on again")
        click("jadeBackButton")
        item("screen:DFirstLaunch")
        verify(driver.reply("jade_ports { }"))

        // A failed unlock: its own dialog, once; closing it leaves the error state.
        verify(driver.reply('jade_unlock { success: false error_msg: "timeout" }'))
        driver.drain()
        compare(item("jadeUnlockErrorTitle").text, "Jade Unlock Error")
        compare(item("jadeUnlockErrorText").text, "There was an error with the Jade unlock. Please try again.")
        compare(jade.lockState, "error")
        save("jade_unlock_error")
        click("jadeUnlockErrorClose")
        gone("jadeUnlockErrorDialog")
        verify(jade.lockState !== "error")
    }

    function test_2_desktop_unplugged_device_restarts_the_search() {
        if (!desktopFlavour) skip("desktop pages")
        App.pageStatus.setStatus("jadeImport")
        item("screen:DJadeImport")
        verify(driver.reply(twoPorts))
        tryVerify(() => !jade.rescanning)
        const rescans = sent("jade_rescan")
        verify(driver.reply("jade_ports { }"))
        tryCompare(item("jadeImportHeading"), "text", importSays("Please connect your Jade device"))
        tryVerify(() => sent("jade_rescan") > rescans, 5000, "the search starts again")
        item("jadeGuideButton")
        click("jadeShopButton")
        tryVerify(() => driver.openedLinks.some(l => l.endsWith("/product/blockstream-jade-hardware-wallet/")))
        driver.keyClick(window, Qt.Key_Escape)
        item("screen:DFirstLaunch")
        // The import page stops the search when it goes, once its exit has played.
        tryVerify(() => !jade.rescanning, 5000, "the search ends with the page")
    }

    function test_3_desktop_device_settings_keep_rescanning() {
        if (!desktopFlavour) skip("desktop dialog")
        App.pageStatus.setStatus("noWallet")
        verify(driver.reply("jade_ports { }"))
        App.settings.jade.showDeviceSettings()
        compare(item("jadeSettingsHeading").text, qsTranslate("DSettingsJadeDevice", "Please connect your Jade device"))
        verify(jade.rescanning)
        verify(driver.reply(twoPorts))
        tryCompare(item("jadeSettingsHeading"), "text", qsTranslate("DSettingsJadeDevice", "Jade is ready to start"))
        verify(jade.rescanning, "the settings keep looking while devices are listed")
        save("jade_device_settings")
        driver.keyClick(window, Qt.Key_Escape)
        gone("jadeDeviceSettings")
        tryVerify(() => !jade.rescanning, 5000, "the search ends with the dialog")
        verify(driver.reply("jade_ports { }"))
    }

    function test_4_phone_permission_devices_connecting_and_status_panels() {
        if (desktopFlavour) skip("phone-style pages")
        App.pageStatus.setStatus("jadeBluetoothPermission")
        item("screen:JadeBluetoothPermission")
        gone("jadePermissionSpinner")
        save("phone_jade_permission")
        // Back from the permission page: the first launch.
        click("appBarBack")
        tryCompare(App.pageStatus, "status", "noWallet")

        App.pageStatus.setStatus("jadeBluetoothPermission")
        toSecondStep()
        const rescans = sent("jade_rescan")
        click("jadeGivePermissionsButton")
        tryVerify(() => jade.permissionRequested)
        item("jadePermissionSpinner")
        tryVerify(() => sent("jade_rescan") > rescans, 5000, "the search starts")
        save("phone_jade_permission_searching")

        // Only the port named Jade is kept; the list opens by itself.
        verify(driver.reply(phonePorts))
        tryCompare(App.pageStatus, "status", "jadeDevices")
        compare(jade.devices.count, 1)
        verify(!jade.permissionRequested)
        item("jadeDeviceItem:Jade 7F3A")
        save("phone_jade_devices")
        // Back: the permission page with an empty list.
        click("appBarBack")
        tryCompare(App.pageStatus, "status", "jadeBluetoothPermission")
        compare(jade.devices.count, 0)

        toSecondStep()
        click("jadeGivePermissionsButton")
        verify(driver.reply(phonePorts))
        tryCompare(App.pageStatus, "status", "jadeDevices")
        const logins = driver.requestsOf("login").length
        click("jadeDeviceItem:Jade 7F3A")
        tryCompare(App.pageStatus, "status", "jadeConnecting")
        compare(driver.requestsOf("login").length, logins + 1)
        verify(driver.requestsOf("login")[logins].indexOf('jade_id: "ble:JADE 7F3A"') >= 0)
        compare(item("jadeConnectingId").text, "JADE ble:JADE 7F3A")
        gone("jadeConnectBackButton")
        save("phone_jade_connecting")

        // The status panels over the page.
        status("CONNECTING")
        compare(item("jadeInfoTitle").text, "Connecting to JADE")
        status("AUTH_USER")
        compare(item("jadeInfoTitle").text, "Enter PIN on JADE")
        save("phone_jade_info_enter_pin")
        status("MASTER_BLINDING_KEY")
        const tall = item("jadeInfoPanel:masterBlinding")
        verify(tall.height > item("jadeInfoTitle").height)
        save("phone_jade_info_master_blinding")
        status("SIGN_TX")
        compare(item("jadeInfoTitle").text, "Sign transaction on JADE")
        status("MASTER_BLINDING_KEY")
        status("IDLE")
        gone("jadeInfoDialog")
        // The device is done: the wallet logs in.
        tryCompare(App.pageStatus, "status", "jadeLogin")
        save("phone_jade_login")

        // A login that fails without a text: said on the page, with the way back.
        driver.loginError("")
        driver.drain()
        item("jadeLoginBackButton")
        compare(item("jadeLoginError").text, "The login with the Jade failed.")
        compare(jade.registration, "idle")
        save("phone_jade_login_failed")
        click("jadeLoginBackButton")
        tryCompare(App.pageStatus, "status", "jadeDevices")
        item("jadeDeviceItem:Jade 7F3A")
    }
}
