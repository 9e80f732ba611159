import QtQuick
import QtTest
import Brevisto 1.0

// The keyboard follows the top route of the desktop root: a page that
// replaces the one holding the keys gets them, without taking them itself.
TestCase {
    id: tc
    name: "RouteFocus"
    when: windowShown

    property var window: null

    function initTestCase() {
        if (!desktopFlavour) return
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = c.createObject(null, { width: 1280, height: 720 })
        tryVerify(() => App.rootMounted)
        window.requestActivate()
        tryVerify(() => window.active)
    }

    function cleanupTestCase() {
        if (window) window.destroy()
    }

    function init() {
        if (!desktopFlavour) skip("the desktop root")
    }

    // The loaded page of the top route.
    function topPage() {
        const pages = App.navigator.pages
        const loader = driver.findItem(window, "route:" + pages[pages.length - 1].route)
        return loader ? loader.item : null
    }

    function holdsKeys(item) {
        for (let i = window.activeFocusItem; i; i = i.parent) {
            if (i === item) return true
        }
        return false
    }

    function test_a_replacing_page_gets_the_keys() {
        // The first-launch page takes the keys; the main page replaces it and does not ask for them.
        App.pageStatus.setStatus("noWallet")
        tryCompare(App.navigator, "top", "/noWallet")
        tryVerify(() => topPage() !== null)
        tryVerify(() => holdsKeys(topPage()))
        App.pageStatus.setStatus("registered")
        tryVerify(() => topPage() !== null && topPage().objectName === "desktopWalletMain")
        tryVerify(() => holdsKeys(topPage()), 2000, "the main page holds the keys")
        // Real keys: Tab walks the main page's controls, Enter presses the one reached.
        let reached = false
        for (let n = 0; n < 20 && !reached; ++n) {
            driver.keyClick(window, Qt.Key_Tab)
            verify(holdsKeys(topPage()), "Tab stays inside the page")
            reached = window.activeFocusItem.objectName === "tabButton3"
        }
        verify(reached, "Tab reaches the transactions tab")
        driver.keyClick(window, Qt.Key_Return)
        tryCompare(App.mainFrame, "currentIndex", 3)
    }

    function test_b_a_page_laid_over_another_gets_the_keys() {
        App.pageStatus.setStatus("registered")
        tryVerify(() => topPage() !== null && topPage().objectName === "desktopWalletMain")
        tryVerify(() => holdsKeys(topPage()))
        App.pageStatus.setStatus("ampRegister")
        tryVerify(() => topPage() !== null && topPage().objectName !== "desktopWalletMain")
        tryVerify(() => holdsKeys(topPage()), 2000, "the new page holds the keys")
        // Back to the main page alone: the page beneath, now the top again, holds the keys.
        App.pageStatus.setStatus("registered")
        tryCompare(App.navigator, "depth", 1)
        tryVerify(() => topPage() !== null && topPage().objectName === "desktopWalletMain")
        tryVerify(() => holdsKeys(topPage()), 2000, "the main page holds the keys again")
    }

    function test_c_an_open_dialog_keeps_the_keys_until_it_closes() {
        App.pageStatus.setStatus("registered")
        tryVerify(() => topPage() !== null && topPage().objectName === "desktopWalletMain")
        driver.clickItem(window, driver.findItem(window, "toolbarSend"))
        tryCompare(App.dialogs.open, "length", 1)
        tryVerify(() => !holdsKeys(topPage()))
        // Escape reaches the dialog on top, not the page beneath.
        driver.keyClick(window, Qt.Key_Escape)
        tryCompare(App.dialogs.open, "length", 0)
        tryVerify(() => holdsKeys(topPage()))
        compare(App.pageStatus.status, "registered")
    }
}
