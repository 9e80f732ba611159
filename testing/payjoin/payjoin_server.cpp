#include "testing/payjoin/payjoin_server.h"

#include <mutex>
#include <nlohmann/json.hpp>
#include <random>

#include "elements/ecdsa.h"
#include "elements/keys.h"
#include "elements/pset.h"
#include "elements/script.h"
#include "elements/serialize.h"
#include "elements/sighash.h"
#include "zkp/generator.h"

namespace brevisto_testing::payjoin {

namespace {

using json = nlohmann::json;
using elements::Bytes;
namespace t = elements::pset_type;

Hash256 random_secret() {
  static std::mutex mu;
  static std::mt19937_64 rng{std::random_device{}()};
  std::lock_guard lock(mu);
  Hash256 out{};
  do {
    for (auto& b : out) b = static_cast<std::uint8_t>(rng());
  } while (!elements::is_valid_secret_key(out));
  return out;
}

elements::Address p2wpkh_address(const elements::PublicKey& key, const elements::PublicKey& blinding,
                                 const elements::AddressParams& params) {
  elements::Address a;
  a.kind = elements::AddressKind::Segwit;
  a.witness_version = 0;
  const auto hash = elements::hash160(key);
  a.payload.assign(hash.begin(), hash.end());
  a.blinding_pubkey = blinding;
  a.params = params;
  return a;
}

}  // namespace

struct Server::Impl {
  ServerOptions options;
  Hash256 key{};
  elements::PublicKey pub{};
  std::string fee_address, change_address;
  Hash256 coin_txid{}, asset_bf{}, value_bf{};
  std::uint32_t coin_vout = 0;
  Bytes asset_commitment, value_commitment;

  mutable std::mutex mu;
  Fault fault = Fault::None;
  std::vector<std::string> bodies;
  std::size_t signed_count = 0;

  explicit Impl(ServerOptions o) : options(std::move(o)) {
    key = random_secret();
    pub = *elements::public_key_of(key);
    const auto blinding = *elements::public_key_of(random_secret());
    const auto fee_key = *elements::public_key_of(random_secret());
    fee_address = p2wpkh_address(fee_key, blinding, options.params).to_string();
    change_address = p2wpkh_address(pub, blinding, options.params).to_string();
    coin_txid = random_secret();
    asset_bf = random_secret();
    value_bf = random_secret();
    const auto gen = *zkp::generator_generate_blinded(options.policy_asset, asset_bf);
    const auto commitment = *zkp::pedersen_commit(options.coin_value, value_bf, gen);
    asset_commitment.assign(gen.bytes().begin(), gen.bytes().end());
    value_commitment.assign(commitment.bytes().begin(), commitment.bytes().end());
  }

  Bytes script() const { return elements::p2wpkh_script(elements::hash160(pub)); }

  json offer(Fault f) const {
    Hash256 asset = options.policy_asset;
    if (f == Fault::NotLbtc) asset[0] ^= 1;
    Bytes vc = value_commitment;
    if (f == Fault::WrongCommitment) {
      const auto gen = *zkp::generator_generate_blinded(options.policy_asset, asset_bf);
      const auto other = *zkp::pedersen_commit(options.coin_value * 10, value_bf, gen);
      vc.assign(other.bytes().begin(), other.bytes().end());
    }
    json utxo = {{"txid", elements::hex_encode_reversed(coin_txid)},
                 {"vout", coin_vout},
                 {"script_pub_key", elements::hex_encode(script())},
                 {"asset_id", elements::hex_encode_reversed(asset)},
                 {"value", options.coin_value},
                 {"asset_bf", elements::hex_encode_reversed(asset_bf)},
                 {"value_bf", elements::hex_encode_reversed(value_bf)},
                 {"asset_commitment", elements::hex_encode(asset_commitment)},
                 {"value_commitment", elements::hex_encode(vc)}};
    std::string fee = fee_address;
    if (f == Fault::UnblindedFeeAddress)
      fee = elements::parse_address(fee_address, options.params)->to_unconfidential().to_string();
    std::string change = change_address;
    if (f == Fault::UnblindedChangeAddress)
      change = elements::parse_address(change_address, options.params)->to_unconfidential().to_string();
    json start = {{"order_id", "order-1"},
                  {"expires_at", 1'900'000'000},
                  {"price", f == Fault::HugePrice ? 1e12 : f == Fault::AbsurdFee ? 1e6 : options.price},
                  {"fixed_fee", f == Fault::HugeFixedFee ? std::uint64_t{1} << 60
                                : f == Fault::AbsurdFee  ? std::uint64_t{100'000'000}
                                                         : options.fixed_fee},
                  {"fee_address", fee},
                  {"change_address", change},
                  {"utxos", f == Fault::NoUtxos         ? json::array()
                            : f == Fault::DuplicateCoin ? json::array({utxo, utxo})
                                                        : json::array({utxo})}};
    if (f == Fault::ExtraMember) start["rebate"] = 0;
    if (f == Fault::MissingMember) start.erase("utxos");
    return json{{"start", start}};
  }

  http::Response sign(const json& request, Fault f) {
    auto pset = elements::Pset::from_base64(request.value("pset", std::string()));
    if (!pset) return http::Response::json(json{{"error", "invalid pset"}}.dump(), 400);
    std::optional<std::size_t> own;
    for (std::size_t i = 0; i < pset->input_count(); ++i) {
      const auto p = pset->input_prevout(i);
      if (p.txid == coin_txid && p.index == coin_vout) own = i;
    }
    if (!own) return http::Response::json(json{{"error", "server input missing"}}.dump(), 400);
    auto tx = pset->unsigned_transaction();
    if (!tx) return http::Response::json(json{{"error", "invalid transaction"}}.dump(), 400);
    const auto value = *elements::ConfidentialValue::from_bytes(value_commitment);
    const auto hash = elements::hash160(pub);
    auto sighash = elements::segwit_v0_sighash(*tx, *own, elements::p2pkh_script(hash), value, elements::kSighashAll);
    if (f == Fault::BadSignature) (*sighash)[0] ^= 1;
    Bytes sig = *elements::sign_ecdsa(key, *sighash);
    sig.push_back(static_cast<std::uint8_t>(elements::kSighashAll));
    Bytes witness;
    elements::write_var_stack(witness, {sig, Bytes(pub.begin(), pub.end())});
    if (f != Fault::Unsigned) pset->input(*own).set(elements::pset_key(t::kInFinalScriptWitness), witness);
    if (f == Fault::FinalizeClientInput) {
      const std::size_t other = *own == 0 ? 1 : 0;
      pset->input(other).set(elements::pset_key(t::kInFinalScriptWitness), witness);
    }
    if (f == Fault::ExtraInput) {
      elements::OutPoint extra{random_secret(), 7};
      pset->add_input(extra);
    }
    ++signed_count;
    return http::Response::json(json{{"sign", {{"pset", pset->to_base64()}}}}.dump());
  }

  http::Response handle(const http::Request& r) {
    Fault f;
    {
      std::lock_guard lock(mu);
      bodies.push_back(r.body);
      f = fault;
    }
    if (f == Fault::ServerError) return http::Response::json(R"({"error":"no liquidity"})", 400);
    if (f == Fault::Unavailable) return http::Response::text("maintenance", 503);
    const json request = json::parse(r.body, nullptr, false);
    if (!request.is_object() || request.size() != 1) return http::Response::json(R"({"error":"bad request"})", 400);
    const std::string name = request.begin().key();
    const json& body = request.begin().value();
    if (name == "accepted_assets") {
      json list = json::array();
      for (const auto& a : options.accepted_assets) list.push_back({{"asset_id", elements::hex_encode_reversed(a)}});
      return http::Response::json(json{{"accepted_assets", {{"accepted_asset", list}}}}.dump());
    }
    if (name == "start") {
      if (f == Fault::WrongVariant) return http::Response::json(R"({"sign":{"pset":"cHNldP8="}})");
      std::lock_guard lock(mu);
      return http::Response::json(offer(f).dump());
    }
    if (name == "sign") {
      std::lock_guard lock(mu);
      return sign(body, f);
    }
    return http::Response::json(R"({"error":"unknown request"})", 400);
  }
};

Server::Server(ServerOptions options) : impl_(std::make_shared<Impl>(std::move(options))) {
  http_.route("POST", "/payjoin", [impl = impl_](const http::Request& r) { return impl->handle(r); });
}

Server::~Server() { http_.stop(); }

std::string Server::base_url() const { return http_.base_url(); }

void Server::set_fault(Fault fault) {
  std::lock_guard lock(impl_->mu);
  impl_->fault = fault;
}

void Server::set_coin_outpoint(const Hash256& txid, std::uint32_t vout) {
  std::lock_guard lock(impl_->mu);
  impl_->coin_txid = txid;
  impl_->coin_vout = vout;
}

std::string Server::fee_address() const { return impl_->fee_address; }
std::string Server::change_address() const { return impl_->change_address; }
Hash256 Server::coin_txid() const {
  std::lock_guard lock(impl_->mu);
  return impl_->coin_txid;
}

std::vector<std::string> Server::bodies() const {
  std::lock_guard lock(impl_->mu);
  return impl_->bodies;
}

std::size_t Server::signed_count() const {
  std::lock_guard lock(impl_->mu);
  return impl_->signed_count;
}

}  // namespace brevisto_testing::payjoin
