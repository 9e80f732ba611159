import QtQuick
import QtQuick.Controls
import QtTest
import Brevisto 1.0

// The phone-style request dialog and locked page over the stand-in library:
// a web app's signing request lists its balances, recipients and fee, and
// back refuses it once; the locked page shows the login's failure; a peg in
// the transaction popup with its fee bump; the Jade check of a receive
// address.
TestCase {
    id: tc
    name: "PhoneWallet"
    when: windowShown

    readonly property string policy: "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d"
    property var window: null

    function init() {
        if (desktopFlavour) skip("phone-style screens")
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
        App.pageStatus.setStatus("registered")
    }

    function cleanupTestCase() {
        if (window) window.destroy()
    }

    function item(name) {
        let found = null
        tryVerify(() => (found = driver.findItem(window, name)) !== null, 5000, name)
        return found
    }
    function save(name) {
        window.update()
        waitForRendering(window.contentItem)
        verify(driver.grabWindow(window, screensDir + "/" + flavour + "_wallet_" + name + ".png"), name)
    }

    // Before the servers answer, the home tab and the history say so in
    // words: the server is being reached, the balances are not synced yet.
    function test_a_home_and_history_say_what_is_not_known_yet() {
        App.pageStatus.setStatus("registered")
        App.phoneWallet.tap(0)
        item("homeTab")
        compare(item("homeConnecting").text, qsTranslate("HomeTab", "Connecting ..."))
        compare(item("homeSyncNotice").text, qsTranslate("HomeTab", "Not synced yet: balances may be incomplete"))
        save("home_offline")
        // An Electrum server the library cannot reach is named, whatever the
        // trading server does, in the user's language around the library's
        // reason as the library gives it; reached, the words go.
        const reason = "SOCKS5 proxy error: Connection refused"
        const words = qsTranslate("app::providers::wallet_state::WalletState", "Not connected to the Electrum server %1: %2")
            .arg("electrum.example.org:50002").arg(reason)
        verify(driver.post('electrum_status { error_msg: "Not connected to the Electrum server electrum.example.org:50002: ' + reason
                           + '" problem: UNREACHABLE server: "electrum.example.org:50002" reason: "' + reason + '" }'))
        // (read without the word joiners that keep the server's name on one line)
        const saidText = () => item("homeConnecting").text.replace(/\u2060/g, "")
        tryCompare({ get text() { return saidText() } }, "text", words)
        if (App.language !== "en" && App.language !== "") verify(!words.startsWith("Not connected"), "said in " + App.language)
        const said = item("homeConnecting")
        verify(said.mapToItem(null, 0, 0).x >= 0 && said.mapToItem(null, said.width, 0).x <= window.width,
               "the words fit the window")
        save("home_electrum_unreachable")
        verify(driver.post('server_connected { }'))
        tryCompare(App.wallet.serverConnection, "text", "true")
        compare(saidText(), words)
        verify(item("homeConnecting").visible)
        verify(driver.post('electrum_status { }'))
        gone("homeConnecting")
        verify(driver.post('server_disconnected { }'))
        tryCompare(item("homeConnecting"), "text", qsTranslate("HomeTab", "Connecting ..."))
        App.pageStatus.setStatus("transactions")
        item("screen:Transactions")
        const notice = item("txSyncNotice")
        compare(notice.text, qsTranslate("TransactionsPage", "Not synced yet: balances may be incomplete"))
        const rows = item("txPlaceholders")
        verify(rows.y >= notice.y + notice.height, "the notice stands above the placeholder rows")
        save("history_not_synced")
        App.pageStatus.setStatus("registered")
    }

    // An internal transfer's card: its header line where every card has it,
    // at the top, over an empty balance area.
    function test_internal_card_has_its_header_at_the_top() {
        const c = Qt.createComponent("qrc:/Brevisto/Phone/Wallet/TxRow.qml")
        verify(c.status === Component.Ready, c.errorString())
        const cards = ["sent", "internal"].map((kind, i) => c.createObject(window.contentItem, {
            kind: kind, typeName: kind, status: "Confirmed", amountText: "-0.1 L-BTC", width: 368, x: 16, y: 100 + 120 * i }))
        waitForRendering(window.contentItem)
        const iconY = (card, name) => findChild(card, "txKindIcon:" + name).mapToItem(card, 0, 0).y
        compare(cards[1].height, cards[0].height)
        compare(iconY(cards[1], "internal"), iconY(cards[0], "sent"))
        save("internal_card")
        cards.forEach(card => card.destroy())
    }

    function test_assets_header_total_in_the_default_currency() {
        App.pageStatus.setStatus("registered")
        click("navItem1")
        item("assetsTab")
        verify(driver.post('balance_update { account: REG balances { asset_id: "' + policy + '" amount: 50000000 } }'))
        verify(driver.post('portfolio_prices { prices_usd { key: "' + policy + '" value: 100 } }'))
        // No rate known: no currency name, the line starts with a blank.
        tryCompare(item("totalValue"), "text", " 50.00")
        verify(driver.post('conversion_rates { usd_conversion_rates { key: "USD" value: 1 } usd_conversion_rates { key: "EUR" value: 0.9 } }'))
        App.settings.setDefaultCurrency("EUR")
        tryCompare(item("totalValue"), "text", "EUR 45.00")
        // Not synced yet: the header says the figures may not be complete.
        verify(item("syncNotice").visible)
        save("assets_header_eur")
        // In a language whose notice takes more than the line, it takes a
        // second one: the notice, the header's button and the asset rows
        // stay inside the window, the rows below the notice.
        const started = App.language
        for (const language of ["ru", started]) {
            verify(App.setLanguage(language))
            tryVerify(() => item("assetRow0") !== null)
            waitForRendering(window.contentItem)
            const notice = item("syncNotice"), row = item("assetRow0")
            for (const it of [notice, row, item("assetsHeader")]) {
                const r = it.mapToItem(null, 0, 0, it.width, it.height)
                verify(r.x >= 0 && r.x + r.width <= window.width, language + ": " + it.objectName + " from " + r.x + " to " + (r.x + r.width))
            }
            verify(notice.contentWidth <= notice.width + 0.5 && notice.lineCount <= 2, language + ": the notice whole")
            verify(row.mapToItem(null, 0, 0).y >= notice.mapToItem(null, 0, notice.height).y, language + ": the rows below the notice")
            if (language === "ru") save("assets_header_eur-ru-notice")
        }
        verify(driver.post('sync_complete { }'))
        tryVerify(() => driver.findItem(window, "syncNotice") === null)
        App.phoneWallet.tap(0)
        gone("homeSyncNotice")
        click("navItem1")
        App.settings.setDefaultCurrency("USD")
        tryCompare(item("totalValue"), "text", "USD 50.00")
        App.phoneWallet.tap(0)
    }

    function test_sign_request_lists_recipients_and_back_refuses_once() {
        App.pageStatus.setStatus("registered")
        verify(driver.post('session_list { sessions { session_id: "s1" domain: "dex.example" is_local: false } }'))
        let recipients = ""
        for (let i = 0; i < 4; ++i)
            recipients += 'recipients { address: "tlq1qqrecipient' + i + 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaend' + i + '" amount: ' + (1000 * (i + 1)) + ' asset_id: "' + policy + '" } '
        verify(driver.post('signer_request { req_id: "q1" origin: "dex.example" ttl_milliseconds: 30000 sign { '
                           + 'balances { asset_id: "' + policy + '" amount: -12345 } ' + recipients + 'network_fee: 250 } }'))
        item("connectRequestDialog")
        compare(App.connectView.request.kind, "sign")
        compare(App.connectView.request.recipients.length, 4)
        // Every decimal of the asset, as signed.
        compare(App.connectView.request.recipients[1].amount, "0.00002000")
        compare(App.connectView.request.networkFee, "0.00000250")
        save("sign_request")
        // A stray Enter answers nothing.
        driver.keyClick(window, Qt.Key_Return)
        driver.keyClick(window, Qt.Key_Enter)
        compare(driver.requestsOf("signer_response").length, 0)
        verify(driver.findItem(window, "connectRequestDialog") !== null)
        driver.keyClick(window, Qt.Key_Back)
        tryVerify(() => driver.findItem(window, "connectRequestDialog") === null)
        const answers = driver.requestsOf("signer_response")
        compare(answers.length, 1)
        verify(answers[0].indexOf('req_id: "q1"') >= 0 && answers[0].indexOf("accept: false") >= 0, answers[0])
        compare(App.pageStatus.status, "registered")
    }

    function test_locked_page_shows_the_login_failure() {
        App.pageStatus.setStatus("lockedWalet")
        item("screen:WalletLocked")
        driver.loginError("")
        tryCompare(item("unlockError"), "text", qsTranslate("app::providers::wallet_state::PhoneWallet", "Could not unlock your wallet. Please try again."))
        save("locked_error")
        driver.keyClick(window, Qt.Key_Back)
        compare(App.pageStatus.status, "lockedWalet")
        App.pageStatus.setStatus("registered")
    }

    readonly property string pegTxid: "ab".repeat(32)
    function back() { driver.keyClick(window, Qt.Key_Back) }
    function click(name) {
        const i = item(name)
        tryVerify(() => i.enabled, 5000, name + " enabled")
        driver.clickItem(window, i)
    }
    function gone(name) { tryVerify(() => driver.findItem(window, name) === null, 5000, name + " gone") }

    function test_peg_out_details_with_its_fee_bump() {
        verify(driver.post('server_status { min_peg_in_amount: 1000 min_peg_out_amount: 1000 server_fee_percent_peg_in: 0.1 server_fee_percent_peg_out: 0.1 '
                           + 'bitcoin_fee_rates { blocks: 2 value: 3.5 } bitcoin_fee_rates { blocks: 6 value: 2 } }'))
        verify(driver.post('updated_pegs { order_id: "o1" fee_rate: 2.5 bitcoin_network_fee: 180 items { id: "p1" created_at: 1765800000000 '
                           + 'confs { count: 1 total: 2 } peg { is_peg_in: false amount_send: 100000 amount_recv: 99000 '
                           + 'addr_send: "tlq1qqpegoutdeliveryaddress000000000000000000000000000000000000000000000000000000000end" '
                           + 'addr_recv: "bcrt1qpegoutpayoutaddress00000000000000000000" txid_send: "' + pegTxid + '" } } }'))
        App.pageStatus.setStatus("transactions")
        item("screen:Transactions")
        const row = item("txRow0")
        compare(row.kind, "pegOut")
        tryCompare(item("txRowPegAddress"), "fullText", "bcrt1qpegoutpayoutaddress00000000000000000000")
        item("txKindIcon:pegout")
        save("peg_row")
        click("txRow0")
        tryCompare(App.pageStatus, "status", "txDetails")
        item("pegDetails")
        compare(item("pegDetailsTitle").text, qsTranslate("PegDetails", "Peg-Out"))
        compare(item("pegSentValue").text, "0.00100000 L-BTC")
        compare(item("pegReceivedValue").text, "0.00099000 BTC - txFee")
        compare(item("pegConversionValue").text, qsTranslate("PegDetails", "1 %1 = %2 %3").arg("L-BTC").arg("99.00%").arg("BTC"))
        compare(item("pegFeeRateValue").text, qsTranslate("PegDetails", "%1 sat/vbyte").arg("2.5"))
        compare(item("pegNetworkFeeValue").text, "180 sats")
        // The date's figures in Latin digits, as the amounts' are, in every language.
        const date = item("pegDetailsDate").text
        verify(/[0-9]{4}/.test(date) && !/[\u0660-\u0669\u06f0-\u06f9]/.test(date), date)
        compare(item("pegTxidValue").text, pegTxid)
        // Not paid out yet: no explorer link, but the fee can be raised.
        verify(!item("viewInExplorer").enabled)
        verify(item("pegFeeEdit").visible)
        save("peg_details")
        back()
        compare(App.pageStatus.status, "txDetails")
        click("pegFeeEdit")
        item("phoneFeeRatesDialog")
        compare(App.swap.peg.feeDialog, "bump")
        // The chips read the server's rates as they are; the ends and the
        // value have two decimals.
        compare(item("feeChoice:2.0").text, qsTranslate("FeeRatesDialog", "%1 sat").arg("2.0"))
        compare(item("feeChoice:3.5").text, qsTranslate("FeeRatesDialog", "%1 sat").arg("3.5"))
        compare(item("feeNewValue").text, qsTranslate("FeeRatesDialog", "New fee: %1").arg(qsTranslate("FeeRatesDialog", "%1 sats").arg("2.50")))
        // The scale reads the same way in every language: the lowest rate at
        // the left, where the slider starts.
        const slider = item("feeSlider"), low = item("feeMinValue"), high = item("feeMaxValue")
        const mid = slider.mapToItem(null, slider.width / 2, 0).x
        verify(low.mapToItem(null, low.width, 0).x < mid, "the lowest rate at the left")
        verify(high.mapToItem(null, 0, 0).x > mid, "the highest rate at the right")
        save("peg_fee_bump")
        click("feeCancel")
        gone("phoneFeeRatesDialog")
        click("pegTxidCopy")
        compare(driver.clipboard(), pegTxid)
        click("popupClose")
        tryCompare(App.pageStatus, "status", "transactions")
        back()
        tryCompare(App.pageStatus, "status", "registered")
    }

    function test_pending_peg_in_details() {
        // No payout yet: the row opens the peg by its deposit.
        const deposit = "cd".repeat(32)
        verify(driver.post('updated_pegs { order_id: "o2" items { id: "p2" created_at: 1765900000000 '
                           + 'peg { is_peg_in: true amount_send: 200000 amount_recv: 199000 '
                           + 'addr_send: "bcrt1qpegindepositaddress000000000000000000000" '
                           + 'addr_recv: "tlq1qqpeginpayoutaddress" txid_send: "' + deposit + '" } } }'))
        App.pageStatus.setStatus("transactions")
        item("screen:Transactions")
        compare(item("txRow0").kind, "pegIn")
        click("txRow0")
        tryCompare(App.pageStatus, "status", "txDetails")
        item("pegDetails")
        compare(item("pegDetailsTitle").text, qsTranslate("PegDetails", "Peg-In"))
        compare(item("pegTxidValue").text, deposit)
        verify(!item("viewInExplorer").enabled)
        save("peg_in_pending_details")
        click("popupClose")
        tryCompare(App.pageStatus, "status", "transactions")
        back()
        tryCompare(App.pageStatus, "status", "registered")
    }

    function test_receive_address_checked_on_the_jade() {
        const address = "tlq1qqw8re6enadhd82hk9m445kr78e7rlddcu58vypmk9mqa7e989ph30xe8ag7mcqn9rsyu433dcvpas0737sk3sjaqw3484yccj"
        // Not a Jade wallet: no check offered.
        App.pageStatus.setStatus("walletAddressDetail")
        tryVerify(() => driver.requestsOf("get_recv_address").length > 0)
        verify(driver.post('recv_address { addr { addr: "' + address + '" } account: REG' + ' request_id: ' + driver.lastRequestId("get_recv_address") + ' }'))
        item("receiveQr")
        compare(driver.findItem(window, "receiveVerify"), null)

        driver.setJadeId("tcp:127.0.0.1:30121")
        tryVerify(() => App.settings.jade.jadeWallet, 2000, "jade wallet")
        click("receiveVerify")
        const checks = driver.requestsOf("jade_verify_address")
        compare(checks.length, 1)
        verify(checks[0].indexOf(address) >= 0, checks[0])
        item("jadeVerifyLine:verifying")
        verify(driver.post('jade_verify_address { success: false error_msg: "unexpected jade address" }'))
        tryCompare(item("jadeVerifyText"), "text", "unexpected jade address")
        save("receive_jade_error")
        // Again: the device shows the same address.
        click("receiveVerify")
        verify(driver.post('jade_verify_address { success: true }'))
        tryCompare(item("jadeVerifyText"), "text", "Verified")
        save("receive_jade_verified")
        // Back and in again: a new address and no outcome yet.
        back()
        tryCompare(App.pageStatus, "status", "generateWalletAddress")
        // The card's icon stays above the card's description.
        const icon = item("optionIcon"), description = item("optionDescription")
        tryVerify(() => icon.mapToItem(null, 0, icon.height).y <= description.mapToItem(null, 0, 0).y, 2000, "icon above text")
        compare(icon.width, 44)
        save("generate_address")
        click("generateButton")
        tryCompare(App.pageStatus, "status", "walletAddressDetail")
        verify(driver.post('recv_address { addr { addr: "' + address + '" } account: REG' + ' request_id: ' + driver.lastRequestId("get_recv_address") + ' }'))
        item("receiveVerify")
        compare(App.settings.jade.verifyState, "idle")
        // A late answer of the earlier visit changes nothing.
        verify(driver.post('jade_verify_address { success: true }'))
        driver.drain()
        compare(App.settings.jade.verifyState, "idle")
        click("receiveClose")
        tryCompare(App.pageStatus, "status", "registered")
        driver.setJadeId("")
    }

    // An address the library could not hand out ends the wait: no busy
    // indicator, no address and no headline (the library's message says
    // why); the next visit asks again and shows its address.
    function test_receive_that_fails_stops_waiting() {
        const address = "tlq1qqw8re6enadhd82hk9m445kr78e7rlddcu58vypmk9mqa7e989ph30xe8ag7mcqn9rsyu433dcvpas0737sk3sjaqw3484yccj"
        App.pageStatus.setStatus("walletAddressDetail")
        tryVerify(() => App.walletState.receivePending)
        verify(item("receiveBusy").visible)
        // As the library answers: its message, then the request's error reply.
        verify(driver.post('show_message { text: "wallet not found" }'))
        verify(driver.post('recv_address { addr { addr: "" } account: REG error_msg: "wallet not found" request_id: ' + driver.lastRequestId("get_recv_address") + ' }'))
        tryVerify(() => driver.findItem(window, "errorDialogText") !== null
                        && driver.findItem(window, "errorDialogText").text === "wallet not found")
        tryVerify(() => !App.walletState.receivePending)
        const hidden = name => { const i = driver.findItem(window, name); return i === null || !i.visible }
        tryVerify(() => hidden("receiveBusy"))
        verify(hidden("receiveSuccess"))
        verify(hidden("receiveQr"))
        save("receive_failed")
        click("errorDialogButton")
        tryVerify(() => driver.findItem(window, "errorDialogText") === null)
        save("receive_failed_closed")
        click("receiveClose")
        tryCompare(App.pageStatus, "status", "registered")
        App.pageStatus.setStatus("walletAddressDetail")
        tryVerify(() => App.walletState.receivePending)
        verify(driver.post('recv_address { addr { addr: "' + address + '" } account: REG request_id: ' + driver.lastRequestId("get_recv_address") + ' }'))
        tryVerify(() => item("receiveQr").visible)
        verify(item("receiveSuccess").visible)
        verify(hidden("receiveBusy"))
        click("receiveClose")
        tryCompare(App.pageStatus, "status", "registered")
    }

    function test_tx_details_show_a_swap_and_a_payment_by_their_kind() {
        const usdt = "cd" + policy.substring(2)
        verify(driver.post('new_asset { asset_id: "' + usdt + '" name: "Tether USD" ticker: "USDt" icon: "" precision: 8 swap_market: true amp_market: false unregistered: false instant_swaps: false payjoin: false }'))
        // A swap: L-BTC out, USDt in.
        verify(driver.post('updated_txs { items { id: "sw1" created_at: ' + (Date.now() - 2000) + ' tx { txid: "sw1" network_fee: 250 memo: "" '
                           + 'balances { asset_id: "' + policy + '" amount: -100250 } balances { asset_id: "' + usdt + '" amount: 5000000000 } } } }'))
        App.pageStatus.setStatus("transactions")
        item("screen:Transactions")
        tryCompare(item("txRow0"), "kind", "swap")
        compare(findChild(item("txRow0"), "txRowAmount").text, "-0.00100250 L-BTC")
        const cardReceived = findChild(item("txRow0"), "txRowSwapReceived")
        compare(cardReceived.text, "+50.00000000 USDt")
        verify(Qt.colorEqual(cardReceived.color, "#b3ff85"), String(cardReceived.color))
        click("txRow0")
        tryCompare(App.pageStatus, "status", "txDetails")
        const delivered = findChild(item("txDelivered"), "amount")
        const received = findChild(item("txReceived"), "amount")
        tryVerify(() => delivered.text !== "" && received.text !== "")
        verify(received.text.indexOf("+") >= 0, received.text)
        verify(Qt.colorEqual(received.color, "#b3ff85"), String(received.color))
        verify(Qt.colorEqual(delivered.color, "#ff7878"), String(delivered.color))
        verify(item("txPricePerUnit").value !== "")
        gone("txNotes")
        compare(item("txDetailsTxid").text, "sw1")
        save("tx_details_swap")
        click("popupClose")
        tryCompare(App.pageStatus, "status", "transactions")
        // A payment: its assets, the network fee apart, the memo's placeholder and the id's copy.
        verify(driver.post('updated_txs { items { id: "se1" created_at: ' + (Date.now() - 1000) + ' tx { txid: "se1" network_fee: 250 memo: "" '
                           + 'balances { asset_id: "' + policy + '" amount: -100250 } } } }'))
        tryCompare(item("txRow0"), "kind", "sent")
        click("txRow0")
        tryCompare(App.pageStatus, "status", "txDetails")
        tryVerify(() => item("txBalances") !== null && item("txNetworkFee") !== null)
        gone("txDelivered")
        compare(item("txNotesValue").text, qsTranslate("TxDetailsPage", "Only visible to you"))
        verify(Qt.colorEqual(findChild(item("txNetworkFee"), "amount").color, "#ff7878"))
        save("tx_details_sent")
        // The link kinds say what a choice does: open the link, or copy it.
        click("viewInExplorer")
        tryVerify(() => item("blindedAction").visible && item("unblindedAction").visible)
        verify(String(item("blindedAction").source).endsWith("/link.svg"), item("blindedAction").source)
        verify(String(item("unblindedAction").source).endsWith("/link.svg"))
        save("explorer_choice_open")
        back()
        gone("blindedData")
        click("copyExplorerLink")
        tryVerify(() => String(item("unblindedAction").source).endsWith("/share3.svg"))
        verify(String(item("blindedAction").source).endsWith("/share3.svg"))
        save("explorer_choice_copy")
        back()
        gone("blindedData")
        click("txTxidCopy")
        compare(driver.clipboard(), "se1")
        click("popupClose")
        tryCompare(App.pageStatus, "status", "transactions")
        back()
        tryCompare(App.pageStatus, "status", "registered")
    }

    // A payment of another asset to an own address: its balance change is 0
    // and only the fee in L-BTC moved. The card shows the fee it cost; the
    // details list each balance, as the desktop's do.
    function test_tx_own_address_payment_shows_its_fee() {
        const fx = "fc" + policy.substring(2)
        verify(driver.post('new_asset { asset_id: "' + fx + '" name: "Fx USD" ticker: "FXUSD" icon: "" precision: 8 swap_market: true amp_market: false unregistered: false instant_swaps: false payjoin: false }'))
        verify(driver.post('updated_txs { items { id: "own1" created_at: ' + (Date.now() + 60000) + ' tx { txid: "own1" network_fee: 250 memo: "" '
                           + 'balances { asset_id: "' + fx + '" amount: 0 } balances { asset_id: "' + policy + '" amount: -250 } } } }'))
        App.pageStatus.setStatus("transactions")
        item("screen:Transactions")
        const row = item("txRow0")
        tryCompare(row, "kind", "unknown")
        compare(row.typeName, qsTranslate("TransItemHelper", "Unknown"))
        compare(findChild(row, "txRowAmount").text, "-0.00000250 L-BTC")
        verify(!findChild(row, "txRowSwapReceived").visible)
        save("tx_own_address_row")
        click("txRow0")
        tryCompare(App.pageStatus, "status", "txDetails")
        compare(item("txDetailsTitle").text, qsTranslate("TransItemHelper", "Unknown"))
        compare(item("txDetailsAmount0").value, "0.00000000 FXUSD")
        compare(item("txDetailsAmount1").value, "-0.00000250 L-BTC")
        save("tx_own_address_details")
        click("popupClose")
        tryCompare(App.pageStatus, "status", "transactions")
        verify(driver.post('removed_txs { txids: "own1" }'))
        tryVerify(() => item("txRow0").kind !== "unknown")
        back()
        tryCompare(App.pageStatus, "status", "registered")
    }

    // The older rows it adds stay below the others.
    function test_zy_transaction_list_keeps_its_place_until_left_backwards() {
        let items = ""
        for (let i = 0; i < 30; ++i)
            items += 'items { id: "old' + i + '" created_at: ' + (1700000000000 + i * 60000) + ' tx { txid: "old' + i
                     + '" network_fee: 250 memo: "" balances { asset_id: "' + policy + '" amount: -1000 } } } '
        verify(driver.post('updated_txs { ' + items + '}'))
        App.pageStatus.setStatus("transactions")
        const list = item("txList")
        tryVerify(() => list.contentHeight > list.height + 300, 5000, "the list is taller than the page")
        // The phone-style bar: 3 px, rounded, shown while the list stands still.
        const bar = list.ScrollBar.vertical
        verify(bar !== null)
        compare(bar.policy, ScrollBar.AlwaysOn)
        compare(bar.contentItem.width, 3)
        compare(bar.contentItem.radius, 2)
        const from = list.mapToItem(null, list.width / 2, list.height * 0.8)
        driver.dragAt(window, from.x, from.y, from.x, from.y - list.height * 0.5, 12)
        tryVerify(() => !list.moving && list.contentY > 50, 5000, "the list has moved")
        const place = list.contentY
        // A transaction's details and back: the list stands where it was.
        App.phoneWallet.openTxRow(list.indexAt(list.width / 2, list.contentY + list.height / 2))
        tryCompare(App.pageStatus, "status", "txDetails")
        click("popupClose")
        tryCompare(App.pageStatus, "status", "transactions")
        let again = item("txList")
        tryCompare(again, "contentY", place)
        save("transactions_kept_place")
        // Left backwards, the next visit starts at the top.
        back()
        tryCompare(App.pageStatus, "status", "registered")
        gone("txList")
        App.pageStatus.setStatus("transactions")
        again = item("txList")
        tryVerify(() => again.contentHeight > again.height + 300)
        compare(again.contentY, again.originY)
        back()
        tryCompare(App.pageStatus, "status", "registered")
        // Another main-page tab empties the bucket of stored places.
        App.pageStorageBucket.writeState("probe", 7)
        compare(App.pageStorageBucket.readState("probe"), 7)
        App.phoneWallet.tap(1)
        compare(App.pageStorageBucket.readState("probe"), 0)
        App.phoneWallet.tap(0)
    }

    // Runs last: the asset it adds stays in the wallet.
    function test_zz_asset_page_slides_up_its_registry_facts() {
        const bond = "bb" + policy.substring(2)
        verify(driver.post('new_asset { asset_id: "' + bond + '" name: "Tokenised Bond" ticker: "TBND" icon: "" precision: 2 swap_market: false amp_market: false unregistered: false instant_swaps: false payjoin: false domain: "bonds.example" domain_agent_link: "https://agent.example/bonds" }'))
        verify(driver.post('balance_update { account: REG balances { asset_id: "' + bond + '" amount: 1250 } }'))
        const amp = "cc" + policy.substring(2)
        verify(driver.post('new_asset { asset_id: "' + amp + '" name: "Share Class A" ticker: "SHRA" icon: "" precision: 0 swap_market: false amp_market: true unregistered: false instant_swaps: false payjoin: false }'))
        verify(driver.post('balance_update { account: AMP_ balances { asset_id: "' + amp + '" amount: 7 } }'))
        App.pageStatus.setStatus("registered")
        click("navItem1")
        // The AMP asset's row carries the badge, which reads "AMP" in every language.
        compare(item("ampFlag").text, "AMP")
        save("assets_amp_badge")
        click("assetRow1")
        item("assetDetailsTab")
        const asked = driver.requestsOf("asset_details")
        verify(asked.length > 0 && asked[asked.length - 1].indexOf(bond) > 0, asked[asked.length - 1])
        // Closed at first: the whole header, the big icon, the panel at its lowest.
        const panel = item("assetInfoPanel")
        compare(panel.position, 0)
        compare(item("detailsIcon").size, 64)
        compare(item("detailsName").text, "Tokenised Bond")
        compare(item("detailsBalance").text, "12.50")
        // A registered asset with a balance can be swapped; the transactions
        // button sits at the top right.
        item("detailsReceive")
        item("detailsSwap")
        item("detailsSend")
        const transactions = item("walletTransactions")
        const page = item("assetDetailsTab")
        // (at the top left when the page is mirrored)
        const corner = transactions.mapToItem(page, App.rightToLeft ? 0 : transactions.width, 0)
        verify((App.rightToLeft ? corner.x < 40 : corner.x > page.width - 40) && corner.y < 40, corner.x + "," + corner.y)
        compare(item("assetInfoDomain").text, "bonds.example")
        compare(item("assetInfoDomain").url, "https://bonds.example")
        compare(item("assetInfoAgent").url, "https://agent.example/bonds")
        gone("assetInfoAgentText")
        // An agent link the browser may not open is shown as text, not as a dead link.
        verify(driver.post('new_asset { asset_id: "' + bond + '" name: "Tokenised Bond" ticker: "TBND" icon: "" precision: 2 swap_market: false amp_market: false unregistered: false instant_swaps: false payjoin: false domain: "bonds.example" domain_agent_link: "http://agent.example/bonds" }'))
        tryCompare(item("assetInfoAgentText"), "text", "http://agent.example/bonds")
        gone("assetInfoAgent")
        verify(driver.post('new_asset { asset_id: "' + bond + '" name: "Tokenised Bond" ticker: "TBND" icon: "" precision: 2 swap_market: false amp_market: false unregistered: false instant_swaps: false payjoin: false domain: "bonds.example" domain_agent_link: "https://agent.example/bonds" }'))
        tryCompare(item("assetInfoAgent"), "url", "https://agent.example/bonds")
        verify(item("assetInfoExplorer").url.indexOf(bond) > 0)
        compare(item("assetInfoPrecision").text, "2")
        compare(item("assetInfoId").text, bond)
        // No statistics yet: no circulating amount; issued equal to burned neither.
        gone("assetInfoCirculating")
        verify(driver.post('asset_details { asset_id: "' + bond + '" stats { issued_amount: 500 burned_amount: 500 offline_amount: 0 has_blinded_issuances: false } }'))
        gone("assetInfoCirculating")
        verify(driver.post('asset_details { asset_id: "' + bond + '" stats { issued_amount: 100000 burned_amount: 2500 offline_amount: 0 has_blinded_issuances: false } }'))
        tryCompare(item("assetInfoCirculating"), "text", "975.00")
        // Without transactions it cannot be dragged, but the arrow opens it.
        verify(!panel.draggable)
        save("bond_asset")
        click("assetInfoToggle")
        tryCompare(panel, "position", 1)
        tryCompare(item("detailsIcon"), "size", 36)
        gone("detailsBalance")
        save("bond_asset_panel_open")
        click("assetInfoToggle")
        tryCompare(panel, "position", 0)
        item("detailsBalance")
        // The system back does nothing on the asset page, its panel open or
        // not; the cross leads back to the assets list.
        click("assetInfoToggle")
        tryCompare(panel, "position", 1)
        driver.keyClick(window, Qt.Key_Back)
        compare(panel.position, 1)
        compare(App.phoneWallet.tabItem, "assetDetails")
        click("assetInfoToggle")
        tryCompare(panel, "position", 0)
        driver.keyClick(window, Qt.Key_Back)
        compare(App.phoneWallet.tabItem, "assetDetails")
        click("assetDetailsBack")
        item("assetsTab")
        // Swap shows the markets tab on its market view with the bond's own
        // market, not the first one.
        verify(driver.post('market_list { markets { asset_pair { base: "' + policy + '" quote: "' + policy.replace(/^6f/, "cc") + '" } fee_asset: QUOTE type: STABLECOIN } '
                           + 'markets { asset_pair { base: "' + bond + '" quote: "' + policy + '" } fee_asset: QUOTE type: AMP } }'))
        App.market.setOrdersView(true)
        click("assetRow1")
        click("detailsSwap")
        tryCompare(App.phoneWallet, "tabItem", "markets")
        compare(App.phoneWallet.tabIndex, 2)
        compare(App.market.ordersView, false)
        tryCompare(App.market, "baseAssetId", bond)
        compare(App.market.quoteAssetId, policy)
        const subscribed = driver.requestsOf("market_subscribe")
        verify(subscribed.length > 0 && subscribed[subscribed.length - 1].indexOf(bond) > 0, subscribed[subscribed.length - 1])
        verify(subscribed.every(r => r.indexOf("cc" + policy.substring(2)) < 0), "the first market is not asked for")
        click("navItem1")
        item("assetsTab")
    }

    // Runs after the asset page: its asset stays in the wallet.
    function test_zzz_picker_greys_the_disabled_assets_it_is_given() {
        const bond = "bb" + policy.substring(2)
        const unknown = "ee" + policy.substring(2)
        const c = Qt.createComponent("qrc:/Brevisto/Phone/Wallet/PaymentSelectAsset.qml")
        verify(c.status === Component.Ready, c.errorString())
        const picker = c.createObject(window.contentItem, { visible: false, z: 100, width: window.width, height: window.height,
                                                             offeredIds: [policy, unknown, bond], disabledIds: [bond] })
        const chosen = []
        picker.chosen.connect(id => chosen.push(id))
        picker.visible = true
        compare(App.walletState.paymentAvailableAssets, [policy, unknown, bond])
        compare(App.walletState.paymentDisabledAssets, [bond])
        // The unknown id takes no row; the bond is greyed and takes no tap.
        tryCompare(item("pickerList"), "count", 2)
        const greyed = item("pickerRow1")
        verify(greyed.disabledRow)
        compare(greyed.name, "Tokenised Bond")
        save("picker_disabled")
        driver.clickItem(window, greyed)
        compare(chosen.length, 0)
        driver.clickItem(window, item("pickerRow0"))
        compare(chosen, [policy])
        picker.visible = false
        compare(App.walletState.paymentAvailableAssets.length, 0)
        picker.destroy()
    }

    function test_zzzz_payment_amount_stops_at_the_precision_and_a_failed_build_is_said() {
        verify(driver.post('balance_update { account: REG balances { asset_id: "' + policy + '" amount: 100000000 } }'))
        App.pageStatus.setStatus("registered")
        App.phoneWallet.pay()
        App.phoneWallet.setPayAddress("lq1alone")
        App.phoneWallet.payContinue()
        tryCompare(App.pageStatus, "status", "paymentAmountPage")
        const field = item("amountField")
        tryVerify(() => field.visible && field.width > 0)
        driver.clickItem(window, field)
        tryVerify(() => field.activeFocus)
        driver.typeText(window, "0.123456789")
        compare(field.text, "0.12345678")
        compare(App.walletState.sendAmount, "0.12345678")
        save("payment_amount_precision")
        // A second separator refused: its note lies over nothing below.
        verify(driver.post('portfolio_prices { prices_usd { key: "' + policy + '" value: 97000.5 } }'))
        tryVerify(() => item("sendFiat") !== null && item("sendFiat").visible)
        driver.keyClick(window, Qt.Key_End)
        for (let i = 0; i < 9; ++i) driver.keyClick(window, Qt.Key_Backspace)
        driver.typeText(window, "1.2.")
        const note = findChild(field, "separatorRefusedNote")
        tryVerify(() => note.visible && note.opened, 2000, "the note shows")
        const noteBottom = () => note.background.mapToItem(null, 0, note.background.height).y
        for (const name of ["sendFiat", "sendBalance"])
            tryVerify(() => item(name).mapToItem(null, 0, 0).y >= noteBottom(), 2000,
                      name + " at " + item(name).mapToItem(null, 0, 0).y + ", the note to " + noteBottom())
        save("payment_amount_separator_note")
        App.walletState.setSendAmount("0.12345678")
        tryCompare(field, "text", "0.12345678")
        const before = driver.requestsOf("create_tx").length
        driver.clickItem(window, item("reviewButton"))
        tryVerify(() => driver.requestsOf("create_tx").length === before + 1)
        verify(driver.post('create_tx_result { error_msg: "no LBTC for the network fee" }'))
        tryVerify(() => driver.findItem(window, "errorDialogText") !== null
                        && driver.findItem(window, "errorDialogText").text === "no LBTC for the network fee")
        save("payment_create_failed")
        driver.clickItem(window, item("errorDialogButton"))
        tryVerify(() => driver.findItem(window, "errorDialogText") === null)
        // The form starts afresh for the same receiver.
        tryCompare(App.walletState, "sendAmount", "")
        compare(App.walletState.sendAddress, "lq1alone")
        compare(App.pageStatus.status, "paymentAmountPage")
        App.pageStatus.setStatus("registered")
    }

    // The confirm popup's recipient row: the amount in red, then the asset's
    // icon and its ticker.
    function test_zzzz_confirm_rows_show_the_asset_icon_and_ticker() {
        verify(driver.post('balance_update { account: REG balances { asset_id: "' + policy + '" amount: 100000000 } }'))
        App.pageStatus.setStatus("registered")
        App.phoneWallet.pay()
        App.phoneWallet.setPayAddress("lq1confirm")
        App.phoneWallet.payContinue()
        tryCompare(App.pageStatus, "status", "paymentAmountPage")
        App.walletState.setSendAmount("0.25")
        const before = driver.requestsOf("create_tx").length
        driver.clickItem(window, item("reviewButton"))
        tryVerify(() => driver.requestsOf("create_tx").length === before + 1)
        const req = driver.requestsOf("create_tx")[before].replace(/^create_tx \{/, "").replace(/\}$/, "")
        verify(driver.post('create_tx_result { created_tx { id: "tx-c" req {' + req + '} input_count: 1 output_count: 3 size: 2600 vsize: 1300 discount_vsize: 420 network_fee: 42 fee_per_byte: 0.1 addressees { address: "lq1confirm" amount: 25000000 asset_id: "' + policy + '" } } }'))
        tryCompare(App.pageStatus, "status", "paymentSend")
        tryCompare(item("confirmAmount0"), "text", "0.25000000")
        const icon = item("confirmAssetIcon0")
        compare(icon.assetId, policy)
        verify(icon.visible && icon.width === 20)
        compare(item("confirmTicker0").text, "L-BTC")
        verify(icon.mapToItem(null, 0, 0).x > item("confirmAmount0").mapToItem(null, 0, 0).x, "the icon after the amount")
        save("payment_confirm")
        App.phoneWallet.confirmClose()
        App.pageStatus.setStatus("registered")
    }

    function test_zzzz_a_payment_link_opens_the_amount_page_with_its_values() {
        verify(driver.post('balance_update { account: REG balances { asset_id: "' + policy + '" amount: 100000000 } }'))
        App.pageStatus.setStatus("registered")
        const host = "https://app.brevisto.example"
        compare(driver.handleLink(host + "/app2app/?addressType=liquidnetwork&address=lq1linked&amount=0.5"),
                "LinkResultState.success(details: null)")
        tryCompare(App.pageStatus, "status", "paymentAmountPage")
        tryCompare(App.phoneWallet, "payReceiver", "lq1linked")
        tryCompare(App.walletState, "sendAmount", "0.5")
        compare(App.walletState.sendAddress, "lq1linked")
        tryCompare(item("amountField"), "text", "0.5")
        save("payment_amount_from_link")
        // A whole amount starts with one decimal.
        App.pageStatus.setStatus("registered")
        compare(driver.handleLink(host + "/app2app/?addressType=liquidnetwork&address=lq1linked&amount=1"),
                "LinkResultState.success(details: null)")
        tryCompare(App.pageStatus, "status", "paymentAmountPage")
        tryCompare(item("amountField"), "text", "1.0")
        compare(App.walletState.sendAmount, "1.0")
        // A link for an asset the wallet cannot send opens nothing and says why.
        App.pageStatus.setStatus("registered")
        const other = "ee00000000000000000000000000000000000000000000000000000000000001"
        compare(driver.handleLink(host + "/app2app/?addressType=liquidnetwork&address=lq1linked&assetid=" + other),
                "LinkResultState.failed()")
        tryVerify(() => driver.findItem(window, "errorDialogText") !== null)
        compare(driver.findItem(window, "errorDialogText").text,
                qsTranslate("app::providers::wallet_state::WalletState", "This link asks for %1, which this wallet cannot send").arg(other))
        compare(App.pageStatus.status, "registered")
        save("payment_link_refused")
        driver.clickItem(window, item("errorDialogButton"))
        tryVerify(() => driver.findItem(window, "errorDialogText") === null)
        // A send link: its address on the amount page.
        compare(driver.handleLink(host + "/send/?address=lq1sendlink"), "LinkResultState.success(details: null)")
        tryCompare(App.pageStatus, "status", "paymentAmountPage")
        tryCompare(App.phoneWallet, "payReceiver", "lq1sendlink")
        tryCompare(App.walletState, "sendAddress", "lq1sendlink")
        App.pageStatus.setStatus("registered")
    }

    // A payment link on the payment address page is read as the desktop form
    // reads it: pasted, or typed key by key and then ended with Enter, it
    // leads to the amount page with the link's address and amount.
    function test_zzzzy_a_payment_link_pasted_or_typed_is_read_whole() {
        verify(driver.post('balance_update { account: REG balances { asset_id: "' + policy + '" amount: 100000000 } }'))
        const link = "liquidnetwork:lq1paid?amount=0.25"
        for (const way of ["paste", "type"]) {
            App.pageStatus.setStatus("registered")
            App.phoneWallet.pay()
            tryCompare(App.pageStatus, "status", "paymentPage")
            const field = item("addressField")
            tryVerify(() => field.visible && field.width > 0)
            driver.clickItem(window, field)
            tryVerify(() => field.activeFocus)
            if (way === "paste") {
                driver.setClipboard(link)
                driver.keyChord(window, Qt.Key_V, Qt.ControlModifier)
            } else {
                driver.typeText(window, link)
                compare(field.text, link)
                compare(App.phoneWallet.payAddressError, "", "no error while the link is typed")
                compare(App.pageStatus.status, "paymentPage")
                save("payment_link_typing")
                driver.keyClick(window, Qt.Key_Return)
            }
            tryCompare(App.pageStatus, "status", "paymentAmountPage", 5000, way)
            tryCompare(item("receiverField"), "text", "lq1paid")
            tryCompare(App.walletState, "sendAmount", "0.25")
            tryCompare(item("amountField"), "text", "0.25")
            save("payment_link_" + way)
        }
        // A Bitcoin address is no Liquid receiver.
        App.pageStatus.setStatus("registered")
        App.phoneWallet.pay()
        App.phoneWallet.setPayAddress("bc1qsomething")
        compare(App.phoneWallet.payAddressError, qsTranslate("AddressParser", "Invalid address"))
        App.pageStatus.setStatus("registered")
    }

    // The home tab's QR dialog: no camera here, so it says so and takes the
    // QR code's text; its payment request opens the amount page with the
    // request's address and amount.
    function test_zzzzyy_a_scanned_payment_link_opens_the_amount_page() {
        verify(driver.post('balance_update { account: REG balances { asset_id: "' + policy + '" amount: 100000000 } }'))
        App.pageStatus.setStatus("registered")
        App.phoneWallet.tap(0)
        driver.clickItem(window, item("homeQr"))
        const dialog = item("scanDialog")
        tryVerify(() => dialog.visible && dialog.width > 0 && dialog.height > 0)
        verify(item("scanNoCamera").visible)
        const cont = item("scanContinue")
        verify(!cont.enabled, "nothing to go on with yet")
        const field = item("scanText").field
        driver.clickItem(window, field)
        tryVerify(() => field.activeFocus)
        driver.typeText(window, "bc1qnotliquid")
        tryCompare(item("scanText"), "errorText", qsTranslate("AddressParser", "Invalid address"))
        verify(!cont.enabled)
        field.selectAll()
        driver.keyClick(window, Qt.Key_Delete)
        driver.typeText(window, "liquidnetwork:lq1scanned?amount=0.4")
        tryVerify(() => cont.enabled)
        save("scan_dialog")
        driver.clickItem(window, cont)
        tryCompare(App.pageStatus, "status", "paymentAmountPage")
        tryVerify(() => driver.findItem(window, "scanDialog") === null)
        tryCompare(item("receiverField"), "text", "lq1scanned")
        tryCompare(App.walletState, "sendAmount", "0.4")
        tryCompare(item("amountField"), "text", "0.4")
        App.pageStatus.setStatus("registered")
    }

    function test_zzzzz_payment_amount_marks_an_amp_asset() {
        App.pageStatus.setStatus("registered")
        App.phoneWallet.pay()
        App.phoneWallet.setPayAddress("lq1alone")
        App.phoneWallet.payContinue()
        tryCompare(App.pageStatus, "status", "paymentAmountPage")
        tryVerify(() => item("sendTicker").text === "L-BTC")
        verify(driver.findItem(window, "sendAmpFlag") === null)
        // The AMP share from the asset page's test, chosen in the picker.
        driver.clickItem(window, item("tickerButton"))
        let row = null
        tryVerify(() => {
            for (let i = 0; i < 10 && row === null; ++i) {
                const r = driver.findItem(window, "pickerRow" + i)
                if (r !== null && r.name === "Share Class A") row = r
            }
            return row !== null
        }, 5000, "the AMP share's row")
        driver.clickItem(window, row)
        tryCompare(item("sendTicker"), "text", "SHRA")
        tryCompare(item("sendAmpFlag"), "text", "AMP")
        save("payment_amount_amp")
        App.pageStatus.setStatus("registered")
    }

    // The export in the header stands inside the window, its whole circle
    // 16 in from the window's edge (the left one when mirrored). A press
    // shares one file, data.csv: with no share sheet here, the save dialog
    // offers it, and the place chosen there gets the whole list. The save
    // dialog goes with the page.
    function test_zzzzzy_transactions_export_shares_its_file_through_the_save_dialog() {
        driver.setDocumentsFolder(driver.tempPath(""))
        App.pageStatus.setStatus("transactions")
        item("screen:Transactions")
        verify(driver.post('load_transactions { txs { id: "e1" created_at: ' + (Date.now() - 3600000) + ' tx { txid: "e1" network_fee: 250 memo: "" balances { asset_id: "' + policy + '" amount: 25000000 } } } }'))
        const button = item("csvExport")
        tryVerify(() => button.enabled, 5000, App.walletState.exportState)
        const left = button.mapToItem(null, (button.width - button.size) / 2, 0).x
        const right = left + button.size
        if (App.rightToLeft) compare(left, 16)
        else compare(right, window.width - 16)
        verify(left >= 0 && right <= window.width, left + " to " + right)
        save("transactions_export")
        compare(driver.fileDialogsShown(window), 0)
        const target = driver.tempPath("shared-transactions.csv")
        const dialog = findChild(item("screen:Transactions"), "csvShareDialog")
        verify(dialog !== null)
        // The file's own name in the documents folder.
        compare(String(dialog.selectedFile), String(App.walletState.documentsFolder) + "/data.csv")
        click("csvExport")
        tryVerify(() => driver.fileDialogsShown(window) === 1)
        verify(driver.fileDialogOnTop(window))
        save("transactions_export_save")
        // The user's choice of another name, then Save.
        dialog.selectedFile = "file://" + target
        dialog.accept()
        tryVerify(() => driver.readFile(target).startsWith("txid,type,timestamp,network fee,memo"))
        verify(driver.readFile(target).indexOf("e1") >= 0)
        click("csvExport")
        tryVerify(() => driver.fileDialogsShown(window) === 1)
        // The page left while the dialog is open: the dialog goes with it.
        App.pageStatus.setStatus("registered")
        gone("screen:Transactions")
        tryVerify(() => driver.fileDialogsShown(window) === 0, 2000, "a save dialog left in the window")
    }

    // A history that leaves out the AMP account the library cannot reach
    // says so above its rows, in the library's words, until a whole list.
    // Runs last: its list replaces the history the other cases build.
    function test_zzzzzz_history_says_an_amp_account_left_out() {
        const reason = "the AMP wallet is disconnected"
        App.pageStatus.setStatus("transactions")
        item("screen:Transactions")
        verify(driver.post('load_transactions { txs { id: "m1" created_at: ' + (Date.now() - 3600000) + ' tx { txid: "m1" network_fee: 250 memo: "" balances { asset_id: "' + policy + '" amount: 25000000 } } } missing_account { account: AMP_ reason: "' + reason + '" } }'))
        const notice = item("ampMissingNotice")
        tryVerify(() => notice.visible)
        compare(notice.text, qsTranslate("AmpMissingNotice", "The AMP account could not be loaded: {}").replace("{}", reason))
        const list = item("txList")
        tryVerify(() => list.count > 0)
        verify(list.mapToItem(null, 0, 0).y >= notice.mapToItem(null, 0, notice.height).y, "the notice stands above the list")
        verify(notice.mapToItem(null, notice.width, 0).x <= window.width, "the notice fits the window")
        save("history_amp_missing")
        verify(driver.post('load_transactions { txs { id: "m1" created_at: ' + (Date.now() - 3600000) + ' tx { txid: "m1" network_fee: 250 memo: "" balances { asset_id: "' + policy + '" amount: 25000000 } } } }'))
        tryVerify(() => !notice.visible)
        App.pageStatus.setStatus("registered")
    }
}
