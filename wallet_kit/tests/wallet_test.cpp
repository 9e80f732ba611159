/*
 * Checks the wallet against JSON records of a node's wallet, with a local Electrum server that
 * serves the recorded chain. The node's figures cover a native and a nested account together, so
 * the chain tests open one wallet for each, scan and apply an update to both, and then compare
 * sums over the two. PSET analysis finds its inputs among the stored transactions, so those tests
 * sync first as well. The last test covers addresses and refused input and needs no server.
 */
#include "wallet_kit/wallet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "testing/electrum/electrum_server.h"
#include "wallet_kit/tests/kit_fixture.h"

namespace wallet_kit {
namespace {

using namespace wallet_kit::test;
namespace peer = brevisto_testing::electrum;

// Members are destroyed in reverse order, so the client goes before the server it is connected to,
// and the scratch directory goes after both. Keep that order when adding members.
struct ChainWallets {
  json wallet = read_chain_json("wallet.json");
  ScratchDir dir;
  std::unique_ptr<peer::Server> server;
  std::unique_ptr<ElectrumClient> client;

  // The checks here and in the helpers below are EXPECT and not ASSERT, because the fatal macros
  // contain a plain return, which a constructor or a function returning a value cannot use.
  ChainWallets() {
    auto chain = peer::Chain::load_fixture(kChainDir);
    EXPECT_TRUE(chain);
    server = std::make_unique<peer::Server>(std::move(*chain));
    // The port is read from the running server, so the server has to exist before the client
    // connects.
    auto c = ElectrumClient::connect({.host = "127.0.0.1", .port = server->port()});
    EXPECT_TRUE(c) << c.error().text();
    client = std::move(*c);
  }
  // Each script form gets a directory of its own, because the store file has the same name in
  // every directory.
  Wallet open(bool nested) {
    auto w = Wallet::create(fixture_network(wallet), fixture_descriptor(wallet, nested),
                            dir / (nested ? "nested" : "native"));
    EXPECT_TRUE(w) << w.error().text();
    return std::move(*w);
  }
  // The scan result has two layers: the outer one tells whether the scan failed, the inner one
  // whether there is an update at all. A first scan must give both. Nothing changes in the wallet
  // until the caller applies the update.
  Update scan(Syncer& syncer, const Wallet& w) {
    auto u = syncer.scan(w);
    EXPECT_TRUE(u) << u.error().text();
    EXPECT_TRUE(u && *u);
    return u && *u ? std::move(**u) : Update{};
  }
};

TEST(Wallet, SyncsTheNodeWalletToItsBalancesOutputsAndTransactions) {
  ChainWallets f;
  Wallet native = f.open(false), nested = f.open(true);
  Syncer s1(*f.client), s2(*f.client);
  ASSERT_TRUE(native.apply_update(f.scan(s1, native)));
  ASSERT_TRUE(nested.apply_update(f.scan(s2, nested)));
  EXPECT_EQ(native.tip().height, f.wallet["tip_height"].get<int>());
  // The store holds the wallet's outputs and their blinders: owner only.
  const auto mode = [](const std::filesystem::path& p) {
    return std::filesystem::status(p).permissions() & std::filesystem::perms::mask;
  };
  // Wallet::create makes the directory, but the store file is first written by apply_update, so
  // the modes can only be checked after the sync.
  EXPECT_EQ(mode(f.dir / "native"), std::filesystem::perms(0700));
  EXPECT_EQ(mode(f.dir / "native" / "wallet.store"), std::filesystem::perms(0600));

  // An asset can be held by both accounts, so the balances are added per asset before the
  // comparison.
  std::map<elements::Hash256, std::uint64_t> balances;
  for (const Wallet* w : {&native, &nested})
    for (const auto& [a, v] : w->balance()) balances[a] += v;
  std::map<elements::Hash256, std::uint64_t> want;
  // The total that includes the mempool is the right one to compare, since Wallet::balance also
  // counts outputs at height 0.
  for (const auto& b : f.wallet["balances"]["by_asset"])
    want[hash_display(b["asset"])] = b["total_with_mempool_sat"].get<std::uint64_t>();
  EXPECT_EQ(balances, want);

  // Every unspent output with its blinders, chain and index.
  std::map<std::string, WalletUtxo> utxos;
  // The key is the transaction id in display order, a colon and the output index, the same form as
  // the node's outpoint strings.
  for (const Wallet* w : {&native, &nested})
    for (auto& u : w->utxos())
      utxos[elements::hex_encode_reversed(u.outpoint.txid) + ":" + std::to_string(u.outpoint.index)] = u;
  std::size_t unspent = 0;
  for (const auto& o : f.wallet["outputs"]) {
    if (o["spent"].get<bool>()) continue;
    // Counted so that the size check after the loop also catches an output the wallet reports and
    // the node does not; the loop alone only finds missing ones.
    ++unspent;
    SCOPED_TRACE(o["outpoint"].get<std::string>());
    auto it = utxos.find(o["outpoint"]);
    ASSERT_NE(it, utxos.end());
    const auto& u = it->second;
    EXPECT_EQ(u.secrets.value, o["amount_sat"].get<std::uint64_t>());
    EXPECT_EQ(u.secrets.asset, hash_display(o["asset"]));
    EXPECT_EQ(u.index, o["index"].get<std::uint32_t>());
    EXPECT_EQ(u.chain == Chain::Internal, o["chain"] == "internal");
    // Height 0 stands for unconfirmed. The block height is read only for an output with
    // confirmations, so the record need not have one otherwise.
    EXPECT_EQ(u.height, o["confirmations"].get<int>() == 0 ? 0 : o["blockheight"].get<int>());
    if (o["output_is_confidential"].get<bool>()) {
      // The raw blinders are compared in stored byte order, unlike the transaction and asset ids,
      // which are reversed for display.
      EXPECT_EQ(elements::hex_encode(u.secrets.value_bf), o["amountblinder_raw"].get<std::string>());
      EXPECT_EQ(elements::hex_encode(u.secrets.asset_bf), o["assetblinder_raw"].get<std::string>());
    } else {
      EXPECT_TRUE(u.secrets.is_explicit());
    }
  }
  EXPECT_EQ(utxos.size(), unspent);

  // Net change per transaction over both accounts: the node's amount plus
  // its (negative) fee for the policy asset.
  std::map<elements::Hash256, std::map<elements::Hash256, std::int64_t>> changes;
  // A transaction that touches both accounts is written here twice. Either copy will do, since
  // fee, height and timestamp belong to the transaction and not to the account.
  std::map<elements::Hash256, WalletTx> txs;
  for (const Wallet* w : {&native, &nested})
    for (auto& t : w->transactions()) {
      // If native pays 1000 to nested with a fee of 50, native shows -1050 and nested +1000. The
      // sum is -50, which is what the node reports for the two together.
      for (const auto& [a, v] : t.balance) changes[t.txid][a] += v;
      txs[t.txid] = t;
    }
  const auto policy = hash_display(f.wallet["assets"]["L-BTC"]);
  // A transaction enters `changes` only through a balance entry, so one without net change in
  // either account would make the sizes differ.
  ASSERT_EQ(changes.size(), f.wallet["transactions"].size());
  for (const auto& t : f.wallet["transactions"]) {
    SCOPED_TRACE(t["txid"].get<std::string>());
    const auto id = hash_display(t["txid"]);
    std::map<elements::Hash256, std::int64_t> expect;
    for (const auto& [name, amount] : t["amount"].items())
      expect[name == "bitcoin" ? policy : hash_display(name)] += sat(amount.get<double>());
    // The node gives a fee only for some transactions, and as a negative number beside the amount:
    // -1000 with a fee of -50 must match a wallet change of -1050. WalletTx::fee is positive,
    // hence the minus sign in the check.
    if (!t["fee"].is_null()) {
      expect[policy] += sat(t["fee"]["bitcoin"].get<double>());
      EXPECT_EQ(static_cast<std::int64_t>(txs[id].fee), -sat(t["fee"]["bitcoin"].get<double>()));
    }
    // The wallet already drops zero entries per account, but the sum of two accounts can cancel to
    // zero again, so both sides are cleaned before they are compared.
    std::erase_if(expect, [](const auto& kv) { return kv.second == 0; });
    std::erase_if(changes[id], [](const auto& kv) { return kv.second == 0; });
    EXPECT_EQ(changes[id], expect);
    EXPECT_EQ(txs[id].height, t["blockheight"].is_null() ? 0 : t["blockheight"].get<int>());
    EXPECT_EQ(txs[id].timestamp.has_value(), !t["blockheight"].is_null());
  }
  // Receive addresses continue after the node's last handed-out index.
  EXPECT_EQ(native.next_index(Chain::External), 23u);
  // An index passed in is used as it is, so address 0 can still be asked for although the next
  // unused index is 23.
  auto addr = native.address(0);
  ASSERT_TRUE(addr);
  for (const auto& a : f.wallet["addresses"])
    if (a["name"] == "N0") EXPECT_EQ(addr->address.to_string(), a["confidential_address"].get<std::string>());
}

TEST(Wallet, PsetAnalysisAndMeasurementMatchTheNodeFlows) {
  ChainWallets f;
  Wallet native = f.open(false), nested = f.open(true);
  Syncer s1(*f.client), s2(*f.client);
  ASSERT_TRUE(native.apply_update(f.scan(s1, native)));
  ASSERT_TRUE(nested.apply_update(f.scan(s2, nested)));
  const json flows = read_chain_json("pset_flow.json");
  const auto policy = native.network().policy_asset;
  for (const auto& flow : flows["flows"]) {
    SCOPED_TRACE(flow["name"].get<std::string>());
    // This fee is positive, unlike the one in the transaction list.
    const std::uint64_t fee = static_cast<std::uint64_t>(sat(flow["steps"][0]["fee"].get<double>()));
    const auto asset = hash_display(flow["asset"]);
    const std::uint64_t amount = flow["amount_sat"];
    // If the flow sends the policy asset, amount and fee fall into one entry: 1000 and 50 give
    // -1050. For another asset there are two entries, -1000 and -50.
    std::map<elements::Hash256, std::int64_t> want{{asset, -static_cast<std::int64_t>(amount)}};
    want[policy] -= static_cast<std::int64_t>(fee);
    // The figures must be the same before and after blinding: first read from explicit outputs,
    // then proven from commitments.
    for (const char* step : {"created", "blinded"}) {
      SCOPED_TRACE(step);
      std::string b64;
      for (const auto& st : flow["steps"])
        if (st["step"] == step) b64 = st["psbt"];
      auto pset = elements::Pset::from_base64(b64);
      ASSERT_TRUE(pset);
      // The flow spends from both accounts: the wallet's view is their sum,
      // and a recipient is an output neither account owns.
      std::map<elements::Hash256, std::int64_t> balances;
      // Each account lists the other's outputs as recipients. Only an output both of them list
      // reaches a count of 2, so change owned by native, which nested alone reports, stays at 1
      // and is left out.
      std::map<std::uint32_t, int> seen;
      std::vector<PsetRecipient> recipients;
      for (const Wallet* w : {&native, &nested}) {
        auto d = w->pset_details(*pset);
        ASSERT_TRUE(d) << d.error().text();
        // Each account reports the whole fee and not a share, because it is read from the
        // transaction's fee output. It must therefore not be added up like the balances.
        EXPECT_EQ(d->fee, fee);
        for (const auto& [a, v] : d->balances) balances[a] += v;
        for (const auto& r : d->recipients)
          if (++seen[r.vout] == 2) recipients.push_back(r);
      }
      std::erase_if(balances, [](const auto& kv) { return kv.second == 0; });
      EXPECT_EQ(balances, want);
      ASSERT_EQ(recipients.size(), 1u);
      // The confidential form can only match if the blinding key in the PSET output went into the
      // address.
      EXPECT_EQ(recipients[0].address, flow["recipient_confidential_address"].get<std::string>());
      EXPECT_EQ(recipients[0].value, amount);
      EXPECT_EQ(recipients[0].asset, asset);
    }
    auto tx = elements::Transaction::parse(*elements::hex_decode(flow["final_tx_hex"].get<std::string>()));
    ASSERT_TRUE(tx);
    const auto m = measure_transaction(*tx, policy);
    EXPECT_EQ(m.vsize, flow["testmempoolaccept"][0]["vsize"].get<std::size_t>());
    EXPECT_EQ(m.fee, fee);
    EXPECT_EQ(m.input_count, 2u);
    // These transactions have confidential outputs, whose proofs the discounted size counts for
    // less, so it must be strictly smaller.
    EXPECT_LT(m.discount_vsize, m.vsize);
    EXPECT_DOUBLE_EQ(m.fee_per_byte, static_cast<double>(fee) / static_cast<double>(m.vsize));
  }
}

// The node's blinded PSETs, each made to lie in one way: every figure the
// analysis gives must be what the commitments prove, so each lie is refused
// (by the account that meets it) and never shown.
TEST(Wallet, PsetAnalysisRefusesFiguresTheCommitmentsDoNotProve) {
  namespace t = elements::pset_type;
  // Both accounts must be synced, since an account recognises its inputs and its own outputs from
  // its stored state.
  ChainWallets f;
  Wallet native = f.open(false), nested = f.open(true);
  Syncer s1(*f.client), s2(*f.client);
  ASSERT_TRUE(native.apply_update(f.scan(s1, native)));
  ASSERT_TRUE(nested.apply_update(f.scan(s2, nested)));
  const auto key = [](std::uint64_t subtype) { return elements::pset_elements_key(subtype); };
  const auto amount_bytes = [](std::uint64_t v) {
    elements::Bytes b;
    elements::write_u64le(b, v);
    return b;
  };
  const json flows = read_chain_json("pset_flow.json");
  // Without this check an empty list would let the test pass with nothing tested.
  ASSERT_FALSE(flows["flows"].empty());
  for (const auto& flow : flows["flows"]) {
    SCOPED_TRACE(flow["name"].get<std::string>());
    std::string b64;
    for (const auto& st : flow["steps"])
      if (st["step"] == "blinded") b64 = st["psbt"];
    const auto honest = elements::Pset::from_base64(b64);
    ASSERT_TRUE(honest);
    // The recipient is the output neither account owns; the change one of
    // the native account's blinded outputs.
    auto mine = native.pset_details(*honest), theirs = nested.pset_details(*honest);
    // Both accounts must accept the unchanged PSET; only then does a later refusal come from the
    // lie.
    ASSERT_TRUE(mine && theirs);
    std::optional<std::size_t> recipient, change;
    for (const auto& r : mine->recipients)
      for (const auto& q : theirs->recipients)
        if (r.vout == q.vout) recipient = r.vout;
    // An output that nested lists as a recipient and native does not is owned by native. It must
    // also have a value commitment, because the lies below need a blinded change output. If
    // several fit, the last one is used.
    for (std::size_t o = 0; o < honest->output_count(); ++o) {
      const bool paid_by_native = std::any_of(theirs->recipients.begin(), theirs->recipients.end(),
                                              [&](const PsetRecipient& r) { return r.vout == o; }) &&
                                  std::none_of(mine->recipients.begin(), mine->recipients.end(),
                                               [&](const PsetRecipient& r) { return r.vout == o; });
      if (paid_by_native && honest->output(o).get(key(t::kElOutValueCommitment))) change = o;
    }
    ASSERT_TRUE(recipient && change);
    const std::size_t r = *recipient, c = *change;
    const auto pay = *honest->output_amount(r), back = *honest->output_amount(c);
    // With equal amounts, swapping them would change nothing and the lie would be no lie.
    ASSERT_NE(pay, back);

    const std::vector<std::pair<std::string, std::function<void(elements::Pset&)>>> lies = {
        {"the two amounts swapped",
         [&](elements::Pset& p) {
           // A swap keeps the total: 700 and 300 still make 1000. Only a check of each output
           // against its own commitment can notice it.
           p.output(r).set(elements::pset_key(t::kOutAmount), amount_bytes(back));
           p.output(c).set(elements::pset_key(t::kOutAmount), amount_bytes(pay));
         }},
        {"the payment's amount and value proof left out",
         [&](elements::Pset& p) {
           // With no stated amount there is no figure to prove, so the output has to be refused
           // and not listed without one.
           p.output(r).erase(elements::pset_key(t::kOutAmount));
           p.output(r).erase(key(t::kElOutBlindValueProof));
         }},
        {"the payment proven by the change's value proof",
         [&](elements::Pset& p) {
           // The proof is moved along with its matching amount, so the two agree with each other.
           // It must fail because it is verified against the payment's own commitment.
           p.output(r).set(elements::pset_key(t::kOutAmount), amount_bytes(back));
           p.output(r).set(key(t::kElOutBlindValueProof), *p.output(c).get(key(t::kElOutBlindValueProof)));
         }},
        {"the payment in another asset",
         [&](elements::Pset& p) {
           auto other = *p.output_asset(r);
           // One flipped bit names another asset while the payment's asset proof stays as it was.
           other[0] ^= 1;
           p.output(r).set(key(t::kElOutAsset), elements::Bytes(other.begin(), other.end()));
         }},
        {"the change blinded to another key",
         [&](elements::Pset& p) { p.output(c).set(key(t::kElOutEcdhPubkey), *p.output(r).get(key(t::kElOutEcdhPubkey))); }},
    };
    for (const auto& [name, lie] : lies) {
      SCOPED_TRACE(name);
      auto tampered = *honest;
      lie(tampered);
      // The changed PSET goes through its serialized form and must still parse, so the refusal has
      // to come from the analysis and not from the parser.
      auto parsed = elements::Pset::parse(tampered.serialize());
      ASSERT_TRUE(parsed);
      auto a = native.pset_details(*parsed), b = nested.pset_details(*parsed);
      // One refusal is enough, since a lie may concern an output that only one account can check.
      EXPECT_FALSE(a && b);
      for (const auto* d : {&a, &b}) {
        if (!*d) {
          EXPECT_EQ(d->error().kind, WalletErrorKind::Pset);
        }
      }
    }
  }
}

TEST(Wallet, AddressesAndRefusals) {
  const json node = read_chain_json("wallet.json");
  ScratchDir dir;
  auto w = Wallet::create(fixture_network(node), fixture_descriptor(node, true), dir / "w");
  ASSERT_TRUE(w) << w.error().text();
  // Nested receive and change addresses as the node handed them out.
  for (const auto& a : node["addresses"]) {
    // The wallet under test is the nested one, so the node's addresses of other script types are
    // passed over.
    if (a["script_type"] != "p2sh-p2wpkh") continue;
    auto got = a["chain"] == "internal" ? w->change_address(a["index"].get<std::uint32_t>())
                                        : w->address(a["index"].get<std::uint32_t>());
    ASSERT_TRUE(got);
    EXPECT_EQ(got->address.to_string(), a["confidential_address"].get<std::string>());
  }
  // A fresh wallet hands out index 0; an index of 2^31 is refused.
  EXPECT_EQ(w->address()->index, 0u);
  // Indices from 2^31 up are the hardened range of BIP 32, which cannot be derived from a public
  // key.
  auto high = w->address(0x80000000u);
  ASSERT_FALSE(high);
  EXPECT_EQ(high.error().kind, WalletErrorKind::Address);

  const std::string key = node["master_blinding_key"];
  const std::string tpub = node["descriptors"][0]["account_tpub"];
  // Gives the malformed descriptors a correct checksum, so that they are refused for the rule
  // under test and not for the checksum.
  auto with_sum = [](std::string t) { return t + "#" + *elements::descriptor_checksum(t); };
  const struct {
    const char* name;
    std::string text;
    WalletErrorKind kind;
  } bad[] = {
      {"checksum", "ct(slip77(" + key + "),elwpkh(" + tpub + "/<0;1>/*))#aaaaaaaa", WalletErrorKind::Descriptor},
      {"not ranged", with_sum("ct(slip77(" + key + "),elwpkh(" + tpub + "/0/0))"), WalletErrorKind::Descriptor},
      {"taproot", with_sum("ct(slip77(" + key + "),eltr(" + tpub + "/<0;1>/*))"), WalletErrorKind::Descriptor},
  };
  for (const auto& b : bad) {
    SCOPED_TRACE(b.name);
    // All cases can share one path, because create checks the descriptor before it makes a
    // directory.
    auto r = Wallet::create(fixture_network(node), b.text, dir / "bad");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind, b.kind);
  }
  // A single-branch wallet has no change addresses.
  auto single = Wallet::create(fixture_network(node), with_sum("ct(slip77(" + key + "),elwpkh(" + tpub + "/0/*))"),
                               dir / "single");
  ASSERT_TRUE(single) << single.error().text();
  // With one branch there is only the external chain, so even index 0 is refused for change.
  EXPECT_EQ(single->change_address(0).error().kind, WalletErrorKind::Address);
  // An update of another wallet is refused.
  Update other;
  // A descriptor text that is not the wallet's own is refused before anything from the update is
  // merged.
  other.descriptor = "ct(...)";
  EXPECT_EQ(w->apply_update(other).error().kind, WalletErrorKind::Update);
}

}  // namespace
}  // namespace wallet_kit
