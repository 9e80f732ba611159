import QtQuick
import QtTest
import Brevisto 1.0

// The question a program on this computer gets before it may use the local
// endpoint: its name and key fingerprint shown, DENY and ALLOW by mouse, and
// Enter closes it without allowing.
TestCase {
    id: tc
    name: "EndpointPairing"
    when: windowShown

    property var window: null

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

    function test_only_allow_lets_the_program_in() {
        if (!desktopFlavour) skip("the local endpoint serves the desktop interface")
        failOnWarning(/.*/)
        const fingerprint = "3f9a0c1d5e7b2a4c6d8e0f1a3b5c7d9e1f2a4b6c8d0e2f4a6b8c0d2e4f6a8b0c"
        driver.showDialog("endpointPairing", { client: "Invoice tool", fingerprint: fingerprint })
        verify(item("endpointPairingFingerprint").text.indexOf(fingerprint) >= 0)
        verify(driver.grabWindow(window, screensDir + "/endpoint-pairing-" + flavour + ".png"))
        // Enter answers nothing: the question waits for a button.
        driver.keyClick(window, Qt.Key_Return)
        driver.keyClick(window, Qt.Key_Enter)
        verify(driver.findItem(window, "endpointPairingDialog") !== null)
        verify(driver.dialogResult !== "accepted")

        driver.clickItem(window, item("endpointPairingDeny"))
        tryCompare(driver, "dialogResult", "rejected")
        tryVerify(() => driver.findItem(window, "endpointPairingDialog") === null)

        driver.showDialog("endpointPairing", { client: "", fingerprint: fingerprint })
        driver.clickItem(window, item("endpointPairingAllow"))
        tryCompare(driver, "dialogResult", "accepted")
    }
}
