/*
 * Checks the worker's pure helpers by calling each one on small hand-built values and comparing
 * the result field by field. The wallet cases share two asset ids whose sort order depends on
 * which end is read first, and the signing and redeem-script cases share a builder that makes one
 * coin per script kind. Recorded chain fixtures supply the PSET texts and the wallet addresses, so
 * those results are held against outside data. Error paths are checked next to the successful
 * ones, by error value, by message or, for a broken precondition, by the death of the process.
 */
#include "brevisto_client/worker/utils.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "brevisto_client/tests/capture_logger.h"
#include "brevisto_client/tests/chain_fixture.h"
#include "brevisto_client/worker/replies.h"
#include "elements/ecdsa.h"
#include "elements/hash.h"
#include "elements/keys.h"
#include "elements/script.h"

namespace brevisto_client::worker {
namespace {

using json = nlohmann::json;
using testing::chain_fixture_dir;
using testing::chain_fixture_json;

// Asset ids whose internal order differs from the order of their hex texts.
elements::Hash256 asset_id(std::uint8_t first, std::uint8_t last) {
  // Byte 0 leads in internal order, while byte 31 leads in the hex text, which is printed
  // reversed. kA therefore sorts before kB by bytes (01 before 02) but after it by text (ff before
  // 00 reversed), so a sort on the wrong form shows up in the balance tests.
  elements::Hash256 a{};
  a[0] = first;
  a[31] = last;
  return a;
}
const elements::Hash256 kA = asset_id(0x01, 0xff);  // hex "ff...01", first by internal bytes
const elements::Hash256 kB = asset_id(0x02, 0x00);  // hex "00...02"

// The count is tip - height + 1, and from two on it gives nullopt, meaning final. Height 0 counts
// as unconfirmed even when the tip is 0 too, and a height above the tip gives 0. The last row
// guards the top of the range: a test such as height + 1 <= tip would wrap to 0 there and call the
// transaction final after one block.
TEST(Confirmations, FinalAtTwo) {
  struct Case {
    std::uint32_t height, tip;
    std::optional<std::uint32_t> want;
  };
  const Case cases[] = {
      {0, 100, 0},  {101, 100, 0}, {100, 100, 1}, {100, 101, std::nullopt},
      {1, 1000, std::nullopt}, {0, 0, 0},   {UINT32_MAX, UINT32_MAX, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(confirmations(c.height, c.tip), c.want) << c.height << "/" << c.tip;
}

TEST(WalletTxToItem, BalancesConfirmationsAndMemo) {
  WalletTx tx;
  tx.txid[0] = 0xab;
  tx.created_at_ms = 1700000000000;
  tx.network_fee = 250;
  tx.vsize = 2500;
  tx.height = 10;
  tx.inputs = {{kB, {}, {}, 1000}, {kA, {}, {}, 50}};
  tx.outputs = {{kB, {}, {}, 700}, {kA, {}, {}, 20}};

  // Height 10 seen from tip 10 is one confirmation of the two needed, so the item still carries
  // its confs.
  auto pending = wallet_tx_to_item("rent", 10, tx);
  EXPECT_EQ(pending.id(), elements::hex_encode_reversed(tx.txid));
  EXPECT_EQ(pending.created_at(), 1700000000000);
  ASSERT_TRUE(pending.has_confs());
  EXPECT_EQ(pending.confs().count(), 1u);
  EXPECT_EQ(pending.confs().total(), 2u);
  const auto& t = pending.tx();
  EXPECT_EQ(t.txid(), pending.id());
  EXPECT_EQ(t.memo(), "rent");
  EXPECT_EQ(t.network_fee(), 250);
  EXPECT_EQ(t.vsize(), 2500);
  std::vector<std::pair<std::string, std::int64_t>> all, sums;
  for (const auto& b : t.balances_all()) all.emplace_back(b.asset_id(), b.amount());
  for (const auto& b : t.balances()) sums.emplace_back(b.asset_id(), b.amount());
  const auto a = elements::hex_encode_reversed(kA), b = elements::hex_encode_reversed(kB);
  // The full list keeps transaction order, inputs first and negated, then outputs. The summed list
  // nets each asset and sorts by internal bytes: kA is 20 - 50 = -30 and kB is 700 - 1000 = -300,
  // with kA first although kB came first in the transaction.
  EXPECT_EQ(all, (std::vector<std::pair<std::string, std::int64_t>>{{b, -1000}, {a, -50}, {b, 700}, {a, 20}}));
  EXPECT_EQ(sums, (std::vector<std::pair<std::string, std::int64_t>>{{a, -30}, {b, -300}}));

  // One block later the transaction has two confirmations, and a final item is marked by leaving
  // confs out, not by a count of 2 of 2.
  EXPECT_FALSE(wallet_tx_to_item("", 11, tx).has_confs());

  // Values beyond the signed range saturate instead of wrapping.
  tx.inputs.clear();
  // Two outputs are needed to cover the sum as well as the single amount: added in 64 bits they
  // would wrap to UINT64_MAX - 1, which reads as -2 when signed.
  tx.outputs = {{kA, {}, {}, UINT64_MAX}, {kA, {}, {}, UINT64_MAX}};
  auto big = wallet_tx_to_item("", 11, tx);
  EXPECT_EQ(big.tx().balances(0).amount(), INT64_MAX);
  EXPECT_EQ(big.tx().balances_all(0).amount(), INT64_MAX);
}

TEST(UtxoBalances, SumsPerAssetInInternalByteOrder) {
  std::vector<WalletUtxo> utxos(3);
  utxos[0].asset = kB, utxos[0].value = 5;
  utxos[1].asset = kA, utxos[1].value = 3;
  utxos[2].asset = kB, utxos[2].value = 7;
  // The two kB coins are not neighbours in the input, so they have to be merged by asset: 5 + 7 =
  // 12. kA comes out first although it was second in the list.
  auto balances = utxo_balances(utxos);
  ASSERT_EQ(balances.size(), 2u);
  EXPECT_EQ(balances[0].asset_id(), elements::hex_encode_reversed(kA));
  EXPECT_EQ(balances[0].amount(), 3);
  EXPECT_EQ(balances[1].amount(), 12);
}

TEST(PegTxToItem, Fields) {
  brevisto_api::PegStatus peg;
  peg.peg_in = true;
  peg.addr = "bc1qsend";
  peg.addr_recv = "el1recv";
  brevisto_api::TxStatus status;
  status.tx_hash.bytes[0] = 0x11;
  status.vout = 3;
  status.amount = 100000;
  status.created_at = 42;
  auto item = peg_tx_to_item(peg, status);
  EXPECT_EQ(item.id(), status.tx_hash.to_hex() + "/3");
  EXPECT_FALSE(item.has_confs());
  // Without a payout the received amount reads 0, while the payout txid stays absent, so a reader
  // tells "not paid yet" by the missing txid.
  EXPECT_EQ(item.peg().amount_recv(), 0);
  EXPECT_FALSE(item.peg().has_txid_recv());
  status.detected_confs = 1;
  status.total_confs = 102;
  status.payout = 99000;
  // Whether the txid is reported depends on the optional being set, not on its bytes: a hash of
  // zeros is still written out as 64 digits.
  status.payout_txid = brevisto_api::Hash32{};
  item = peg_tx_to_item(peg, status);
  EXPECT_EQ(item.confs().count(), 1u);
  EXPECT_EQ(item.confs().total(), 102u);
  EXPECT_TRUE(item.peg().is_peg_in());
  EXPECT_EQ(item.peg().addr_send(), "bc1qsend");
  EXPECT_EQ(item.peg().amount_recv(), 99000);
  EXPECT_EQ(item.peg().txid_recv(), std::string(64, '0'));
}

TEST(MaskBytesForLog, ShowsTheLength) {
  std::string secret = "legal winner thank";
  // The string is overwritten in place, and its 5 + 1 + 6 + 1 + 5 characters survive only as the
  // number 18.
  mask_bytes_for_log(secret);
  EXPECT_EQ(secret, "<18 bytes>");
}

// The debug line of a new asset carries the whole record, its icon too.
TEST(ReplyDebugLine, ANewAssetIsLoggedWhole) {
  brevisto_client::testing::CaptureLogger logs;
  brevisto::proto::From msg;
  auto* asset = msg.mutable_new_asset();
  asset->set_asset_id(std::string(64, 'a'));
  asset->set_icon(std::string(20000, 'Q') + "==");
  const std::string line = reply_debug_line(msg);
  EXPECT_NE(line.find("\"icon\":\"" + asset->icon() + "\""), std::string::npos);
  // "bytes>" is how the length marker of mask_bytes_for_log ends, so its absence shows that no
  // field of the line was masked.
  EXPECT_EQ(line.find("bytes>"), std::string::npos);
}

TEST(ParsePset, RoundTripAndErrors) {
  const auto flow = chain_fixture_json("pset_flow.json")["flows"][0];
  for (const auto& step : flow["steps"]) {
    const std::string text = step["psbt"];
    auto pset = parse_pset(text);
    ASSERT_TRUE(pset) << step["step"];
    // Encoding must give back the very same text, so a parse that drops or reorders a field fails
    // here even if the PSET still reads well.
    EXPECT_EQ(pset_to_base64(*pset), text);
  }
  EXPECT_EQ(parse_pset("not base64!").error(), UtilsError::InvalidBase64);
  EXPECT_EQ(parse_pset(elements::base64_encode(elements::as_bytes("psbt\xff"))).error(), UtilsError::InvalidPset);
}

// Builds a repeatable coin in which id sets the txid, the vout and the secret key, so different
// ids give different outpoints and keys. The id must not be 0, because zero is not a valid
// secp256k1 secret key and the public key is dereferenced unchecked.
WalletUtxo utxo_of(WalletScriptKind kind, std::uint8_t id) {
  WalletUtxo u;
  u.txid[0] = id;
  u.vout = id;
  u.kind = kind;
  u.value = 10000;
  elements::SecretKey sk{};
  sk[31] = id;
  u.public_key = *elements::public_key_of(sk);
  // The AMP kind gets a 2-of-2 multisig script, with the same key in both places since only its
  // shape matters here. Both single-key kinds use the P2PKH script of the key hash, which is what
  // a P2WPKH input signs over.
  u.script_code = kind == WalletScriptKind::P2shP2wsh
                      ? elements::multisig_script(2, {elements::Bytes(u.public_key->begin(), u.public_key->end()),
                                                      elements::Bytes(u.public_key->begin(), u.public_key->end())})
                      : elements::p2pkh_script(elements::hash160(*u.public_key));
  u.value_commitment = elements::ConfidentialValue::from_amount(u.value);
  return u;
}

TEST(MeasureCreatedTx, SignsKnownInputsAndCountsTheFee) {
  const elements::Hash256 policy = kA;
  const std::vector<WalletUtxo> utxos = {utxo_of(WalletScriptKind::P2wpkh, 1), utxo_of(WalletScriptKind::P2shP2wpkh, 2),
                                         utxo_of(WalletScriptKind::P2shP2wsh, 3)};
  elements::Transaction tx;
  for (std::uint8_t i = 1; i <= 4; ++i) {  // the fourth input is not the wallet's
    elements::TxIn in;
    // Txid and index repeat the ids given to utxo_of, so inputs 1 to 3 match the wallet's coins by
    // outpoint and input 4 matches none.
    in.prevout.txid[0] = i;
    in.prevout.index = i;
    tx.inputs.push_back(in);
  }
  auto out = [](const elements::Hash256& a, std::uint64_t v, elements::Bytes script) {
    elements::TxOut o;
    o.asset = elements::ConfidentialAsset::from_id(a);
    o.value = elements::ConfidentialValue::from_amount(v);
    o.script_pubkey = std::move(script);
    return o;
  };
  // An empty script marks a fee output in Elements. The policy asset has two of them, 120 + 80 =
  // 200; the 7 of kB is left out of the fee but still counts as an output.
  tx.outputs = {out(policy, 5000, elements::p2wpkh_script(elements::Hash160{})), out(policy, 120, {}),
                out(kB, 7, {}), out(policy, 80, {})};
  auto m = measure_created_tx(tx, policy, utxos);
  EXPECT_EQ(m.network_fee, 200u);  // fee outputs of the policy asset only
  EXPECT_EQ(m.input_count, 4u);
  EXPECT_EQ(m.output_count, 4u);

  // The same measurement by hand: a signed copy with the expected witness shapes.
  elements::Transaction copy = tx;
  elements::SegwitV0Sighasher sighasher(tx);
  elements::SecretKey key{};
  // This key belongs to none of the coins. measure_created_tx is given no key at all, so the sizes
  // below can agree only while the signature length does not vary with the signer.
  key[31] = 9;
  for (std::size_t i = 0; i < 3; ++i) {
    copy.inputs[i].script_sig = input_redeem_script(utxos[i]).value_or(elements::Bytes{});
    copy.inputs[i].witness.script_witness = sign_input(sighasher, i, utxos[i], key, elements::kSighashAll);
  }
  EXPECT_EQ(m.size, copy.serialize(true).size());
  EXPECT_EQ(m.vsize, copy.vsize());
  EXPECT_EQ(m.discount_vsize, copy.discount_vsize());
  EXPECT_DOUBLE_EQ(m.fee_per_byte, 200.0 / static_cast<double>(m.vsize));

  const auto& amp = copy.inputs[2].witness.script_witness;
  ASSERT_EQ(amp.size(), 4u);
  EXPECT_TRUE(amp[0].empty());
  // 71 bytes are a DER signature with 32-byte r and s (6 + 32 + 32) and the sighash byte. Index 4
  // is the first byte of r; at 0x7f its top bit is clear, so r needs no padding byte. The empty
  // item before it is the extra one that CHECKMULTISIG pops.
  ASSERT_EQ(amp[1].size(), 71u);
  EXPECT_EQ(amp[1][0], 0x30);
  EXPECT_EQ(amp[1][4], 0x7f);
  EXPECT_EQ(amp[1].back(), 0x01);
  EXPECT_EQ(amp[3], utxos[2].script_code);
  EXPECT_EQ(copy.inputs[0].witness.script_witness.size(), 2u);
  EXPECT_EQ(copy.inputs[1].script_sig.size(), 23u);  // push of the 22-byte P2WPKH script

  // The signature is valid for the input's sighash.
  auto hash = elements::segwit_v0_sighash(tx, 0, utxos[0].script_code, utxos[0].value_commitment, elements::kSighashAll);
  const auto& w = copy.inputs[0].witness.script_witness;
  // The witness signature ends in the sighash type, which is not part of the DER encoding and has
  // to be cut off before verifying.
  EXPECT_TRUE(elements::verify_ecdsa(w[1], *hash, elements::ByteView(w[0]).first(w[0].size() - 1)));
  EXPECT_EQ(w[0].back(), elements::kSighashAll);
}

TEST(RedeemScript, ByScriptKind) {
  const auto native = utxo_of(WalletScriptKind::P2wpkh, 1);
  const auto nested = utxo_of(WalletScriptKind::P2shP2wpkh, 2);
  const auto amp = utxo_of(WalletScriptKind::P2shP2wsh, 3);
  EXPECT_FALSE(redeem_script(native));
  EXPECT_FALSE(input_redeem_script(native));
  EXPECT_EQ(*redeem_script(nested), elements::p2wpkh_script(elements::hash160(*nested.public_key)));
  EXPECT_EQ(*redeem_script(amp), elements::p2wsh_script(elements::sha256(amp.script_code)));
  auto sig = *input_redeem_script(amp);
  // A P2WSH script is 34 bytes, a version opcode, a push opcode and the 32-byte hash, so the
  // script_sig is that length as a single push followed by the script.
  EXPECT_EQ(sig[0], 34);
  EXPECT_EQ(elements::Bytes(sig.begin() + 1, sig.end()), *redeem_script(amp));

  auto api = utxo_to_api_utxo(nested);
  EXPECT_EQ(api.txid.bytes, nested.txid);
  // The API coin carries the bare redeem script, without the push byte that input_redeem_script
  // puts in front.
  EXPECT_EQ(api.redeem_script->bytes, *redeem_script(nested));
  EXPECT_FALSE(utxo_to_api_utxo(native).redeem_script);

  auto missing = nested;
  missing.public_key.reset();
  // Must be set before EXPECT_DEATH: in this style the child process runs the test binary anew
  // instead of only forking, which matters once other threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(redeem_script(missing), "must be set");
}

TEST(TxBytesForSigner, DropsOnlyInflationKeyProofs) {
  elements::Transaction tx;
  elements::TxIn in;
  in.witness.issuance_amount_rangeproof = {1, 2};
  in.witness.inflation_keys_rangeproof = {3, 4};
  in.witness.script_witness = {{5}};
  tx.inputs.push_back(in);
  // Each witness field holds different bytes, so parsing the result back shows which one was
  // dropped, and also that the shortened transaction still parses.
  auto parsed = elements::Transaction::parse(tx_bytes_for_signer(tx));
  ASSERT_TRUE(parsed);
  EXPECT_TRUE(parsed->inputs[0].witness.inflation_keys_rangeproof.empty());
  EXPECT_EQ(parsed->inputs[0].witness.issuance_amount_rangeproof, (elements::Bytes{1, 2}));
  EXPECT_EQ(parsed->inputs[0].witness.script_witness, (std::vector<elements::Bytes>{{5}}));
}

TEST(RegistrationAddresses, MatchTheNodesAddresses) {
  const json wallet = chain_fixture_json("wallet.json");
  auto native = elements::ExtendedKey::from_string(wallet["descriptors"][0]["account_tpub"].get<std::string>());
  auto nested = elements::ExtendedKey::from_string(wallet["descriptors"][2]["account_tpub"].get<std::string>());
  ASSERT_TRUE(native && nested);
  std::vector<std::string> want_native, want_nested;
  for (const auto& a : wallet["addresses"]) {
    // Keeps external indexes 0 to 2, matching the half-open range 0 to 3 asked for below.
    if (a["chain"] != "external" || a["index"].get<int>() > 2) continue;
    (a["script_type"] == "p2wpkh" ? want_native : want_nested).push_back(a["address"]);
  }
  const auto& params = elements::kElementsRegtestParams;
  EXPECT_EQ(*registration_addresses(*native, WalletScriptKind::P2wpkh, 0, 0, 3, params), want_native);
  EXPECT_EQ(*registration_addresses(*nested, WalletScriptKind::P2shP2wpkh, 0, 0, 3, params), want_nested);
  EXPECT_TRUE(registration_addresses(*native, WalletScriptKind::P2wpkh, 0, 5, 5, params)->empty());
  // The end is exclusive, so the range is 0x7fffffff and 0x80000000. The second is the first
  // hardened index, which cannot be derived from a public key, and the whole call fails although
  // the first index is valid.
  EXPECT_EQ(registration_addresses(*native, WalletScriptKind::P2wpkh, 0, 0x7fffffff, 0x80000001, params).error(),
            UtilsError::InvalidIndex);
}

TEST(ParseOutpoints, DisplayOrderTxids) {
  google::protobuf::RepeatedPtrField<brevisto::proto::OutPoint> list;
  auto* o = list.Add();
  o->set_txid("01" + std::string(62, '0'));
  o->set_vout(7);
  auto got = parse_outpoints(list);
  ASSERT_TRUE(got);
  // Txid text is in display order, so its first hex pair lands in the last internal byte.
  EXPECT_EQ((*got)[0].txid[31], 0x01);
  EXPECT_EQ((*got)[0].index, 7u);
  // One bad entry fails the whole list, the valid one before it included, and the message quotes
  // the text as given.
  list.Add()->set_txid("xyz");
  EXPECT_EQ(parse_outpoints(list).error(), "invalid txid: xyz");
}

}  // namespace
}  // namespace brevisto_client::worker
