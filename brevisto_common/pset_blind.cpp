#include "brevisto_common/pset_blind.h"

#include <algorithm>

#include "brevisto_common/cipher.h"
#include "elements/encoding.h"
#include "elements/keys.h"
#include "elements/serialize.h"
#include "zkp/ecdh.h"
#include "zkp/generator.h"
#include "zkp/rangeproof.h"
#include "zkp/surjection.h"
#include "zkp/unblind.h"

namespace brevisto_common::pset_blind {

namespace {

namespace t = elements::pset_type;
using elements::Bytes;

// A random value that is a valid secret key (and so a valid blinding factor).
Hash256 random_key() {
  Hash256 out{};
  do {
    cipher::random_bytes(out);
  } while (!elements::is_valid_secret_key(out));
  return out;
}

bool is_zero(const Hash256& v) { return v == Hash256{}; }

PsetBlindError zkp_error(zkp::Error e) { return PsetBlindError::blinding_error(std::string(zkp::text(e))); }

Bytes le64(std::uint64_t v) {
  Bytes out;
  elements::write_u64le(out, v);
  return out;
}

template <typename Array>
Bytes to_bytes(const Array& a) {
  return Bytes(a.begin(), a.end());
}

// A proof that `generator` (blinded with `abf`) hides `asset`: a surjection
// proof whose domain is the asset's unblinded generator.
std::expected<Bytes, PsetBlindError> asset_proof(const Hash256& asset, const Hash256& abf,
                                                 const zkp::Generator& generator) {
  auto plain = zkp::generator_generate(asset);
  if (!plain) return std::unexpected(zkp_error(plain.error()));
  const zkp::SurjectionInput domain[] = {{asset, Hash256{}, *plain}};
  auto proof = zkp::make_surjection_proof(asset, abf, generator, domain, random_key());
  if (!proof) return std::unexpected(zkp_error(proof.error()));
  return proof->serialize();
}

// A range proof that `commitment` holds exactly `value`.
std::expected<Bytes, PsetBlindError> value_proof(std::uint64_t value, const Hash256& vbf,
                                                 const zkp::Commitment& commitment,
                                                 const zkp::Generator& generator) {
  auto proof = zkp::rangeproof_sign(value, commitment, vbf, random_key(), -1, 0, value, {}, {}, generator);
  if (!proof) return std::unexpected(zkp_error(proof.error()));
  return std::move(*proof);
}

std::expected<void, PsetBlindError> prove_input(elements::Pset& pset, std::size_t i,
                                                const UtxoSecrets& s) {
  const auto utxo = pset.input_utxo(i);
  if (!utxo || !pset.input(i).get(elements::pset_key(t::kInWitnessUtxo)))
    return std::unexpected(PsetBlindError::invalid_input("no witness_utxo"));
  if (!utxo->asset.is_commitment()) return std::unexpected(PsetBlindError::invalid_input("no asset_gen"));
  auto generator = zkp::Generator::parse(utxo->asset.bytes());
  if (!generator) return std::unexpected(PsetBlindError::invalid_input("no asset_gen"));
  auto a_proof = asset_proof(s.asset_id, s.asset_bf, *generator);
  if (!a_proof) return std::unexpected(a_proof.error());
  if (!utxo->value.is_commitment()) return std::unexpected(PsetBlindError::invalid_input("invalid commitment"));
  auto commitment = zkp::Commitment::parse(utxo->value.bytes());
  if (!commitment) return std::unexpected(PsetBlindError::invalid_input("invalid commitment"));
  auto v_proof = value_proof(s.value, s.value_bf, *commitment, *generator);
  if (!v_proof) return std::unexpected(v_proof.error());

  auto& m = pset.input(i);
  m.set(elements::pset_elements_key(t::kElInExplicitValue), le64(s.value));
  m.set(elements::pset_elements_key(t::kElInExplicitAsset), to_bytes(s.asset_id));
  m.set(elements::pset_elements_key(t::kElInValueProof), std::move(*v_proof));
  m.set(elements::pset_elements_key(t::kElInAssetProof), std::move(*a_proof));
  return {};
}

struct Balance {
  std::vector<std::uint64_t> values;
  std::vector<zkp::Bytes32> abfs;
  std::vector<zkp::Bytes32> vbfs;
};

}  // namespace

std::expected<OutputBlindings, PsetBlindError> blind_pset(elements::Pset& pset,
                                                          std::span<const UtxoSecrets> inputs,
                                                          std::span<const FixedBlinding> fixed) {
  if (pset.input_count() > kMaxInputs)
    return std::unexpected(PsetBlindError::too_many_inputs(pset.input_count(), kMaxInputs));

  const std::size_t n_inputs = std::min(inputs.size(), pset.input_count());
  std::vector<zkp::SurjectionInput> domain;
  Balance balance;
  for (std::size_t i = 0; i < n_inputs; ++i) {
    const auto& s = inputs[i];
    if (!(is_zero(s.asset_bf) && is_zero(s.value_bf)))
      if (auto ok = prove_input(pset, i, s); !ok) return std::unexpected(ok.error());
    auto generator = zkp::generator_generate_blinded(s.asset_id, s.asset_bf);
    if (!generator) return std::unexpected(zkp_error(generator.error()));
    domain.push_back({s.asset_id, s.asset_bf, *generator});
    balance.values.push_back(s.value);
    balance.abfs.push_back(s.asset_bf);
    balance.vbfs.push_back(s.value_bf);
  }

  const auto blinding_key = [&](std::size_t o) {
    return pset.output(o).get(elements::pset_elements_key(t::kElOutBlindingPubkey));
  };
  std::optional<std::size_t> balancing;
  for (std::size_t o = 0; o < pset.output_count(); ++o) {
    if (blinding_key(o)) {
      balancing = o;
    } else if (!pset.output_amount(o)) {
      return std::unexpected(PsetBlindError::unknown_output_value(o));
    }
  }
  if (!balancing) return std::unexpected(PsetBlindError::no_blinding_output_found());

  OutputBlindings out(pset.output_count());
  for (std::size_t o = 0; o < pset.output_count(); ++o) {
    const auto asset = pset.output_asset(o);
    if (!asset) return std::unexpected(PsetBlindError::unknown_output_asset(o));
    const auto value = pset.output_amount(o);
    if (!value) return std::unexpected(PsetBlindError::unknown_output_value(o));
    const Bytes* pubkey = blinding_key(o);
    if (!pubkey) {
      balance.values.push_back(*value);
      balance.abfs.push_back({});
      balance.vbfs.push_back({});
      continue;
    }
    const FixedBlinding* f = o < fixed.size() ? &fixed[o] : nullptr;

    OutputBlinding b;
    b.asset_id = *asset;
    b.value = *value;
    b.asset_bf = f ? f->asset_bf : random_key();
    auto generator = zkp::generator_generate_blinded(b.asset_id, b.asset_bf);
    if (!generator) return std::unexpected(zkp_error(generator.error()));
    if (o == *balancing) {
      // Every other entry is known by now: later outputs are all explicit
      // and add zero factors.
      std::vector<std::uint64_t> values = balance.values;
      std::vector<zkp::Bytes32> abfs = balance.abfs;
      for (std::size_t later = o + 1; later < pset.output_count(); ++later) {
        values.push_back(*pset.output_amount(later));
        abfs.push_back({});
      }
      std::vector<zkp::Bytes32> vbfs = balance.vbfs;
      vbfs.resize(abfs.size(), zkp::Bytes32{});
      values.push_back(b.value);
      abfs.push_back(b.asset_bf);
      // Inputs come first; the balancing output is the last entry.
      auto vbf = zkp::pedersen_final_vbf(values, abfs, vbfs, n_inputs);
      elements::secure_wipe(vbfs);
      elements::secure_wipe(abfs);
      if (!vbf) return std::unexpected(zkp_error(vbf.error()));
      b.value_bf = *vbf;
    } else {
      b.value_bf = f ? f->value_bf : random_key();
    }
    auto commitment = zkp::pedersen_commit(b.value, b.value_bf, *generator);
    if (!commitment) return std::unexpected(zkp_error(commitment.error()));

    b.ephemeral_key = f ? f->ephemeral_key : random_key();
    auto ephemeral_pub = elements::public_key_of(b.ephemeral_key);
    if (!ephemeral_pub) return std::unexpected(zkp_error(zkp::Error::invalid_scalar));
    auto secret = zkp::confidential_nonce(b.ephemeral_key, *pubkey);
    if (!secret) return std::unexpected(zkp_error(secret.error()));
    b.shared_secret = *secret;

    const Bytes script = pset.output_script(o);
    std::uint8_t message[64];
    std::copy(b.asset_id.begin(), b.asset_id.end(), message);
    std::copy(b.asset_bf.begin(), b.asset_bf.end(), message + 32);
    auto range_proof = zkp::rangeproof_sign(1, *commitment, b.value_bf, b.shared_secret, 0, 52, b.value,
                                            message, script, *generator);
    elements::secure_wipe(message, sizeof message);
    if (!range_proof) return std::unexpected(zkp_error(range_proof.error()));
    auto surjection = zkp::make_surjection_proof(b.asset_id, b.asset_bf, *generator, domain, random_key());
    if (!surjection) return std::unexpected(zkp_error(surjection.error()));
    auto blind_value = value_proof(b.value, b.value_bf, *commitment, *generator);
    if (!blind_value) return std::unexpected(blind_value.error());
    auto blind_asset = asset_proof(b.asset_id, b.asset_bf, *generator);
    if (!blind_asset) return std::unexpected(blind_asset.error());

    auto& m = pset.output(o);
    m.set(elements::pset_elements_key(t::kElOutValueCommitment), to_bytes(commitment->bytes()));
    m.set(elements::pset_elements_key(t::kElOutAssetCommitment), to_bytes(generator->bytes()));
    m.set(elements::pset_elements_key(t::kElOutEcdhPubkey), to_bytes(*ephemeral_pub));
    m.set(elements::pset_elements_key(t::kElOutValueRangeproof), std::move(*range_proof));
    m.set(elements::pset_elements_key(t::kElOutAssetSurjectionProof), surjection->serialize());
    m.set(elements::pset_elements_key(t::kElOutBlindValueProof), std::move(*blind_value));
    m.set(elements::pset_elements_key(t::kElOutBlindAssetProof), std::move(*blind_asset));

    balance.values.push_back(b.value);
    balance.abfs.push_back(b.asset_bf);
    balance.vbfs.push_back(b.value_bf);
    out[o] = b;
  }
  elements::secure_wipe(balance.abfs);
  elements::secure_wipe(balance.vbfs);
  return out;
}

std::vector<std::optional<std::string>> blinding_nonces_to_hex(const OutputBlindings& blindings) {
  std::vector<std::optional<std::string>> out;
  out.reserve(blindings.size());
  for (const auto& b : blindings) {
    if (b) {
      out.push_back(elements::hex_encode(b->shared_secret));
    } else {
      out.push_back(std::nullopt);
    }
  }
  return out;
}

void pset_remove_explicit_proofs(elements::Pset& pset) {
  for (std::size_t i = 0; i < pset.input_count(); ++i) {
    auto& m = pset.input(i);
    for (const auto subtype : {t::kElInExplicitValue, t::kElInExplicitAsset, t::kElInValueProof, t::kElInAssetProof})
      m.erase(elements::pset_elements_key(subtype));
  }
}

void pset_copy_final_scripts(const elements::Transaction& tx, elements::Pset& pset) {
  const std::size_t n = std::min(tx.inputs.size(), pset.input_count());
  for (std::size_t i = 0; i < n; ++i) {
    const auto& in = tx.inputs[i];
    auto& m = pset.input(i);
    m.set(elements::pset_key(t::kInFinalScriptSig), in.script_sig);
    Bytes witness;
    elements::write_var_stack(witness, in.witness.script_witness);
    m.set(elements::pset_key(t::kInFinalScriptWitness), std::move(witness));
  }
}

}  // namespace brevisto_common::pset_blind
