// A history page the server answers with a reply of another kind ends with
// an error, under the request's id, as a failed page does: the app is not
// left waiting for it.

#include <gtest/gtest.h>

#include "brevisto_client/tests/market_fixture.h"

namespace brevisto_client::worker {
namespace {

using namespace market_fixture;

TEST_F(MarketFixture, AHistoryReplyOfAnotherKindEndsItsPageWithAnError) {
  config.wrong_kind = {"load_history"};
  configure(config);
  login();
  To history;
  history.mutable_load_history()->set_count(10);
  history.mutable_load_history()->set_request_id(43);
  const auto page = wait_post(From::kLoadHistory, 1, [&] { w.send_ui(history); }).load_history();
  EXPECT_EQ(page.request_id(), 43u);
  EXPECT_EQ(page.error_msg(), "Unexpected response");
  EXPECT_EQ(page.list_size(), 0);
  EXPECT_TRUE(logs.has("ERROR brevisto_client::worker::market_worker unexpected markets response, expected LoadHistory"));
  std::vector<std::string> shown;
  for (const auto& p : w.posts_of(From::kShowMessage)) shown.push_back(p.show_message().text());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "History loading failed: Unexpected response"), shown.end());
}

}  // namespace
}  // namespace brevisto_client::worker
