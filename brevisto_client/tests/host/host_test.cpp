// Loads libbrevisto_client by file name, as the app does, and drives it only
// through its C exports.

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "brevisto.pb.h"
#include "brevisto_client/ffi/brevisto_client.h"
#include "brevisto_client/tests/host/host_library.h"
#include "proto/codec.h"

namespace {

using namespace host_test;

constexpr const char* kLiquidPolicyAsset =
    "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
constexpr const char* kTestnetPolicyAsset =
    "144c654344aa716d6f3abcc1ca90e5641e4e2a7f633bc09fe3baf64585819a49";

std::atomic<int>& refused_posts() {
  static std::atomic<int>& count = *new std::atomic<int>(0);
  return count;
}

}  // namespace

TEST(ClientLibrary, ExportsOnlyItsCFunctions) {
  const std::string command = std::string("nm -D --defined-only ") + BREVISTO_CLIENT_LIBRARY;
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::set<std::string> names;
  char line[1024];
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    const auto space = text.rfind(' ');
    const std::string name = text.substr(space + 1);
    // The Bluetooth LE bridge's exports are checked in ble_host_test.cpp.
    if (name.starts_with("ffi_brevisto_jade_") || name.starts_with("bridge_brevisto_jade_") ||
        name.starts_with("BRIDGE_META_"))
      continue;
    names.insert(name);
  }
  ASSERT_EQ(pclose(pipe), 0);
  const std::set<std::string> expected = {
      "brevisto_init_post_function", "brevisto_client_start",       "brevisto_send_request",
      "brevisto_msg_ptr",            "brevisto_msg_len",            "brevisto_msg_free",
      "brevisto_check_addr",         "brevisto_generate_mnemonic12", "brevisto_verify_mnemonic",
      "brevisto_string_free",        "brevisto_process_background"};
  EXPECT_EQ(names, expected);
}

// Each environment id starts a worker whose first reply names the policy
// asset of the environment's network; requests are accepted afterwards.
TEST(ClientLibrary, StartsEveryEnvironment) {
  const struct {
    std::int32_t env;
    const char* policy_asset;
  } cases[] = {{0, kLiquidPolicyAsset}, {4, kLiquidPolicyAsset}, {5, kTestnetPolicyAsset},
               {6, kTestnetPolicyAsset}};
  std::set<std::uint64_t> handles;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.env);
    const std::int64_t port = 1000 + c.env;
    const std::uint64_t client = start(c.env, port);
    ASSERT_NE(client, 0u);
    handles.insert(client);
    const auto reply = read_reply(next_post(port));
    ASSERT_EQ(reply.msg_case(), brevisto::proto::From::kEnvSettings);
    EXPECT_EQ(reply.env_settings().policy_asset_id(), c.policy_asset);
    EXPECT_EQ(reply.env_settings().usdt_asset_id().size(), 64u);

    brevisto::proto::To to;
    to.mutable_logout();
    const std::string bytes = encode(to);
    lib().send_request(client, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    lib().process_background("{\"data\":{}}");  // returns once the worker is done with it
  }
  EXPECT_EQ(handles.size(), 4u);
}

// Without a post function every reply is refused and dropped; the worker
// ends after the request (as after any refused post), and the next start
// goes through.
TEST(ClientLibrary, RepliesWithoutPostFunctionAreDropped) {
  lib().init_post_function(nullptr);
  const std::uint64_t first = lib().client_start(0, work_dir().c_str(), "v", 2000);
  brevisto::proto::To to;
  to.mutable_logout();
  const std::string bytes = encode(to);
  lib().send_request(first, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  // The worker posts its first reply before it serves its channel, so once
  // this payload is processed that reply was already refused.
  lib().process_background("{}");
  const std::uint64_t second = start(5, 2001);
  EXPECT_NE(first, second);
  EXPECT_EQ(read_reply(next_post(2001)).env_settings().policy_asset_id(), kTestnetPolicyAsset);
  std::lock_guard lock(posts().mutex);
  for (const auto& p : posts().queue) EXPECT_NE(p.port, 2000);
}

TEST(ClientLibrary, Mnemonics) {
  for (int i = 0; i < 20; ++i) {
    char* phrase = lib().generate_mnemonic12();
    ASSERT_NE(phrase, nullptr);
    const std::string copy(phrase);
    EXPECT_EQ(std::count(copy.begin(), copy.end(), ' '), 11) << copy;
    EXPECT_TRUE(lib().verify_mnemonic(phrase)) << copy;
    lib().string_free(phrase);
  }
  const struct {
    const char* phrase;
    bool valid;
  } cases[] = {
      {"legal winner thank year wave sausage worth useful legal winner thank yellow", true},
      {"abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon "
       "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon art",
       true},
      // valid 18 words: not a length the wallet takes
      {"abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon "
       "abandon abandon abandon abandon abandon agent",
       false},
      {"legal winner thank year wave sausage worth useful legal winner thank thank", false},
      {"legal winner thank year wave sausage worth useful legal winner thank yellowish", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(lib().verify_mnemonic(c.phrase), c.valid) << c.phrase;
}

TEST(ClientLibrary, CheckAddress) {
  const std::uint64_t liquid = start(0, 3000);
  (void)read_reply(next_post(3000));
  const std::uint64_t testnet = start(6, 3001);
  (void)read_reply(next_post(3001));
  const struct {
    std::uint64_t client;
    const char* addr;
    std::int32_t type;
    bool valid;
  } cases[] = {
      {liquid, "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4", BREVISTO_ADDR_BITCOIN, true},
      {liquid, "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2", BREVISTO_ADDR_BITCOIN, true},
      {liquid, "3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy", BREVISTO_ADDR_BITCOIN, true},
      {liquid, "mipcBbFg9gMiCh81Kj8tqqdgoZub1ZJRfn", BREVISTO_ADDR_BITCOIN, false},
      {testnet, "mipcBbFg9gMiCh81Kj8tqqdgoZub1ZJRfn", BREVISTO_ADDR_BITCOIN, true},
      {testnet, "tb1pqqqqp399et2xygdj5xreqhjjvcmzhxw4aywxecjdzew6hylgvsesf3hn0c", BREVISTO_ADDR_BITCOIN, true},
      {testnet, "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4", BREVISTO_ADDR_BITCOIN, false},
      {liquid,
       "lq1qq08xhpgpaj8zm2598y3x72g83zlf2tayyd67lncxnzaccfyu3epa9wkung00l5kdk7qnx83j2m6cuutzw6w270xy438w3wany",
       BREVISTO_ADDR_LIQUID, true},
      {liquid, "VJL6TKbkaiH1QTXKZRYp47cKiA9J5KW7AYvDJPbgX8ozHX85dQ7MocAPEFwhdj1w3JaNLFFuvQvZ1K3h",
       BREVISTO_ADDR_LIQUID, true},
      // a Liquid address is not a Bitcoin one
      {liquid,
       "lq1qq08xhpgpaj8zm2598y3x72g83zlf2tayyd67lncxnzaccfyu3epa9wkung00l5kdk7qnx83j2m6cuutzw6w270xy438w3wany",
       BREVISTO_ADDR_BITCOIN, false},
      // valid but unconfidential
      {liquid, "ex1qhtwf58hl6txm0qfnrce9davww938d890fjcwun", BREVISTO_ADDR_LIQUID, false},
      {liquid, "GiUrKiEkV5dwbZrpQtjunwuF1QCFBN1AgV", BREVISTO_ADDR_LIQUID, false},
      // a testnet address on the main network, and the other way round
      {liquid,
       "tlq1qqd2dxwt65zaylaf3lfss7dmcuhz3vkz7m9d74fxvkp9j99gtkwe2h66g4eg4ek6p5jsjtmdauvg8kntrm8xxk6tg0zkywzj39",
       BREVISTO_ADDR_LIQUID, false},
      {testnet,
       "tlq1qqd2dxwt65zaylaf3lfss7dmcuhz3vkz7m9d74fxvkp9j99gtkwe2h66g4eg4ek6p5jsjtmdauvg8kntrm8xxk6tg0zkywzj39",
       BREVISTO_ADDR_LIQUID, true},
      {testnet,
       "lq1qq08xhpgpaj8zm2598y3x72g83zlf2tayyd67lncxnzaccfyu3epa9wkung00l5kdk7qnx83j2m6cuutzw6w270xy438w3wany",
       BREVISTO_ADDR_LIQUID, false},
      {liquid, "", BREVISTO_ADDR_LIQUID, false},
      {liquid, "not an address", BREVISTO_ADDR_BITCOIN, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lib().check_addr(c.client, c.addr, c.type), c.valid) << c.addr << " type " << c.type;
  }
}

namespace {

// Sends `to` and then a marker request that every running worker answers
// (blinded values of a transaction nobody knows); returns the replies
// posted to `port` before the marker's.
std::vector<brevisto::proto::From> replies_before_marker(std::uint64_t client, std::int64_t port,
                                                         const std::string& bytes) {
  lib().send_request(client, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  brevisto::proto::To marker;
  marker.mutable_blinded_values()->set_txid(std::string(64, '9'));
  send(client, marker);
  std::vector<brevisto::proto::From> out;
  for (;;) {
    auto reply = read_reply(next_post(port));
    if (reply.has_blinded_values() && reply.blinded_values().txid() == std::string(64, '9')) return out;
    out.push_back(std::move(reply));
  }
}

std::string bytes_of(std::initializer_list<std::uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

// Requests that decode but carry numbers or texts the worker cannot use are
// data, not misuse: they get their error reply or none, and the worker goes on.
TEST(ClientLibrary, UnusableRequestDataIsAnsweredWithoutStopping) {
  const std::int64_t port = 3100;
  const std::uint64_t client = start(6, port);
  (void)read_reply(next_post(port));
  brevisto::proto::To memo;
  memo.mutable_set_memo()->set_account(brevisto::proto::REG);
  memo.mutable_set_memo()->set_txid("not a txid");
  memo.mutable_set_memo()->set_memo("m");
  brevisto::proto::To blinded;
  blinded.mutable_blinded_values()->set_txid(std::string(64, 'g'));
  const struct {
    const char* name;
    std::string bytes;
    std::string reply;  // the text form of the one reply, empty for none
  } cases[] = {
      {"page 9", bytes_of({0x98, 0x01, 0x09}), ""},                   // field 19, varint 9
      {"receive address of account 3", bytes_of({0x58, 0x03}), "show_message { text: \"invalid account\" }"},
      {"utxos of account 7", bytes_of({0x88, 0x01, 0x07}), ""},       // field 17
      {"addresses of account 0", bytes_of({0x90, 0x01, 0x00}), ""},   // field 18
      {"memo on a txid that is not one", encode(memo), ""},
      {"blinded values of a txid that is not hex", encode(blinded),
       "blinded_values { txid: \"" + std::string(64, 'g') + "\" error_msg: \"invalid txid\" }"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> texts;
    for (const auto& r : replies_before_marker(client, port, c.bytes)) {
      // Only the replies these requests could have; the start's assets and
      // the connection events of the unreachable local server come between.
      if (r.has_show_message() || r.has_blinded_values() || r.has_load_utxos() || r.has_load_addresses() ||
          r.has_recv_address()) {
        texts.push_back(r.ShortDebugString());
      }
    }
    if (c.reply.empty()) {
      EXPECT_TRUE(texts.empty()) << texts.front();
    } else {
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_EQ(texts[0], c.reply);
    }
  }
}

// Mutated encodings of ordinary requests: every one that still decodes to a
// request goes to the worker, which keeps answering. Requests that would
// reach outside peers (login, PIN server, proxy and network changes) are
// left out; the seed is fixed.
TEST(ClientLibrary, MutatedRequestsNeverStopTheWorker) {
  const std::int64_t port = 3200;
  const std::uint64_t client = start(6, port);
  (void)read_reply(next_post(port));
  std::vector<std::string> seeds;
  auto seed = [&](auto fill) {
    brevisto::proto::To to;
    fill(to);
    seeds.push_back(to.SerializePartialAsString());  // required fields may stay unset
  };
  using To = brevisto::proto::To;
  seed([](To& to) {
    to.mutable_set_memo()->set_account(brevisto::proto::AMP_);
    to.mutable_set_memo()->set_txid(std::string(64, 'a'));
    to.mutable_set_memo()->set_memo("memo");
  });
  seed([](To& to) { to.mutable_blinded_values()->set_txid(std::string(64, 'b')); });
  seed([](To& to) { to.mutable_show_transaction()->set_txid(std::string(64, 'c')); });
  seed([](To& to) { to.set_active_page(brevisto::proto::PEG_IN); });
  seed([](To& to) { to.set_load_utxos(brevisto::proto::REG); });
  seed([](To& to) { to.set_get_recv_address(brevisto::proto::AMP_); });
  seed([](To& to) { to.mutable_app_state()->set_active(true); });
  seed([](To& to) { to.mutable_create_tx(); });
  seed([](To& to) { to.mutable_market_subscribe(); });
  const std::set<int> outside = {brevisto::proto::To::kLogin, brevisto::proto::To::kEncryptPin,
                                 brevisto::proto::To::kDecryptPin, brevisto::proto::To::kProxySettings,
                                 brevisto::proto::To::kNetworkSettings};
  const auto* oneof = brevisto::proto::To::descriptor()->FindOneofByName("msg");
  std::mt19937 rng(20261215);
  int sent = 0;
  for (int i = 0; i < 100000 && sent < 3000; ++i) {
    if (!send_mutated(client, seeds, rng, *oneof, outside)) continue;
    ++sent;
    if (sent % 200 == 0) {
      for (const auto& p : take_posts(port)) (void)read_reply(p);
    }
  }
  EXPECT_EQ(sent, 3000);
  const auto last = replies_before_marker(client, port, encode([] {
    brevisto::proto::To to;
    to.mutable_show_transaction();
    return to;
  }()));
  (void)last;  // the marker's reply came: the worker is still running
}

TEST(ClientLibraryDeathTest, MisuseStops) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::uint8_t byte = 0;
  for (std::int32_t env : {1, 2, 3, 7, -1}) {
    EXPECT_DEATH(start(env, 1), "panic: .*unknown env") << env;
  }
  // the id is checked before the strings are read
  EXPECT_DEATH(lib().client_start(2, nullptr, nullptr, 1), "unknown env");
  EXPECT_DEATH(lib().client_start(0, "\xff", "v", 1), "called `Result::unwrap\\(\\)` on an `Err` value");
  EXPECT_DEATH(lib().send_request(0, &byte, 1), "assertion failed: client != 0");
  EXPECT_DEATH(
      {
        const auto client = start(0, 1);
        lib().send_request(client, nullptr, 0);
      },
      "assertion failed: !data.is_null\\(\\)");
  EXPECT_DEATH(lib().send_request(start(0, 1), &byte, 0), "empty message");
  // field 1 (login, a message) with a varint: wrong wire type
  const std::uint8_t wrong_wire[] = {0x08, 0x96, 0x01};
  EXPECT_DEATH(lib().send_request(start(0, 1), wrong_wire, sizeof wrong_wire), "message decode failed");
  // only an undeclared field: decodes to an empty To
  const std::uint8_t unknown_only[] = {0xf8, 0x3e, 0x01};
  EXPECT_DEATH(lib().send_request(start(0, 1), unknown_only, sizeof unknown_only), "empty message");
  EXPECT_DEATH(lib().msg_ptr(0), "assertion failed: msg != 0");
  EXPECT_DEATH(lib().msg_len(0), "assertion failed: msg != 0");
  EXPECT_DEATH(lib().msg_free(0), "assertion failed: msg != 0");
  EXPECT_DEATH(lib().check_addr(0, "x", 1), "assertion failed: client != 0");
  EXPECT_DEATH(lib().check_addr(start(0, 1), nullptr, 1), "assertion failed: !addr.is_null\\(\\)");
  EXPECT_DEATH(lib().check_addr(start(0, 1), "\xc3", 1), "invalid c-str");
  EXPECT_DEATH(lib().check_addr(start(0, 1), "x", 3), "unexpected type");
  EXPECT_DEATH(lib().verify_mnemonic("\xe2\x82"), "called `Result::unwrap\\(\\)` on an `Err` value");
  EXPECT_DEATH(lib().process_background("\xff"), "invalid c-str");
}

namespace {
// A post function that refuses every post to port 4999: the app's port of
// that client has closed.
bool refuse_port_4999(std::int64_t port, BrevistoNativeObject* object) {
  if (port == 4999) {
    refused_posts().fetch_add(1);
    return false;
  }
  return record_post(port, object);
}
}  // namespace

// A worker whose posts the app refuses warns and goes on: requests and push
// payloads still reach it, and the process goes on. (A request through a
// handle a later start replaced is the app's misuse and stops the process;
// the worker's own tests hold that case.)
TEST(ClientLibrary, RequestsToAWorkerWhosePostsAreRefusedAreTaken) {
  brevisto::proto::To logout;
  logout.mutable_logout();

  const auto replaced = start(6, 4001);
  (void)read_reply(next_post(4001));
  const auto current = start(6, 4002);
  (void)read_reply(next_post(4002));
  (void)replaced;

  lib().init_post_function(&refuse_port_4999);
  const auto refused = lib().client_start(6, work_dir().c_str(), "v", 4999);
  send(refused, logout);
  lib().process_background("{}");  // dropped or never served: returns either way
  ASSERT_TRUE(eventually([] { return refused_posts().load() >= 2; }));  // envSettings, logout
  for (int i = 0; i < 3; ++i) send(refused, logout);
  lib().process_background("{}");
  lib().init_post_function(&record_post);

  // A new client of this process answers as before.
  const auto again = start(6, 4003);
  (void)replies_before_marker(again, 4003, encode(logout));
  (void)current;
}
