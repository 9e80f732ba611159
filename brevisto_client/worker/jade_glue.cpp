#include "brevisto_client/worker/jade_glue.h"

#include <fmt/format.h>

#include "base/log.h"
#include "base/panic.h"
#include "brevisto_client/worker/replies.h"
#include "brevisto_client/worker/utils.h"
#include "brevisto_client/worker/wallet_glue.h"
#include "brevisto_jade/signing.h"
#include "elements/hash.h"
#include "elements/script.h"
#include "elements/sighash.h"
#include "zkp/generator.h"

namespace brevisto_client::worker {

namespace log = base::log;
using brevisto::proto::From;
using brevisto::proto::To;
using brevisto_jade::JadeMng;
using brevisto_jade::JadeMngStatus;

namespace {

constexpr std::string_view kTarget = "brevisto_client::worker::jade";

From::JadeStatus::Status status_of(std::optional<JadeMngStatus> s) {
  if (!s) return From::JadeStatus::IDLE;
  switch (*s) {
    case JadeMngStatus::SignTx: return From::JadeStatus::SIGN_TX;
    case JadeMngStatus::SignSwapOutput: return From::JadeStatus::SIGN_SWAP_OUTPUT;
    case JadeMngStatus::SignSwap: return From::JadeStatus::SIGN_SWAP;
    case JadeMngStatus::SignOfflineSwap: return From::JadeStatus::SIGN_OFFLINE_SWAP;
    case JadeMngStatus::Connecting: return From::JadeStatus::CONNECTING;
    case JadeMngStatus::ReadStatus: return From::JadeStatus::READ_STATUS;
    case JadeMngStatus::AuthUser: return From::JadeStatus::AUTH_USER;
    case JadeMngStatus::MasterBlindingKey: return From::JadeStatus::MASTER_BLINDING_KEY;
    case JadeMngStatus::SignMessage: return From::JadeStatus::SIGN_MESSAGE;
  }
  return From::JadeStatus::IDLE;
}

std::vector<std::uint32_t> path_of(const brevisto_types::AccountPath& p) { return {p.begin(), p.end()}; }

brevisto_jade::JadeMngOptions mng_options(const WorkerData& data) {
  brevisto_jade::JadeMngOptions o;
  o.proxy = data.proxy;
  o.pin_server.https_url = data.pin_server.url;
  o.extra_ca_file = data.pin_server.extra_ca_file;
  return o;
}

void reply_generic(brevisto::proto::GenericResponse* out, const std::expected<void, std::string>& result) {
  out->set_success(result.has_value());
  if (!result) out->set_error_msg(result.error());
}

}  // namespace

brevisto_jade::JadeTransports& jade_transports(WorkerData& data) {
  if (!data.jade_transports) {
    AppSender sender = data.app_sender;
    data.jade_transports = std::make_shared<brevisto_jade::JadeTransports>([sender](std::optional<JadeMngStatus> s) {
      From msg;
      msg.mutable_jade_status()->set_status(status_of(s));
      send_to_app(sender, std::move(msg));
    });
  }
  return *data.jade_transports;
}

brevisto_jade::ReqNetwork network_of_env(brevisto_types::Env env) {
  switch (brevisto_types::env_data(env).network) {
    case brevisto_types::Network::Liquid: return brevisto_jade::ReqNetwork::Liquid;
    case brevisto_types::Network::LiquidTestnet: return brevisto_jade::ReqNetwork::TestnetLiquid;
    case brevisto_types::Network::LiquidRegtest: return brevisto_jade::ReqNetwork::LocaltestLiquid;
  }
  return brevisto_jade::ReqNetwork::Liquid;
}

std::expected<void, std::string> jade_unlock(brevisto_types::Env env, JadeMng& jade) {
  auto info = jade.get_version_info();
  if (!info) return std::unexpected(info.error().text());
  switch (info->jade_state) {
    case brevisto_jade::JadeState::Ready:
    case brevisto_jade::JadeState::Temp: return {};
    case brevisto_jade::JadeState::Locked: {
      auto guard = jade.status_guard(JadeMngStatus::AuthUser);
      auto unlocked = jade.auth_user({network_of_env(env)});
      if (!unlocked) return std::unexpected(unlocked.error().text());
      if (!*unlocked) return std::unexpected(std::string("unlock failed"));
      return {};
    }
    case brevisto_jade::JadeState::Uninit: return std::unexpected(std::string("please initialize Jade first"));
    default:
      return std::unexpected(fmt::format("unexpected jade state: {}", brevisto_jade::state_text(info->jade_state)));
  }
}

std::expected<OpenedWallet, std::string> open_jade_wallet(WorkerData& data, const std::string& jade_id,
                                                          const std::string& cache_dir) {
  auto jade = JadeMng::create(jade_transports(data), jade_id, mng_options(data));
  if (!jade) return std::unexpected(jade.error().text());
  if (auto unlocked = jade_unlock(data.env, **jade); !unlocked) return std::unexpected(unlocked.error());

  const auto network = network_of_env(data.env);
  const auto& net = brevisto_types::env_network(data.env);
  auto root = (*jade)->get_xpub({network, {}});
  if (!root) return std::unexpected(root.error().text());
  auto native = (*jade)->get_xpub({network, path_of(net.native_account_path)});
  if (!native) return std::unexpected(native.error().text());
  auto nested = (*jade)->get_xpub({network, path_of(net.nested_account_path)});
  if (!nested) return std::unexpected(nested.error().text());
  auto root_key = elements::ExtendedKey::from_string(*root);
  if (!root_key) return std::unexpected(std::string(text(SessionError::InvalidXpub)));
  brevisto_jade::JadeResult<brevisto_jade::Bytes> blinding = [&] {
    auto guard = (*jade)->status_guard(JadeMngStatus::MasterBlindingKey);
    return (*jade)->get_master_blinding_key();
  }();
  if (!blinding) return std::unexpected(blinding.error().text());

  KitStartParams params;
  params.cache_dir = cache_dir;
  params.env = data.env;
  params.keys = JadeWatchOnly{std::move(*blinding), std::move(*native), std::move(*nested), root_key->fingerprint()};
  auto opened = open_kit_session(data, std::move(params));
  if (!opened) return opened;
  opened->state->jade = std::move(*jade);
  return opened;
}

std::expected<JadeOutputRecords, std::string> jade_output_records(const CreatedTransaction& created,
                                                                  std::span<const KitAddress> own_addresses) {
  const auto& tx = created.tx;
  JadeOutputRecords out;
  out.trusted_commitments.assign(tx.outputs.size(), std::nullopt);
  out.change.assign(tx.outputs.size(), std::nullopt);
  for (std::size_t i = 0; i < tx.outputs.size(); ++i) {
    const auto& o = tx.outputs[i];
    if (o.script_pubkey.empty()) continue;  // the fee
    for (const auto& a : own_addresses) {
      if (a.kind == WalletScriptKind::P2shP2wsh) continue;  // no device variant for AMP addresses
      const elements::ByteView pk(a.public_key.data(), a.public_key.size());
      const elements::Bytes spk = a.kind == WalletScriptKind::P2wpkh
                                      ? elements::p2wpkh_script(elements::hash160(pk))
                                      : elements::p2sh_p2wpkh_script(pk);
      if (spk != o.script_pubkey) continue;
      brevisto_jade::ReqChange change;
      change.variant = a.kind == WalletScriptKind::P2wpkh ? brevisto_jade::ReqVariant::Wpkh
                                                          : brevisto_jade::ReqVariant::ShWpkh;
      change.path = a.path;
      change.is_change = a.is_change;
      out.change[i] = std::move(change);
      break;
    }
    if (o.asset.bytes().size() != 33 || o.value.bytes().size() != 33) continue;  // explicit
    const bool known = i < created.output_secrets.size() && i < created.blinding_keys.size() &&
                       created.blinding_keys[i] && created.output_secrets[i].asset_bf != elements::Hash256{};
    if (!known) continue;  // a foreign output the device cannot be told about
    const auto& secrets = created.output_secrets[i];
    // The device trusts these values: they must open the output's commitments.
    auto generator = zkp::generator_generate_blinded(secrets.asset, secrets.asset_bf);
    if (!generator || !std::equal(generator->bytes().begin(), generator->bytes().end(), o.asset.bytes().begin()))
      return std::unexpected(fmt::format("asset commitment does not match output {}", i));
    auto commitment = zkp::pedersen_commit(secrets.value, secrets.value_bf, *generator);
    if (!commitment || !std::equal(commitment->bytes().begin(), commitment->bytes().end(), o.value.bytes().begin()))
      return std::unexpected(fmt::format("value commitment does not match output {}", i));
    brevisto_jade::RespGetCommitments c;
    std::copy(secrets.asset.rbegin(), secrets.asset.rend(), c.asset_id.begin());  // the asset id's text order
    c.value = secrets.value;
    std::copy_n(o.asset.bytes().begin(), 33, c.asset_generator.begin());
    std::copy_n(o.value.bytes().begin(), 33, c.value_commitment.begin());
    c.blinding_key = *created.blinding_keys[i];
    c.abf = secrets.asset_bf;
    c.vbf = secrets.value_bf;
    out.trusted_commitments[i] = std::move(c);
  }
  return out;
}

std::expected<elements::Transaction, std::string> jade_sign_created_tx(const CreatedTransaction& created, JadeMng& jade,
                                                                       brevisto_types::Env env,
                                                                       std::span<const KitAddress> own_addresses) {
  const bool mainnet = brevisto_types::env_data(env).mainnet;
  const std::uint32_t coin = mainnet ? 1776 : 1;
  const elements::Transaction unsigned_tx = created.tx;
  elements::SegwitV0Sighasher sighasher(unsigned_tx);

  brevisto_jade::ReqSignLiquidTx request;
  request.network = network_of_env(env);
  request.use_ae_signatures = true;
  request.txn = unsigned_tx.serialize(true);
  request.num_inputs = static_cast<std::uint32_t>(unsigned_tx.inputs.size());
  // The device shows the outputs it can open with the trusted commitments
  // and checks the change outputs against its own keys.
  auto records = jade_output_records(created, own_addresses);
  if (!records) return std::unexpected(records.error());
  request.trusted_commitments = std::move(records->trusted_commitments);
  request.change = std::move(records->change);

  std::vector<brevisto_jade::AntiExfilInput> inputs;
  for (std::size_t i = 0; i < created.inputs.size(); ++i) {
    const auto& u = created.inputs[i];
    std::uint32_t purpose = 0;
    switch (u.kind) {
      case WalletScriptKind::P2wpkh: purpose = 84; break;
      case WalletScriptKind::P2shP2wpkh: purpose = 49; break;
      case WalletScriptKind::P2shP2wsh: return std::unexpected(std::string("AMP inputs need the AMP session"));
    }
    if (!u.public_key) return std::unexpected(std::string("input does not belong to this wallet"));
    if (u.value_commitment.bytes().size() != 33)
      return std::unexpected(std::string("Jade signs confidential inputs only"));
    brevisto_jade::ReqTxInput in;
    in.is_witness = true;
    in.path = {purpose | elements::kHardened, coin | elements::kHardened, elements::kHardened, u.is_internal ? 1u : 0u,
               u.index};
    in.script = u.script_code;
    in.sighash = static_cast<std::uint8_t>(elements::kSighashAll);
    std::copy_n(u.value_commitment.bytes().begin(), 33, in.value_commitment.begin());
    if (u.asset_commitment.bytes().size() == 33) {
      brevisto_jade::Bytes33 g{};
      std::copy_n(u.asset_commitment.bytes().begin(), 33, g.begin());
      in.asset_generator = g;
    }
    brevisto_jade::Bytes32 asset{};
    std::copy(u.asset.rbegin(), u.asset.rend(), asset.begin());  // the asset id's text order
    in.asset_id = asset;
    in.value = u.value;
    in.abf = u.asset_bf;
    in.vbf = u.value_bf;
    auto digest = sighasher.sighash(i, u.script_code, u.value_commitment, elements::kSighashAll);
    if (!digest) return std::unexpected(std::string("sighash failed"));
    brevisto_jade::AntiExfilInput ae;
    ae.record = std::move(in);
    ae.sighash = *digest;
    ae.pubkey.assign(u.public_key->begin(), u.public_key->end());
    inputs.push_back(std::move(ae));
  }
  auto signatures = brevisto_jade::jade_sign_liquid_tx_anti_exfil(jade, request, std::move(inputs));
  if (!signatures) return std::unexpected(signatures.error().text());
  elements::Transaction tx = created.tx;
  for (std::size_t i = 0; i < created.inputs.size(); ++i) {
    const auto& u = created.inputs[i];
    tx.inputs[i].script_sig = input_redeem_script(u).value_or(elements::Bytes{});
    tx.inputs[i].witness.script_witness = {*(*signatures)[i], elements::Bytes(u.public_key->begin(), u.public_key->end())};
  }
  return tx;
}

std::expected<SentTx, std::string> jade_send_tx(WorkerData& data, WalletState& state, std::string_view id) {
  auto found = state.created_txs.find(std::string(id));
  if (found == state.created_txs.end()) return std::unexpected(std::string("can't find created tx"));
  if (!state.jade || !state.kit) return std::unexpected(std::string("signing with this wallet is not available"));
  std::vector<KitAddress> own = found->second.change_addresses;
  if (auto listed = state.kit->account_addresses(data.settings.next_recv_address_index); listed)
    own.insert(own.end(), listed->begin(), listed->end());
  std::expected<elements::Transaction, std::string> signed_tx = [&] {
    auto guard = state.jade->status_guard(JadeMngStatus::SignTx);
    return jade_sign_created_tx(found->second, *state.jade, data.env, own);
  }();
  if (!signed_tx) return std::unexpected(signed_tx.error());
  auto txid = state.kit->broadcast_tx(elements::hex_encode(signed_tx->serialize(true)));
  if (!txid) return std::unexpected(txid.error());
  SentTx sent{*txid, std::move(found->second.output_secrets)};
  state.created_txs.erase(found);
  return sent;
}

bool handle_jade_request(WorkerData& data, const To& msg) {
  switch (msg.msg_case()) {
    case To::kJadeRescan: {
      auto ports = jade_transports(data).ports();
      if (!ports) {
        log::error(kTarget, "jade port scan failed: {}", ports.error().text());
        return true;
      }
      From reply;
      auto* out = reply.mutable_jade_ports();
      for (const auto& p : *ports) {
        auto* port = out->add_ports();
        port->set_jade_id(p.jade_id);
        port->set_port(p.port_name);
      }
      send_to_app(data.app_sender, std::move(reply));
      return true;
    }
    case To::kJadeUnlock: {
      std::expected<void, std::string> outcome;
      WalletState* state = data.wallet_data ? data.wallet_data->state.get() : nullptr;
      if (!data.wallet_data) outcome = std::unexpected(std::string("no wallet_data"));
      else if (state && state->jade) outcome = jade_unlock(data.env, *state->jade);
      From reply;
      reply_generic(reply.mutable_jade_unlock(), outcome);
      send_to_app(data.app_sender, std::move(reply));
      return true;
    }
    case To::kJadeVerifyAddress: {
      const std::string& addr = msg.jade_verify_address().addr();
      auto outcome = [&]() -> std::expected<void, std::string> {
        if (!data.wallet_data) return std::unexpected(std::string("no wallet_data"));
        WalletState* state = data.wallet_data->state.get();
        if (!data.wallet_data->last_recv_address || !state || !state->last_recv_kit_address)
          return std::unexpected(std::string("no last_recv_address"));
        const std::string& latest = data.wallet_data->last_recv_address->addr();
        if (latest != addr)
          return std::unexpected(fmt::format(
              "Condition failed: `latest_address.address.to_string() == msg.addr` (\"{}\" vs \"{}\")", latest, addr));
        if (!state->jade) return std::unexpected(std::string("jade only request"));
        if (auto unlocked = jade_unlock(data.env, *state->jade); !unlocked) return unlocked;
        const KitAddress& a = *state->last_recv_kit_address;
        brevisto_jade::ReqGetReceiveAddress request;
        request.network = network_of_env(data.env);
        switch (a.kind) {
          case WalletScriptKind::P2wpkh: request.variant = brevisto_jade::ReqVariant::Wpkh; break;
          case WalletScriptKind::P2shP2wpkh: request.variant = brevisto_jade::ReqVariant::ShWpkh; break;
          case WalletScriptKind::P2shP2wsh: return std::unexpected(std::string("amp_subaccount is None"));
        }
        request.path = a.path;
        auto shown = state->jade->get_receive_address(request);
        if (!shown) return std::unexpected(shown.error().text());
        if (*shown != addr) return std::unexpected(std::string("unexpected jade address"));
        return {};
      }();
      From reply;
      reply_generic(reply.mutable_jade_verify_address(), outcome);
      send_to_app(data.app_sender, std::move(reply));
      return true;
    }
    default: return false;
  }
}

}  // namespace brevisto_client::worker
