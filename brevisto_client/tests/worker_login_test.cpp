// The login with the trading server on every connection: the request
// sequence, the cookie file, the device key's registration and
// verification, the session id, and the API key setting.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "brevisto_client/tests/worker_test_harness.h"
#include "brevisto_client/worker/worker_config.h"

namespace brevisto_client::worker {
namespace {

using namespace testing;
using namespace api;
using brevisto::proto::From;

// Repeats one byte over the whole hash, so values stay easy to tell apart: the session id is
// hash(0x11) and the stored peg is hash(0x22).
brevisto_api::Hash32 hash(std::uint8_t b) {
  brevisto_api::Hash32 h;
  h.bytes.fill(b);
  return h;
}

// The id is the digit written 64 times, so 'b' gives the id that the AMP check compares with
// std::string(64, 'b'). The character has to be a hex digit because from_hex parses it.
brevisto_api::Asset listed_asset(char hex, std::optional<brevisto_api::MarketType> market) {
  brevisto_api::Asset a;
  a.asset_id = brevisto_types::AssetId::from_hex(std::string(64, hex)).value();
  a.name = std::string("asset ") + hex;
  a.ticker = std::string(1, hex);
  a.market_type = market;
  return a;
}

// The server side of the login: answers every login request.
struct LoginServer {
  // Read when VerifyDevice is answered, so a test that wants Unregistered sets it before run().
  brevisto_api::DeviceState verify = brevisto_api::DeviceState::Registered;
  brevisto_api::Hash32 session_id = hash(0x11);
  // Guards login_client, which the answer function writes while the worker runs and the test body
  // reads afterwards.
  std::mutex mutex;
  std::optional<brevisto_api::LoginClientRequest> login_client;

  // Picks the reply by the request's name. A request not named here, such as PegStatus, gets
  // nullopt, so the tests can check that it was sent but not what follows a reply to it.
  FakeLink::Answer answer() {
    return [this](const brevisto_api::Request& r) -> std::optional<brevisto_api::ResponseResult> {
      const auto name = request_name(r);
      if (name == "LoginClient") {
        std::lock_guard lock(mutex);
        login_client = std::get<request_case("LoginClient")>(r.value);
        // Differs from the "cookie-1" that one test puts in the file beforehand, so a cookie sent
        // and a cookie received cannot be mistaken for each other.
        return ok_case<response_case("LoginClient")>(brevisto_api::LoginClientResponse{"cookie-2"});
      }
      if (name == "Assets") {
        brevisto_api::AssetsResponse assets;
        // One asset for each case: the stablecoin leads to the single price subscription, the AMP
        // asset to the AMP announcement, and the one without a market type to neither.
        assets.assets = {listed_asset('a', brevisto_api::MarketType::Stablecoin), listed_asset('b', brevisto_api::MarketType::Amp),
                         listed_asset('c', std::nullopt)};
        return ok_case<response_case("Assets")>(std::move(assets));
      }
      if (name == "ServerStatus") return ok_case<response_case("ServerStatus")>(brevisto_api::ServerStatus{});
      if (name == "Login") return ok_case<response_case("Login")>(brevisto_api::LoginResponse{session_id, {}});
      if (name == "RegisterDevice") {
        return ok_case<response_case("RegisterDevice")>(brevisto_api::RegisterDeviceResponse{"device-key-new"});
      }
      if (name == "VerifyDevice") return ok_case<response_case("VerifyDevice")>(brevisto_api::VerifyDeviceResponse{verify});
      return std::nullopt;
    };
  }
};

struct LoginFixture : ::testing::Test {
  // The store and the answers are in place before start(), so the first login request already
  // finds both. It waits for the ServerConnected post, which a failed login never produces, and
  // then settles so that requests sent after the login are recorded too.
  void run(Settings settings) {
    w.store = std::make_shared<MemorySettingsStore>(std::move(settings));
    w.answer(server.answer());
    w.start();
    ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kServerConnected).empty(); })) << logs.dump();
    w.settle();
  }
  // Tests index this list by position. With the market requests filtered out, LoginClient, Assets,
  // ServerStatus and Login take 0 to 3, the device request is at 4, and whatever follows it starts
  // at 5.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (auto& n : w.request_names()) {
      // The market's own requests of each connection are the market tests' concern.
      if (n != "PriceUpdateSubscribe" && n != "Market") out.push_back(n);
    }
    return out;
  }

  // Declared before the harness, so it is constructed first and destroyed last and is there for as
  // long as the harness is.
  CaptureLogger logs;
  WorkerHarness w;
  LoginServer server;
};

TEST_F(LoginFixture, FirstConnectionRegistersTheDevice) {
  Settings settings;
  // The counters start above zero so that their reset is visible: registering a new device key has
  // to bring {3, 4}, {5, 6} and 7 back to zero. No device_key is set, which is what leads to
  // RegisterDevice instead of VerifyDevice.
  settings.single_sig_registered = {{3, 4}};
  settings.single_sig_registered_native = {{5, 6}};
  settings.multi_sig_registered = 7;
  settings.pegs = std::vector<Peg>{{hash(0x22), PegDir::Out}};
  run(settings);

  const auto sent = names();
  // Guards the range of five and sent[5] below. It is a lower bound, so further requests after the
  // PegStatus do not fail the test.
  ASSERT_GE(sent.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 5),
            (std::vector<std::string>{"LoginClient", "Assets", "ServerStatus", "Login", "RegisterDevice"}));
  // After the device key: the stored peg is subscribed again (the assets are known by then).
  EXPECT_EQ(sent[5], "PegStatus");

  {
    std::lock_guard lock(server.mutex);
    ASSERT_TRUE(server.login_client);
    EXPECT_EQ(server.login_client->api_key, std::string(kDefaultApiKey));
    EXPECT_EQ(server.login_client->cookie, std::nullopt);  // no cookie file yet
    EXPECT_EQ(server.login_client->user_agent, "BreVistoApp");
    EXPECT_EQ(server.login_client->version, "1.2.3");
  }

  const auto stored = w.store->stored();
  EXPECT_EQ(stored.device_key, "device-key-new");
  EXPECT_EQ(stored.single_sig_registered, ChainCounters{});
  EXPECT_EQ(stored.single_sig_registered_native, ChainCounters{});
  EXPECT_EQ(stored.multi_sig_registered, 0u);
  // The settings began without a session id, so this one can only come from the Login reply.
  EXPECT_EQ(stored.session_id, server.session_id);

  // The cookie file holds the server's cookie and only the user may read it.
  const auto cookie = w.data_dir() / "brevisto.cookie";
  std::ifstream in(cookie);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "cookie-2");
  struct stat st {};
  ASSERT_EQ(::stat(cookie.c_str(), &st), 0);
  // The mask drops the file type bits of st_mode and leaves the permissions: read and write for
  // the owner, nothing for group or others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // Stablecoins get price updates; AMP assets are announced as such.
  std::size_t price_subscriptions = 0;
  // Counts over the harness's full list, since names() leaves PriceUpdateSubscribe out. Each
  // comparison adds 0 or 1.
  for (auto& n : w.request_names()) price_subscriptions += n == "PriceUpdateSubscribe";
  EXPECT_EQ(price_subscriptions, 1u);
  const auto amp = w.posts_of(From::kAmpAssets);
  ASSERT_EQ(amp.size(), 1u);
  ASSERT_EQ(amp[0].amp_assets().assets_size(), 1);
  EXPECT_EQ(amp[0].amp_assets().assets(0), std::string(64, 'b'));
  // The four built-in assets of the network at start, then the server's three.
  const auto assets = w.posts_of(From::kNewAsset);
  EXPECT_EQ(assets.size(), 7u);
  // An asset without an icon of its own gets the default icon.
  for (const auto& a : assets) EXPECT_FALSE(a.new_asset().icon().empty()) << a.new_asset().asset_id();
  EXPECT_EQ(w.posts_of(From::kServerStatus).size(), 1u);
  EXPECT_EQ(w.posts_of(From::kServerConnected).size(), 1u);

  // Neither the device key nor the cookie reach the log.
  EXPECT_EQ(logs.count_containing("device-key-new"), 0u) << logs.dump();
  EXPECT_EQ(logs.count_containing("cookie-2"), 0u);
}

TEST_F(LoginFixture, AKeyTheServerForgotIsReplaced) {
  // With a stored key the worker asks VerifyDevice first. This answer makes it register again on
  // the same connection, which replaces the key and sets the {9, 9} counters back to zero.
  server.verify = brevisto_api::DeviceState::Unregistered;
  Settings settings;
  settings.device_key = "device-key-old";
  settings.single_sig_registered = {{9, 9}};
  run(settings);
  const auto sent = names();
  ASSERT_GE(sent.size(), 6u);
  EXPECT_EQ(sent[4], "VerifyDevice");
  EXPECT_EQ(sent[5], "RegisterDevice");
  EXPECT_EQ(w.store->stored().device_key, "device-key-new");
  EXPECT_EQ(w.store->stored().single_sig_registered, ChainCounters{});
  EXPECT_TRUE(logs.has("WARN brevisto_client::worker device_key is not registered"));
}

TEST_F(LoginFixture, AKnownDeviceAndTheSameSessionWriteNoSettings) {
  Settings settings;
  settings.device_key = "device-key-old";
  // The same id the server is going to return. With another one the login would have something new
  // to store, and the count of saves would not stay at 0.
  settings.session_id = server.session_id;
  run(settings);
  EXPECT_EQ(names()[4], "VerifyDevice");
  EXPECT_EQ(w.store->saves(), 0);
  EXPECT_TRUE(logs.has("INFO brevisto_client::worker device_key is registered"));
}

TEST_F(LoginFixture, TheStoredCookieAndTheApiKeySettingAreSent) {
  const std::string key(64, 'e');
  ASSERT_TRUE(set_api_key_setting(key));
  // A refused value must leave the earlier one in place: the request at the end still carries the
  // 64-character key.
  EXPECT_FALSE(set_api_key_setting("not a key"));
  // The worker has not run yet, so its directory may not exist, and ofstream does not create one.
  // The temporary stream closes at the end of its statement, so the cookie is in the file before
  // the worker starts.
  std::filesystem::create_directories(w.data_dir());
  std::ofstream(w.data_dir() / "brevisto.cookie") << "cookie-1";
  run(Settings{});
  // The setting is not part of the fixture, so it would carry over to later tests in the same
  // process, and the first-connection test expects the default key.
  reset_api_key_setting();
  std::lock_guard lock(server.mutex);
  ASSERT_TRUE(server.login_client);
  EXPECT_EQ(server.login_client->cookie, "cookie-1");
  EXPECT_EQ(server.login_client->api_key, key);
}

TEST_F(LoginFixture, FailedLoginRequestsAreOnlyLogged) {
  // Starts the worker without run(), whose wait for ServerConnected could not succeed here. Two
  // kinds of failure are covered: Login gets a successful reply of the wrong type, and every other
  // request gets an error.
  w.answer([](const brevisto_api::Request& r) -> std::optional<brevisto_api::ResponseResult> {
    if (request_name(r) == "Login") return ok_case<response_case("Ping")>();  // the wrong reply
    return err(brevisto_api::ErrorCode::InternalError, "down");
  });
  w.start();
  // Waits for the link only, not for the login, which does not complete in this test.
  w.wait_connected();
  w.settle();
  EXPECT_TRUE(logs.has("DEBUG brevisto_client::worker LoginClient failed: Error { code: InternalError, message: \"down\" }"))
      << logs.dump();
  EXPECT_TRUE(logs.has("ERROR brevisto_client::worker unexpected Login response"));
  EXPECT_TRUE(w.posts_of(From::kServerConnected).empty());
  // The cookie file comes from a successful LoginClient reply, so an error must not leave one
  // behind.
  EXPECT_FALSE(std::filesystem::exists(w.data_dir() / "brevisto.cookie"));
}

}  // namespace
}  // namespace brevisto_client::worker
