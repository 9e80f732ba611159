/*
 * Turns the app's peg and information requests into server requests and wallet transactions, and
 * posts the outcomes back to the app. handle_peg_request dispatches by message case to the helpers
 * above it, and replies that arrive later come back through callbacks. A peg-out takes two steps:
 * peg_out_amount stores the computed amounts in the wallet state, then peg_out places an order
 * with them and pays the deposit. Peg-in and peg-out both leave their order id in pending_peg,
 * which on_peg_status matches to announce the first transaction once.
 */
#include "brevisto_client/worker/peg_requests.h"

#include <fmt/format.h>

#include "base/log.h"
#include "base/panic.h"
#include "brevisto_client/worker/api_cases.h"
#include "brevisto_client/worker/login.h"
#include "brevisto_client/worker/replies.h"
#include "brevisto_client/worker/send.h"
#include "brevisto_client/worker/server_requests.h"
#include "brevisto_client/worker/utils.h"
#include "brevisto_client/worker/wallet_glue.h"
#include "brevisto_common/types.h"
#include "elements/encoding.h"

namespace brevisto_client::worker {

namespace {

constexpr std::string_view kPegRequestsTarget = "brevisto_client::worker";
// Upper limit, in seconds, on the wait for the answer to a Peg request; start_peg passes it to
// send_server_request.
constexpr std::uint64_t kPegTimeoutSeconds = 40;

using brevisto::proto::From;
using brevisto::proto::To;
using Fail = std::unexpected<std::string>;
using namespace api;

// What a successful peg_out hands back for the app's reply, both as hex text ready for the
// message.
struct PegOutPlaced {
  std::string order_id;
  std::string deposit_txid;
};

// Shows a minimum given in satoshis as whole bitcoin: 100000 becomes 100000 / 100000000 and reads
// "Min 0.001". The double is for display only; amounts are compared as integers.
std::string min_text(std::int64_t min_amount) {
  return fmt::format("Min {}", static_cast<double>(min_amount) / static_cast<double>(brevisto_common::kSatPerBitcoin));
}

// Sends a Peg request and waits for its order.
std::expected<brevisto_api::PegResponse, std::string> start_peg(WorkerData& data, brevisto_api::PegRequest request) {
  auto response = send_server_request(data, make_request<request_case("Peg")>(std::move(request)), kPegTimeoutSeconds);
  if (!response) return Fail(response.error().text());
  // A reply of another kind is reported as an error with the same text an unexpected response gets
  // elsewhere, so callers see either an order or a message.
  const auto* peg = response_as<response_case("Peg")>(*response);
  if (!peg) return Fail(ServerRequestError{ServerRequestError::UnexpectedResponse{}}.text());
  return *peg;
}

// Asks the server for a peg-in order that pays out to a wallet receive address, then tells the app
// which address to deposit to. It needs a connection, a device key and a loaded wallet, and checks
// them before an address is taken. No transaction is built here: the deposit comes from outside,
// and on_peg_status reports it later.
std::expected<void, std::string> peg_in(WorkerData& data, const To::PegInRequest& req) {
  if (!data.connected) return Fail("not connected");
  if (!data.settings.device_key) return Fail("device_key is None");
  WalletState* state = loaded_wallet_state(data);
  if (!state || !state->kit) return Fail("no wallet_data");
  auto address = get_recv_address(*state->kit, data.settings.next_recv_address_index);
  if (!address) return Fail(address.error());
  // Saved before the server is asked, so the address index as get_recv_address left it is kept
  // even when the Peg request fails afterwards.
  save_settings(data);
  brevisto_api::PegRequest request;
  request.recv_addr = address->address;
  request.peg_in = true;
  request.device_key = data.settings.device_key;
  auto peg = start_peg(data, std::move(request));
  if (!peg) return Fail(peg.error());
  add_peg(data, peg->order_id, PegDir::In);
  // Looked up again because the earlier pointer was taken before the wait for the server. A wallet
  // was loaded at the start, so finding none now is treated as a broken invariant and not as a
  // request error.
  state = loaded_wallet_state(data);
  if (!state) base::panic("must bet set");
  state->pending_peg = peg->order_id;
  From msg;
  auto* out = msg.mutable_pegin_wait_tx();
  out->set_order_id(peg->order_id.to_hex());
  out->set_peg_addr(peg->peg_addr);
  out->set_recv_addr(address->address);
  if (req.has_request_id()) out->set_request_id(req.request_id());
  send_to_app(data.app_sender, std::move(msg));
  return {};
}

// Computes what a peg-out would send and pay out for the entered amount and fee rate, and keeps
// the result in the wallet state for peg_out. The result is stored only when the calculation
// succeeds. The server status must have arrived first, since the minimum, the fee percentage and
// the bitcoin transaction size come from it.
std::expected<WalletState::PegOutAmounts, std::string> peg_out_amount(WorkerData& data, const To::PegOutAmount& req) {
  if (!data.connected) return Fail("not connected");
  WalletState* state = loaded_wallet_state(data);
  if (!state || !state->kit) return Fail("no wallet_data");
  if (!data.server_status) return Fail("server_status is not known");
  const auto& status = *data.server_status;
  std::int64_t amount = req.amount();
  if (req.is_send_entered()) {
    // The minimum applies to the amount as entered, before the deposit's network fee comes off. An
    // entered receive amount skips this block; its minimum goes into the calculation below.
    if (amount < status.min_peg_out_amount) return Fail(min_text(status.min_peg_out_amount));
    // The deposit pays its network fee out of the amount sent. The fee is
    // the one the send code gives the deposit itself (built here to a
    // stand-in of the server's confidential deposit address, the wallet's
    // next receive address), so the order names what the deposit pays.
    auto stand_in = state->kit->address(false, std::nullopt);
    if (!stand_in) return Fail(std::string(text(stand_in.error())));
    brevisto::proto::CreateTx deposit;
    auto* to = deposit.add_addressees();
    to->set_address(stand_in->address);
    to->set_asset_id(data.policy_asset.to_hex());
    to->set_amount(amount);
    // Output 0, the sole addressee, gives up the network fee. With 1000000 entered and a fee of
    // 50, the preview's addressee holds 999950, and that figure goes into the calculation.
    deposit.set_deduct_fee_output(0);
    auto built = preview_wallet_tx(data, deposit);
    if (!built) return Fail(built.error());
    if (built->addressees_size() != 1) base::panic("must be one");
    amount = built->addressees(0).amount();
  }
  brevisto_common::PegOutAmountReq calc;
  calc.amount = amount;
  calc.is_send_entered = req.is_send_entered();
  calc.fee_rate = req.fee_rate();
  calc.min_peg_out_amount = status.min_peg_out_amount;
  calc.server_fee_percent = status.server_fee_percent_peg_out;
  calc.peg_out_bitcoin_tx_vsize = static_cast<std::int64_t>(status.peg_out_bitcoin_tx_vsize);
  auto amounts = brevisto_common::peg_out_amounts(calc);
  if (!amounts) return Fail(amounts.error());
  // Keeps the amount as the user typed it beside the computed ones: peg_out needs the typed figure
  // to build a deposit from which the fee is deducted.
  WalletState::PegOutAmounts saved{req.amount(), amounts->send_amount, amounts->recv_amount, req.fee_rate(),
                                   req.is_send_entered()};
  state->peg_out_amounts = saved;
  return saved;
}

// Places the order and sends its deposit; answers the deposit's txid.
std::expected<PegOutPlaced, std::string> peg_out(WorkerData& data, const To::PegOutRequest& req) {
  if (!data.connected) return Fail("not connected");
  if (!data.server_status) return Fail("server_status is not known");
  if (req.send_amount() < data.server_status->min_peg_out_amount)
    return Fail(min_text(data.server_status->min_peg_out_amount));
  WalletState* state = loaded_wallet_state(data);
  if (!state || !state->kit) return Fail("no wallet_data");
  // A peg-out can start only after peg_out_amount has succeeded for this wallet state.
  if (!state->peg_out_amounts) return Fail("peg_out_server_amounts is None");
  if (!data.settings.device_key) return Fail("device_key is None");
  // The order takes the amounts the user last saw computed, not the ones
  // the request repeats.
  const auto saved = *state->peg_out_amounts;
  brevisto_api::PegRequest request;
  request.recv_addr = req.recv_addr();
  request.peg_in = false;
  request.device_key = data.settings.device_key;
  request.peg_out_amounts = brevisto_api::PegOutAmounts{saved.send_amount, saved.recv_amount, saved.is_send_entered,
                                                        saved.fee_rate};
  request.fee_rate = saved.fee_rate;
  auto peg = start_peg(data, std::move(request));
  if (!peg) return Fail(peg.error());
  // Recorded as soon as the order exists, before the deposit is built, so the peg stays known even
  // if creating or sending the deposit fails.
  add_peg(data, peg->order_id, PegDir::Out);

  brevisto::proto::CreateTx deposit;
  auto* to = deposit.add_addressees();
  to->set_address(peg->peg_addr);
  to->set_asset_id(data.policy_asset.to_hex());
  // Must mirror the preview in peg_out_amount. For an entered send amount the deposit starts from
  // that total and output 0 gives up the fee, so 1000000 with a fee of 50 pays the server 999950.
  // For an entered receive amount the computed send amount is paid without a deduction.
  to->set_amount(saved.is_send_entered ? saved.entered : saved.send_amount);
  if (saved.is_send_entered) deposit.set_deduct_fee_output(0);
  auto created = create_wallet_tx(data, deposit);
  if (!created) return Fail(created.error());
  auto sent = send_wallet_tx(data, created->id());
  if (!sent) return Fail(sent.error());
  state = loaded_wallet_state(data);
  if (!state) base::panic("must bet set");
  // Set only after the deposit was sent, so a failed peg-out leaves no order waiting for a success
  // message.
  state->pending_peg = peg->order_id;
  // Transaction ids are shown with their bytes reversed, hence the reversed hex of the internal
  // order.
  return PegOutPlaced{peg->order_id.to_hex(), elements::hex_encode_reversed(elements::ByteView(sent->data(), sent->size()))};
}

// A request with an id hears its failure by that id; one without, as the
// failure of whichever peg request the app has on its way.
void post_peg_failed(WorkerData& data, std::string_view what, std::optional<std::uint64_t> request_id,
                     const std::string& error) {
  base::log::error(kPegRequestsTarget, "{} failed: {}", what, error);
  From msg;
  if (request_id) {
    auto* out = msg.mutable_peg_result();
    out->set_request_id(*request_id);
    out->set_error_msg(error);
  } else {
    msg.set_swap_failed(error);
  }
  send_to_app(data.app_sender, std::move(msg));
}

// Turns the presence of the field into an optional, so an id of 0 stays distinct from no id. It is
// a template because the peg-in and peg-out requests are separate message types with the same
// field.
template <class Request>
std::optional<std::uint64_t> request_id_of(const Request& req) {
  if (!req.has_request_id()) return std::nullopt;
  return req.request_id();
}

}  // namespace

// Answers the app for a PegEdit in three ways: a server error with its text, success for the
// matching reply, and failure for a reply of another kind. The id is set first, so it is present
// in all three.
void send_peg_edit_result(WorkerData& data, std::optional<std::uint64_t> request_id, const ServerResult& result) {
  From msg;
  auto* out = msg.mutable_peg_edit();
  if (request_id) out->set_request_id(*request_id);
  if (const auto* error = std::get_if<brevisto_api::Error>(&result)) {
    out->set_success(false);
    out->set_error_msg(server_error_to_request_error(*error).text());
  } else if (response_is<response_case("PegEdit")>(std::get<brevisto_api::Response>(result))) {
    out->set_success(true);
  } else {
    // Another reply is not the edit's acknowledgement.
    out->set_success(false);
    out->set_error_msg(ServerRequestError{ServerRequestError::UnexpectedResponse{}}.text());
  }
  send_to_app(data.app_sender, std::move(msg));
}

void on_peg_status(WorkerData& data, const brevisto_api::PegStatus& status) {
  WalletState* state = loaded_wallet_state(data);
  // Without a loaded wallet the status is dropped and nothing is posted.
  if (!state) return;
  std::vector<brevisto::proto::TransItem> items;
  for (const auto& tx : status.list) items.push_back(peg_tx_to_item(status, tx));
  std::vector<From> queued;
  // An empty list leaves pending_peg set, so the success message waits for a later status that has
  // a transaction.
  if (state->pending_peg && *state->pending_peg == status.order_id && !items.empty()) {
    From succeed;
    *succeed.mutable_swap_succeed() = items.front();
    queued.push_back(std::move(succeed));
    // Cleared so that further statuses of the same order only update the list and do not announce
    // success again.
    state->pending_peg.reset();
  }
  From msg;
  auto* out = msg.mutable_updated_pegs();
  out->set_order_id(status.order_id.to_hex());
  for (auto& item : items) *out->add_items() = std::move(item);
  if (status.fee_rate) {
    out->set_fee_rate(status.fee_rate->value);
    // The fee needs the transaction size from the server status; until that is known, only the
    // rate is sent.
    if (data.server_status)
      out->set_bitcoin_network_fee(peg_bitcoin_network_fee(data.server_status->peg_out_bitcoin_tx_vsize, status.fee_rate->value));
  }
  send_to_app(data.app_sender, std::move(msg));
  // Sent after the update, so the app already has the peg's items when the success message
  // arrives.
  for (auto& m : queued) send_to_app(data.app_sender, std::move(m));
}

// True means the message belonged here, even when the work failed, because failures are reported
// to the app by message and not by the return value.
bool handle_peg_request(WorkerData& data, const To& msg) {
  switch (msg.msg_case()) {
    case To::kPegInRequest:
      if (auto ok = peg_in(data, msg.peg_in_request()); !ok)
        post_peg_failed(data, "starting peg-in", request_id_of(msg.peg_in_request()), ok.error());
      return true;
    case To::kPegOutAmount: {
      From reply;
      // Set before the amounts are computed, so the error and the success reply both carry the id.
      if (msg.peg_out_amount().has_request_id()) {
        reply.mutable_peg_out_amount()->set_request_id(msg.peg_out_amount().request_id());
      }
      auto amounts = peg_out_amount(data, msg.peg_out_amount());
      if (!amounts) {
        base::log::error(kPegRequestsTarget, "peg-out amount failed: {}", amounts.error());
        reply.mutable_peg_out_amount()->set_error_msg(amounts.error());
      } else {
        auto* out = reply.mutable_peg_out_amount()->mutable_amounts();
        out->set_send_amount(amounts->send_amount);
        out->set_recv_amount(amounts->recv_amount);
        out->set_is_send_entered(amounts->is_send_entered);
        out->set_fee_rate(amounts->fee_rate);
      }
      send_to_app(data.app_sender, std::move(reply));
      return true;
    }
    case To::kPegOutRequest: {
      const auto& req = msg.peg_out_request();
      auto placed = peg_out(data, req);
      if (!placed) {
        post_peg_failed(data, "starting peg-out", request_id_of(req), placed.error());
      } else if (req.has_request_id()) {
        From reply;
        auto* out = reply.mutable_peg_result();
        out->set_request_id(req.request_id());
        out->mutable_peg_out_sent()->set_order_id(placed->order_id);
        out->mutable_peg_out_sent()->set_deposit_txid(placed->deposit_txid);
        send_to_app(data.app_sender, std::move(reply));
      }
      return true;
    }
    case To::kPegEdit: {
      auto order_id = brevisto_api::Hash32::from_hex(msg.peg_edit().order_id());
      if (!order_id) {
        // An id the app cannot have had from us.
        From reply;
        reply.mutable_peg_edit()->set_success(false);
        reply.mutable_peg_edit()->set_error_msg("invalid order id");
        if (msg.peg_edit().has_request_id()) reply.mutable_peg_edit()->set_request_id(msg.peg_edit().request_id());
        send_to_app(data.app_sender, std::move(reply));
        return true;
      }
      brevisto_api::PegEditRequest request{*order_id, std::nullopt};
      // Stays unset when the app gave no rate, so the server sees an absent value and not 0.
      if (msg.peg_edit().has_fee_rate()) request.fee_rate = msg.peg_edit().fee_rate();
      std::optional<std::uint64_t> request_id;
      if (msg.peg_edit().has_request_id()) request_id = msg.peg_edit().request_id();
      send_request_with_reply(data, make_request<request_case("PegEdit")>(std::move(request)),
                              [request_id](WorkerData& d, ServerResult result) {
                                send_peg_edit_result(d, request_id, result);
                              });
      return true;
    }
    case To::kAssetDetails: {
      auto asset = brevisto_types::AssetId::from_hex(msg.asset_details().asset_id());
      if (!asset) {
        show_message(data, fmt::format("invalid asset id: {}", msg.asset_details().asset_id()));
        return true;
      }
      // Sent without a callback: this handler neither waits for the answer nor ties it to the
      // request.
      send_ws_request_nowait(data, make_request<request_case("AssetDetails")>(brevisto_api::AssetDetailsRequest{*asset}));
      return true;
    }
    case To::kGaidStatus: {
      const std::string gaid = msg.gaid_status().gaid();
      auto asset = brevisto_types::AssetId::from_hex(msg.gaid_status().asset_id());
      if (!asset) {
        show_message(data, fmt::format("invalid asset id: {}", msg.gaid_status().asset_id()));
        return true;
      }
      std::optional<std::uint64_t> request_id;
      if (msg.gaid_status().has_request_id()) request_id = msg.gaid_status().request_id();
      send_request_with_reply(data, make_request<request_case("GaidStatus")>(brevisto_api::GaidStatusRequest{gaid, *asset}),
                              [gaid, asset = *asset, request_id](WorkerData& d, ServerResult result) {
                                on_gaid_status_response(d, gaid, asset, request_id, std::move(result));
                              });
      return true;
    }
    case To::kPortfolioPrices:
      send_request_with_reply(data, make_request<request_case("PortfolioPrices")>(),
                              [](WorkerData& d, ServerResult result) { on_portfolio_prices_response(d, std::move(result)); });
      return true;
    case To::kConversionRates:
      send_request_with_reply(data, make_request<request_case("ConversionRates")>(),
                              [](WorkerData& d, ServerResult result) { on_conversion_rates_response(d, std::move(result)); });
      return true;
    default:
      return false;
  }
}

}  // namespace brevisto_client::worker
