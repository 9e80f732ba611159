import QtQuick
import QtTest
import Brevisto 1.0

// The phone-style settings rows and pages over the stand-in library: rows
// report one tap, a disabled row none; the Settings page's rows reach the
// state; the network page's tabs and the personal server form.
TestCase {
    id: tc
    name: "PhoneSettings"
    when: windowShown

    property var window: null
    property int taps: 0
    property var wishes: []

    function initTestCase() {
        if (desktopFlavour) skip("phone-style pages")
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = c.createObject(null, { width: 400, height: 800 })
        tryVerify(() => App.rootMounted)
        window.requestActivate()
        tryVerify(() => window.active)
    }
    function cleanupTestCase() {
        if (window) window.destroy()
    }
    function init() {
        if (desktopFlavour) skip("phone-style pages")
        taps = 0
        wishes = []
    }
    function item(name) {
        let found = null
        tryVerify(() => (found = driver.findItem(window, name)) !== null, 5000, name)
        return found
    }
    function click(name) {
        window.update()
        waitForRendering(window.contentItem)
        driver.clickItem(window, item(name))
    }
    function save(name) {
        window.update()
        waitForRendering(window.contentItem)
        verify(driver.grabWindow(window, screensDir + "/phone_settings_stub_" + name + "-" + flavour + ".png"), name)
    }
    function make(file, props) {
        const c = Qt.createComponent("qrc:/Brevisto/Phone/Settings/" + file)
        verify(c.status === Component.Ready, c.errorString())
        return createTemporaryObject(c, window.contentItem, props)
    }

    function test_1_rows_report_one_tap() {
        const button = make("SettingsButton.qml", { objectName: "rowButton", type: "export", text: "Export", width: 300, y: 300, z: 2000 })
        button.clicked.connect(() => taps++)
        click("rowButton")
        compare(taps, 1)
        button.enabled = false
        compare(button.opacity, 0.4)
        click("rowButton")
        compare(taps, 1, "a disabled row takes no tap")

        const security = make("SettingsSecurity.qml", { objectName: "rowSecurity", text: "PIN", width: 300, y: 380, z: 2000 })
        security.clicked.connect(() => taps++)
        driver.clickItem(window, findChild(security, "securitySwitch"))
        compare(taps, 2, "a tap on the switch runs the row's action")
        compare(security.value, false, "the switch follows the state, not the tap")

        const check = make("SettingsCheckboxButton.qml", { objectName: "rowCheck", text: "USD", width: 300, y: 460, z: 2000, value: true })
        check.wished.connect(v => wishes.push(v))
        driver.clickItem(window, findChild(check, "check"))
        click("rowCheck")
        compare(wishes, [false, false])
    }

    function test_2_settings_page_rows_reach_the_state() {
        App.pageStatus.setStatus("settingsPage")
        item("screen:Settings")
        compare(item("settingsExport").enabled, false, "no descriptors: the export row is disabled")
        save("settings")
        click("settingsAbout")
        tryCompare(App.pageStatus, "status", "settingsAboutUs")
        item("screen:SettingsAboutUs")
        save("about")
        driver.keyClick(window, Qt.Key_Back)
        tryCompare(App.pageStatus, "status", "settingsPage")
        click("settingsCurrency")
        tryCompare(App.pageStatus, "status", "settingsCurrency")
        driver.keyClick(window, Qt.Key_Back)
        tryCompare(App.pageStatus, "status", "settingsPage")
    }

    function test_3_network_tabs_and_personal_form() {
        App.pageStatus.setStatus("settingsNetwork")
        item("screen:SettingsNetwork")
        item("server_brevisto_0")
        compare(item("server_brevisto_0").value, true, "the stored server is ticked")
        save("network")
        click("server_blockstream_0")
        tryCompare(App.settings.phone, "needSave", true)
        item("networkSave")
        click("server_brevisto_0")
        tryCompare(App.settings.phone, "needSave", false)
        click("server_personal")
        item("customHost")
        compare(item("customApply").enabled, false)
        click("customHost")
        driver.typeText(window, "electrum.example")
        compare(item("customApply").enabled, false, "no port yet")
        click("customPort")
        driver.typeText(window, "0")
        compare(item("customPort").text, "1", "below the range becomes its lowest port")
        driver.typeText(window, "99999")
        compare(item("customPort").text, "19999", "five digits at most")
        for (let i = 0; i < 5; ++i) driver.keyClick(window, Qt.Key_Backspace)
        driver.typeText(window, "70000")
        compare(item("customPort").text, "7000", "above the range is refused")
        tryCompare(item("customApply"), "enabled", true)
        save("custom_host")
        click("customApply")
        tryCompare(App.settings.phone, "serverType", "personal")
        compare(App.settings.phone.serverEnv, App.settings.env)
        tryCompare(App.settings.phone, "needSave", true)
        click("networkTabs")
        tryCompare(App.settings.phone, "proxyTab", true)
        item("proxyHost")
        save("proxy")
        driver.keyClick(window, Qt.Key_Back)
        tryCompare(App.pageStatus, "status", "settingsPage")
    }
}
