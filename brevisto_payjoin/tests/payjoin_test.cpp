// The payjoin exchange and client against the payjoin test peer on loopback.

#include <cstdio>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "brevisto_payjoin/api.h"
#include "brevisto_payjoin/client.h"
#include "brevisto_types/env.h"
#include "elements/ecdsa.h"
#include "elements/keys.h"
#include "elements/script.h"
#include "elements/serialize.h"
#include "elements/sighash.h"
#include "testing/http/server.h"
#include "testing/payjoin/payjoin_server.h"
#include "zkp/generator.h"
#include "zkp/rangeproof.h"
#include "zkp/surjection.h"

namespace brevisto_payjoin {
namespace {

using json = nlohmann::json;
using brevisto_testing::payjoin::Fault;

// Both the arguments and the policy asset below come from this network, and address_of sets the
// matching regtest parameters, so a change here must be carried through there too.
const auto kNetwork = brevisto_types::Network::LiquidRegtest;

Hash256 policy() { return brevisto_types::network_data(kNetwork).policy_asset.bytes; }
// 32 equal bytes read the same in either byte order, so the JSON test can spell the expected hex
// as "38" repeated 32 times without caring which way round asset ids are written.
Hash256 fee_asset() {
  Hash256 a{};
  a.fill(0x38);
  return a;
}

// One seed byte repeated 32 times serves as a private key, a txid or a blinding factor. Seeds used
// as keys must give a valid secp256k1 scalar, since address_of and coin dereference the derived
// public key unchecked: 0x00 and 0xff would not.
Hash256 secret(std::uint8_t seed) {
  Hash256 s{};
  s.fill(seed);
  return s;
}

// The payload is the hash160 of the spending key's public key, and the blinding key comes from a
// seed of its own. With key secret(0x11) the address pays the same key as the coins below.
elements::Address address_of(const Hash256& key, std::uint8_t blinding_seed) {
  elements::Address a;
  a.kind = elements::AddressKind::Segwit;
  const auto hash = elements::hash160(*elements::public_key_of(key));
  a.payload.assign(hash.begin(), hash.end());
  a.blinding_pubkey = *elements::public_key_of(secret(blinding_seed));
  a.params = elements::kElementsRegtestParams;
  return a;
}

// A blinded coin of `asset` paying the client's key.
PayjoinUtxo coin(std::uint8_t n, const Hash256& asset, std::uint64_t value) {
  PayjoinUtxo u;
  // Seed 0x11 is the key the completeness test signs with; a different one here would leave those
  // signatures not matching the coin's script.
  u.script_pub_key = elements::p2wpkh_script(elements::hash160(*elements::public_key_of(secret(0x11))));
  // Offsetting each seed by `n` keeps the coins apart: coin(1) has a txid of 0x41 bytes at vout 1
  // and blinding factors of 0x61 and 0x71 bytes, coin(2) has 0x42, 2, 0x62 and 0x72.
  u.txid = secret(static_cast<std::uint8_t>(0x40 + n));
  u.vout = n;
  u.asset_id = asset;
  u.value = value;
  u.asset_bf = secret(static_cast<std::uint8_t>(0x60 + n));
  u.value_bf = secret(static_cast<std::uint8_t>(0x70 + n));
  return u;
}

// GoogleTest builds a new fixture for each test, so the server's recorded bodies, its fault
// setting and `change_calls` start afresh and tests may count requests from zero.
struct Payjoin : ::testing::Test {
  brevisto_testing::payjoin::Server server{{.policy_asset = policy(), .accepted_assets = {fee_asset()}}};
  brevisto_common::HttpClient http;
  int change_calls = 0;
  // Counting the calls shows how many client change outputs were made. The address carries a
  // blinding key, so the change output can be blinded like the rest.
  ChangeAddressSource change = [this]() -> Result<elements::Address> {
    ++change_calls;
    return address_of(secret(0x11), 0x22);
  };

  PayjoinArgs args() const {
    PayjoinArgs a;
    a.server_url = server.base_url();
    a.user_agent = "BreVistoApp";
    // Either coin alone covers the 300,000 sent with room for the server fee, so a default send
    // leaves change in the fee asset.
    a.utxos = {coin(1, fee_asset(), 1'000'000), coin(2, fee_asset(), 1'000'000)};
    a.recipients = {{address_of(secret(0x33), 0x34), fee_asset(), 300'000}};
    a.fee_asset = fee_asset();
    a.network = kNetwork;
    return a;
  }
};

TEST_F(Payjoin, RequestsAndResponsesInTheirJsonForms) {
  const json start = request_to_json(StartRequest{fee_asset(), "BreVistoApp", std::nullopt});
  // The key has to be present with a null value; leaving it out would fail here before the null
  // check is reached.
  ASSERT_TRUE(start["start"].contains("api_key"));
  EXPECT_TRUE(start["start"]["api_key"].is_null());
  std::string hex;
  for (int i = 0; i < 32; ++i) hex += "38";
  EXPECT_EQ(start["start"]["asset_id"], hex);
  EXPECT_EQ(request_to_json(AcceptedAssetsRequest{}).dump(), R"({"accepted_assets":{}})");
  EXPECT_EQ(*request_from_json(start), Request(StartRequest{fee_asset(), "BreVistoApp", std::nullopt}));

  // The fourth member, 7, is the `fixed_fee` that is swapped for a string further down. The one
  // coin has distinct blinding factors, so the debug text can be searched for one of them.
  StartResponse offer{"o", 5, 1.5, 7, "a", "b", {ApiUtxo{secret(1), 2, {0x00, 0x14}, policy(), 9, secret(3), secret(4), Bytes(33, 0x0a), Bytes(33, 0x08)}}};
  json j = response_to_json(offer);
  EXPECT_EQ(*response_from_json(j), Response(offer));
  j["start"]["unknown"] = true;  // an extra member is ignored
  EXPECT_TRUE(response_from_json(j));
  j["start"].erase("utxos");
  EXPECT_EQ(response_from_json(j).error(), "missing field `utxos`");
  // Rebuilt from the offer because `utxos` was erased above; otherwise the missing field, and not
  // the quoted number, could be what makes the parse fail.
  j = response_to_json(offer);
  j["start"]["fixed_fee"] = "7";
  EXPECT_FALSE(response_from_json(j));
  // The debug text keeps the blinding factors out.
  const std::string debug = response_debug_text(offer);
  EXPECT_TRUE(debug.starts_with("Start(StartResponse { order_id: \"o\"")) << debug;
  EXPECT_EQ(debug.find(elements::hex_encode_reversed(secret(3))), std::string::npos);
  EXPECT_EQ(payjoin_url("https://h:1"), "https://h:1/payjoin");
}

TEST_F(Payjoin, ExchangeOutcomes) {
  auto assets = get_accepted_assets(http, server.base_url());
  ASSERT_TRUE(assets) << assets.error().text();
  EXPECT_EQ(*assets, std::vector<Hash256>{fee_asset()});

  // A bare HTTP server with scripted replies covers bodies the payjoin peer does not send. Each
  // later `route` call for the same path replaces the reply before it.
  brevisto_testing::http::Server raw;
  // A well-formed reply with no assets counts as an error, so a caller that gets a list can rely
  // on it holding at least one asset.
  raw.route("POST", "/payjoin", [](const auto&) { return brevisto_testing::http::Response::json(R"({"accepted_assets":{"accepted_asset":[]}})"); });
  EXPECT_EQ(get_accepted_assets(http, raw.base_url()).error().text(), "empty payjoin asset list");
  // A valid message of the wrong kind is named in the error, with the PSET shown just by its
  // length: "x" becomes <1 chars>.
  raw.route("POST", "/payjoin", [](const auto&) { return brevisto_testing::http::Response::json(R"({"sign":{"pset":"x"}})"); });
  EXPECT_EQ(get_accepted_assets(http, raw.base_url()).error().text(),
            "unexpected response Sign(SignResponse { pset: <1 chars> })");
  raw.route("POST", "/payjoin", [](const auto&) { return brevisto_testing::http::Response::json("not json"); });
  EXPECT_TRUE(get_accepted_assets(http, raw.base_url()).error().text().starts_with("Failed to read JSON: "));
  // 200,000 nested arrays would exhaust the stack of a parser that recursed without a limit. The
  // error at column 128 shows that parsing stops at the 128th bracket.
  raw.route("POST", "/payjoin", [](const auto&) {
    return brevisto_testing::http::Response::json(std::string(200000, '[') + std::string(200000, ']'));
  });
  EXPECT_EQ(get_accepted_assets(http, raw.base_url()).error().text(),
            "Failed to read JSON: recursion limit exceeded at line 1 column 128");
  // With status 400 the body is read as an error object, so the complaint is about the missing
  // `error` member and not about the status. The 503 further down is reported by its status and
  // text.
  raw.route("POST", "/payjoin", [](const auto&) { return brevisto_testing::http::Response::json(R"({"nope":1})", 400); });
  EXPECT_EQ(get_accepted_assets(http, raw.base_url()).error().text(), "Failed to read JSON: missing field `error`");
  const auto requests = raw.requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests[0].header("content-type"), "application/json");

  server.set_fault(Fault::ServerError);
  EXPECT_EQ(get_accepted_assets(http, server.base_url()).error().text(), "unexpected server error: no liquidity");
  server.set_fault(Fault::Unavailable);
  EXPECT_EQ(get_accepted_assets(http, server.base_url()).error().text(), "unexpected HTTP status: 503: maintenance");
  // Once stopped, the server's old address refuses the exchange, which gives a transport error in
  // place of an HTTP status.
  raw.stop();
  EXPECT_TRUE(get_accepted_assets(http, raw.base_url()).error().text().starts_with("unexpected HTTP transport error: "));
}

// A server whose reply never ends, plainly or as a gzip bomb, is cut off at the reply bound.
TEST_F(Payjoin, EndlessRepliesAreCutOff) {
  using brevisto_testing::http::Response;
  // The list holds pointers to the two reply makers, and each gets a server of its own. Both must
  // end in the same size error.
  for (auto reply : {&Response::endless, &Response::gzip_bomb}) {
    brevisto_testing::http::Server raw;
    raw.route("POST", "/payjoin", [reply](const auto&) { return reply(); });
    EXPECT_TRUE(get_accepted_assets(http, raw.base_url())
                    .error()
                    .text()
                    .starts_with("unexpected HTTP transport error: response body too large"));
  }
}

// Brings explicit and confidential values to one form so they can be summed together. An explicit
// value is committed with a zero blinding factor on the asset's unblinded generator: a fee of 300
// becomes 300 times that generator and nothing else. An explicit value must therefore come with an
// explicit asset, whose id is dereferenced here.
zkp::Commitment value_commitment(const elements::TxOut& o) {
  if (o.value.is_explicit()) return *zkp::pedersen_commit(*o.value.amount(), {}, *zkp::generator_generate(*o.asset.id()));
  return *zkp::Commitment::parse(o.value.bytes());
}
// Surjection proofs are checked against generators, so an explicit asset id is turned into its
// unblinded generator and a blinded one is parsed as it stands.
zkp::Generator asset_generator(const elements::ConfidentialAsset& a) {
  if (a.is_explicit()) return *zkp::generator_generate(*a.id());
  return *zkp::Generator::parse(a.bytes());
}

// The server signs only its own input; signing the client's inputs gives a
// complete transaction: every input signed, commitments balanced, proofs valid.
TEST_F(Payjoin, ServerPaysTheNetworkFeeAndTheFinishedTransactionIsComplete) {
  auto result = payjoin_create_pset(http, args(), change);
  ASSERT_TRUE(result) << result.error().text();
  EXPECT_EQ(change_calls, 1);
  ASSERT_EQ(result->server_inputs.size(), 1u);
  EXPECT_EQ(result->pset.input_prevout(result->server_inputs[0]).txid, server.coin_txid());
  EXPECT_GT(result->network_fee, 0u);
  // The peer's price is 2 with a fixed fee of 1000, and the product is truncated before the fixed
  // part is added: a network fee of 300 would give 600 + 1000 = 1600.
  EXPECT_EQ(result->server_fee, static_cast<std::uint64_t>(result->network_fee * 2.0) + 1000);
  // Recipient, client change, server fee, server change, network fee.
  EXPECT_EQ(result->pset.output_count(), 5u);
  // The network fee output is explicit but keeps its slot among the nonces, hence five. `secrets`
  // has no entry for it or for the client's inputs: one server input plus four blinded outputs.
  EXPECT_EQ(result->blinding_nonces.size(), 5u);
  EXPECT_EQ(result->secrets.size(), 1u + 4u);
  // The start request carries a null api_key and the user agent.
  const json start = json::parse(server.bodies().at(0));
  EXPECT_TRUE(start["start"]["api_key"].is_null());
  EXPECT_EQ(start["start"]["user_agent"], "BreVistoApp");
  // The server saw no proofs of the client's explicit values.
  const auto shown = elements::Pset::from_base64(json::parse(server.bodies().at(1))["sign"]["pset"].get<std::string>());
  ASSERT_TRUE(shown);
  for (std::size_t i = 0; i < shown->input_count(); ++i)
    EXPECT_EQ(shown->input(i).get(elements::pset_elements_key(elements::pset_type::kElInValueProof)), nullptr);

  // Works on a copy of the transaction: the client's signatures are added here, while the PSET
  // stays as returned and still supplies the spent outputs.
  auto tx = *result->pset.unsigned_transaction();
  std::vector<zkp::Generator> in_gens;
  std::vector<zkp::Commitment> ins;
  const Hash256 key = secret(0x11);
  const auto pub = *elements::public_key_of(key);
  for (std::size_t i = 0; i < tx.inputs.size(); ++i) {
    const auto spent = *result->pset.input_utxo(i);
    ins.push_back(value_commitment(spent));
    // Generators are gathered in input order, because a surjection proof refers to its inputs by
    // position.
    in_gens.push_back(asset_generator(spent.asset));
    if (i == result->server_inputs[0]) {
      tx.inputs[i].witness.script_witness = final_script_witness(result->pset, i);
      continue;
    }
    EXPECT_TRUE(final_script_witness(result->pset, i).empty());
    // For a P2WPKH input the signed script code is the P2PKH script of the same key hash. The hash
    // covers the spent value in its committed form but no script witnesses, so filling in the
    // inputs one after another does not spoil earlier signatures.
    const auto hash = *elements::segwit_v0_sighash(tx, i, elements::p2pkh_script(elements::hash160(pub)), spent.value, elements::kSighashAll);
    Bytes sig = *elements::sign_ecdsa(key, hash);
    // The sighash type byte, 1 for SIGHASH_ALL, follows the signature in the witness and must
    // agree with the type hashed above.
    sig.push_back(1);
    tx.inputs[i].witness.script_witness = {sig, Bytes(pub.begin(), pub.end())};
  }
  std::vector<zkp::Commitment> outs;
  for (const auto& o : tx.outputs) {
    outs.push_back(value_commitment(o));
    // The explicit network fee output carries no proofs to verify, but its commitment was pushed
    // first so that it still counts in the balance.
    if (!o.value.is_commitment()) continue;
    const auto gen = asset_generator(o.asset);
    EXPECT_TRUE(zkp::rangeproof_verify(o.witness.range_proof, outs.back(), o.script_pubkey, gen));
    auto proof = zkp::SurjectionProof::parse(o.witness.surjection_proof);
    ASSERT_TRUE(proof);
    EXPECT_TRUE(zkp::surjectionproof_verify(*proof, in_gens, gen));
  }
  // Elements lists the fee as an output, so the input commitments must equal the output
  // commitments with no separate fee term.
  EXPECT_TRUE(zkp::pedersen_verify_tally(ins, outs));
  // The fee also meets 0.1 sat per vbyte of the full, undiscounted size.
  EXPECT_GE(result->network_fee, (tx.vsize() + 9) / 10);
  // Checks the finished transaction as a whole, the server's input included, using the public key
  // found in each witness. The last byte of `w[0]` is the sighash type and is cut off before the
  // signature is verified.
  for (std::size_t i = 0; i < tx.inputs.size(); ++i) {
    const auto& w = tx.inputs[i].witness.script_witness;
    ASSERT_EQ(w.size(), 2u) << i;
    const auto spent = *result->pset.input_utxo(i);
    const auto hash = *elements::segwit_v0_sighash(tx, i, elements::p2pkh_script(elements::hash160(w[1])), spent.value, elements::kSighashAll);
    EXPECT_TRUE(elements::verify_ecdsa(w[1], hash, elements::ByteView(w[0]).first(w[0].size() - 1))) << i;
  }
}

TEST_F(Payjoin, DeductsTheServerFeeFromTheNamedRecipient) {
  auto a = args();
  // The single coin equals the recipient's 300,000 exactly, so nothing is left over for the server
  // fee and it has to come out of recipient 0.
  a.utxos = {coin(1, fee_asset(), 300'000)};
  a.deduct_fee = 0;
  auto result = payjoin_create_pset(http, a, change);
  ASSERT_TRUE(result) << result.error().text();
  EXPECT_EQ(change_calls, 0);  // everything spent: no client change
  // Recipient, server fee, server change and network fee remain.
  EXPECT_EQ(result->pset.output_count(), 4u);
}

// A private deployment's chain has a policy asset of its own: the server's
// coin of it pays the fee, and a coin of the network's built-in one is refused.
TEST_F(Payjoin, TheChainsOwnPolicyAssetPaysTheFee) {
  Hash256 own{};
  own.fill(0x5c);
  brevisto_testing::payjoin::Server chain_server{{.policy_asset = own, .accepted_assets = {fee_asset()}}};
  auto a = args();
  a.server_url = chain_server.base_url();
  // The network stays the same, so addresses still match; just the asset expected in the server's
  // input changes.
  a.policy_asset = own;
  auto result = payjoin_create_pset(http, a, change);
  ASSERT_TRUE(result) << result.error().text();
  ASSERT_EQ(result->server_inputs.size(), 1u);
  // The server input's secrets come first in the list, so entry 0 tells which asset paid the
  // network fee.
  EXPECT_EQ(result->secrets.at(0).asset_id, own);

  auto builtin = args();
  builtin.policy_asset = own;  // the server pays in the network's built-in asset
  EXPECT_EQ(payjoin_create_pset(http, builtin, change).error().text(), "payjoin server UTXO is not L-BTC");
}

// Every bad or hostile reply gives its text and nothing is signed: the
// faults at start never reach the sign request.
TEST_F(Payjoin, HostileServerRepliesAreRefused) {
  // Each row pairs a fault with its exact error text and says whether the client got as far as the
  // sign request. Faults in the offer must stop it after the start request; faults in the signed
  // PSET can show up just after the second one.
  const struct {
    Fault fault;
    std::string error;
    bool reaches_sign;
  } cases[] = {
      {Fault::ServerError, "unexpected server error: no liquidity", false},
      {Fault::Unavailable, "unexpected HTTP status: 503: maintenance", false},
      {Fault::MissingMember, "Failed to read JSON: missing field `utxos`", false},
      {Fault::WrongVariant, "unexpected response Sign(SignResponse { pset: <8 chars> })", false},
      {Fault::NotLbtc, "payjoin server UTXO is not L-BTC", false},
      {Fault::WrongCommitment, "payjoin server UTXO commitments do not match", false},
      {Fault::HugePrice, "payjoin server price out of range: 1000000000000", false},
      {Fault::HugeFixedFee, "payjoin server fixed fee out of range: 1152921504606846976", false},
      {Fault::UnblindedFeeAddress, "Condition failed: `server_fee_address.is_blinded()`", false},
      {Fault::UnblindedChangeAddress, "Condition failed: `server_change_address.is_blinded()`", false},
      {Fault::NoUtxos, "Condition failed: `!server_utxos.is_empty()`", false},
      {Fault::FinalizeClientInput, "the payjoin server finalized an input that is not its own", true},
      {Fault::ExtraInput, "Condition failed: `dst.inputs().len() == src.inputs().len()` (3 vs 4)", true},
      {Fault::Unsigned, "the payjoin server did not sign its input", true},
      {Fault::BadSignature, "the payjoin server did not sign its input", true},
  };
  auto a = args();
  // Sending 1,050,000 needs more than the first coin's 1,000,000, and the two together leave
  // 50,000 for the server fee and change. The fixed input count is what makes the "3 vs 4" text
  // predictable.
  a.utxos = {coin(1, fee_asset(), 1'000'000), coin(2, fee_asset(), 100'000)};
  a.recipients[0].amount = 1'050'000;  // both coins: three inputs with the server's
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    server.set_fault(c.fault);
    // The server keeps its bodies across the loop, so each case counts from where the last one
    // ended: one more for a start alone, two when the sign request follows.
    const auto before = server.bodies().size();
    auto result = payjoin_create_pset(http, a, change);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().text(), c.error);
    EXPECT_EQ(server.bodies().size() - before, c.reaches_sign ? 2u : 1u);
  }
  // An unknown member does no harm, and success with the same arguments shows that the refusals
  // above came from the faults and not from the coins or amounts.
  server.set_fault(Fault::ExtraMember);
  EXPECT_TRUE(payjoin_create_pset(http, a, change));
}

// A coin offered by the server that is one of the client's, or offered
// twice, is refused before anything is built or signed; so is a client list
// naming one coin twice, before any traffic.
TEST_F(Payjoin, CoinsThatRepeatAnInputAreRefused) {
  const auto a = args();
  const auto& mine = a.utxos[0];
  const std::string text = elements::hex_encode_reversed(mine.txid) + ":" + std::to_string(mine.vout);

  auto twice = a;
  twice.utxos.push_back(mine);
  auto result = payjoin_create_pset(http, twice, change);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().text(), "duplicate input " + text);
  EXPECT_TRUE(server.bodies().empty());

  // Saved before the outpoint is overwritten, so the duplicate case can put the server's own coin
  // back and not trip the client-input check again.
  const Hash256 own_coin = server.coin_txid();
  // The server's coin now names the client's outpoint, so the clash can be found only after the
  // offer arrives.
  server.set_coin_outpoint(mine.txid, mine.vout);
  result = payjoin_create_pset(http, a, change);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().text(), "payjoin server UTXO " + text + " is an input of the client");

  server.set_coin_outpoint(own_coin, 0);
  server.set_fault(Fault::DuplicateCoin);
  result = payjoin_create_pset(http, a, change);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().text(),
            "payjoin server UTXO " + elements::hex_encode_reversed(own_coin) + ":0 is offered twice");
  EXPECT_EQ(server.bodies().size(), 2u);  // two offers, no sign request
  EXPECT_EQ(server.signed_count(), 0u);

  // With the fault cleared and the coin restored, the same arguments succeed, which ties each
  // refusal to the repeated coin.
  server.set_fault(Fault::None);
  EXPECT_TRUE(payjoin_create_pset(http, a, change));
}

// A price and a fixed fee each within its own bound, together far above
// what the network fee is worth at that price: refused before the sign request.
TEST_F(Payjoin, ServerFeeIsBoundByTheNetworkFee) {
  auto a = args();
  // The coin must be large enough to pay the inflated fee; with a small one the selection could
  // fail for lack of funds before the fee bound is tested.
  a.utxos = {coin(1, fee_asset(), 10'000'000'000)};
  server.set_fault(Fault::AbsurdFee);
  auto result = payjoin_create_pset(http, a, change);
  ASSERT_FALSE(result);
  const std::string text = result.error().text();
  unsigned long long fee = 0, network_fee = 0;
  // The network fee depends on the built transaction, so both figures are read from the error
  // text; 2 means both were found.
  ASSERT_EQ(std::sscanf(text.c_str(), "payjoin server fee out of range: %llu for a network fee of %llu", &fee,
                        &network_fee),
            2)
      << text;
  EXPECT_GT(network_fee, 0u);
  // At a network fee of 300 the fee would be 300,000,000 + 100,000,000 = 400,000,000, while the
  // price limit of 10^6 allows 300,000,000. The fixed part on top of a price at its limit is what
  // breaks the bound.
  EXPECT_EQ(fee, static_cast<unsigned long long>(1e6 * static_cast<double>(network_fee)) + 100'000'000u);
  EXPECT_EQ(server.bodies().size(), 1u);
}

TEST_F(Payjoin, ArgumentChecksComeBeforeAnyTraffic) {
  auto empty = args();
  empty.utxos.clear();
  EXPECT_EQ(payjoin_create_pset(http, empty, change).error().text(), "Condition failed: `!client_utxos.is_empty()`");
  auto unblinded = args();
  unblinded.recipients[0].address.blinding_pubkey.reset();
  // The second recipient has a zero amount, yet the error must be the missing blinding key of the
  // first.
  unblinded.recipients.push_back({address_of(secret(0x33), 0x34), fee_asset(), 0});
  EXPECT_TRUE(payjoin_create_pset(http, unblinded, change).error().text().find("is_blinded") != std::string::npos);
  auto zero = args();
  zero.recipients[0].amount = 0;
  EXPECT_TRUE(payjoin_create_pset(http, zero, change).error().text().find("amount > 0") != std::string::npos);
  // Stands before the next two cases on purpose: the selection takes in the server's coins, so
  // running short of funds can only show after an offer.
  EXPECT_TRUE(server.bodies().empty());
  auto poor = args();
  // The two coins hold 2,000,000 together, well short of this amount even before fees.
  poor.recipients[0].amount = 5'000'000;
  EXPECT_EQ(payjoin_create_pset(http, poor, change).error().text(), "insufficient funds");
  // An error from the caller's address source must come back with its text unchanged.
  ChangeAddressSource failing = []() -> Result<elements::Address> { return std::unexpected(Error{"no change address"}); };
  EXPECT_EQ(payjoin_create_pset(http, args(), failing).error().text(), "no change address");
}

}  // namespace
}  // namespace brevisto_payjoin
