import QtQuick
import QtTest
import Brevisto 1.0

// The system back key on every phone-style page: each page status shows its
// page stack, one press of back and the page status and the stack are where
// the page's own back step leads (or the page stays, where it keeps the
// user until one of its buttons is pressed). The pages pushed without a
// status close, and the dialogs close or stay as their pages say.
TestCase {
    id: tc
    name: "PhoneBack"
    when: windowShown

    readonly property string policy: "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d"
    property var window: null

    function init() {
        if (desktopFlavour) skip("the desktop has no system back key")
    }

    function initTestCase() {
        if (desktopFlavour) return
        const c = Qt.createComponent("qrc:/Brevisto/Main.qml")
        verify(c.status === Component.Ready, c.errorString())
        window = c.createObject(null, { width: 400, height: 800 })
        tryVerify(() => App.rootMounted)
        window.requestActivate()
        tryVerify(() => window.active)
        driver.startClient()
        tryVerify(() => driver.post('env_settings { policy_asset_id: "' + policy + '" usdt_asset_id: "" eurx_asset_id: "" }'))
        verify(driver.post('new_asset { asset_id: "' + policy + '" name: "Liquid Bitcoin" ticker: "L-BTC" icon: "" precision: 8 swap_market: true amp_market: false unregistered: false instant_swaps: false payjoin: true }'))
    }

    function cleanupTestCase() {
        if (window) window.destroy()
    }

    // A failed row leaves no dialog open and the next row's status rebuilds its stack.
    function cleanup() {
        while (App.dialogs.open.length > 0) App.dialogs.close(App.dialogs.open[0].id)
        App.pageStatus.setStatus("walletLoading")
    }

    function stack() { return App.navigator.pages.map(p => p.screen) }
    function back() { driver.keyClick(window, Qt.Key_Back) }
    // The shown route's page, loaded and holding the keyboard focus.
    function topPage() {
        const pages = App.navigator.pages
        const route = driver.findItem(window, "route:" + pages[pages.length - 1].route)
        return route && route.status === Loader.Ready && route.item ? route.item : null
    }
    function waitForTop(screen) {
        tryVerify(() => stack().length > 0 && stack()[stack().length - 1] === screen, 5000, screen + " on top")
        tryVerify(() => topPage() !== null && topPage().activeFocus, 5000,
                  screen + " takes the keys (held by " + window.activeFocusItem + " " + (window.activeFocusItem ? window.activeFocusItem.objectName : "") + ")")
    }

    // status: the page status shown; setup: what leads there instead of
    // setting the status; stack: its pages; after: the status back leads
    // to; afterStack: the pages then (the same as `stack` when omitted).
    function test_1_page_back_data() {
        return [
            { tag: "walletLoading stays", status: "walletLoading", stack: ["PreLaunchPage"], after: "walletLoading" },
            { tag: "main page, markets tab, stays", status: "registered", tab: 2, stack: ["WalletMain"], after: "registered" },
            { tag: "txDetails stays", status: "txDetails", stack: ["WalletMain", "TxDetailsPopup"], after: "txDetails" },
            { tag: "swapTxDetails stays", status: "swapTxDetails", stack: ["TxDetailsPopup"], after: "swapTxDetails" },
            { tag: "txEditMemo stays", status: "txEditMemo", stack: ["TxMemo"], after: "txEditMemo" },
            { tag: "transactions", status: "transactions", stack: ["Transactions"], after: "registered", afterStack: ["WalletMain"] },
            { tag: "generateWalletAddress", status: "generateWalletAddress", stack: ["GenerateAddressScreen"],
              after: "registered", afterStack: ["WalletMain"] },
            { tag: "walletAddressDetail", status: "walletAddressDetail", stack: ["AssetReceiveScreen"],
              after: "generateWalletAddress", afterStack: ["GenerateAddressScreen"] },
            { tag: "lockedWalet stays", status: "lockedWalet", stack: ["WalletLocked"], after: "lockedWalet" },
            { tag: "paymentPage", status: "paymentPage", stack: ["PaymentPage"], after: "assetDetails", afterStack: ["WalletMain"] },
            { tag: "paymentAmountPage", status: "paymentAmountPage", stack: ["PaymentAmountPage"],
              after: "paymentPage", afterStack: ["PaymentPage"] },
            { tag: "paymentSend without a transaction", status: "paymentSend", stack: ["PaymentSendPopup"],
              after: "registered", afterStack: ["WalletMain"] },
            { tag: "swapWaitPegTx", status: "swapWaitPegTx", stack: ["WalletMain", "PegInAddress"],
              after: "registered", afterStack: ["WalletMain"] },
            { tag: "marketSwap stays", status: "marketSwap", stack: ["MarketSwapPage"], after: "marketSwap" },
            { tag: "marketLimit stays", status: "marketLimit", stack: ["MarketLimitPage"], after: "marketLimit" },
            { tag: "stokrRestrictionsInfo stays", status: "stokrRestrictionsInfo", stack: ["StokrCountryRestrictionsInfoPopup"],
              after: "stokrRestrictionsInfo" },
            { tag: "stokrNeedRegister stays", status: "stokrNeedRegister", stack: ["StokrNeedRegisterPopup"],
              after: "stokrNeedRegister" },
            { tag: "noWallet stays", status: "noWallet", stack: ["FirstLaunchPage"], after: "noWallet" },
            { tag: "jadeImport", status: "jadeImport", stack: ["FirstLaunchPage"], after: "noWallet" },
            { tag: "selectEnv", status: "selectEnv", stack: ["FirstLaunchPage", "SelectEnv"], after: "noWallet",
              afterStack: ["FirstLaunchPage"] },
            { tag: "reviewLicense", status: "reviewLicense", stack: ["LicenseTerms"], after: "noWallet", afterStack: ["FirstLaunchPage"] },
            { tag: "importWallet", status: "importWallet", stack: ["FirstLaunchPage", "WalletImport"], after: "noWallet",
              afterStack: ["FirstLaunchPage"] },
            { tag: "importWalletSuccess stays", status: "importWalletSuccess", stack: ["ImportWalletSuccess"], after: "importWalletSuccess" },
            { tag: "importWalletError stays", status: "importWalletError", stack: ["ImportWalletError"], after: "importWalletError" },
            { tag: "newWalletBackupPrompt stays", status: "newWalletBackupPrompt", stack: ["WalletBackupNewPrompt"],
              after: "newWalletBackupPrompt" },
            { tag: "newWalletBackupView", status: "newWalletBackupView", stack: ["WalletBackupNewPrompt", "WalletBackup"],
              after: "newWalletBackupPrompt", afterStack: ["WalletBackupNewPrompt"] },
            { tag: "newWalletBackupCheck", status: "newWalletBackupCheck",
              stack: ["WalletBackupNewPrompt", "WalletBackup", "WalletBackupCheck"],
              after: "newWalletBackupView", afterStack: ["WalletBackupNewPrompt", "WalletBackup"] },
            { tag: "newWalletBackupCheckFailed stays", status: "newWalletBackupCheckFailed",
              stack: ["WalletBackupNewPrompt", "WalletBackupCheckFailed"], after: "newWalletBackupCheckFailed" },
            { tag: "newWalletBackupCheckSucceed stays", status: "newWalletBackupCheckSucceed",
              stack: ["WalletBackupNewPrompt", "WalletBackupCheckSucceed"], after: "newWalletBackupCheckSucceed" },
            { tag: "newWalletBiometricPrompt stays", status: "newWalletBiometricPrompt", stack: ["NewWalletBiometricPrompt"],
              after: "newWalletBiometricPrompt" },
            { tag: "importWalletBiometricPrompt stays", status: "importWalletBiometricPrompt", stack: ["ImportWalletBiometricPrompt"],
              after: "importWalletBiometricPrompt" },
            { tag: "pinWelcome stays", status: "pinWelcome", stack: ["PinWelcome"], after: "pinWelcome" },
            { tag: "newWalletPinWelcome stays", status: "newWalletPinWelcome", stack: ["NewWalletPinWelcome"], after: "newWalletPinWelcome" },
            { tag: "pinSetup from the settings", status: "pinSetup", setup: () => App.settings.startPinFromSettings(),
              stack: ["PinSetup"], after: "settingsPage", afterStack: ["Settings"] },
            { tag: "pinSuccess stays", status: "pinSuccess", stack: ["PinSuccess"], after: "pinSuccess" },
            { tag: "jadeBluetoothPermission", status: "jadeBluetoothPermission", stack: ["JadeBluetoothPermission"],
              after: "noWallet", afterStack: ["FirstLaunchPage"] },
            { tag: "jadeDevices", status: "jadeDevices", stack: ["JadeDevices"], after: "jadeBluetoothPermission",
              afterStack: ["JadeBluetoothPermission"] },
            { tag: "jadeConnecting stays", status: "jadeConnecting", stack: ["JadeConnecting"], after: "jadeConnecting" },
            { tag: "jadeLogin stays", status: "jadeLogin", stack: ["JadeLogin"], after: "jadeLogin" },
            { tag: "ampRegister stays", status: "ampRegister", stack: ["AmpRegister"], after: "ampRegister" },
            { tag: "vizaSubmitFinish stays", status: "vizaSubmitFinish", stack: ["AmpRegister"], after: "vizaSubmitFinish" },
            { tag: "stokrLogin stays", status: "stokrLogin", stack: ["AmpRegister", "StokrLogin"], after: "stokrLogin" },
            { tag: "vizaRegister stays", status: "vizaRegister", stack: ["AmpRegister", "VizaRegister"], after: "vizaRegister" },
            { tag: "vizaSubmitAmp stays", status: "vizaSubmitAmp", stack: ["AmpRegister", "VizaSubmitAmp"], after: "vizaSubmitAmp" },
            { tag: "settingsPage", status: "settingsPage", stack: ["Settings"], after: "registered", afterStack: ["WalletMain"] },
            { tag: "settingsBackup", status: "settingsBackup", stack: ["Settings", "SettingsViewBackup"], after: "settingsPage",
              afterStack: ["Settings"] },
            { tag: "settingsDescriptors", status: "settingsDescriptors", stack: ["Settings", "WalletDescriptorsScreen"],
              after: "settingsPage", afterStack: ["Settings"] },
            { tag: "settingsAboutUs", status: "settingsAboutUs", stack: ["Settings", "SettingsAboutUs"], after: "settingsPage",
              afterStack: ["Settings"] },
            { tag: "settingsNetwork", status: "settingsNetwork", stack: ["Settings", "SettingsNetwork"], after: "settingsPage",
              afterStack: ["Settings"] },
            { tag: "settingsLogs", status: "settingsLogs", stack: ["Settings", "SettingsLogs"], after: "settingsPage",
              afterStack: ["Settings"] },
            { tag: "settingsCurrency", status: "settingsCurrency", stack: ["Settings", "SettingsDefaultCurrency"],
              after: "settingsPage", afterStack: ["Settings"] },
        ]
    }

    function test_1_page_back(data) {
        // Every row starts from the main page's first tab.
        App.pageStatus.setStatus("registered")
        App.phoneWallet.tap(data.tab === undefined ? 0 : data.tab)
        if (data.setup) data.setup()
        else App.pageStatus.setStatus(data.status)
        tryCompare(App.pageStatus, "status", data.status)
        compare(stack(), data.stack)
        waitForTop(data.stack[data.stack.length - 1])
        back()
        driver.drain()
        tryCompare(App.pageStatus, "status", data.after)
        const afterStack = data.afterStack || data.stack
        tryVerify(() => JSON.stringify(stack()) === JSON.stringify(afterStack), 5000,
                  "the pages after back: " + JSON.stringify(stack()))
        waitForTop(afterStack[afterStack.length - 1])
        compare(App.dialogs.open.length, 0, "no dialog opened by back")
        if (data.tab !== undefined) compare(App.phoneWallet.tabIndex, data.tab)
    }

    // The pages pushed over the main page without a status of their own.
    function test_2_pushed_pages_close_data() {
        return [
            { tag: "pair picker", screen: "MarketSelectPopup", open: () => App.market.openPairPicker() },
            { tag: "charts", screen: "MarketChartsPopup", open: () => App.market.openCharts() },
        ]
    }

    function test_2_pushed_pages_close(data) {
        App.pageStatus.setStatus("registered")
        App.phoneWallet.tap(2)
        waitForTop("WalletMain")
        data.open()
        compare(stack(), ["WalletMain", data.screen])
        waitForTop(data.screen)
        back()
        tryVerify(() => JSON.stringify(stack()) === JSON.stringify(["WalletMain"]), 5000, JSON.stringify(stack()))
        compare(App.pageStatus.status, "registered")
        // A popped page ends its chart as it is destroyed, which Qt defers.
        tryCompare(App.market, "chartShown", false)
        waitForTop("WalletMain")
        App.phoneWallet.tap(0)
    }

    // kind: the dialog opened over the main page (or open: what opens it);
    // item: its page; closes: whether back closes it; result: its answer then.
    function test_3_dialog_back_data() {
        return [
            { tag: "scan", kind: "PhoneScan", item: "scanDialog", closes: true },
            { tag: "delete order", kind: "MobileDeleteOrderDialog", item: "mobileDeleteOrder", closes: true },
            { tag: "backup skip", kind: "backupSkip", item: "backupSkipDialog", args: { dismissible: true }, closes: true },
            { tag: "fee rates", kind: "DFeeRatesDialog", item: "phoneFeeRatesDialog", closes: true },
            { tag: "sessions", kind: "VuziruvaSessionsDialog", item: "sessionsDialog", closes: true },
            { tag: "languages", kind: "phoneLanguages", item: "phoneLanguages", closes: true },
            { tag: "licences", kind: "phoneLicenses", item: "phoneLicenses", closes: true },
            { tag: "personal server", kind: "phoneCustomHost", item: "phoneCustomHost", closes: true },
            { tag: "delete wallet", kind: "phoneDeleteWallet", item: "phoneDeleteWallet", args: { dismissible: false }, closes: true },
            { tag: "blocked countries stay", kind: "StokrBlockedCountriesPopup", item: "stokrBlockedCountries", closes: false },
            { tag: "PIN unlock answers no", kind: "pinUnlock", item: "pinUnlockDialog", args: { title: "Unlock", accept: "UNLOCK" },
              closes: true, result: false },
            { tag: "Jade status stays", kind: "jadeInfoPhone", item: "jadeInfoDialog", args: { fixed: true }, closes: false },
            { tag: "network settings of the first launch", open: () => App.settings.openNetworkDialog(),
              item: "networkSettingsDialog", closes: true },
        ]
    }

    function test_3_dialog_back(data) {
        App.pageStatus.setStatus("registered")
        waitForTop("WalletMain")
        if (data.open) data.open()
        else driver.showDialog(data.kind, data.args || {})
        tryCompare(App.dialogs.open, "length", 1)
        tryVerify(() => driver.findItem(window, data.item) !== null, 5000, data.item)
        back()
        driver.drain()
        if (data.closes) {
            tryCompare(App.dialogs.open, "length", 0)
            tryVerify(() => driver.findItem(window, data.item) === null, 5000, data.item + " gone")
            if (data.result !== undefined) compare(driver.dialogResult, data.result)
        } else {
            compare(App.dialogs.open.length, 1)
            verify(driver.findItem(window, data.item) !== null)
            App.dialogs.close(App.dialogs.open[0].id)
            tryCompare(App.dialogs.open, "length", 0)
        }
        compare(App.pageStatus.status, "registered")
        compare(stack(), ["WalletMain"])
    }

    // The QR dialog of the Home tab: a mouse user closes it with a click
    // beside it, and the page stays as it was.
    function test_3_scan_dialog_closes_on_a_tap_outside() {
        App.pageStatus.setStatus("registered")
        waitForTop("WalletMain")
        App.phoneWallet.openScan()
        tryCompare(App.dialogs.open, "length", 1)
        let dialog = null
        tryVerify(() => (dialog = driver.findItem(window, "scanDialog")) !== null)
        tryVerify(() => dialog.visible && dialog.width > 0)
        verify(driver.grabWindow(window, screensDir + "/phone_scan_dialog.png"))
        // A click on the dialog itself keeps it.
        driver.clickItem(window, dialog)
        driver.drain()
        compare(App.dialogs.open.length, 1)
        driver.clickAt(window, 10, 10)
        tryCompare(App.dialogs.open, "length", 0)
        tryVerify(() => driver.findItem(window, "scanDialog") === null)
        compare(App.pageStatus.status, "registered")
        compare(stack(), ["WalletMain"])
    }

    // A dialog inside a page: back closes it first, then leaves the page.
    function test_4_peg_in_qr_code_then_the_page() {
        verify(driver.post('pegin_wait_tx { peg_addr: "bcrt1qpegaddresstest0000000000000000000000" recv_addr: "tlq1recv" }'))
        App.pageStatus.setStatus("swapWaitPegTx")
        waitForTop("PegInAddress")
        const qr = driver.findItem(window, "pegInQr")
        verify(qr !== null)
        driver.clickItem(window, qr)
        tryVerify(() => driver.findItem(window, "pegInQrCode") !== null, 5000, "the QR code")
        back()
        tryVerify(() => driver.findItem(window, "pegInQrCode") === null, 5000, "the QR code closed")
        compare(App.pageStatus.status, "swapWaitPegTx")
        back()
        tryCompare(App.pageStatus, "status", "registered")
        compare(stack(), ["WalletMain"])
    }

    // The explorer choice over a transaction's details: back closes it, and
    // a second back keeps the details.
    function test_5_explorer_choice_then_the_details() {
        const txid = "cd".repeat(32)
        verify(driver.post('updated_txs { items { id: "' + txid + '" created_at: 1700000000000 tx { txid: "' + txid + '" network_fee: 250 memo: "" balances { asset_id: "' + policy + '" amount: -1000 } } } }'))
        App.walletState.showTx(txid)
        App.pageStatus.setStatus("txDetails")
        waitForTop("TxDetailsPopup")
        let button = null
        tryVerify(() => (button = driver.findItem(window, "viewInExplorer")) !== null && button.enabled, 5000, "the explorer button")
        driver.clickItem(window, button)
        tryVerify(() => driver.findItem(window, "blindedData") !== null, 5000, "the explorer choice")
        back()
        tryVerify(() => driver.findItem(window, "blindedData") === null, 5000, "the explorer choice closed")
        back()
        driver.drain()
        compare(App.pageStatus.status, "txDetails")
        compare(stack(), ["WalletMain", "TxDetailsPopup"])
    }
}
