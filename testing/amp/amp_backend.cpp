#include "testing/amp/amp_backend.h"

#include <dlfcn.h>

#include <condition_variable>
#include <random>

#include <nlohmann/json.hpp>

#include "brevisto_amp/keys.h"
#include "brevisto_amp/signer.h"
#include "brevisto_amp/wamp/message.h"
#include "elements/ecdsa.h"
#include "elements/encoding.h"
#include "elements/hash.h"
#include "elements/script.h"
#include "elements/sighash.h"
#include "testing/net/test_cert.h"

namespace brevisto_testing::amp {
namespace {

namespace w = brevisto_amp::wamp;
using w::Value;

constexpr std::string_view kError = "http://greenaddressit.com/error#generic";

std::string random_hex(std::size_t n) {
  static std::mt19937_64 gen(std::random_device{}());
  elements::Bytes b(n);
  for (auto& x : b) x = static_cast<std::uint8_t>(gen());
  return elements::hex_encode(b);
}

std::string msg_bytes(const w::Msg& m) {
  auto b = w::encode(m);
  return std::string(b.begin(), b.end());
}

}  // namespace

struct Subaccount {
  std::uint32_t pointer = 0;
  std::string name;
  std::string type;
  std::string receiving_id;
  std::optional<elements::ExtendedKey> user_branch;  // 3h / Nh / 1
  std::uint32_t next_pointer = 0;
  std::vector<std::uint32_t> issued;
};

struct User {
  elements::ExtendedKey master;  // public
  std::string gait_path;
  std::string receiving_id = "w" + random_hex(8);
  std::vector<Subaccount> subaccounts;
};

struct AmpBackend::State {
  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  brevisto_testing::ws::WsServer* server = nullptr;
  brevisto_amp::AmpNetwork network;
  brevisto_amp::AmpBackendProfile profile;
  elements::ExtendedKey service_root = *elements::ExtendedKey::from_seed(elements::Bytes(32, 0x42), false);

  std::map<std::string, Fault> next_faults;
  std::map<std::string, Fault> always_faults;
  std::map<std::string, User> users;  // by challenge address
  std::map<std::pair<std::string, std::string>, std::string> watch_only;  // (name, password) -> user
  std::vector<std::uint32_t> other_subaccounts;
  std::string login_gait_path;
  std::optional<std::uint32_t> required_ca;

  // This connection's login.
  std::string challenge_address;
  std::string challenge;
  std::string logged_in;  // user key
  bool session_watch_only = false;
  std::uint64_t block_sub = 0, wallet_sub = 0;
  std::uint64_t next_sub = 1000, next_pub = 1;

  std::vector<BackendUtxo> utxos;
  std::map<std::pair<elements::Hash256, std::uint32_t>, BackendUtxo> cosigned_outputs;
  std::vector<Value> raw_utxos;
  std::vector<Value> raw_previous_addresses;
  std::vector<BackendTx> txs;
  std::size_t page_size = 1000;
  std::uint32_t height = 100;
  std::vector<std::string> calls;
  std::vector<std::pair<std::string, Value>> call_log;
  std::vector<std::uint64_t> ids;
  std::vector<elements::Transaction> broadcasts;
  std::uint32_t issued = 0;
  bool was_registered = false;

  User* user() {
    auto it = users.find(logged_in);
    return it == users.end() ? nullptr : &it->second;
  }
  Subaccount* amp_sub() {
    auto* u = user();
    if (!u) return nullptr;
    for (auto& s : u->subaccounts) {
      if (s.type == "2of2_no_recovery") return &s;
    }
    return nullptr;
  }

  elements::ExtendedKey service_key(const User& u, std::uint32_t sub) const {
    std::vector<std::uint32_t> path{3};
    auto g = *elements::hex_decode(u.gait_path);
    for (std::size_t i = 0; i + 1 < g.size(); i += 2) path.push_back((std::uint32_t{g[i]} << 8) | g[i + 1]);
    path.push_back(sub);
    return *service_root.derive_path(path);
  }

  elements::Bytes witness_script(std::uint32_t pointer) {
    auto* s = amp_sub();
    return brevisto_amp::account_witness_script(*s->user_branch, service_key(*user(), s->pointer).neuter(), pointer);
  }

  Value auth_result(const User& u) {
    Value subs = Value::array();
    for (auto p : other_subaccounts) {
      subs.push_back({{"name", "other"}, {"pointer", p}, {"receiving_id", "x"}, {"type", "2of2"}});
    }
    for (const auto& s : u.subaccounts) {
      Value v = {{"name", s.name}, {"pointer", s.pointer}, {"receiving_id", s.receiving_id}, {"type", s.type}};
      if (required_ca && s.type == "2of2_no_recovery") v["required_ca"] = *required_ca;
      subs.push_back(v);
    }
    return {{"gait_path", login_gait_path.empty() ? u.gait_path : login_gait_path}, {"receiving_id", u.receiving_id}, {"subaccounts", subs},
            {"block_height", height}, {"block_hash", std::string(64, 'a')}};
  }

  Value utxo_record(const BackendUtxo& u) {
    auto* s = amp_sub();
    Value v = {{"txhash", elements::hex_encode_reversed(u.txid)},
               {"pt_idx", u.vout},
               {"subaccount", s ? s->pointer : 0},
               {"pointer", u.pointer},
               {"script_type", 14},
               {"user_status", 0},
               {"subtype", 0}};
    v["block_height"] = u.block_height ? Value(*u.block_height) : Value(nullptr);
    elements::Bytes a, c, n;
    u.output.asset.serialize(a);
    u.output.value.serialize(c);
    u.output.nonce.serialize(n);
    v["asset_tag"] = elements::hex_encode(a);
    v["script"] = elements::hex_encode(u.output.script_pubkey);
    v["commitment"] = elements::hex_encode(c);
    v["nonce_commitment"] = u.output.nonce.is_null() ? std::string(66, '0') : elements::hex_encode(n);
    v["surj_proof"] = elements::hex_encode(u.output.witness.surjection_proof);
    v["range_proof"] = elements::hex_encode(u.output.witness.range_proof);
    return v;
  }

  // Answers one CALL; nullopt: no answer.
  std::vector<std::string> on_call(const w::Call& c) {
    const Value args = c.arguments.value_or(Value::array());
    calls.push_back(c.procedure);
    call_log.emplace_back(c.procedure, args);
    ids.push_back(c.request);
    changed.notify_all();
    Fault fault = Fault::None;
    if (auto it = next_faults.find(c.procedure); it != next_faults.end()) {
      fault = it->second;
      next_faults.erase(it);
    } else if (auto it2 = always_faults.find(c.procedure); it2 != always_faults.end()) {
      fault = it2->second;
    }
    auto result = [&](Value v) { return std::vector<std::string>{msg_bytes(w::Result{c.request, Value::object(), Value::array({std::move(v)}), std::nullopt})}; };
    auto error = [&](std::string uri, std::optional<Value> a) {
      return std::vector<std::string>{msg_bytes(w::Error{w::code::kCall, c.request, Value::object(), std::move(uri), std::move(a), std::nullopt})};
    };
    switch (fault) {
      case Fault::ErrorWithArgs: return error(std::string(kError), Value::array({std::string(kError), "scripted failure"}));
      case Fault::ErrorWithoutArgs: return error(std::string(kError), std::nullopt);
      case Fault::ErrorWithOneArg: return error(std::string(kError), Value::array({std::string("scripted failure")}));
      case Fault::ErrorWithEmptyArgs: return error(std::string(kError), Value::array({}));
      case Fault::Stall: return {};
      case Fault::Drop: server->drop(); return {};
      case Fault::Malformed: return {std::string("\xc1\xc1\xc1", 3)};
      case Fault::EmptyResult: return {msg_bytes(w::Result{c.request, Value::object(), std::nullopt, std::nullopt})};
      case Fault::ReservedFrame:
        // Final bit set, opcode 3 (reserved for data frames), no payload.
        server->send_raw_then_end(std::string("\x83\x00", 2));
        return {};
      case Fault::DeepNesting: {
        std::string frame = msg_bytes(w::Result{c.request, Value::object(), Value::array(), std::nullopt});
        frame.back() = '\x91';  // the empty arguments array becomes one of one element,
        frame.append(200000, '\x91');  // which nests this deep
        frame.push_back('\xc0');
        return {frame};
      }
      default: break;
    }
    const auto& p = c.procedure;
    if (p == "com.greenaddress.login.get_trezor_challenge") {
      challenge_address = args.at(0).get<std::string>();
      challenge = random_hex(16);
      return result(challenge);
    }
    if (p == "com.greenaddress.login.authenticate") {
      auto it = users.find(challenge_address);
      if (it == users.end()) return result(false);
      auto login_key = it->second.master.derive(brevisto_amp::kLoginKeyIndex);
      auto der = elements::hex_decode(args.at(0).get<std::string>());
      const auto hash = brevisto_amp::signed_message_hash(profile.login_prefix + challenge);
      if (!der || !login_key || !elements::verify_ecdsa(login_key->public_key(), hash, *der)) {
        return error("http://greenaddressit.com/error#badsignature", Value::array({"auth", "bad signature"}));
      }
      logged_in = challenge_address;
      session_watch_only = false;
      return result(auth_result(it->second));
    }
    if (p == "com.greenaddress.login.register") {
      auto pk = elements::hex_decode(args.at(0).get<std::string>());
      auto cc = elements::hex_decode(args.at(1).get<std::string>());
      elements::Bytes raw = {0x04, 0x35, 0x87, 0xcf, 0, 0, 0, 0, 0, 0, 0, 0, 0};
      raw.insert(raw.end(), cc->begin(), cc->end());
      raw.insert(raw.end(), pk->begin(), pk->end());
      auto master = elements::ExtendedKey::from_bytes(raw);
      elements::Address a;
      a.kind = elements::AddressKind::P2pkh;
      const auto h = elements::hash160(master->public_key());
      a.payload.assign(h.begin(), h.end());
      a.params = brevisto_amp::network_record(network).params;
      User fresh{*master, args.at(3).get<std::string>(), "w" + random_hex(8), {}};
      users.emplace(a.to_string(), std::move(fresh));
      was_registered = true;
      return result(true);
    }
    if (p == "com.greenaddress.txs.create_subaccount_v2") {
      auto* u = user();
      if (!u) return error(std::string(kError), Value::array({"x", "not logged in"}));
      Subaccount s;
      s.pointer = args.at(0).get<std::uint32_t>();
      s.name = args.at(1).get<std::string>();
      s.type = args.at(2).get<std::string>();
      s.receiving_id = "GA" + random_hex(10);
      auto key = elements::ExtendedKey::from_string(args.at(3).at(0).get<std::string>());
      s.user_branch = *key->derive(1);
      u->subaccounts.push_back(s);
      return result(s.receiving_id);
    }
    if (p == "com.greenaddress.login.watch_only_v2") {
      const auto name = args.at(1).at("username").get<std::string>();
      const auto pass = args.at(1).at("password").get<std::string>();
      auto it = watch_only.find({name, pass});
      if (it == watch_only.end()) return error(profile.user_not_found_uri, Value::array({profile.user_not_found_uri, "user not found"}));
      logged_in = it->second;
      session_watch_only = true;
      return result(auth_result(users.at(logged_in)));
    }
    if (p == "com.greenaddress.addressbook.sync_custom") {
      if (!user()) return result(false);
      watch_only[{args.at(0).get<std::string>(), args.at(1).get<std::string>()}] = logged_in;
      return result(true);
    }
    auto* sub = amp_sub();
    if (!sub) return error(std::string(kError), Value::array({"x", "not logged in"}));
    if (p == "com.greenaddress.vault.fund") {
      const auto ptr = ++sub->next_pointer;
      sub->issued.push_back(ptr);
      ++issued;
      return result({{"branch", 1}, {"subaccount", sub->pointer}, {"pointer", ptr},
                     {"script", elements::hex_encode(witness_script(ptr))}, {"addr_type", "p2wsh"}});
    }
    if (p == "com.greenaddress.addressbook.get_my_addresses") {
      Value list = Value::array();
      for (auto ptr : sub->issued) {
        list.push_back({{"branch", 1}, {"pointer", ptr}, {"script", elements::hex_encode(witness_script(ptr))}});
      }
      for (const auto& r : raw_previous_addresses) list.push_back(r);
      return result(list);
    }
    if (p == "com.greenaddress.txs.get_all_unspent_outputs") {
      Value list = Value::array();
      for (const auto& u : utxos) list.push_back(utxo_record(u));
      for (const auto& r : raw_utxos) list.push_back(r);
      return result(list);
    }
    if (p == "com.greenaddress.txs.get_list_v3") {
      const auto since = args.at(1).get<std::uint64_t>();
      Value list = Value::array();
      std::size_t n = 0;
      bool more = false;
      for (const auto& t : txs) {
        if (t.created_at < since) continue;
        if (n == page_size) {
          more = true;
          break;
        }
        list.push_back(t.record);
        ++n;
      }
      // The next page starts after the last record sent.
      return result({{"list", list}, {"more", more}});
    }
    if (p == "com.greenaddress.vault.sign_raw_tx" || p == "com.greenaddress.vault.send_raw_tx") {
      auto bytes = elements::hex_decode(args.at(0).get<std::string>());
      auto tx = elements::Transaction::parse(*bytes);
      if (!tx) return error(std::string(kError), Value::array({"x", "bad tx"}));
      std::vector<BackendUtxo> spendable = utxos;
      for (const auto& [outpoint, u] : cosigned_outputs) spendable.push_back(u);
      for (std::size_t i = 0; i < tx->inputs.size(); ++i) {
        auto& in = tx->inputs[i];
        for (const auto& u : spendable) {
          if (u.txid != in.prevout.txid || u.vout != in.prevout.index) continue;
          const auto ws = witness_script(u.pointer);
          auto& stack = in.witness.script_witness;
          // The service signs with the sighash of the user's signature.
          std::uint32_t sighash = stack.size() == 4 && !stack[2].empty() ? stack[2].back() : 1;
          if (fault == Fault::CosignSighashNone) sighash = elements::kSighashNone;
          auto h = elements::segwit_v0_sighash(*tx, i, ws, u.output.value, sighash);
          auto key = service_key(*user(), sub->pointer).derive(u.pointer);
          auto secret = *key->secret_key();
          if (fault == Fault::CosignOtherKey) secret.fill(0x11);
          auto sig = elements::sign_ecdsa(secret, *h);
          sig->push_back(static_cast<std::uint8_t>(sighash));
          if (fault == Fault::CosignFlippedBit) (*sig)[10] ^= 0x01;
          if (fault == Fault::CosignJunk) sig = elements::Bytes(72, 0x5a);
          if (stack.size() == 4) stack[1] = *sig;
          in.script_sig = elements::ScriptBuilder().push(elements::p2wsh_script(elements::sha256(ws))).take();
          if (fault == Fault::CosignScriptSig) in.script_sig = elements::ScriptBuilder().push(elements::Bytes{0x51}).take();
        }
      }
      // Outputs to the account's addresses of a transaction it co-signed
      // may be spent before they reach the chain.
      const auto txid = tx->txid();
      for (std::uint32_t vout = 0; vout < tx->outputs.size(); ++vout) {
        for (auto ptr : sub->issued) {
          const auto ws = witness_script(ptr);
          if (tx->outputs[vout].script_pubkey !=
              elements::p2sh_script(elements::hash160(elements::p2wsh_script(elements::sha256(ws))))) {
            continue;
          }
          cosigned_outputs[{txid, vout}] = BackendUtxo{txid, vout, ptr, std::nullopt, tx->outputs[vout]};
        }
      }
      if (fault == Fault::WrongTx && !tx->outputs.empty()) tx->outputs.pop_back();
      if (p == "com.greenaddress.vault.send_raw_tx") broadcasts.push_back(*tx);
      return result({{"tx", elements::hex_encode(tx->serialize())}});
    }
    if (p == "com.greenaddress.vault.broadcast_raw_tx") {
      auto bytes = elements::hex_decode(args.at(0).get<std::string>());
      auto tx = bytes ? elements::Transaction::parse(*bytes) : std::unexpected(elements::TxError{});
      if (!tx) return error(std::string(kError), Value::array({"x", "bad tx"}));
      broadcasts.push_back(*tx);
      return result(elements::hex_encode_reversed(tx->txid()));
    }
    if (p == "com.greenaddress.txs.upload_authorized_assets_confidential_address") return result(true);
    return error("wamp.error.no_such_procedure", Value::array({"x", "no such procedure"}));
  }

  std::vector<std::string> on_frame(const std::string& frame) {
    std::lock_guard lock(mutex);
    auto msg = w::decode(elements::ByteView(reinterpret_cast<const std::uint8_t*>(frame.data()), frame.size()));
    if (!msg) return {};
    if (std::holds_alternative<w::Hello>(*msg)) {
      logged_in.clear();
      block_sub = wallet_sub = 0;
      return {msg_bytes(w::Welcome{next_sub++, Value::object()})};
    }
    if (auto* s = std::get_if<w::Subscribe>(&*msg)) {
      calls.push_back("subscribe:" + s->topic);
      ids.push_back(s->request);
      changed.notify_all();
      if (auto it = next_faults.find("subscribe"); it != next_faults.end()) {
        next_faults.erase(it);
        return {msg_bytes(w::Error{w::code::kSubscribe, s->request, Value::object(), "wamp.error.not_authorized", std::nullopt, std::nullopt})};
      }
      const auto id = next_sub++;
      if (s->topic == "com.greenaddress.blocks") block_sub = id;
      else wallet_sub = id;
      return {msg_bytes(w::Subscribed{s->request, id})};
    }
    if (auto* c = std::get_if<w::Call>(&*msg)) return on_call(*c);
    return {};
  }

  void publish(std::uint64_t sub, Value arg) {
    if (sub == 0) return;
    server->send_binary(msg_bytes(w::Event{sub, next_pub++, Value::object(), Value::array({std::move(arg)}), std::nullopt}));
  }
};

AmpBackend::AmpBackend(bool tls, brevisto_amp::AmpNetwork network)
    : server_(std::make_unique<brevisto_testing::ws::WsServer>(tls)), state_(std::make_shared<State>()) {
  state_->server = server_.get();
  state_->network = network;
  auto& p = state_->profile;
  p = brevisto_amp::default_backend_profile(brevisto_amp::AmpNetwork::Liquid);
  p.clearnet_url = server_->url("v2/ws");
  p.onion_url.clear();
  p.service_root = brevisto_amp::ServiceRootKey{state_->service_root.public_key(), state_->service_root.chain_code()};
  if (tls) p.extra_ca_pem = brevisto_testing::test_cert().cert_pem;
  std::weak_ptr<State> weak = state_;
  server_->on_binary([weak](const std::string& frame) -> std::vector<std::string> {
    auto s = weak.lock();
    if (!s) return {};
    return s->on_frame(frame);
  });
}

AmpBackend::~AmpBackend() { server_->stop(); }

brevisto_amp::AmpBackendProfile AmpBackend::profile() const {
  std::lock_guard lock(state_->mutex);
  return state_->profile;
}

bool AmpBackend::point_library_here(const std::string& library) const {
  // The handle stays open: the library keeps the profile for the process.
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return false;
  using Hook = bool (*)(const char*);
  auto hook = reinterpret_cast<Hook>(dlsym(handle, "brevisto_test_use_amp_backend"));
  if (hook == nullptr) return false;
  const auto p = profile();
  if (!p.service_root) return false;
  const nlohmann::json j{{"clearnet_url", p.clearnet_url},
                         {"onion_url", p.onion_url},
                         {"login_prefix", p.login_prefix},
                         {"gait_path_key", p.gait_path_key},
                         {"user_not_found_uri", p.user_not_found_uri},
                         {"extra_ca_pem", p.extra_ca_pem},
                         {"service_pubkey", elements::hex_encode(p.service_root->public_key)},
                         {"service_chain_code", elements::hex_encode(p.service_root->chain_code)},
                         {"connect_timeout_ms", p.connect_timeout.count()}};
  return hook(j.dump().c_str());
}

void AmpBackend::set_connect_timeout(std::chrono::milliseconds timeout) {
  std::lock_guard lock(state_->mutex);
  state_->profile.connect_timeout = timeout;
}

void AmpBackend::fail_next(const std::string& procedure, Fault fault) {
  std::lock_guard lock(state_->mutex);
  state_->next_faults[procedure] = fault;
}
void AmpBackend::fail_always(const std::string& procedure, Fault fault) {
  std::lock_guard lock(state_->mutex);
  if (fault == Fault::None) {
    state_->always_faults.erase(procedure);
  } else {
    state_->always_faults[procedure] = fault;
  }
}

void AmpBackend::add_utxo(BackendUtxo utxo, bool send_event) {
  const auto txid = utxo.txid;
  {
    std::lock_guard lock(state_->mutex);
    state_->utxos.push_back(std::move(utxo));
  }
  if (send_event) publish_tx(txid);
}
void AmpBackend::clear_utxos() {
  std::lock_guard lock(state_->mutex);
  state_->utxos.clear();
  state_->raw_utxos.clear();
}
void AmpBackend::add_raw_utxo(wamp::Value record) {
  std::lock_guard lock(state_->mutex);
  state_->raw_utxos.push_back(std::move(record));
}
void AmpBackend::add_raw_previous_address(wamp::Value record) {
  std::lock_guard lock(state_->mutex);
  state_->raw_previous_addresses.push_back(std::move(record));
}
void AmpBackend::add_transaction(BackendTx tx) {
  std::lock_guard lock(state_->mutex);
  state_->txs.push_back(std::move(tx));
}
void AmpBackend::set_page_size(std::size_t n) {
  std::lock_guard lock(state_->mutex);
  state_->page_size = n;
}
void AmpBackend::set_block_height(std::uint32_t height, bool send_event) {
  std::lock_guard lock(state_->mutex);
  state_->height = height;
  if (send_event) {
    state_->publish(state_->block_sub, Value{{"count", height}, {"diverged_count", 0},
                                             {"block_hash", std::string(64, 'b')}, {"previous_hash", std::string(64, 'c')}});
  }
}
void AmpBackend::add_watch_only(std::string username, std::string password) {
  std::lock_guard lock(state_->mutex);
  if (!state_->users.empty()) state_->watch_only[{std::move(username), std::move(password)}] = state_->users.begin()->first;
}
void AmpBackend::add_other_subaccount(std::uint32_t pointer) {
  std::lock_guard lock(state_->mutex);
  state_->other_subaccounts.push_back(pointer);
}
void AmpBackend::set_login_gait_path(std::string hex) {
  std::lock_guard lock(state_->mutex);
  state_->login_gait_path = std::move(hex);
}
void AmpBackend::set_required_ca(std::optional<std::uint32_t> count) {
  std::lock_guard lock(state_->mutex);
  state_->required_ca = count;
}
void AmpBackend::publish_tx(const elements::Hash256& txid) {
  std::lock_guard lock(state_->mutex);
  auto* s = state_->amp_sub();
  Value subs = Value::array({s ? s->pointer : 0u});
  state_->publish(state_->wallet_sub, Value{{"subaccounts", subs}, {"txhash", elements::hex_encode_reversed(txid)}});
}
void AmpBackend::send_raw(std::string bytes) { server_->send_binary(std::move(bytes)); }

std::vector<std::string> AmpBackend::calls() const {
  std::lock_guard lock(state_->mutex);
  return state_->calls;
}
std::vector<wamp::Value> AmpBackend::call_args(const std::string& procedure) const {
  std::lock_guard lock(state_->mutex);
  std::vector<wamp::Value> out;
  for (const auto& [p, a] : state_->call_log) {
    if (p == procedure) out.push_back(a);
  }
  return out;
}
std::size_t AmpBackend::count(const std::string& procedure) const {
  std::lock_guard lock(state_->mutex);
  return static_cast<std::size_t>(std::count(state_->calls.begin(), state_->calls.end(), procedure));
}
bool AmpBackend::wait_calls(const std::string& procedure, std::size_t n, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(state_->mutex);
  return state_->changed.wait_for(lock, timeout, [&] {
    return static_cast<std::size_t>(std::count(state_->calls.begin(), state_->calls.end(), procedure)) >= n;
  });
}
std::vector<std::uint64_t> AmpBackend::request_ids() const {
  std::lock_guard lock(state_->mutex);
  return state_->ids;
}
std::vector<elements::Transaction> AmpBackend::broadcasts() const {
  std::lock_guard lock(state_->mutex);
  return state_->broadcasts;
}
std::uint32_t AmpBackend::issued_addresses() const {
  std::lock_guard lock(state_->mutex);
  return state_->issued;
}
bool AmpBackend::registered() const {
  std::lock_guard lock(state_->mutex);
  return state_->was_registered;
}
std::uint32_t AmpBackend::issue_address() {
  std::lock_guard lock(state_->mutex);
  auto* s = state_->amp_sub();
  if (!s) return 0;
  const auto ptr = ++s->next_pointer;
  s->issued.push_back(ptr);
  return ptr;
}

elements::ExtendedKey AmpBackend::service_xpub() const {
  std::lock_guard lock(state_->mutex);
  auto* u = state_->user();
  auto* s = state_->amp_sub();
  return state_->service_key(*u, s->pointer).neuter();
}

}  // namespace brevisto_testing::amp
