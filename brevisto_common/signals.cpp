#include "brevisto_common/signals.h"

#include <csignal>

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>

#include "base/log.h"
#include "base/panic.h"

namespace brevisto_common {

void Notify::notify_waiters() {
  {
    std::lock_guard lock(mutex_);
    ++generation_;
  }
  cv_.notify_all();
}

void Notify::wait() {
  std::unique_lock lock(mutex_);
  const std::uint64_t start = generation_;
  cv_.wait(lock, [&] { return generation_ != start; });
}

bool Notify::wait_for(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  const std::uint64_t start = generation_;
  return cv_.wait_for(lock, timeout, [&] { return generation_ != start; });
}

std::uint64_t Notify::notifications() const {
  std::lock_guard lock(mutex_);
  return generation_;
}

namespace {

void wait_next(std::shared_ptr<boost::asio::signal_set> signals, std::shared_ptr<Notify> notify) {
  signals->async_wait([signals, notify](const boost::system::error_code& ec, int) {
    if (ec == boost::asio::error::operation_aborted) return;
    if (ec) base::panic("must not fail");
    base::log::debug("brevisto_common::signals", "received interrupt signal");
    notify->notify_waiters();
    wait_next(signals, notify);
  });
}

}  // namespace

std::shared_ptr<Notify> watch_interrupt_signal(boost::asio::io_context& runtime) {
  auto notify = std::make_shared<Notify>();
  auto signals = std::make_shared<boost::asio::signal_set>(runtime);
  boost::system::error_code ec;
  signals->add(SIGINT, ec);
  if (ec) base::panic("must not fail");
  wait_next(std::move(signals), notify);
  return notify;
}

}  // namespace brevisto_common
