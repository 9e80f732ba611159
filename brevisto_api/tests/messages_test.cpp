/*
 * Checks how local message details and device records are read from a full response text. Two
 * helpers wrap a fragment in its envelope and hand back the parsed part or the error message, so
 * the table lists just the details. The device test also checks that the debug text hides the
 * device key.
 */
#include <gtest/gtest.h>

#include <string>

#include "brevisto_api/envelope.h"

namespace brevisto_api {
namespace {

const std::string kMessageTxid = "0000000000000000000000000000000000000000000000000000000000000001";

std::expected<Notification, std::string> notification(const std::string& payload) {
  auto m = read_response_message(R"({"Notification":)" + payload + "}");
  if (!m) return std::unexpected(m.error().message);
  return std::get<Notification>(m->value);
}

// Returns the position of the variant chosen for the details, which is enough to tell a known kind
// from the catch-all.
std::expected<std::size_t, std::string> local_details(const std::string& details) {
  auto n = notification(R"({"LocalMessage":{"title":"t","body":"b","details":)" + details + "}}");
  if (!n) return std::unexpected(n.error());
  return std::get<LocalMessageNotification>(n->value).details.value.index();
}

TEST(LocalMessage, DetailsWithCatchAll) {
  struct Case {
    std::string details;
    std::optional<std::size_t> index;  // nullopt: fails
    std::string error;
  };
  // Names other than Wallet and Peg fall to position 2, as a bare string or with null, but not
  // with other content. A known name never falls through: a bare "Peg" is an error, because that
  // kind needs a struct body.
  const Case cases[] = {
      {R"({"Wallet":{"txid":")" + kMessageTxid + R"("}})", 0, ""},
      {R"({"Wallet":[")" + kMessageTxid + R"("]})", 0, ""},
      {R"({"Peg":{}})", 1, ""},
      {R"({"Peg":[]})", 1, ""},
      {R"("Anything")", 2, ""},
      {R"({"Anything":null})", 2, ""},
      {R"("Peg")", std::nullopt, "invalid type: unit variant, expected struct variant"},
      {R"({"Wallet":{}})", std::nullopt, "missing field `txid`"},
      {R"({"Anything":1})", std::nullopt, "invalid type: integer `1`, expected unit"},
  };
  for (const auto& c : cases) {
    auto r = local_details(c.details);
    // Tests whether an index is present, not its value, so the expected position 0 still counts as
    // success.
    if (c.index) {
      ASSERT_TRUE(r) << c.details << ": " << r.error();
      EXPECT_EQ(*r, *c.index) << c.details;
    } else {
      ASSERT_FALSE(r) << c.details;
      EXPECT_EQ(r.error(), c.error) << c.details;
    }
  }
}

TEST(DeviceRecords, StatesAndMaskedKey) {
  auto m = read_response_message(R"({"Response":[{"Int":1},{"Ok":{"VerifyDevice":{"device_state":"Registered"}}}]})");
  ASSERT_TRUE(m) << m.error().text();
  // Same reply with an unlisted state, which must fail and name the accepted ones.
  auto bad = read_response_message(R"({"Response":[{"Int":1},{"Ok":{"VerifyDevice":{"device_state":"Known"}}}]})");
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().message, "unknown variant `Known`, expected one of `Unregistered`, `Registered`");
  EXPECT_EQ(brevisto_types::debug_text(RegisterDeviceResponse{"secret-device"}),
            "RegisterDeviceResponse { device_key: *** }");
}

}  // namespace
}  // namespace brevisto_api
