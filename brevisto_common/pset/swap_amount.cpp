#include "brevisto_common/pset/swap_amount.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "base/log.h"
#include "zkp/ecdh.h"
#include "zkp/generator.h"
#include "zkp/rangeproof.h"
#include "zkp/unblind.h"

namespace brevisto_common::pset {
namespace {

constexpr std::string_view kSwapAmountTarget = "brevisto_common::pset::swap_amount";

using Totals = std::map<brevisto_types::AssetId, std::uint64_t>;

bool add_checked(std::uint64_t& sum, std::uint64_t value) {
  if (sum > UINT64_MAX - value) return false;
  sum += value;
  return true;
}

// A scalar below the group order (zero included): a valid blinding factor.
bool valid_blinding_factor(const zkp::Bytes32& bf) {
  return std::all_of(bf.begin(), bf.end(), [](std::uint8_t b) { return b == 0; }) ||
         elements::is_valid_secret_key(elements::ByteView(bf.data(), bf.size()));
}

struct OwnOutput {
  brevisto_types::AssetId asset;
  std::uint64_t value = 0;
};

std::expected<OwnOutput, std::string> open_output(const elements::TxOut& out, std::size_t vout,
                                                  const elements::Transaction& tx,
                                                  const elements::Address& address,
                                                  const elements::SecretKey& ephemeral_sk) {
  if (!address.blinding_pubkey) return std::unexpected(std::string("addresses must be confidential"));
  const auto expected_nonce = elements::public_key_of(elements::ByteView(ephemeral_sk.data(), ephemeral_sk.size()));
  const auto shared = zkp::confidential_nonce(ephemeral_sk, elements::ByteView(address.blinding_pubkey->data(), 33));
  if (!expected_nonce || !shared) return std::unexpected(std::string("unexpected output nonce"));
  if (!out.value.is_commitment()) return std::unexpected(std::string("output value must be confidential"));
  if (!out.asset.is_commitment()) return std::unexpected(std::string("output asset must be confidential"));
  if (!out.nonce.is_commitment() || !std::equal(out.nonce.bytes().begin(), out.nonce.bytes().end(),
                                                expected_nonce->begin(), expected_nonce->end())) {
    return std::unexpected(std::string("unexpected output nonce"));
  }
  if (out.witness.range_proof.empty()) return std::unexpected(std::string("missing rangeproof"));
  const auto generator = zkp::Generator::parse(out.asset.bytes());
  const auto commitment = zkp::Commitment::parse(out.value.bytes());
  if (!generator || !commitment) return std::unexpected(std::string("unblind error"));
  const auto rewind =
      zkp::rangeproof_rewind(out.witness.range_proof, *commitment, *shared, out.script_pubkey, *generator);
  if (!rewind) return std::unexpected(std::string("unblind error"));
  if (rewind->message.size() < 64) return std::unexpected(std::string("message split error"));
  zkp::Bytes32 asset{};
  zkp::Bytes32 asset_bf{};
  std::copy_n(rewind->message.begin(), 32, asset.begin());
  std::copy_n(rewind->message.begin() + 32, 32, asset_bf.begin());
  // Any 32 bytes name an asset; the generator check below ties it to the output.
  if (!valid_blinding_factor(asset_bf)) return std::unexpected(std::string("invalid asset_bf in message"));
  if (!valid_blinding_factor(rewind->blind)) return std::unexpected(std::string("invalid value_bf in message"));
  const auto rebuilt_generator = zkp::generator_generate_blinded(asset, asset_bf);
  if (!rebuilt_generator || !(*rebuilt_generator == *generator)) {
    return std::unexpected(std::string("unexpected asset commitment"));
  }
  const auto rebuilt_commitment = zkp::pedersen_commit(rewind->value, rewind->blind, *generator);
  if (!rebuilt_commitment || !(*rebuilt_commitment == *commitment)) {
    return std::unexpected(std::string("unexpected value commitment"));
  }
  OwnOutput own;
  own.asset.bytes = asset;
  own.value = rewind->value;
  // The blinding factors stay out of the log: they open the output to anyone.
  base::log::debug(kSwapAmountTarget, "unblinded output, txid: {}, vout: {}, asset: {}, value: {}",
                   brevisto_api::Txid{tx.txid()}.to_hex(), vout, own.asset.to_hex(), own.value);
  return own;
}

}  // namespace

std::string SwapAmounts::debug_string() const {
  return fmt::format("SwapAmounts {{ send_asset: {}, send_amount: {}, recv_asset: {}, recv_amount: {} }}",
                     send_asset.to_hex(), send_amount, recv_asset.to_hex(), recv_amount);
}

std::expected<SwapAmounts, std::string> verify_swap_amounts(
    const elements::Transaction& tx, std::span<const brevisto_api::Utxo> wallet_utxos,
    const elements::Address& receive_address, const elements::Address& change_address,
    const elements::SecretKey& receive_ephemeral_sk, const std::optional<elements::SecretKey>& change_ephemeral_sk) {
  Totals input_totals;
  for (const auto& input : tx.inputs) {
    const auto it = std::find_if(wallet_utxos.begin(), wallet_utxos.end(), [&](const brevisto_api::Utxo& u) {
      return u.txid.bytes == input.prevout.txid && u.vout == input.prevout.index;
    });
    if (it == wallet_utxos.end()) continue;
    if (!add_checked(input_totals[it->asset], it->value)) {
      return std::unexpected(std::string("input total amount overflow"));
    }
  }
  if (input_totals.empty()) return std::unexpected(std::string("no UTXO asset found"));
  if (input_totals.size() > 1) return std::unexpected(std::string("more than one input asset found"));
  const auto [send_asset, input_total] = *input_totals.begin();

  const auto receive_script = receive_address.script_pubkey();
  const auto change_script = change_address.script_pubkey();
  Totals output_totals;
  for (std::size_t vout = 0; vout < tx.outputs.size(); ++vout) {
    const auto& out = tx.outputs[vout];
    const elements::Address* address = nullptr;
    const elements::SecretKey* key = nullptr;
    if (out.script_pubkey == receive_script) {
      address = &receive_address;
      key = &receive_ephemeral_sk;
    } else if (out.script_pubkey == change_script) {
      if (!change_ephemeral_sk) return std::unexpected(std::string("change_ephemeral_sk is not set"));
      address = &change_address;
      key = &*change_ephemeral_sk;
    } else {
      continue;
    }
    auto own = open_output(out, vout, tx, *address, *key);
    if (!own) return std::unexpected(std::move(own.error()));
    if (!add_checked(output_totals[own->asset], own->value)) {
      return std::unexpected(std::string("output total amount overflow"));
    }
  }

  SwapAmounts amounts;
  amounts.send_asset = send_asset;
  amounts.send_amount = input_total;
  if (const auto change = output_totals.find(send_asset); change != output_totals.end()) {
    if (change->second > input_total) return std::unexpected(std::string("change amount underflow"));
    amounts.send_amount = input_total - change->second;
    output_totals.erase(change);
  }
  if (output_totals.empty()) return std::unexpected(std::string("no receive output found"));
  if (output_totals.size() > 1) return std::unexpected(std::string("more than one receive output found"));
  amounts.recv_asset = output_totals.begin()->first;
  amounts.recv_amount = output_totals.begin()->second;
  return amounts;
}

std::expected<SwapAmounts, std::string> verify_maker_amounts(const elements::Transaction& tx,
                                                             std::span<const brevisto_api::Utxo> wallet_utxos,
                                                             std::span<const OwnScript> own,
                                                             const MakerTerms& terms) {
  std::uint64_t input_total = 0;
  for (const auto& input : tx.inputs) {
    const auto it = std::find_if(wallet_utxos.begin(), wallet_utxos.end(), [&](const brevisto_api::Utxo& u) {
      return u.txid.bytes == input.prevout.txid && u.vout == input.prevout.index;
    });
    if (it == wallet_utxos.end()) continue;
    if (!(it->asset == terms.send_asset)) {
      return std::unexpected(fmt::format("unexpected input asset: {}", it->asset.to_hex()));
    }
    if (!add_checked(input_total, it->value)) return std::unexpected(std::string("input total amount overflow"));
  }

  std::uint64_t returned = 0;
  std::uint64_t received = 0;
  for (std::size_t vout = 0; vout < tx.outputs.size(); ++vout) {
    const auto& out = tx.outputs[vout];
    const auto script = std::find_if(own.begin(), own.end(),
                                     [&](const OwnScript& s) { return s.script_pubkey == out.script_pubkey; });
    if (script == own.end()) continue;
    if (!out.value.is_commitment()) return std::unexpected(std::string("output value must be confidential"));
    if (!out.asset.is_commitment()) return std::unexpected(std::string("output asset must be confidential"));
    const auto opened = zkp::unblind_output(script->blinding_key, out.nonce.bytes(), out.script_pubkey,
                                            out.asset.bytes(), out.value.bytes(), out.witness.range_proof);
    if (!opened) return std::unexpected(fmt::format("unblinding output failed: {}, index: {}", zkp::text(opened.error()), vout));
    const brevisto_types::AssetId asset{opened->asset};
    base::log::debug(kSwapAmountTarget, "unblinded output, txid: {}, vout: {}, asset: {}, value: {}",
                     brevisto_api::Txid{tx.txid()}.to_hex(), vout, asset.to_hex(), opened->value);
    // A receive address of the orders counts what they buy; the sent asset
    // coming back to any own address is change.
    bool counted = true;
    if (asset == terms.send_asset) {
      counted = add_checked(returned, opened->value);
    } else if (asset == terms.recv_asset && std::any_of(own.begin(), own.end(), [&](const OwnScript& s) {
                 return s.receive && s.script_pubkey == out.script_pubkey;
               })) {
      counted = add_checked(received, opened->value);
    }
    if (!counted) return std::unexpected(std::string("output total amount overflow"));
  }

  SwapAmounts amounts;
  amounts.send_asset = terms.send_asset;
  amounts.send_amount = returned > input_total ? 0 : input_total - returned;
  amounts.recv_asset = terms.recv_asset;
  amounts.recv_amount = received;
  if (amounts.send_amount > terms.max_send) {
    return std::unexpected(fmt::format("the swap sends {} of asset {}, the filled orders allow {}",
                                       amounts.send_amount, terms.send_asset.to_hex(), terms.max_send));
  }
  if (amounts.recv_amount < terms.min_recv) {
    return std::unexpected(fmt::format("the swap pays {} of asset {}, the filled orders ask {}", amounts.recv_amount,
                                       terms.recv_asset.to_hex(), terms.min_recv));
  }
  return amounts;
}

}  // namespace brevisto_common::pset
