// Peg-in, peg-out and the fee bump, and the price, asset-detail and AMP ID
// status requests, through the worker against the trading-server and Electrum test
// peers on loopback.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

#include "brevisto_client/tests/chain_fixture.h"
#include "brevisto_client/tests/worker_test_harness.h"
#include "brevisto_client/worker/ws_link.h"
#include "brevisto_types/config.h"
#include "elements/encoding.h"
#include "elements/transaction.h"
#include "testing/electrum/electrum_server.h"
#include "testing/ws/trading_server.h"

namespace brevisto_client::worker {
namespace {

using namespace testing;
using brevisto::proto::From;
using brevisto::proto::To;
using nlohmann::json;

// Sends UI messages to a worker and checks both ends: what the trading peer received and what was
// posted back to the app. The fixture connects to the peer, attaches Electrum and logs in, so a
// test starts from a synced wallet. Replies are scripted on the peer before the request that needs
// them goes out, and the test then settles the worker or polls until the post appears. Posts and
// recorded requests pile up over a test, so checks rely on their counts and positions. kOrder is
// the order id that scripted replies and expectations share.
const std::string kOrder(64, 'a');

class WorkerPeg : public ::testing::Test {
 protected:
  // The login answers and the link factory are in place before start, because the worker connects
  // from there on. A failed ASSERT returns from SetUp, and gtest then skips the test body.
  void SetUp() override {
    electrum = fixture_electrum();
    ASSERT_TRUE(electrum);
    peer.answer_login_sequence(std::string(brevisto_types::config::kRegtestPolicyAsset), std::string(64, '5'));
    w.real_clock = true;
    w.link_factory = to_peer(peer.port());
    w.start(brevisto_types::Env::LocalRegtest);
    ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kServerConnected).empty(); })) << logs.dump();
    w.use_electrum(electrum->port());
    w.login_phrase(wallet["mnemonic"].get<std::string>());
    // The peg-out tests spend coins, so the body must not begin until the wallet shows the
    // fixture's balances.
    ASSERT_TRUE(w.synced_to(fixture_balances(wallet))) << logs.dump();
  }

  // Returns the bodies of all requests of that name since the peer came up, not just the latest,
  // so a test can also prove that a request was not sent.
  std::vector<json> bodies_of(const std::string& name) const {
    std::vector<json> out;
    for (const auto& r : peer.requests())
      if (r.name == name) out.push_back(json::parse(r.body_json));
    return out;
  }

  std::string own_address() {
    To recv;
    recv.set_get_recv_address(brevisto::proto::REG);
    w.send_ui(recv);
    w.settle();
    // Earlier replies stay in the posts, so the last one belongs to this call.
    return w.posts_of(From::kRecvAddress).back().recv_address().addr().addr();
  }

  // Asks for the amounts of a peg-out of `amount` entered as the amount to
  // send, at a fee rate of 2, and lets the worker answer.
  void ask_peg_out_amount(std::int64_t amount) {
    // The worker keeps the amounts it computes here, and a later peg-out request is placed with
    // them, so the tests call it before the order.
    To ask;
    ask.mutable_peg_out_amount()->set_amount(amount);
    ask.mutable_peg_out_amount()->set_is_send_entered(true);
    ask.mutable_peg_out_amount()->set_fee_rate(2.0);
    w.send_ui(ask);
    w.settle();
  }

  // One reply shape serves both directions. The peg-in tests only compare peg_addr as text, while
  // a peg-out has to pay its deposit there, so those tests pass an address of the wallet itself.
  void answer_peg(const std::string& peg_addr) {
    peer.answer_ok("Peg", json{{"Peg", {{"order_id", kOrder}, {"peg_addr", peg_addr}, {"created_at", 1}, {"expires_at", 2}}}}.dump());
  }

  CaptureLogger logs;
  json wallet = chain_fixture_json("wallet.json");
  std::unique_ptr<brevisto_testing::electrum::Server> electrum;
  brevisto_testing::ws::TradingServer peer;
  // Members are destroyed in reverse order, so the worker goes before the peer and the Electrum
  // server it talks to.
  WorkerHarness w;
};

TEST_F(WorkerPeg, PegInStartsAnOrderToAFreshReceiveAddress) {
  answer_peg("bcrt1qpegaddress");
  To request;
  request.mutable_peg_in_request();
  w.send_ui(request);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kPeginWaitTx).empty(); })) << logs.dump();
  const auto wait = w.posts_of(From::kPeginWaitTx)[0].pegin_wait_tx();
  EXPECT_EQ(wait.order_id(), kOrder);
  EXPECT_EQ(wait.peg_addr(), "bcrt1qpegaddress");
  const auto sent = bodies_of("Peg");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["peg_in"], true);
  EXPECT_EQ(sent[0]["device_key"], "peer-device");
  // The address sent to the server must be the one shown to the app, or the user would watch an
  // address the coins do not go to.
  EXPECT_EQ(sent[0]["recv_addr"], wait.recv_addr());
  // Guards the dereference on the next line, as pegs is unset until a peg is stored.
  ASSERT_TRUE(w.store->stored().pegs);
  EXPECT_EQ(w.store->stored().pegs->size(), 1u);

  // The first status of the pending peg with a transaction is its success;
  // the network fee comes from the server's peg-out size (200) and the rate.
  brevisto_api::PegStatus status;
  // The status must carry the id of the order just placed; 64 hex digits make the 32 bytes.
  status.order_id = *brevisto_api::Hash32::from_hex(kOrder);
  status.peg_in = true;
  status.fee_rate = brevisto_types::FeeRateSats{2.5};
  // Hands the status straight to the worker's hook, with no frame from the peer. Its list is still
  // empty, so no success may follow.
  w.on_worker([&](WorkerData& data) { data.hooks.on_peg_status(data, status); });
  EXPECT_TRUE(w.posts_of(From::kSwapSucceed).empty());
  brevisto_api::TxStatus tx;
  tx.tx_hash.bytes.fill(0x11);
  tx.amount = 150'000;
  status.list.push_back(tx);
  w.on_worker([&](WorkerData& data) { data.hooks.on_peg_status(data, status); });
  // The repeated status must refresh the peg again without announcing the success a second time.
  w.on_worker([&](WorkerData& data) { data.hooks.on_peg_status(data, status); });
  w.settle();
  EXPECT_EQ(w.posts_of(From::kSwapSucceed).size(), 1u);
  const auto updates = w.posts_of(From::kUpdatedPegs);
  // One update for each of the three statuses: index 0 is the one without a transaction, index 1
  // the first with it.
  ASSERT_EQ(updates.size(), 3u);
  EXPECT_EQ(updates[1].updated_pegs().order_id(), kOrder);
  EXPECT_EQ(updates[1].updated_pegs().items_size(), 1);
  // 200 times 2.5 gives 500.
  EXPECT_EQ(updates[1].updated_pegs().bitcoin_network_fee(), 500u);

  peer.answer_err("Peg", "InvalidParams", "pegs paused");
  // The same message goes out again with the server now refusing. It has no request id, so the
  // failure arrives as the general swap failure.
  w.send_ui(request);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kSwapFailed).empty(); })) << logs.dump();
  EXPECT_EQ(w.posts_of(From::kSwapFailed)[0].swap_failed(), "Server error: pegs paused");
}

// The peg-out order takes the amounts pegOutAmount computed and saved; the
// request's own receive amount and fee rate do not change what is sent.
TEST_F(WorkerPeg, PegOutUsesTheSavedAmountsAndSendsTheDeposit) {
  // Nothing has asked for amounts yet, so this otherwise complete order must be refused before it
  // reaches the server.
  To early;
  auto* r = early.mutable_peg_out_request();
  r->set_send_amount(1'000'000);
  r->set_recv_amount(990'000);
  r->set_is_send_entered(true);
  r->set_fee_rate(2.0);
  r->set_recv_addr("bcrt1qreceive");
  w.send_ui(early);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kSwapFailed).empty(); })) << logs.dump();
  EXPECT_EQ(w.posts_of(From::kSwapFailed)[0].swap_failed(), "peg_out_server_amounts is None");

  // The minimum is printed in whole coins: 2e-05 is 2000 / 100'000'000, so 1999 falls one short.
  ask_peg_out_amount(1999);
  ASSERT_EQ(w.posts_of(From::kPegOutAmount).size(), 1u);
  EXPECT_EQ(w.posts_of(From::kPegOutAmount)[0].peg_out_amount().error_msg(), "Min 2e-05");

  ask_peg_out_amount(1'000'000);
  ASSERT_EQ(w.posts_of(From::kPegOutAmount).size(), 2u);
  const auto amounts = w.posts_of(From::kPegOutAmount)[1].peg_out_amount();
  ASSERT_TRUE(amounts.has_amounts()) << amounts.error_msg();
  EXPECT_LT(amounts.amounts().send_amount(), 1'000'000);  // less the deposit's network fee
  EXPECT_LT(amounts.amounts().recv_amount(), amounts.amounts().send_amount());

  answer_peg(own_address());
  // The receive amount and the rate now contradict the saved ones. Had the worker used them, the
  // order would show 1 and 50 where the checks below expect the saved amount and 2.
  To again = early;
  again.mutable_peg_out_request()->set_recv_amount(1);
  again.mutable_peg_out_request()->set_fee_rate(50.0);
  w.send_ui(again);
  // The deposit can be built only once the server has named its address, so a broadcast means the
  // order was placed too.
  ASSERT_TRUE(eventually([&] { return !electrum->broadcasts().empty(); })) << logs.dump();
  const auto sent = bodies_of("Peg");
  // A count of one also shows that the early request was not sent.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["peg_in"], false);
  EXPECT_EQ(sent[0]["recv_addr"], "bcrt1qreceive");
  EXPECT_EQ(sent[0]["peg_out_amounts"]["send_amount"], amounts.amounts().send_amount());
  EXPECT_EQ(sent[0]["peg_out_amounts"]["recv_amount"], amounts.amounts().recv_amount());
  EXPECT_EQ(sent[0]["peg_out_amounts"]["fee_rate"], 2.0);
  EXPECT_EQ(sent[0]["fee_rate"], 2.0);
  // The deposit pays the entered amount with the fee taken out of it, and
  // that fee is the one the preview took off: the order's send amount is
  // what the deposit carries.
  const auto tx = elements::Transaction::parse(electrum->broadcasts()[0]);
  ASSERT_TRUE(tx);
  std::uint64_t fee = 0;
  // Elements states the network fee as an output of its own with a visible amount, so it is read
  // from the outputs and not worked out from the inputs.
  for (const auto& out : tx->outputs)
    if (out.is_fee()) fee += out.value.amount().value_or(0);
  EXPECT_GT(fee, 100u);  // the relay minimum on the blinded size, not the discounted estimate
  // With a fee of 250, for example, the order's send amount must be 999'750.
  EXPECT_EQ(static_cast<std::int64_t>(fee), 1'000'000 - amounts.amounts().send_amount());
  // The one failure is the early refusal.
  EXPECT_EQ(w.posts_of(From::kSwapFailed).size(), 1u) << w.posts_of(From::kSwapFailed).back().swap_failed();
}

// A request with an id hears every ending by it: the peg-in's address, a
// failure, and the peg-out's order with the txid of the deposit broadcast.
TEST_F(WorkerPeg, PegRequestsWithAnIdAreAnsweredByIt) {
  answer_peg("bcrt1qpegaddress");
  To in;
  in.mutable_peg_in_request()->set_request_id(41);
  w.send_ui(in);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kPeginWaitTx).empty(); })) << logs.dump();
  EXPECT_EQ(w.posts_of(From::kPeginWaitTx)[0].pegin_wait_tx().request_id(), 41u);
  peer.answer_err("Peg", "InvalidParams", "pegs paused");
  in.mutable_peg_in_request()->set_request_id(42);
  w.send_ui(in);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kPegResult).empty(); })) << logs.dump();
  // Index 0 is already the refusal: the successful peg-in was answered with its address and left
  // no peg result.
  EXPECT_EQ(w.posts_of(From::kPegResult)[0].peg_result().request_id(), 42u);
  EXPECT_EQ(w.posts_of(From::kPegResult)[0].peg_result().error_msg(), "Server error: pegs paused");

  ask_peg_out_amount(1'000'000);
  ASSERT_EQ(w.posts_of(From::kPegOutAmount).size(), 1u);
  // Replaces the scripted refusal, which would otherwise answer the peg-out as well.
  answer_peg(own_address());
  To out;
  auto* r = out.mutable_peg_out_request();
  r->set_send_amount(1'000'000);
  r->set_recv_amount(990'000);
  r->set_is_send_entered(true);
  r->set_fee_rate(2.0);
  r->set_recv_addr("bcrt1qreceive");
  r->set_request_id(43);
  w.send_ui(out);
  ASSERT_TRUE(eventually([&] { return w.posts_of(From::kPegResult).size() == 2; })) << logs.dump();
  const auto placed = w.posts_of(From::kPegResult)[1].peg_result();
  EXPECT_EQ(placed.request_id(), 43u);
  ASSERT_TRUE(placed.has_peg_out_sent()) << placed.error_msg();
  EXPECT_EQ(placed.peg_out_sent().order_id(), kOrder);
  ASSERT_EQ(electrum->broadcasts().size(), 1u);
  const auto tx = elements::Transaction::parse(electrum->broadcasts()[0]);
  ASSERT_TRUE(tx);
  // Transaction ids are shown with their bytes reversed, hence the reversed encoding of the parsed
  // hash.
  EXPECT_EQ(placed.peg_out_sent().deposit_txid(), elements::hex_encode_reversed(tx->txid()));
  EXPECT_TRUE(w.posts_of(From::kSwapFailed).empty()) << "no failure names no request";
}

TEST_F(WorkerPeg, PegEditCountsOnlyItsOwnReplyAsSuccess) {
  To edit;
  edit.mutable_peg_edit()->set_order_id(kOrder);
  edit.mutable_peg_edit()->set_fee_rate(5.0);
  // Each case scripts the peer's reply and gives the answer the app must see. The last one is a
  // valid Ok of another kind, which must not pass for success.
  const struct {
    std::function<void()> script;
    bool success;
    std::string error;
  } cases[] = {
      {[&] { peer.answer_ok("PegEdit", R"({"PegEdit":null})"); }, true, ""},
      {[&] { peer.answer_err("PegEdit", "InvalidParams", "too late"); }, false, "Server error: too late"},
      {[&] { peer.answer_ok("PegEdit", R"({"Ping":null})"); }, false, "Unexpected response"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    cases[i].script();
    edit.mutable_peg_edit()->set_request_id(70 + i);
    w.send_ui(edit);
    // Answers pile up, so case i waits for i + 1 of them and reads the one at index i.
    ASSERT_TRUE(eventually([&] { return w.posts_of(From::kPegEdit).size() == i + 1; })) << logs.dump();
    const auto reply = w.posts_of(From::kPegEdit)[i].peg_edit();
    EXPECT_EQ(reply.success(), cases[i].success);
    EXPECT_EQ(reply.error_msg(), cases[i].error);
    EXPECT_EQ(reply.request_id(), 70 + i) << "the answer names the bump it answers";
  }
  // An order id the app cannot have had is refused at once, by its id too.
  To bad;
  bad.mutable_peg_edit()->set_order_id("zz");
  bad.mutable_peg_edit()->set_request_id(79);
  w.send_ui(bad);
  ASSERT_TRUE(eventually([&] { return w.posts_of(From::kPegEdit).size() == std::size(cases) + 1; })) << logs.dump();
  EXPECT_EQ(w.posts_of(From::kPegEdit).back().peg_edit().request_id(), 79u);
  // The refused edit set no fee rate, so a last body with 5.0 shows that it stayed in the worker.
  EXPECT_EQ(bodies_of("PegEdit").back()["fee_rate"], 5.0);
}

TEST_F(WorkerPeg, PriceAndAssetDetailRequestsReachTheApp) {
  const std::string asset(brevisto_types::config::kRegtestPolicyAsset);
  peer.answer_ok("PortfolioPrices", json{{"PortfolioPrices", {{"prices_usd", {{asset, 97000.5}}}}}}.dump());
  peer.answer_ok("ConversionRates", R"({"ConversionRates":{"usd_conversion_rates":{"EUR":0.9}}})");
  peer.answer_ok("AssetDetails", json{{"AssetDetails", {{"asset_id", asset}, {"name", "L-BTC"}, {"ticker", "L-BTC"},
                                                        {"precision", 8}, {"icon_url", ""}, {"domain", ""},
                                                        {"chart_url", "https://chart"}}}}.dump());
  To prices;
  prices.mutable_portfolio_prices();
  To rates;
  rates.mutable_conversion_rates();
  To details;
  details.mutable_asset_details()->set_asset_id(asset);
  w.send_ui(prices);
  w.send_ui(rates);
  w.send_ui(details);
  // The three answers may come in any order, so the wait is for all of them.
  ASSERT_TRUE(eventually([&] {
    return !w.posts_of(From::kPortfolioPrices).empty() && !w.posts_of(From::kConversionRates).empty() &&
           !w.posts_of(From::kAssetDetails).empty();
  })) << logs.dump();
  // Exact comparison of doubles works here, as both sides come from the same decimal value with no
  // arithmetic between.
  EXPECT_EQ(w.posts_of(From::kPortfolioPrices)[0].portfolio_prices().prices_usd().at(asset), 97000.5);
  EXPECT_EQ(w.posts_of(From::kConversionRates)[0].conversion_rates().usd_conversion_rates().at("EUR"), 0.9);
  EXPECT_EQ(w.posts_of(From::kAssetDetails)[0].asset_details().chart_url(), "https://chart");
}

TEST_F(WorkerPeg, GaidStatusAnswersNameTheirAmpIdAndAsset) {
  // The server says whether an AMP ID may hold an asset; each answer goes
  // back with the AMP ID and asset it was asked for, a refusal with its text.
  const std::string registered(64, 'b');
  const std::string other(64, 'c');
  // The reply depends on the asset asked about, so a handler builds it from the request. It holds
  // registered by reference and is therefore good only while the test body runs.
  peer.handle_with("GaidStatus", [&](const std::string& id, const std::string& body) {
    const auto request = json::parse(body);
    // A null error means the AMP ID may hold the asset; the app receives it as an empty text.
    json reply{{"gaid", request["gaid"]}, {"asset_id", request["asset_id"]}, {"error", nullptr}};
    if (request["asset_id"] != registered) reply["error"] = "not registered";
    return std::vector<std::string>{
        brevisto_testing::ws::TradingServer::response_frame(id, json{{"Ok", {{"GaidStatus", reply}}}}.dump())};
  });
  std::uint64_t request = 80;
  for (const auto& asset : {registered, other, std::string("not hex")}) {
    To check;
    check.mutable_gaid_status()->set_gaid("GA2zxWdhAYtREeYCVFTGRhHQmYMPAP");
    check.mutable_gaid_status()->set_asset_id(asset);
    // Incremented before use, so the three checks carry 81, 82 and 83.
    check.mutable_gaid_status()->set_request_id(++request);
    w.send_ui(check);
  }
  // Two answers for three checks: the malformed id gets a message instead of a status.
  ASSERT_TRUE(eventually([&] { return w.posts_of(From::kGaidStatus).size() == 2; })) << logs.dump();
  // Keyed by asset, so the order in which the answers arrive does not matter.
  std::map<std::string, std::string> errors;
  std::map<std::string, std::uint64_t> requests;
  for (const auto& f : w.posts_of(From::kGaidStatus)) {
    EXPECT_EQ(f.gaid_status().gaid(), "GA2zxWdhAYtREeYCVFTGRhHQmYMPAP");
    errors[f.gaid_status().asset_id()] = f.gaid_status().error();
    requests[f.gaid_status().asset_id()] = f.gaid_status().request_id();
  }
  EXPECT_EQ(errors, (std::map<std::string, std::string>{{registered, ""}, {other, "not registered"}}));
  EXPECT_EQ(requests, (std::map<std::string, std::uint64_t>{{registered, 81}, {other, 82}}))
      << "each answer names the check it answers";
  // A malformed asset id is refused without asking the server.
  EXPECT_EQ(bodies_of("GaidStatus").size(), 2u);
  const auto shown = w.posts_of(From::kShowMessage);
  EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                          [](const From& f) { return f.show_message().text() == "invalid asset id: not hex"; }));
}

}  // namespace
}  // namespace brevisto_client::worker
