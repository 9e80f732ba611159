/*
 * Scans a fixture chain, served by a local Electrum test server, and compares the result with what
 * wallet.json records for the same wallet. The JSON supplies both the input, from which the
 * descriptors are built, and the expected tip, balances, outputs and blinders. Each descriptor is
 * scanned on its own over one shared client, and the results are merged before the comparison. A
 * second test makes the server fail and expects an error instead of a result.
 */
#include "testing/paths/test_paths.h"
#include "wallet_kit/full_scan.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "testing/electrum/electrum_server.h"

namespace wallet_kit {
namespace {

using json = nlohmann::json;
const std::string kScanChainDir = std::string(BREVISTO_TEST_DATA_DIR) + "/chain";

json read_scan_json(const std::string& name) {
  std::ifstream in(kScanChainDir + "/" + name);
  return json::parse(in);
}

// The checksum covers the exact descriptor text, so it no longer fits once that text is wrapped in
// ct(...). Without a '#', find gives npos and the whole string is kept.
std::string strip_checksum(std::string d) { return d.substr(0, d.find('#')); }

// The node's descriptors in their confidential form with the wallet's
// SLIP-77 master blinding key.
std::vector<elements::ConfidentialDescriptor> wallet_descriptors(const json& wallet) {
  std::vector<elements::ConfidentialDescriptor> out;
  for (const auto& d : wallet["descriptors"]) {
    // The "el" prefix joins the node's own text: "wpkh(...)" becomes "elwpkh(...)".
    std::string text = "ct(slip77(" + wallet["master_blinding_key"].get<std::string>() + "),el" +
                       strip_checksum(d["descriptor_public"].get<std::string>()) + ")";
    auto parsed = elements::parse_confidential_descriptor(text);
    // A descriptor that does not parse is reported and left out, so the result can be shorter than
    // the JSON list; callers check the size before relying on it.
    if (!parsed) ADD_FAILURE() << text << ": " << elements::text(parsed.error());
    else out.push_back(std::move(*parsed));
  }
  return out;
}

TEST(FullScan, SyncsTheFixtureWalletToItsBalancesAndBlinders) {
  const json wallet = read_scan_json("wallet.json");
  auto chain = brevisto_testing::electrum::Chain::load_fixture(kScanChainDir);
  ASSERT_TRUE(chain);
  brevisto_testing::electrum::Server server(std::move(*chain));
  auto client = ElectrumClient::connect({.host = "127.0.0.1", .port = server.port()});
  ASSERT_TRUE(client) << client.error().text();

  auto descriptors = wallet_descriptors(wallet);
  ASSERT_EQ(descriptors.size(), 4u);
  std::map<elements::Hash256, std::uint64_t> balances;
  std::map<std::string, WalletOutput> outputs;  // by "txid:vout"
  for (const auto& d : descriptors) {
    auto scan = full_scan(**client, d, 20);
    ASSERT_TRUE(scan) << scan.error().text();
    EXPECT_EQ(scan->tip_height, wallet["tip_height"].get<int>());
    // Several descriptors can hold the same asset, so amounts are added, not assigned.
    for (const auto& [asset, v] : scan->balances()) balances[asset] += v;
    for (const auto& o : scan->outputs)
      outputs[elements::hex_encode_reversed(o.outpoint.txid) + ":" + std::to_string(o.outpoint.index)] = o;
  }

  std::map<elements::Hash256, std::uint64_t> want;
  for (const auto& b : wallet["balances"]["by_asset"]) {
    auto id = elements::hex_decode_reversed(b["asset"].get<std::string>());
    elements::Hash256 h{};
    std::copy(id->begin(), id->end(), h.begin());
    want[h] = b["total_with_mempool_sat"].get<std::uint64_t>();
  }
  // Whole maps are compared, so an asset missing from either side fails too.
  EXPECT_EQ(balances, want);

  // With equal sizes, finding each expected outpoint below also rules out extra outputs.
  ASSERT_EQ(outputs.size(), wallet["outputs"].size());
  for (const auto& o : wallet["outputs"]) {
    const auto& got = outputs.at(o["outpoint"].get<std::string>());
    SCOPED_TRACE(o["outpoint"].get<std::string>());
    EXPECT_EQ(got.value, o["amount_sat"].get<std::uint64_t>());
    EXPECT_EQ(elements::hex_encode_reversed(got.asset), o["asset"].get<std::string>());
    EXPECT_EQ(got.spent, o["spent"].get<bool>());
    EXPECT_EQ(got.index, o["index"].get<std::uint32_t>());
    // Blinders are compared in plain byte order, unlike the asset id above, which is shown
    // reversed.
    if (o["output_is_confidential"].get<bool>()) {
      EXPECT_EQ(elements::hex_encode(got.value_blinder), o["amountblinder_raw"].get<std::string>());
      EXPECT_EQ(elements::hex_encode(got.asset_blinder), o["assetblinder_raw"].get<std::string>());
    }
  }
}

TEST(FullScan, ServerFailureIsAnError) {
  const json wallet = read_scan_json("wallet.json");
  auto chain = brevisto_testing::electrum::Chain::load_fixture(kScanChainDir);
  ASSERT_TRUE(chain);
  brevisto_testing::electrum::Server server(std::move(*chain));
  server.set_fault("blockchain.transaction.get", {.drop = true});
  auto client = ElectrumClient::connect({.host = "127.0.0.1", .port = server.port()});
  ASSERT_TRUE(client);
  // The fault only shows if this descriptor has history, since otherwise no transaction would be
  // requested.
  auto scan = full_scan(**client, wallet_descriptors(wallet)[0]);
  ASSERT_FALSE(scan);
  EXPECT_EQ(scan.error().kind, ScanError::Kind::Electrum);
}

}  // namespace
}  // namespace wallet_kit
