import QtQuick
import QtTest
import Brevisto 1.0

// The routes of both roots as the user sees them: a page covered by a pushed
// route keeps what the user did on it, the page uncovered by a pop shows at
// once without coming in again, and the route that leaves is drawn over it
// (taking no input) until its exit has played, then it is gone.
TestCase {
    id: tc
    name: "RouteRows"
    when: windowShown

    property var window: null
    readonly property bool desktop: desktopFlavour
    // Statuses for: the page that gets covered, a page over it, a dialog over it.
    readonly property string base: desktop ? "registered" : "settingsPage"
    readonly property string baseRoute: desktop ? "/registered" : "Settings"
    readonly property string cover: desktop ? "ampRegister" : "settingsAboutUs"
    readonly property string coverRoute: desktop ? "/ampRegister" : "SettingsAboutUs"

    SignalSpy {
        id: removed
        target: App.navigator.rows
        signalName: "rowsRemoved"
    }

    Component {
        id: probeComponent
        TextInput { objectName: "probeField"; width: 200; height: 30 }
    }

    function initTestCase() {
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = c.createObject(null, desktop ? { width: 1280, height: 720 } : { width: 400, height: 800 })
        verify(window !== null)
        tryVerify(() => App.rootMounted)
        window.requestActivate()
        tryVerify(() => window.active)
    }

    function cleanupTestCase() {
        window.destroy()
    }

    function init() {
        App.pageStatus.setStatus("walletLoading")
        settle()
    }

    // Every route that left has played its way out.
    function settle() {
        tryVerify(() => App.navigator.rows.count === App.navigator.depth, 5000, "leaving routes gone")
    }

    function loaderOf(route) {
        let loader = null
        tryVerify(() => (loader = driver.findItem(window, "route:" + route)) !== null && loader.item !== null,
                  5000, route + " loaded")
        return loader
    }

    function shot(name) {
        // Taken as it stands, mid-way through a transition included.
        const image = grabImage(window.contentItem)
        image.save(screensDir + "/route-rows-" + name + "-" + flavour + ".png")
    }

    function test_1_a_covered_page_keeps_its_state_and_the_popped_route_plays_its_exit() {
        App.pageStatus.setStatus(base)
        const loader = loaderOf(baseRoute)
        const page = loader.item
        const route = loader.parent
        tryCompare(route, "opacity", 1)
        // The user types into the page.
        const field = probeComponent.createObject(page)
        field.forceActiveFocus()
        driver.typeText(window, "kept")
        compare(field.text, "kept")

        // A page over it: the page beneath is hidden, not rebuilt.
        App.pageStatus.setStatus(cover)
        tryCompare(App.navigator, "top", coverRoute)
        loaderOf(coverRoute)
        tryCompare(route, "visible", false)
        settle()
        compare(loader.item, page, "the covered page stays")

        // The pop: the page beneath shows at once as it stood; the popped
        // route is still drawn over it, out of reach of input.
        removed.clear()
        App.pageStatus.setStatus(base)
        compare(App.navigator.top, baseRoute)
        const leaving = driver.findItem(window, "leaving:" + coverRoute)
        verify(leaving !== null, "the popped route is still drawn")
        verify(leaving.visible)
        verify(!leaving.enabled, "a leaving route takes no input")
        verify(leaving.parent.z > route.z, "it lies over the uncovered page")
        compare(driver.findItem(window, "route:" + coverRoute), null)
        verify(route.visible)
        compare(route.opacity, 1, "the uncovered page does not come in again")
        compare(route.scale, 1)
        verify(route.enabled)
        // On its way out, for the eye.
        tryVerify(() => leaving.parent.opacity < 0.9, 5000)
        shot("pop-mid")
        tryVerify(() => removed.count > 0, 5000, "the leaving row went")
        compare(driver.findItem(window, "leaving:" + coverRoute), null, "gone once its exit ended")
        compare(App.navigator.rows.count, 1)
        compare(loader.item, page)
        compare(field.text, "kept", "what the user typed survives")
        field.destroy()
    }

    function test_2_a_push_comes_in_over_the_page_that_stays() {
        App.pageStatus.setStatus(base)
        const route = loaderOf(baseRoute).parent
        tryCompare(route, "opacity", 1)
        App.pageStatus.setStatus(cover)
        const top = loaderOf(coverRoute).parent
        verify(top.opacity < 1, "the pushed route comes in")
        if (desktop) verify(top.scale < 1)
        tryVerify(() => top.opacity > 0.1, 5000)
        shot("push-mid")
        tryCompare(top, "opacity", 1)
        compare(top.scale, 1)
    }

    // On the desktop the settings dialog lies over the main page, which stays
    // drawn and whole while the dialog comes and goes.
    function test_3_desktop_dialog_over_the_main_page() {
        if (!desktop) skip("the desktop's dialog routes")
        App.pageStatus.setStatus("registered")
        const loader = loaderOf("/registered")
        const page = loader.item
        const route = loader.parent
        tryCompare(route, "opacity", 1)
        App.pageStatus.setStatus("settingsPage")
        const dialog = loaderOf("/settingsPage").parent
        verify(route.visible)
        compare(route.opacity, 1)
        tryCompare(dialog, "opacity", 1)
        shot("dialog")
        removed.clear()
        App.pageStatus.setStatus("registered")
        const leaving = driver.findItem(window, "leaving:/settingsPage")
        verify(leaving !== null)
        compare(route.opacity, 1, "the main page does not fade in again")
        tryVerify(() => leaving.parent.opacity < 0.9, 5000)
        shot("dialog-pop-mid")
        compare(route.opacity, 1)
        tryVerify(() => removed.count > 0, 5000, "the leaving row went")
        compare(driver.findItem(window, "leaving:/settingsPage"), null)
        compare(loader.item, page, "the main page stays")
    }

    // Clicks go through the dimmed area of dialogs on their way out to the
    // main page beneath.
    function test_3b_desktop_clicks_reach_the_page_beneath_leaving_dialogs() {
        if (!desktop) skip("the desktop's dialog routes")
        App.pageStatus.setStatus("registered")
        const settings = driver.findItem(window, "toolbarSettings")
        verify(settings !== null)
        for (const via of [[], ["settingsNetwork", "settingsPage"]]) {
            App.pageStatus.setStatus("settingsPage")
            for (const s of via) {
                App.pageStatus.setStatus(s)
                loaderOf(App.navigator.top)
            }
            App.pageStatus.setStatus("registered")
            verify(App.navigator.rows.count > 1, "a dialog still leaves")
            driver.clickItem(window, settings)
            compare(App.pageStatus.status, "settingsPage", "the toolbar took the click after " + via)
            App.pageStatus.setStatus("registered")
            settle()
        }
    }

    // A dialog of the service that its state closes takes no press after:
    // the very next click, before the event loop has turned, reaches the page.
    function test_3c_a_closed_service_dialog_takes_no_press() {
        if (!desktop) skip("the desktop toolbar")
        App.pageStatus.setStatus("registered")
        settle()
        const settings = driver.findItem(window, "toolbarSettings")
        verify(settings !== null)
        driver.showDialog("endpointPairing", { client: "Invoice tool", fingerprint: "AB:CD" })
        tryCompare(App.dialogs.open, "length", 1)
        tryVerify(() => driver.findItem(window, "endpointPairingDialog") !== null, 5000, "the dialog shows")
        App.dialogs.close(App.dialogs.open[0].id)
        driver.clickItem(window, settings)
        compare(App.pageStatus.status, "settingsPage", "the toolbar took the click")
        App.pageStatus.setStatus("registered")
        settle()
    }

    // A dialog that opens over another, and closes again, leaves the one
    // beneath as the user had it: the same view, still open, on top again.
    function test_3d_a_dialog_over_another_leaves_it_as_it_was() {
        driver.showDialog("endpointPairing", { client: "First", fingerprint: "AB:CD" })
        let first = null
        tryVerify(() => (first = driver.findItem(window, "endpointPairingDialog")) !== null, 5000, "the first shows")
        // What the user did on it, as a mark on its view.
        first.objectName = "firstDialog"
        driver.showDialog("endpointPairing", { client: "Second", fingerprint: "EF:01" })
        tryCompare(App.dialogs.open, "length", 2)
        tryVerify(() => driver.findItem(window, "endpointPairingDialog") !== null, 5000, "the second shows")
        compare(driver.findItem(window, "firstDialog"), first, "the first dialog's view stays")
        verify(driver.findItem(window, "endpointPairingDialog").parent.parent.z > first.parent.parent.z,
               "the second lies above it")
        App.dialogs.close(App.dialogs.open[1].id)
        compare(App.dialogs.open.length, 1)
        tryVerify(() => driver.findItem(window, "endpointPairingDialog") === null, 5000, "the second goes")
        compare(driver.findItem(window, "firstDialog"), first, "the first is still the one shown")
        // The keys are its own again: Escape closes it.
        driver.keyClick(window, Qt.Key_Escape)
        tryCompare(App.dialogs.open, "length", 0)
    }

    // A route pushed again while its earlier self still leaves is a new
    // route over it; both go their own way.
    function test_4_push_again_while_leaving() {
        App.pageStatus.setStatus(base)
        loaderOf(baseRoute)
        App.pageStatus.setStatus(cover)
        loaderOf(coverRoute)
        settle()
        App.pageStatus.setStatus(base)
        const leaving = driver.findItem(window, "leaving:" + coverRoute)
        verify(leaving !== null)
        App.pageStatus.setStatus(cover)
        const again = loaderOf(coverRoute)
        verify(again !== leaving)
        verify(again.parent.z > leaving.parent.z)
        verify(again.parent.enabled)
        settle()
        compare(driver.findItem(window, "leaving:" + coverRoute), null)
        compare(driver.findItem(window, "route:" + coverRoute), again)
    }
}
