#pragma once
// A started facade over the stand-in library, with the real dialog service
// and error-dialog provider, for the tests of the root views' state.
#include "app/tests/client_libraries.h"
#include "app/tests/fake_library.h"
#include "app/common/utils/build_config.h"
#include "app/providers/utils_provider.h"
#include "app/providers/wallet/brevisto_wallet.h"

#include <QCoreApplication>
#include <QLibrary>

#include <gtest/gtest.h>

namespace app::providers::wallet {

struct RecordingSettings : SettingsServices {
  std::vector<JadeOnboardingRegistrationState> registration;
  FirstLaunchStateType first_launch = FirstLaunchStateType::empty;
  void setJadeOnboardingRegistration(const JadeOnboardingRegistrationState& s) override {
    registration.push_back(s);
  }
  FirstLaunchStateType firstLaunchState() const override { return first_launch; }
  std::vector<std::function<void()>> first_launch_watchers;
  void watchFirstLaunchState(std::function<void()> changed) override {
    first_launch_watchers.push_back(std::move(changed));
  }
  void set_first_launch(FirstLaunchStateType state) {
    first_launch = state;
    for (const auto& changed : first_launch_watchers) changed();
  }
};

using ::app::test_support::FakeLibrary;

class WalletFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    common::utils::FlavorConfig({.isDesktop = true});
    fake.reset();
    dialogs.set_mounted(true);
    wallet->startClient();
    pump();
    ASSERT_TRUE(wallet->client_state().initialized());
  }
  void pump() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    queue.drain();
  }
  // The open dialogs as "kind: text [button]".
  std::vector<std::string> open_dialogs() const {
    std::vector<std::string> out;
    for (const QVariant& v : dialogs.open()) {
      const auto m = v.toMap();
      out.push_back((m["kind"].toString() + ": " + m["text"].toString() + " [" + m["button"].toString() + "]")
                        .toStdString());
    }
    return out;
  }
  void close_top() { dialogs.close(dialogs.open().back().toMap()["id"].toInt(), true); }
  void reply(const pb::From& from) {
    ASSERT_TRUE(wallet->recvMsg(from));
    pump();
  }

  FakeLibrary fake;
  state::AfterEventQueue queue;
  PageStatusNotifier status;
  UiStateArgsProvider args{[] { return std::make_unique<UiStateArgsNotifier>(); }};
  models::Lib lib{BREVISTO_FAKE_CLIENT};
  WalletServices wallet_services;
  MarketServices market;
  RecordingSettings settings;
  state::DialogService dialogs;
  UtilsProvider ui{dialogs};
  std::unique_ptr<BrevistoWallet> wallet = std::make_unique<BrevistoWallet>(BrevistoWallet::Deps{
      queue, status, args, lib, wallet_services, market, settings, ui,
      QString::fromStdString(testing::TempDir() + "/work")});
};

}  // namespace app::providers::wallet
