// Which addresses each form takes, over the real client library's address
// check in every environment: the Liquid send forms (desktop and phone) take
// a confidential Liquid address or a Liquid payment link of their own
// network and nothing else; the peg-out form takes a Bitcoin address of its
// network and nothing else.
#include "app/tests/client_libraries.h"
#ifdef BREVISTO_REAL_CLIENT
#include "app/tests/real_library_support.h"
#include "app/common/utils/build_config.h"
#include "app/providers/swap/swap_services.h"
#include "app/providers/utils_provider.h"
#include "app/providers/wallet/brevisto_wallet.h"
#include "app/providers/wallet_state/phone_wallet.h"
#include "app/providers/wallet_state/wallet_state.h"
#include "brevisto_common/ws/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace app::providers::wallet_state {
namespace {

using ::app::test_support::until;
namespace w = ::app::providers::wallet;

// The settings of one environment, the Electrum server a closed loopback port.
struct EnvSettings : w::SettingsServices {
  explicit EnvSettings(int env) : env_(env) {
    settings_.settingsNetworkType = w::SettingsNetworkType::personal;
    settings_.networkHost = "127.0.0.1";
    settings_.networkPort = 1;
    settings_.networkUseTLS = false;
  }
  int env() const override { return env_; }
  int env_;
};

enum class Net { liquid, testnet };

struct Address {
  const char* name;
  const char* text;
  // The network whose send forms (Liquid kinds) or peg-out form (Bitcoin
  // kinds) take it; none for a kind no form takes.
  std::optional<Net> liquid, bitcoin;
};

const Address kAddresses[] = {
    {"Liquid blech32 p2wpkh",
     "lq1qq08xhpgpaj8zm2598y3x72g83zlf2tayyd67lncxnzaccfyu3epa9wkung00l5kdk7qnx83j2m6cuutzw6w270xy438w3wany",
     Net::liquid, std::nullopt},
    {"Liquid blech32 p2tr",
     "lq1pqfh9qu6dcz9a9k5w05mg0js0jw59ez6nw26zx93feh68d0kpu9fu0cg32g2ay7nytx9whlge2w5mucs55vne9xlm9swq2fn3kfu65pm8gx7wqkltdyz0",
     Net::liquid, std::nullopt},
    {"Liquid confidential p2sh", "VJL6TKbkaiH1QTXKZRYp47cKiA9J5KW7AYvDJPbgX8ozHX85dQ7MocAPEFwhdj1w3JaNLFFuvQvZ1K3h",
     Net::liquid, std::nullopt},
    {"Liquid unconfidential bech32", "ex1qhtwf58hl6txm0qfnrce9davww938d890fjcwun", std::nullopt, std::nullopt},
    {"Liquid unconfidential p2sh", "GiUrKiEkV5dwbZrpQtjunwuF1QCFBN1AgV", std::nullopt, std::nullopt},
    {"testnet blech32 p2wpkh",
     "tlq1qqd2dxwt65zaylaf3lfss7dmcuhz3vkz7m9d74fxvkp9j99gtkwe2h66g4eg4ek6p5jsjtmdauvg8kntrm8xxk6tg0zkywzj39",
     Net::testnet, std::nullopt},
    {"testnet confidential p2pkh", "vtSDzugeQSBGkEbM4pw1vfwQcxsDe9dGwD8Xi9nRUBHyLtAKnCX8aB4359toirNjuRPXJpPHKLaE4kK6",
     Net::testnet, std::nullopt},
    {"testnet unconfidential bech32", "tex1qady2u52umdq6fgf9ak77xyrmf43annrtzfznvu", std::nullopt, std::nullopt},
    {"regtest blech32",
     "el1qqf0ma659ptsgqrdmvm5l5dye47jzfpr74t2w5qrwkxw7ddzrlyn6z02pwyhk7qsupjrvj9g7fh8m03j2naa4zx6s94xpkwhq5",
     std::nullopt, std::nullopt},
    {"Bitcoin p2wpkh", "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4", std::nullopt, Net::liquid},
    {"Bitcoin p2pkh", "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2", std::nullopt, Net::liquid},
    {"Bitcoin p2sh", "3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy", std::nullopt, Net::liquid},
    {"Bitcoin testnet p2wsh", "tb1qrp33g0q5c5txsp9arysrx4k6zdkfs4nce4xj0gdcccefvpysxf3q0sl5k7", std::nullopt,
     Net::testnet},
    {"Bitcoin testnet p2tr", "tb1pqqqqp399et2xygdj5xreqhjjvcmzhxw4aywxecjdzew6hylgvsesf3hn0c", std::nullopt,
     Net::testnet},
    {"Bitcoin testnet p2pkh", "mipcBbFg9gMiCh81Kj8tqqdgoZub1ZJRfn", std::nullopt, Net::testnet},
    {"Bitcoin regtest", "bcrt1qmpwzkuwsqc9snjvgdt4czhjsnywa5yjdqpxskv", std::nullopt, std::nullopt},
    {"not an address", "hello", std::nullopt, std::nullopt},
};

TEST(AddressFormsRealLibrary, EachFormTakesTheAddressKindsOfItsOwnNetworkOnly) {
  common::utils::FlavorConfig({.isDesktop = true});
  // The library's server connection goes to a closed loopback port.
  ::setenv("SOCKS_SERVER", "127.0.0.1:1", 1);
  const struct {
    int env;
    Net net;
  } envs[] = {{0, Net::liquid}, {4, Net::liquid}, {5, Net::testnet}, {6, Net::testnet}};
  for (const auto& e : envs) {
    SCOPED_TRACE("env " + std::to_string(e.env));
    state::AfterEventQueue queue;
    providers::PageStatusNotifier status;
    providers::UiStateArgsProvider args{[] { return std::make_unique<providers::UiStateArgsNotifier>(); }};
    models::Lib lib{BREVISTO_REAL_CLIENT};
    WalletState ws{queue};
    state::DialogService dialogs;
    dialogs.set_mounted(true);
    ws.set_dialogs(&dialogs);
    EnvSettings settings(e.env);
    providers::UtilsProvider ui{dialogs};
    w::MarketServices next;
    swap::SwapServices swap{ws, next};
    const auto work = std::filesystem::path(::testing::TempDir()) / ("address_forms_" + std::to_string(e.env));
    std::filesystem::remove_all(work);
    w::BrevistoWallet wallet(w::BrevistoWallet::Deps{queue, status, args, lib, ws, swap, settings, ui,
                                                      QString::fromStdString(work.string())});
    ws.attach(&wallet);
    swap.attach({wallet, dialogs, ui, nullptr, nullptr, brevisto_common::ws::system_clock()});
    auto started = wallet.startClient();
    ASSERT_TRUE(until([&] { return started.resolved(); }));
    ASSERT_FALSE(started.value()->has_value());
    // A link without an asset pays the network's policy asset, which the
    // library names at its start.
    ASSERT_TRUE(until([&] { return !ws.liquidAssetId().empty(); }));
    PhoneWallet phone(PhoneWallet::Deps{queue, status, args, wallet, ws, ui, {}, nullptr, nullptr, nullptr, nullptr,
                                        nullptr});
    auto& peg = swap.peg();
    peg.showPegOut();

    for (const auto& a : kAddresses) {
      SCOPED_TRACE(a.name);
      const bool liquid = a.liquid == e.net;
      const bool bitcoin = a.bitcoin == e.net;
      const QString text = QString::fromLatin1(a.text);
      const QString link = "liquidnetwork:" + text + "?amount=0.5";
      // The desktop send form, the address pasted and as a payment link.
      ws.setSendAddress({});
      ws.setSendAddress(text);
      EXPECT_EQ(ws.addressError().isEmpty(), liquid) << ws.addressError().toStdString();
      ws.setSendAddress({});
      ws.setSendAddress(link);
      EXPECT_EQ(ws.addressError().isEmpty(), liquid);
      if (liquid) {
        EXPECT_EQ(ws.sendAddress(), text);
        EXPECT_EQ(ws.sendAmount(), "0.5");
      }
      // The phone's payment address page, both ways.
      status.set(Status::paymentPage);
      phone.paymentShown();
      phone.setPayAddress(text);
      EXPECT_EQ(phone.pay_address_error().isEmpty(), liquid);
      EXPECT_EQ(phone.isLiquidAddress(link), liquid);
      // The peg-out form: Bitcoin addresses only.
      peg.setRecvAddress(text);
      EXPECT_EQ(peg.addressError().isEmpty(), bitcoin) << peg.addressError().toStdString();
      // A payment link of the other chain is never a Liquid payment.
      ws.setSendAddress({});
      ws.setSendAddress("bitcoin:" + text + "?amount=0.5");
      EXPECT_FALSE(ws.addressError().isEmpty());
    }
  }
  ::unsetenv("SOCKS_SERVER");
}

}  // namespace
}  // namespace app::providers::wallet_state
#endif
