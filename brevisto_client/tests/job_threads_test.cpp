// The worker's count of its job threads: waiting for them returns only once
// the last ticket is released, wherever it moved to.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "brevisto_client/worker/job_threads.h"

namespace brevisto_client::worker {
namespace {

TEST(JobThreads, WaitingEndsOnlyWhenTheLastJobThreadHasEnded) {
  auto jobs = std::make_shared<JobThreads>();
  std::promise<void> release;
  auto released = release.get_future().share();
  std::thread job([ticket = jobs->enter(), released] { released.wait(); });
  auto moved = jobs->enter();
  JobThreads::Ticket kept = std::move(moved);  // one count, whoever holds it
  EXPECT_EQ(jobs->running(), 2u);

  auto waiting = std::async(std::launch::async, [&] { jobs->wait_idle(); });
  kept = JobThreads::Ticket();
  EXPECT_EQ(jobs->running(), 1u);
  // The job thread still holds its ticket, so the wait cannot have ended.
  EXPECT_EQ(waiting.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  release.set_value();
  waiting.get();
  EXPECT_EQ(jobs->running(), 0u);
  job.join();
}

}  // namespace
}  // namespace brevisto_client::worker
