#include "brevisto_common/utxo_select.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "base/log.h"
#include "brevisto_common/network_fee.h"
#include "brevisto_common/utxo_select/payjoin.h"

#include "brevisto_common/tests/asset_ids.h"

namespace brevisto_common::utxo_select {
namespace {

constexpr auto Native = WalletType::Native;
constexpr auto Nested = WalletType::Nested;
constexpr auto AMP = WalletType::AMP;

using test::id;
using test::kLbtc;
using test::kUsdt;
using test::kEurx;

Utxo utxo(WalletType wallet, const Hash256& asset, std::uint64_t value, std::uint8_t txid = 0, std::uint32_t vout = 0) {
  return {wallet, asset, value, id(txid), vout};
}

// A confidential regtest address paying to a segwit v0 script of
// `script_len` bytes (22: P2WPKH, 34: P2WSH).
elements::Address address(std::size_t script_len) {
  elements::Address a;
  a.kind = elements::AddressKind::Segwit;
  a.payload.assign(script_len - 2, 0x33);
  a.params = elements::kElementsRegtestParams;
  elements::BlindingPubkey key{};
  key[0] = 0x02;  // the x of the generator point, a valid key
  const std::uint8_t gx[] = {0x79, 0xbe, 0x66, 0x7e, 0xf9, 0xdc, 0xbb, 0xac, 0x55, 0xa0, 0x62,
                             0x95, 0xce, 0x87, 0x0b, 0x07, 0x02, 0x9b, 0xfc, 0xdb, 0x2d, 0xce,
                             0x28, 0xd9, 0x59, 0xf2, 0x81, 0x5b, 0x16, 0xf8, 0x17, 0x98};
  std::copy(std::begin(gx), std::end(gx), key.begin() + 1);
  a.blinding_pubkey = key;
  return a;
}

Recipient to(const Hash256& asset, std::uint64_t amount, std::size_t script_len = 22) {
  return {RecipientAddress::known(address(script_len)), asset, amount};
}
Recipient to_wallet(const Hash256& asset, std::uint64_t amount, WalletType wallet) {
  return {RecipientAddress::unknown(wallet), asset, amount};
}

struct Expect {
  std::vector<Utxo> inputs;
  std::vector<std::uint64_t> amounts;  // of the updated recipients
  std::vector<Change> change;
  std::uint64_t fee = 0;
};

struct Case {
  const char* name;
  std::vector<Utxo> utxos;
  std::vector<Recipient> recipients;
  std::optional<std::size_t> deduct_fee;
  ChangeWallets force = {};
  bool use_all = false;
  std::variant<Expect, std::string> expected;  // the result, or the error's text
};

Args args_of(const Case& c) {
  return {kLbtc, c.utxos, c.recipients, c.deduct_fee, c.force, c.use_all};
}

void check(const Case& c, const Result& r) {
  if (const auto* text = std::get_if<std::string>(&c.expected)) {
    ASSERT_FALSE(r) << c.name;
    EXPECT_EQ(r.error().text(), *text) << c.name;
    return;
  }
  const auto& e = std::get<Expect>(c.expected);
  ASSERT_TRUE(r) << c.name << ": " << r.error().text();
  EXPECT_EQ(r->inputs, e.inputs) << c.name;
  std::vector<std::uint64_t> amounts;
  for (const auto& x : r->updated_recipients) amounts.push_back(x.amount);
  EXPECT_EQ(amounts, e.amounts) << c.name;
  EXPECT_EQ(r->change, e.change) << c.name;
  EXPECT_EQ(r->network_fee, e.fee) << c.name;
  ASSERT_EQ(r->updated_recipients.size(), c.recipients.size());
  for (std::size_t i = 0; i < c.recipients.size(); ++i) {
    EXPECT_EQ(r->updated_recipients[i].address, c.recipients[i].address) << c.name;
    EXPECT_EQ(r->updated_recipients[i].asset_id, c.recipients[i].asset_id) << c.name;
  }
}

// Every successful selection balances per asset: inputs = recipients +
// change, and for L-BTC + the fee; and the fee pays at least the rate on
// the estimated weight of what was chosen.
void check_balance(const Args& args, const Res& r) {
  std::map<Hash256, __int128> net;
  for (const auto& u : r.inputs) net[u.asset_id] += u.value;
  for (const auto& x : r.updated_recipients) net[x.asset_id] -= x.amount;
  for (const auto& c : r.change) net[c.asset_id] -= c.value;
  net[args.policy_asset] -= r.network_fee;
  for (const auto& [asset, n] : net) EXPECT_EQ(static_cast<long long>(n), 0);
  const auto weight = network_fee::base_weight(r.inputs, r.updated_recipients, r.change);
  EXPECT_GE(r.network_fee, network_fee::fee_from_weight(weight, network_fee::kFeeRate));
  for (const auto& c : r.change) EXPECT_GT(c.value, 0u);
}

TEST(UtxoSelect, Validation) {
  const Case cases[] = {
      {"zero utxo first", {utxo(Native, kLbtc, 0)}, {to(kLbtc, 0)}, 5, {}, false,
       "invalid args: utxo value is 0"},
      {"zero recipient", {utxo(Native, kLbtc, 10)}, {to(kLbtc, 0)}, 5, {}, false,
       "invalid args: recipient amount is 0"},
      {"deduct index", {utxo(Native, kLbtc, 10)}, {to(kLbtc, 1)}, 1, {}, false,
       "invalid args: can't deduct network fee from the output, no such index"},
      {"deduct asset", {utxo(Native, kLbtc, 10)}, {to(kUsdt, 1)}, 0, {}, false,
       "invalid args: can't deduct network fee from the output, different asset"},
      {"amount overflow", {utxo(Native, kUsdt, 10)}, {to(kUsdt, UINT64_MAX), to(kUsdt, 1)}, {}, {}, false,
       "invalid args: amount overflow"},
  };
  for (const auto& c : cases) check(c, select_utxos(args_of(c)));
}

TEST(UtxoSelect, Selections) {
  // Weights: fixed 222, recipient to a 22-byte script 266 (34-byte: 314),
  // native input 275, nested 367, native change 266, other change 270.
  const Case cases[] = {
      // 40 × 1020 − 275 lies within [40 × 1000 + 488, + 266]: no change, the
      // surplus is the fee, which covers fee(488 + 275) = 20.
      {"lbtc branch and bound", {utxo(Native, kLbtc, 1020)}, {to(kLbtc, 1000)}, {}, {}, false,
       Expect{{utxo(Native, kLbtc, 1020)}, {1000}, {}, 20}},
      {"lbtc one short", {utxo(Native, kLbtc, 1019)}, {to(kLbtc, 1000)}, {}, {}, false,
       "insufficient funds"},
      // Effective values sum to exactly 40 × 2000 + 758: found, fee 35.
      {"lbtc exact effective sum",
       {utxo(Nested, kLbtc, 1035, 2), utxo(Native, kLbtc, 1000, 1)},
       {to(kLbtc, 1200), to_wallet(kLbtc, 800, Nested)}, {}, {}, false,
       Expect{{utxo(Native, kLbtc, 1000, 1), utxo(Nested, kLbtc, 1035, 2)}, {1200, 800}, {}, 35}},
      // No subset near the target: accumulate with a change; weight 1029.
      {"lbtc change", {utxo(Native, kLbtc, 100'000)}, {to(kLbtc, 1000)}, {}, {}, false,
       Expect{{utxo(Native, kLbtc, 100'000)}, {1000}, {{kLbtc, 98'974, Native}}, 26}},
      // The accumulation lands exactly on target + fee: no change output of 0.
      {"lbtc exact accumulation", {utxo(Native, kLbtc, 1026)}, {to(kLbtc, 1000)}, {}, {}, false,
       Expect{{utxo(Native, kLbtc, 1026)}, {1000}, {}, 26}},
      // Dust (40 × value not above the input's weight) stays out of the
      // search, but the accumulation takes every coin in sorted order.
      {"dust left out of the search",
       {utxo(Native, kLbtc, 6, 1), utxo(Native, kLbtc, 1020, 2)}, {to(kLbtc, 1000)}, {}, {}, false,
       Expect{{utxo(Native, kLbtc, 1020, 2)}, {1000}, {}, 20}},
      {"dust taken by the accumulation",
       {utxo(Native, kLbtc, 3, 1), utxo(Native, kLbtc, 100'000, 2)}, {to(kLbtc, 1000)}, {}, {}, false,
       Expect{{utxo(Native, kLbtc, 3, 1), utxo(Native, kLbtc, 100'000, 2)}, {1000}, {{kLbtc, 98'970, Native}}, 33}},
      // Weight 222 + 314 + 275 + 266 = 1077 (fee 27); a nested change makes
      // it 1081 (fee 28).
      {"native change weight", {utxo(Native, kLbtc, 100'000)}, {to(kLbtc, 1000, 34)}, {}, {}, false,
       Expect{{utxo(Native, kLbtc, 100'000)}, {1000}, {{kLbtc, 98'973, Native}}, 27}},
      {"forced nested change", {utxo(Native, kLbtc, 100'000)}, {to(kLbtc, 1000, 34)}, {},
       {{kLbtc, Nested}}, false,
       Expect{{utxo(Native, kLbtc, 100'000)}, {1000}, {{kLbtc, 98'972, Nested}}, 28}},
      {"smallest wallet type takes the change",
       {utxo(AMP, kLbtc, 50'000, 1), utxo(Nested, kLbtc, 50'000, 2)}, {to(kLbtc, 1000, 34)}, {}, {}, false,
       Expect{{utxo(Nested, kLbtc, 50'000, 2)}, {1000}, {{kLbtc, 48'970, Nested}}, 30}},
      // The asset is funded by its exact match [300, 200] (the later of two
      // exact subsets), then the fee: 222 + 2 × 275 + 266 = 1038 before the
      // L-BTC input and its change: fee(1038 + 275 + 266) = 40.
      {"asset exact match",
       {utxo(Native, kUsdt, 500, 3), utxo(Native, kUsdt, 300, 2), utxo(Native, kUsdt, 200, 1),
        utxo(Native, kLbtc, 10'000, 9)},
       {to(kUsdt, 500)}, {}, {}, false,
       Expect{{utxo(Native, kUsdt, 200, 1), utxo(Native, kUsdt, 300, 2), utxo(Native, kLbtc, 10'000, 9)},
              {500}, {{kLbtc, 9'960, Native}}, 40}},
      // No exact match: greedy over the sorted values, with an asset change.
      {"asset change",
       {utxo(Native, kUsdt, 400, 2), utxo(Native, kUsdt, 300, 1), utxo(Nested, kLbtc, 10'000, 9)},
       {to(kUsdt, 500)}, {}, {}, false,
       Expect{{utxo(Native, kUsdt, 300, 1), utxo(Native, kUsdt, 400, 2), utxo(Nested, kLbtc, 10'000, 9)},
              {500}, {{kUsdt, 200, Native}, {kLbtc, 9'951, Nested}}, 49}},
      {"two assets in id order",
       {utxo(Native, kEurx, 70), utxo(Native, kUsdt, 50), utxo(Native, kLbtc, 10'000)},
       {to(kEurx, 70), to(kUsdt, 50)}, {}, {}, false,
       Expect{{utxo(Native, kUsdt, 50), utxo(Native, kEurx, 70), utxo(Native, kLbtc, 10'000)},
              {70, 50}, {{kLbtc, 9'953, Native}}, 47}},
      {"asset without lbtc", {utxo(Native, kUsdt, 500)}, {to(kUsdt, 500)}, {}, {}, false,
       "no LBTC for the network fee"},
      {"asset short", {utxo(Native, kUsdt, 499), utxo(Native, kLbtc, 10'000)}, {to(kUsdt, 500)}, {}, {}, false,
       "insufficient funds"},
      {"asset unknown to the wallet", {utxo(Native, kLbtc, 10'000)}, {to(kUsdt, 1)}, {}, {}, false,
       "insufficient funds"},
      {"lbtc short of the fee", {utxo(Native, kLbtc, 1000)}, {to(kLbtc, 1000)}, {}, {}, false,
       "insufficient funds"},
      {"no lbtc at all for an lbtc payment", {utxo(Native, kUsdt, 10)}, {to(kLbtc, 1000)}, {}, {}, false,
       "insufficient funds"},
      // Fee paid by the recipient: no change, fee(222 + 266 + 275) = 20.
      {"deduct", {utxo(Native, kLbtc, 1000)}, {to(kLbtc, 1000)}, 0, {}, false,
       Expect{{utxo(Native, kLbtc, 1000)}, {980}, {}, 20}},
      {"deduct with change",
       {utxo(Native, kLbtc, 700, 1), utxo(Native, kLbtc, 600, 2)}, {to(kLbtc, 1000)}, 0, {}, false,
       Expect{{utxo(Native, kLbtc, 600, 2), utxo(Native, kLbtc, 700, 1)}, {967}, {{kLbtc, 300, Native}}, 33}},
      {"deduct leaves one", {utxo(Native, kLbtc, 21)}, {to(kLbtc, 21)}, 0, {}, false,
       Expect{{utxo(Native, kLbtc, 21)}, {1}, {}, 20}},
      {"deduct equal to the fee", {utxo(Native, kLbtc, 20)}, {to(kLbtc, 20)}, 0, {}, false,
       "invalid args: can't deduct fee because the recipient amount is too small"},
      {"deduct short", {utxo(Native, kLbtc, 999)}, {to(kLbtc, 1000)}, 0, {}, false, "insufficient funds"},
      // Spend everything: the other asset's coins become its change.
      {"use all",
       {utxo(Native, kLbtc, 600, 1), utxo(Native, kLbtc, 700, 2), utxo(Native, kEurx, 77)},
       {to(kLbtc, 1000)}, {}, {}, true,
       Expect{{utxo(Native, kEurx, 77), utxo(Native, kLbtc, 600, 1), utxo(Native, kLbtc, 700, 2)},
              {1000}, {{kEurx, 77, Native}, {kLbtc, 253, Native}}, 47}},
      // Surplus 30 pays fee(222 + 266 + 550) = 26 but not the 33 with a
      // change: all of it becomes the fee.
      {"use all, surplus too small for change",
       {utxo(Native, kLbtc, 1000, 1), utxo(Native, kLbtc, 30, 2)}, {to(kLbtc, 1000)}, {}, {}, true,
       Expect{{utxo(Native, kLbtc, 30, 2), utxo(Native, kLbtc, 1000, 1)}, {1000}, {}, 30}},
      {"use all, short of the fee",
       {utxo(Native, kLbtc, 1000, 1), utxo(Native, kLbtc, 25, 2)}, {to(kLbtc, 1000)}, {}, {}, true,
       "insufficient funds"},
  };
  for (const auto& c : cases) {
    const Args args = args_of(c);
    const auto r = select_utxos(args);
    check(c, r);
    if (r) check_balance(args, *r);
  }
}

// A small capturing logger for the two debug lines.
class Lines final : public base::log::Logger {
 public:
  Lines() : previous_(base::log::set_logger(this)) {}
  ~Lines() override { base::log::set_logger(previous_); }
  bool enabled(base::log::Level level, std::string_view) const override { return level <= base::log::Level::Debug; }
  void write(base::log::Level, std::string_view target, std::string_view message) override {
    std::lock_guard lock(mutex_);
    lines.push_back(std::string(target) + ": " + std::string(message));
  }
  base::log::Level max_level() const override { return base::log::Level::Debug; }
  std::vector<std::string> lines;

 private:
  base::log::Logger* previous_;
  std::mutex mutex_;
};

TEST(UtxoSelect, LogsArgumentsAndResult) {
  std::string lbtc, usdt, tx;
  for (int i = 0; i < 32; ++i) {
    lbtc += "50";
    usdt += "20";
    tx += "77";
  }
  const std::string addr = address(22).to_string();
  {
    Lines log;
    Args args{kLbtc, {utxo(Nested, kLbtc, 1023, 0x77, 3)}, {to(kLbtc, 1000)}, std::nullopt, {{kUsdt, AMP}}, false};
    ASSERT_TRUE(select_utxos(args));
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0],
              "brevisto_common::utxo_select: utxo select: Args { policy_asset: " + lbtc +
                  ", utxos: [Utxo { wallet: Nested, asset_id: " + lbtc + ", value: 1023, txid: " + tx +
                  ", vout: 3 }], recipients: [Recipient { address: Known(" + addr + "), asset_id: " + lbtc +
                  ", amount: 1000 }], deduct_fee: None, force_change_wallets: {" + usdt +
                  ": AMP}, use_all_utxos: false }");
    EXPECT_EQ(log.lines[1], "brevisto_common::utxo_select: utxo res: Ok(Res { inputs: [Utxo { wallet: Nested, asset_id: " +
                                lbtc + ", value: 1023, txid: " + tx + ", vout: 3 }], updated_recipients: [Recipient { "
                                "address: Known(" + addr + "), asset_id: " + lbtc +
                                ", amount: 1000 }], change: [], network_fee: 23 })");
  }
  {
    Lines log;
    Args args{kLbtc, {utxo(Native, kLbtc, 0)}, {to_wallet(kLbtc, 5, Nested)}, 0, {}, true};
    ASSERT_FALSE(select_utxos(args));
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("recipients: [Recipient { address: Unknown(Nested), "), std::string::npos);
    EXPECT_NE(log.lines[0].find("deduct_fee: Some(0), force_change_wallets: {}, use_all_utxos: true }"),
              std::string::npos);
    EXPECT_EQ(log.lines[1], "brevisto_common::utxo_select: utxo res: Err(InvalidArgs(\"utxo value is 0\"))");
  }
}

// ---------------------------------------------------------------------------
// Payjoin: the server's UTXO pays the network fee; the client pays the
// server fee in the fee asset (USDT here).

using payjoin::select_utxos_payjoin;

payjoin::Args pj(std::vector<Utxo> utxos, std::vector<Recipient> recipients, double price = 0.5,
                 std::optional<std::size_t> deduct = std::nullopt, std::uint64_t fixed_fee = 0) {
  payjoin::Args a;
  a.policy_asset = kLbtc;
  a.fee_asset = kUsdt;
  a.utxos = std::move(utxos);
  a.recipients = std::move(recipients);
  a.server_utxos = {utxo(Native, kLbtc, 10'000, 0xa1), utxo(Native, kLbtc, 20'000, 0xa2)};
  a.price = price;
  a.fixed_fee = fixed_fee;
  a.deduct_fee = deduct;
  return a;
}

TEST(UtxoSelectPayjoin, BothPassesAndTheCheaperWins) {
  // Candidates 100 then 50, Tf = 120: n = 1 is skipped. Without client
  // change: weight 222 + 3 × 275 + 3 × 266 = 1845, F = 47, P = 23, so the
  // server takes the whole surplus 30. With change: weight 2111, F = 53,
  // P = 26 < 30 and a change of 4: that one wins.
  const auto r = select_utxos_payjoin(pj({utxo(Native, kUsdt, 100, 1), utxo(Native, kUsdt, 50, 2)}, {to(kUsdt, 120)}));
  ASSERT_TRUE(r) << r.error().text();
  EXPECT_EQ(r->inputs, (std::vector{utxo(Native, kUsdt, 100, 1), utxo(Native, kUsdt, 50, 2)}));
  EXPECT_EQ(r->change, (std::vector<Change>{{kUsdt, 4, Native}}));
  EXPECT_EQ(r->network_fee, 53u);
  EXPECT_EQ(r->server_fee, 26u);
  EXPECT_EQ(r->server_inputs, (std::vector{utxo(Native, kLbtc, 20'000, 0xa2)}));
  EXPECT_EQ(r->server_change, (Change{kLbtc, 20'000 - 53, Native}));
  EXPECT_EQ(r->updated_recipients[0].amount, 120u);

  // At price 2 the change pass needs 120 + 106 = 226 > 150 and the first
  // pass needs a surplus of 94: nothing fits.
  EXPECT_EQ(select_utxos_payjoin(pj({utxo(Native, kUsdt, 100, 1), utxo(Native, kUsdt, 50, 2)}, {to(kUsdt, 120)}, 2.0))
                .error()
                .text(),
            "insufficient funds");
}

TEST(UtxoSelectPayjoin, Cases) {
  // Deduct: the recipient pays the server fee; an exact match needs no change.
  {
    const auto r = select_utxos_payjoin(pj({utxo(Native, kUsdt, 150)}, {to(kUsdt, 150)}, 1.0, 0));
    ASSERT_TRUE(r) << r.error().text();
    // weight 222 + 2 × 275 + 3 × 266 = 1570, F = 40, P = 40.
    EXPECT_EQ(r->network_fee, 40u);
    EXPECT_EQ(r->server_fee, 40u);
    EXPECT_EQ(r->updated_recipients[0].amount, 110u);
    EXPECT_TRUE(r->change.empty());
  }
  // Deduct with a surplus: the change pass; fixed fee on top of the price.
  {
    const auto r = select_utxos_payjoin(pj({utxo(Nested, kUsdt, 200)}, {to(kUsdt, 150)}, 1.0, 0, 7));
    ASSERT_TRUE(r) << r.error().text();
    // weight 222 + 367 + 275 + 3 × 266 + 270 = 1932, F = 49, P = 56.
    EXPECT_EQ(r->network_fee, 49u);
    EXPECT_EQ(r->server_fee, 56u);
    EXPECT_EQ(r->updated_recipients[0].amount, 94u);
    EXPECT_EQ(r->change, (std::vector<Change>{{kUsdt, 50, Nested}}));
  }
  // Another asset is funded first and weighs in; the largest server UTXO,
  // the last of equals, pays.
  {
    auto a = pj({utxo(Native, kEurx, 15, 1), utxo(Native, kUsdt, 1000, 2)}, {to(kEurx, 10)});
    a.server_utxos = {utxo(Native, kLbtc, 9000, 0xa1), utxo(Native, kLbtc, 9000, 0xa2), utxo(Native, kLbtc, 10, 0xa3)};
    const auto r = select_utxos_payjoin(a);
    ASSERT_TRUE(r) << r.error().text();
    EXPECT_EQ(r->inputs, (std::vector{utxo(Native, kEurx, 15, 1), utxo(Native, kUsdt, 1000, 2)}));
    // 222 + 3 × 275 + 266 (recipient) + 266 (EURX change) + 266 (USDT
    // change) + 2 × 266 = 2377: F = 60, P = 30.
    EXPECT_EQ(r->network_fee, 60u);
    EXPECT_EQ(r->server_fee, 30u);
    EXPECT_EQ(r->change, (std::vector<Change>{{kEurx, 5, Native}, {kUsdt, 970, Native}}));
    EXPECT_EQ(r->server_inputs, (std::vector{utxo(Native, kLbtc, 9000, 0xa2)}));
    EXPECT_EQ(r->server_change, (Change{kLbtc, 9000 - 60, Native}));
  }
  // Use all: only n = all candidates is tried.
  {
    auto a = pj({utxo(Native, kUsdt, 500, 1), utxo(Native, kUsdt, 500, 2)}, {to(kUsdt, 100)});
    a.use_all_utxos = true;
    const auto r = select_utxos_payjoin(a);
    ASSERT_TRUE(r) << r.error().text();
    EXPECT_EQ(r->inputs.size(), 2u);
  }
  struct Bad {
    const char* name;
    payjoin::Args args;
    std::string text;
  };
  auto small_server = pj({utxo(Native, kUsdt, 500)}, {to(kUsdt, 100)});
  small_server.server_utxos = {utxo(Native, kLbtc, 39), utxo(Native, kLbtc, 40)};
  auto no_server = pj({utxo(Native, kUsdt, 500)}, {to(kUsdt, 100)});
  no_server.server_utxos.clear();
  const Bad bad[] = {
      {"server utxo not above the fee", small_server, "invalid args: server UTXO is too small"},
      {"no server utxo", no_server, "invalid args: server_utxos is empty"},
      {"no fee asset coins", pj({utxo(Native, kEurx, 500)}, {to(kEurx, 100)}), "insufficient funds"},
      {"deduct in another asset", pj({utxo(Native, kEurx, 500), utxo(Native, kUsdt, 5)}, {to(kEurx, 100)}, 1, 0),
       "invalid args: can't deduct network fee from the output, different asset"},
      {"deduct more than the amount", pj({utxo(Native, kUsdt, 30)}, {to(kUsdt, 30)}, 1.0, 0),
       "invalid args: can't deduct fee because the recipient amount is too small"},
      {"zero utxo", pj({utxo(Native, kUsdt, 0)}, {to(kUsdt, 30)}), "invalid args: utxo value is 0"},
      {"lbtc recipient", pj({utxo(Native, kUsdt, 500)}, {to(kLbtc, 100)}),
       "invalid args: payjoin can't pay the policy asset"},
      {"fixed fee overflow", pj({utxo(Native, kUsdt, 500)}, {to(kUsdt, 100)}, 0.5, std::nullopt, UINT64_MAX),
       "invalid args: server fee overflow"},
  };
  for (const auto& b : bad) {
    const auto r = select_utxos_payjoin(b.args);
    ASSERT_FALSE(r) << b.name;
    EXPECT_EQ(r.error().text(), b.text) << b.name;
  }
}

TEST(UtxoSelectPayjoin, FeeConversion) {
  EXPECT_EQ(payjoin::convert_fee(47, 0.5), 23u);
  EXPECT_EQ(payjoin::convert_fee(47, 2.99), 140u);
  EXPECT_EQ(payjoin::convert_fee(47, -1.0), 0u);
  EXPECT_EQ(payjoin::convert_fee(47, std::nan("")), 0u);
  EXPECT_EQ(payjoin::convert_fee(47, 1e300), UINT64_MAX);
}

TEST(UtxoSelectPayjoin, LogsUnderItsOwnTarget) {
  Lines log;
  auto a = pj({utxo(Native, kUsdt, 100, 1)}, {to(kUsdt, 10)});
  a.server_utxos = {utxo(Native, kLbtc, 9000, 0xa1)};
  const auto r = select_utxos_payjoin(a);
  ASSERT_TRUE(r);
  ASSERT_EQ(log.lines.size(), 2u);
  const std::string prefix = "brevisto_common::utxo_select::payjoin: utxo select: Args { policy_asset: ";
  EXPECT_EQ(log.lines[0].substr(0, prefix.size()), prefix);
  EXPECT_NE(log.lines[0].find(", price: 0.5, fixed_fee: 0, deduct_fee: None, force_change_wallets: {}, "
                              "use_all_utxos: false }"),
            std::string::npos);
  EXPECT_NE(log.lines[1].find("utxo res: Ok(Res { inputs: [Utxo { wallet: Native"), std::string::npos);
  EXPECT_NE(log.lines[1].find("server_change: Some(Change { wallet: Native, asset_id: "), std::string::npos);
}

}  // namespace
}  // namespace brevisto_common::utxo_select
