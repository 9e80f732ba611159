#include "brevisto_common/pset.h"

#include <algorithm>
#include <random>

#include "elements/hash.h"
#include "elements/script.h"
#include "elements/serialize.h"

namespace brevisto_common::pset {

namespace {

namespace t = elements::pset_type;
using elements::Bytes;

std::mt19937_64& thread_rng() {
  thread_local std::mt19937_64 rng{std::random_device{}()};
  return rng;
}

Bytes witness_utxo(const elements::TxOut& out) {
  Bytes v;
  out.asset.serialize(v);
  out.value.serialize(v);
  out.nonce.serialize(v);
  elements::write_var_bytes(v, out.script_pubkey);
  return v;
}

void add_input(elements::Pset& pset, const PsetInput& in, std::vector<UtxoSecrets>& secrets) {
  auto& m = pset.add_input(in.outpoint);
  m.set(elements::pset_key(t::kInWitnessUtxo), witness_utxo(in.txout));
  secrets.push_back(in.secrets);
}

std::expected<void, ConstructPsetError> add_output(elements::Pset& pset, const PsetOutput& out) {
  if (!out.address.blinding_pubkey) return std::unexpected(ConstructPsetError{ConstructPsetError::Kind::UnblindedAddress});
  if (out.amount == 0) return std::unexpected(ConstructPsetError{ConstructPsetError::Kind::ZeroAmount});
  auto& m = pset.add_output(out.address.script_pubkey(), out.amount, out.asset_id);
  const auto& key = *out.address.blinding_pubkey;
  m.set(elements::pset_elements_key(t::kElOutBlindingPubkey), Bytes(key.begin(), key.end()));
  return {};
}

}  // namespace

std::string ConstructPsetError::text() const {
  switch (kind) {
    case Kind::UnblindedAddress: return "only blinded addresses allowed";
    case Kind::ZeroAmount: return "Condition failed: `amount > 0`";
    case Kind::Blind: return blind.text();
  }
  return blind.text();
}

std::expected<ConstructedPset, ConstructPsetError> construct_pset(const ConstructPsetArgs& args) {
  elements::Pset pset;
  std::vector<PsetInput> inputs = args.inputs;
  std::vector<PsetOutput> outputs = args.outputs;
  std::shuffle(inputs.begin(), inputs.end(), thread_rng());
  std::shuffle(outputs.begin(), outputs.end(), thread_rng());

  std::vector<UtxoSecrets> secrets;
  std::vector<FixedBlinding> fixed;
  for (const auto& item : args.paired) {
    add_input(pset, item.input, secrets);
    if (auto ok = add_output(pset, item.output); !ok) return std::unexpected(ok.error());
    fixed.push_back(item.blinding);
  }
  for (const auto& in : inputs) add_input(pset, in, secrets);
  for (const auto& out : outputs)
    if (auto ok = add_output(pset, out); !ok) return std::unexpected(ok.error());
  pset.add_output({}, args.network_fee, args.policy_asset);

  auto blindings = pset_blind::blind_pset(pset, secrets, fixed);
  elements::secure_wipe(secrets.data(), secrets.size() * sizeof(UtxoSecrets));
  elements::secure_wipe(fixed.data(), fixed.size() * sizeof(FixedBlinding));
  if (!blindings) return std::unexpected(ConstructPsetError{ConstructPsetError::Kind::Blind, blindings.error()});
  return ConstructedPset{std::move(pset), std::move(*blindings)};
}

Bytes p2wpkh_script(const elements::PublicKey& public_key) {
  return elements::p2wpkh_script(elements::hash160(public_key));
}

Bytes p2wpkh_address_script(const elements::PublicKey& public_key) {
  elements::Address address;
  address.kind = elements::AddressKind::Segwit;
  address.witness_version = 0;
  const auto hash = elements::hash160(public_key);
  address.payload.assign(hash.begin(), hash.end());
  return address.script_pubkey();
}

}  // namespace brevisto_common::pset
