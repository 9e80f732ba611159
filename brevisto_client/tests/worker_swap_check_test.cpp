// The last check of a swap PSET before it leaves the wallet: a signer that
// hands back a signature of the wrong form, key or hash type for one of the
// wallet's inputs (here the wallet's own signer, its answer bent after it
// signed) is stopped there, whatever let it through before; the honest
// signatures pass.

#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "brevisto_client/tests/chain_fixture.h"
#include "brevisto_client/tests/worker_test_harness.h"
#include "brevisto_client/worker/market_signers.h"
#include "brevisto_client/worker/signature_checks.h"
#include "brevisto_client/worker/wallet_glue.h"
#include "elements/ecdsa.h"
#include "elements/script.h"
#include "elements/serialize.h"
#include "elements/sighash.h"
#include "testing/electrum/electrum_server.h"

namespace brevisto_client::worker {
namespace {

using namespace testing;
using brevisto::proto::From;
namespace t = elements::pset_type;

// Reads the input's finalized witness back into its stack items; for a P2WPKH spend, item 0 is the
// signature with its hash type byte and item 1 the public key. A missing or unreadable witness
// gives an empty stack, so the cases below may index the items only because the input has been
// signed.
std::vector<elements::Bytes> final_stack(const elements::Pset& pset, std::size_t i) {
  const auto* witness = pset.input(i).get(elements::pset_key(t::kInFinalScriptWitness));
  if (!witness) return {};
  elements::Reader reader(*witness);
  return reader.var_stack().value_or(std::vector<elements::Bytes>{});
}
// Overwrites the whole witness field of one input and leaves the rest of the PSET as it was, so a
// case differs from the honest PSET only in what it bent.
void set_final_stack(elements::Pset& pset, std::size_t i, const std::vector<elements::Bytes>& stack) {
  pset.input(i).set(elements::pset_key(t::kInFinalScriptWitness), final_witness_bytes(stack));
}

// The PSET is signed once, and each case then bends its own copy and runs the final check on it.
TEST(SwapPsetCheck, TheFinalCheckStopsASignatureTheSignerGotWrong) {
  CaptureLogger logs;
  const nlohmann::json wallet = chain_fixture_json("wallet.json");
  auto electrum = fixture_electrum();
  ASSERT_TRUE(electrum);
  WorkerHarness w;
  w.start_wallet(electrum->port(), wallet["mnemonic"].get<std::string>());
  // The coins are picked from the synced wallet state, so the sync has to be complete before the
  // worker is asked for them.
  ASSERT_TRUE(w.synced_to(fixture_balances(wallet))) << logs.dump();

  w.on_worker([&](WorkerData& data) {
    // The pointers taken below refer into this container; they are used only inside this callback,
    // while it occupies the worker thread.
    const auto& coins = data.wallet_data->state->utxos[brevisto::proto::REG];
    const WalletUtxo* native = nullptr;
    const WalletUtxo* nested = nullptr;
    for (const auto& u : coins) {
      if (!native && u.kind == WalletScriptKind::P2wpkh) native = &u;
      if (!nested && u.kind == WalletScriptKind::P2shP2wpkh) nested = &u;
    }
    ASSERT_TRUE(native && nested);
    // A swap: the dealer's input first, then the wallet's two coins; what
    // the outputs pay does not matter to the signatures' check.
    elements::Pset pset;
    // A made-up outpoint that stands for the other party's coin. It takes index 0, so the wallet's
    // coins are inputs 1 and 2, the numbers the expected errors name.
    elements::Hash256 dealer{};
    dealer.fill(0x77);
    pset.add_input({dealer, 0});
    pset.add_input({native->txid, native->vout});
    pset.add_input({nested->txid, nested->vout});
    pset.add_output(elements::p2wpkh_script(elements::Bytes(20, 0x42)), 5'000, native->asset);
    // In Elements an output with an empty script is the fee.
    pset.add_output(elements::Bytes{}, 300, native->asset);
    // Only the wallet's own two inputs are listed; the dealer's input 0 stays unsigned, and the
    // honest case still has to pass.
    const std::set<brevisto_api::OutPoint> offered = {
        brevisto_api::OutPoint{brevisto_api::Txid{native->txid}, native->vout},
        brevisto_api::OutPoint{brevisto_api::Txid{nested->txid}, nested->vout}};
    auto honest = sign_pset_with_xprivs(data, pset, offered);
    ASSERT_TRUE(honest) << honest.error();

    const auto tx = *pset.unsigned_transaction();
    elements::SecretKey other{};
    other.fill(0x33);
    const auto other_pub = *elements::public_key_of(other);
    // Signs the right digest for the coin with a foreign key, so that the key is the only thing
    // wrong. The index must be the coin's place in the transaction, because the sighash commits to
    // the input being spent.
    auto other_signature = [&](const WalletUtxo& u, std::size_t i) {
      const auto digest = *elements::segwit_v0_sighash(tx, i, u.script_code, u.value_commitment, elements::kSighashAll);
      auto sig = *elements::sign_ecdsa(other, digest);
      sig.push_back(static_cast<std::uint8_t>(elements::kSighashAll));
      return sig;
    };
    using Bend = std::function<void(elements::Pset&)>;
    const struct {
      const char* name;
      Bend bend;
      std::string error;  // empty: it passes
    } cases[] = {
        {"honest", [](elements::Pset&) {}, ""},
        {"a bit of the native signature",
         [](elements::Pset& p) {
           auto s = final_stack(p, 1);
           // Byte 10 lies inside the r value, past the four DER header bytes, so the signature
           // keeps its form and fails only when verified.
           s[0][10] ^= 1;
           set_final_stack(p, 1, s);
         },
         "input 1: signature does not verify"},
        {"the nested signature's hash type byte",
         [](elements::Pset& p) {
           auto s = final_stack(p, 2);
           // The last byte of the item is the hash type; the signature before it is unchanged, and
           // the error expected is about the type, not the verification.
           s[0].back() = static_cast<std::uint8_t>(elements::kSighashNone);
           set_final_stack(p, 2, s);
         },
         "input 2: unexpected sighash type 2"},
        {"a valid signature by another key",
         [&](elements::Pset& p) {
           auto s = final_stack(p, 1);
           // Item 1 still holds the wallet's key, against which this otherwise valid signature
           // must fail.
           s[0] = other_signature(*native, 1);
           set_final_stack(p, 1, s);
         },
         "input 1: signature does not verify"},
        {"the witness names another key",
         [&](elements::Pset& p) {
           auto s = final_stack(p, 1);
           s[1] = elements::Bytes(other_pub.begin(), other_pub.end());
           set_final_stack(p, 1, s);
         },
         "input 1: unexpected witness"},
        {"the nested coin's script-sig",
         [](elements::Pset& p) {
           // A nested P2WPKH script-sig is a single push of the 22-byte redeem script; 22 zero
           // bytes have the right length but the wrong content.
           p.input(2).set(elements::pset_key(t::kInFinalScriptSig), elements::ScriptBuilder().push(elements::Bytes(22, 0)).take());
         },
         "input 2: unexpected script-sig"},
        {"the nested signature left out", [](elements::Pset& p) { set_final_stack(p, 2, {}); },
         "input 2: unexpected witness"},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      // A fresh copy for each case, so that bends do not add up.
      elements::Pset bent = *honest;
      c.bend(bent);
      auto checked = check_pset_before_sending("taker swap", data, bent, offered);
      if (c.error.empty()) {
        EXPECT_TRUE(checked) << checked.error();
      } else {
        ASSERT_FALSE(checked);
        EXPECT_EQ(checked.error(), "signature check failed: " + c.error);
      }
    }
  });
  EXPECT_TRUE(logs.has_prefix("ERROR brevisto_client::worker taker swap: nothing sent: signature check failed: "));
}

}  // namespace
}  // namespace brevisto_client::worker
