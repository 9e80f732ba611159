#include "brevisto_client/worker/address_registration.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "brevisto_client/tests/chain_fixture.h"

namespace brevisto_client::worker {
namespace {

using F = AddressFamily;

// Runs registration to the end as the worker does: one batch, accepted, the next.
std::vector<RegistrationBatch> run_all(RegisteredCounters counters, const UsedIndexes& used, bool amp) {
  std::vector<RegistrationBatch> sent;
  while (true) {
    auto batch = next_registration_batch(counters, used, amp);
    EXPECT_TRUE(batch);
    if (!batch || !*batch || sent.size() > 50) break;
    sent.push_back(**batch);
    apply_registered(counters, **batch);
  }
  return sent;
}

TEST(AddressRegistration, BatchOrderAndSizes) {
  struct Case {
    const char* name;
    RegisteredCounters counters;
    UsedIndexes used;
    bool amp;
    std::vector<RegistrationBatch> want;
  };
  UsedIndexes deep;
  deep.single_sig[0] = 250;
  RegisteredCounters done{{100, 100}, {100, 100}, 100};
  RegisteredCounters partial = done;
  partial.single_sig_native[1] = 40;
  const Case cases[] = {
      {"fresh wallet",
       {},
       {},
       true,
       {{F::Nested, false, 0, 100},
        {F::Nested, true, 0, 100},
        {F::Native, false, 0, 100},
        {F::Native, true, 0, 100},
        {F::MultiSig, false, 0, 100}}},
      {"fresh wallet without AMP", {}, {}, false,
       {{F::Nested, false, 0, 100}, {F::Nested, true, 0, 100}, {F::Native, false, 0, 100}, {F::Native, true, 0, 100}}},
      {"used index 250",
       {},
       deep,
       false,
       {{F::Nested, false, 0, 100},
        {F::Nested, false, 100, 200},
        {F::Nested, false, 200, 300},
        {F::Nested, false, 300, 350},
        {F::Nested, true, 0, 100},
        {F::Native, false, 0, 100},
        {F::Native, true, 0, 100}}},
      {"all registered", done, {}, true, {}},
      {"one chain behind", partial, {}, true, {{F::Native, true, 40, 100}}},
  };
  for (const auto& c : cases) EXPECT_EQ(run_all(c.counters, c.used, c.amp), c.want) << c.name;
}

TEST(AddressRegistration, CountersNearTheTopAreErrors) {
  RegisteredCounters counters;
  counters.single_sig_native[0] = UINT32_MAX - 50;
  EXPECT_EQ(next_registration_batch(counters, {}, false).error(), RegistrationError::IndexOutOfRange);
  UsedIndexes used;
  used.multi_sig = UINT32_MAX;
  RegisteredCounters done{{100, 100}, {100, 100}, 0};
  EXPECT_EQ(next_registration_batch(done, used, true).error(), RegistrationError::IndexOutOfRange);
  EXPECT_FALSE(*next_registration_batch(done, used, false));  // AMP not connected: not looked at
}

TEST(AddressRegistration, AddressesOfEachFamily) {
  const auto wallet = testing::chain_fixture_json("wallet.json");
  auto native = elements::ExtendedKey::from_string(wallet["descriptors"][0]["account_tpub"].get<std::string>());
  auto nested = elements::ExtendedKey::from_string(wallet["descriptors"][2]["account_tpub"].get<std::string>());
  ASSERT_TRUE(native && nested);
  std::vector<std::uint32_t> pointers;
  RegistrationKeys keys{&*nested, &*native, elements::kElementsRegtestParams,
                        [&](std::uint32_t p) -> std::expected<std::string, std::string> {
                          pointers.push_back(p);
                          return "amp" + std::to_string(p);
                        }};
  auto find = [&](const std::string& type, const std::string& chain, int index) {
    for (const auto& a : wallet["addresses"])
      if (a["script_type"] == type && a["chain"] == chain && a["index"] == index) return a["address"].get<std::string>();
    return std::string();
  };
  auto nested_internal = batch_addresses({F::Nested, true, 0, 2}, keys);
  ASSERT_TRUE(nested_internal);
  EXPECT_EQ(*nested_internal, (std::vector<std::string>{find("p2sh-p2wpkh", "internal", 0), find("p2sh-p2wpkh", "internal", 1)}));
  auto native_external = batch_addresses({F::Native, false, 20, 23}, keys);
  ASSERT_TRUE(native_external);
  EXPECT_EQ(native_external->back(), find("p2wpkh", "external", 22));
  EXPECT_EQ(native_external->size(), 3u);

  EXPECT_EQ(*batch_addresses({F::MultiSig, false, 7, 9}, keys), (std::vector<std::string>{"amp7", "amp8"}));
  // AMP pointers at 2^31 and above are refused before the AMP account is asked.
  pointers.clear();
  EXPECT_EQ(batch_addresses({F::MultiSig, false, 0x7fffffff, 0x80000064}, keys).error(),
            RegistrationError::IndexOutOfRange);
  EXPECT_TRUE(pointers.empty());
  EXPECT_EQ(batch_addresses({F::Native, true, 0x80000000, 0x80000001}, keys).error(),
            RegistrationError::IndexOutOfRange);

  EXPECT_EQ(registration_log_text({F::Nested, false, 0, 2}, *nested_internal),
            "register nested addresses, is_internal: false, first: " + nested_internal->front() +
                ", last: " + nested_internal->back() + ", count: 2...");
  EXPECT_EQ(registration_log_text({F::MultiSig, false, 7, 9}, {"amp7", "amp8"}),
            "register multi-sig addresses, first: amp7, last: amp8, count: 2...");
}

}  // namespace
}  // namespace brevisto_client::worker
