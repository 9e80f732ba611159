// Loads libbrevisto_client by file name, as the app does, and drives it only
// through its C exports.

#include <dlfcn.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "brevisto.pb.h"
#include "brevisto_client/ffi/brevisto_client.h"
#include "brevisto_client/tests/host/host_library.h"

namespace {

using namespace host_test;

constexpr const char* kLiquidPolicyAsset =
    "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
constexpr const char* kTestnetPolicyAsset =
    "144c654344aa716d6f3abcc1ca90e5641e4e2a7f633bc09fe3baf64585819a49";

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
    names.insert(text.substr(space + 1));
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

// Without a post function the reply is dropped; the worker keeps running, and
// the next start (which has to stop it) goes through.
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

// Misuse ends the process with the fixed texts (each in a child process).
// A request case whose enumeration number the schema does not declare is
// still a request: it reaches the worker, which stops on a page number the
// protocol does not have.
TEST(ClientLibraryDeathTest, UndeclaredEnumerationNumberReachesTheWorker) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto send_page_9 = [] {
    const std::uint64_t client = start(0, 3000);
    read_reply(next_post(3000));
    const std::uint8_t active_page_9[] = {0x98, 0x01, 0x09};  // field 19, varint 9
    lib().send_request(client, active_page_9, sizeof active_page_9);
    lib().process_background("{}");  // waits while the worker handles the request
    std::this_thread::sleep_for(std::chrono::seconds(30));
  };
  EXPECT_DEATH(send_page_9(), "must be valid");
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

// A handle whose worker a later start stopped can no longer send.
TEST(ClientLibraryDeathTest, SendingToAStoppedWorkerStops) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        const auto first = start(0, 1);
        (void)start(0, 2);
        brevisto::proto::To to;
        to.mutable_logout();
        const std::string bytes = encode(to);
        lib().send_request(first, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
      },
      "sending to message failed");
}
