// The export bodies and the least worker, driven through the static core.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "brevisto_client/ffi/app_port.h"
#include "brevisto_client/tests/capture_logger.h"
#include "brevisto_client/tests/eventually.h"
#include "brevisto_client/ffi/client.h"
#include "brevisto_client/ffi/work_folder_lock.h"
#include "brevisto_client/worker/server_link.h"
#include "brevisto_client/worker/state.h"
#include "brevisto_client/worker/worker.h"
#include "base/log.h"
#include "testing/paths/test_paths.h"

using namespace brevisto_client;
using namespace std::chrono_literals;
namespace blog = base::log;

namespace {

using brevisto_client::testing::CaptureLogger;


// A worker the test controls: it hands each Background to `on_background`.
struct FakeWorker {
  explicit FakeWorker(std::function<void(worker::Background&)> on_background) {
    auto [tx, rx] = brevisto_common::channel<worker::WorkerMessage>();
    owned_ = std::make_unique<ffi::ClientRecord>(tx, brevisto_types::Env::Prod);
    record = owned_.get();
    thread = std::thread([rx = std::move(rx), on_background]() mutable {
      while (auto msg = rx.recv()) {
        if (auto* bg = std::get_if<worker::Background>(&*msg)) on_background(*bg);
        if (std::holds_alternative<worker::Quit>(*msg)) break;
      }
    });
  }
  ~FakeWorker() {
    (void)record->sender.send(worker::Quit{});
    thread.join();
  }
  // Freed after the thread is joined: unlike a real one, nothing can reach
  // this record once the test is over.
  std::unique_ptr<ffi::ClientRecord> owned_;
  ffi::ClientRecord* record;
  std::thread thread;
};

// A clock the fake worker moves on.
struct FakeClock {
  std::atomic<std::int64_t> ms{0};
  std::chrono::steady_clock::time_point now() const {
    return std::chrono::steady_clock::time_point(std::chrono::milliseconds(ms.load()));
  }
};

constexpr std::string_view kFfi = "brevisto_client::ffi";

}  // namespace

TEST(ProcessBackground, WithoutClientReturnsAtOnce) {
  CaptureLogger logs;
  ffi::process_background_for(nullptr, "{\"a\":1}", {});
  EXPECT_TRUE(logs.has(fmt::format("INFO {} background message received, client: 0, data: {{\"a\":1}}", kFfi)));
  EXPECT_EQ(logs.lines().size(), 1u);
}

TEST(ProcessBackground, ReturnsWhenTheWorkerIsDone) {
  FakeClock clock;
  const struct {
    const char* name;
    bool send_value;
  } cases[] = {{"released", false}, {"value sent", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CaptureLogger logs;
    FakeWorker worker([&](worker::Background& bg) {
      EXPECT_EQ(bg.payload, "{}");
      clock.ms += 3400;  // busy for 3.4 seconds
      if (c.send_value) {
        (void)bg.done.send(std::monostate{});
      } else {
        bg.done.release();
      }
    });
    ffi::process_background_for(worker.record, "{}", {std::chrono::hours(1), [&] { return clock.now(); }});
    EXPECT_TRUE(logs.has(fmt::format("INFO {} background message processing done (3 seconds)", kFfi)));
    EXPECT_FALSE(logs.has_prefix("WARN"));
  }
}

TEST(ProcessBackground, GivesUpAfterTheTimeout) {
  CaptureLogger logs;
  std::mutex hold;
  std::unique_lock held(hold);
  FakeWorker worker([&](worker::Background& bg) {
    std::lock_guard wait_for_test(hold);  // busy until the test is past its wait
    bg.done.release();
  });
  ffi::process_background_for(worker.record, "{}", {10ms, {}});
  held.unlock();
  EXPECT_TRUE(logs.has(fmt::format("WARN {} wait timeout", kFfi)));
  EXPECT_FALSE(logs.has_prefix(fmt::format("INFO {} background message processing done", kFfi)));
}

namespace {
std::mutex g_posts_mutex;
std::vector<std::pair<std::int64_t, std::uint64_t>> g_posts;
bool accept_post(std::int64_t port, BrevistoNativeObject* object) {
  std::lock_guard lock(g_posts_mutex);
  g_posts.emplace_back(port, static_cast<std::uint64_t>(object->value.as_int64));
  return true;
}
}  // namespace

TEST(Worker, ServesUiBackgroundAndQuit) {
  CaptureLogger logs;
  ffi::set_post_function(&accept_post);
  auto [tx, rx] = brevisto_common::channel<worker::WorkerMessage>();
  const auto dir = std::filesystem::path(BREVISTO_BINARY_DIR) / "test_tmp" / "ffi_worker";
  std::filesystem::create_directories(dir);
  worker::WorkerStart start{tx, std::move(rx), dir.string(), "v",
                            std::make_shared<const std::int64_t>(77), brevisto_types::Env::Testnet};
  std::thread thread(worker::run_worker, std::move(start));

  worker::Ui ui;
  ui.msg.mutable_logout();
  ASSERT_TRUE(tx.send(std::move(ui)));
  for (const char* payload : {"not json", R"({"tx":{"txid":"ab","tx_type":"Send"}})"}) {
    auto [done, finished] = brevisto_common::oneshot<std::monostate>();
    ASSERT_TRUE(tx.send(worker::Background{payload, std::move(done)}));
    EXPECT_EQ(finished.recv().error(), brevisto_common::OneshotError::Closed);  // released, no value
  }
  ASSERT_TRUE(tx.send(worker::Quit{}));
  thread.join();
  EXPECT_FALSE(tx.send(worker::Quit{}));  // the receiving end went with the worker
  ffi::set_post_function(nullptr);

  EXPECT_TRUE(logs.has_prefix("DEBUG brevisto_client::worker from ui: {\"Logout\""))
      << fmt::format("{}", fmt::join(logs.lines(), "\n"));
  EXPECT_TRUE(logs.has_prefix("ERROR brevisto_client::worker parsing FCM message failed: "));
  std::size_t fcm_errors = 0;
  for (const auto& l : logs.lines()) fcm_errors += l.find("parsing FCM") != std::string::npos;
  EXPECT_EQ(fcm_errors, 1u);

  // The first reply: the environment's assets (the network's four built-in
  // assets and the logout's reply follow).
  std::lock_guard lock(g_posts_mutex);
  ASSERT_EQ(g_posts.size(), 6u);
  EXPECT_EQ(g_posts[0].first, 77);
  brevisto::proto::From from;
  const auto handle = g_posts[0].second;
  ASSERT_TRUE(from.ParseFromArray(ffi::msg_ptr(handle), static_cast<int>(ffi::msg_len(handle))));
  ffi::msg_free(handle);
  EXPECT_EQ(from.env_settings().policy_asset_id(),
            "144c654344aa716d6f3abcc1ca90e5641e4e2a7f633bc09fe3baf64585819a49");
  EXPECT_TRUE(logs.has_prefix("DEBUG brevisto_client::worker to ui: {\"EnvSettings\""));
  for (std::size_t i = 1; i < g_posts.size(); ++i) ffi::msg_free(g_posts[i].second);
  g_posts.clear();
}

// A posted map entry leaves out its empty key and zero value.
TEST(Worker, PostedMapEntriesLeaveOutDefaults) {
  ffi::set_post_function(&accept_post);
  brevisto::proto::From rates;
  (*rates.mutable_conversion_rates()->mutable_usd_conversion_rates())[""] = 0.0;
  ASSERT_TRUE(ffi::post_from_message(9, rates));
  std::lock_guard lock(g_posts_mutex);
  ASSERT_EQ(g_posts.size(), 1u);
  const auto handle = g_posts[0].second;
  const std::string bytes(reinterpret_cast<const char*>(ffi::msg_ptr(handle)), ffi::msg_len(handle));
  EXPECT_EQ(bytes, std::string("\xca\x04\x02\x0a\x00", 5));
  ffi::msg_free(handle);
  g_posts.clear();
  ffi::set_post_function(nullptr);
}

TEST(Worker, RefusedPostIsAWarning) {
  CaptureLogger logs;
  ffi::set_post_function(nullptr);
  brevisto::proto::From from;
  from.mutable_env_settings();
  EXPECT_FALSE(ffi::post_from_message(1, from));
  worker::send_to_app(std::make_shared<const std::int64_t>(1), from);
  EXPECT_TRUE(logs.has_prefix("WARN brevisto_client::worker "));
}

namespace {

// Runs `check` in a new process of its own, where no client has started yet
// (the log file is set up once per process, by its first start), whatever
// ran before in this one. `check` returns what did not hold, empty when all
// did; the child ends without its static objects' teardown, under which
// the worker threads it leaves would still run.
void in_fresh_process(const std::function<std::string()>& check) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const std::string failures = check();
        std::fputs(failures.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(failures.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Quits the last started worker and waits until it has left its loop.
void quit_last_worker() {
  auto* last = ffi::last_started_client();
  if (last == nullptr) return;
  while (last->sender.send(worker::Quit{})) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

}  // namespace

// Logging is set up once per process, by the first start, in that start's
// work directory.
TEST(StartClient, LaterStartsStopThePreviousWorkerAndKeepTheFirstLog) {
  const auto root = std::filesystem::path(BREVISTO_BINARY_DIR) / "test_tmp" / "ffi_start";
  in_fresh_process([&] {
    std::string failures;
    auto expect = [&](bool ok, std::string_view what) {
      if (!ok) failures += fmt::format("{}\n", what);
    };
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "a");
    std::filesystem::create_directories(root / "b");
    const auto first = ffi::start_client(brevisto_types::Env::Prod, (root / "a").string(), "v", 1);
    const auto second = ffi::start_client(brevisto_types::Env::Testnet, (root / "b").string(), "v", 2);
    expect(first != 0 && second != 0 && first != second, "two handles");
    expect(reinterpret_cast<std::uintptr_t>(ffi::last_started_client()) == second, "the last client is the second");
    expect(ffi::last_started_client()->env == brevisto_types::Env::Testnet, "the second's environment");
    // The first worker dropped its receiving end before the second start returned.
    expect(!reinterpret_cast<ffi::ClientRecord*>(first)->sender.is_open(), "the first worker has stopped");
    expect(ffi::last_started_client()->sender.is_open(), "the second worker runs");
    expect(!std::filesystem::exists(root / "b" / "brevisto.log"), "no second log file");
    const std::string log_text = read_text(root / "a" / "brevisto.log");
    for (const char* line : {"INFO brevisto_client::ffi started: ",
                             "DEBUG brevisto_client::ffi try to stop a previous worker thread...",
                             "DEBUG brevisto_client::ffi the previous worker thread has been stopped"}) {
      expect(log_text.find(line) != std::string::npos, line);
    }
    // Exactly one stop sequence: the first start found no worker to stop.
    std::size_t stopped = 0;
    for (std::size_t at = 0; (at = log_text.find("has been stopped", at)) != std::string::npos; ++at) ++stopped;
    expect(stopped == 1, "one stop sequence");

    // The app's ids name the internal environments 0, 2, 1 and 3.
    const std::pair<std::int32_t, brevisto_types::Env> ids[] = {{0, brevisto_types::Env::Prod},
                                                                {4, brevisto_types::Env::LocalLiquid},
                                                                {5, brevisto_types::Env::Testnet},
                                                                {6, brevisto_types::Env::LocalTestnet}};
    for (const auto& [id, env] : ids) {
      const auto handle = ffi::client_start(id, (root / "b").string().c_str(), "v", 3);
      expect(handle != 0 && reinterpret_cast<ffi::ClientRecord*>(handle)->env == env, fmt::format("env id {}", id));
    }
    quit_last_worker();
    if (!failures.empty()) failures += log_text;
    return failures;
  });
}

TEST(StartClient, FirstStartMakesAMissingWorkDirectoryOwnerOnly) {
  const auto root = std::filesystem::path(BREVISTO_BINARY_DIR) / "test_tmp" / "ffi_new_work_dir";
  in_fresh_process([&] {
    std::string failures;
    auto expect = [&](bool ok, std::string_view what) {
      if (!ok) failures += fmt::format("{}\n", what);
    };
    std::filesystem::remove_all(root);
    const auto work_dir = root / "new" / "work";  // neither exists yet
    const mode_t old_mask = ::umask(0);
    ffi::start_client(brevisto_types::Env::Prod, work_dir.string(), "v", 1);
    ::umask(old_mask);
    const auto mode = [](const std::filesystem::path& p) {
      return std::filesystem::status(p).permissions() & std::filesystem::perms::mask;
    };
    expect(mode(root / "new") == std::filesystem::perms(0700), "the parent is owner-only");
    expect(mode(work_dir) == std::filesystem::perms(0700), "the work directory is owner-only");
    expect(mode(work_dir / "brevisto.log") == std::filesystem::perms(0600), "the log is owner-only");
    const std::string text = read_text(work_dir / "brevisto.log");
    expect(text.find("INFO brevisto_client::ffi created the work directory " + work_dir.string() + "\n") !=
               std::string::npos,
           "the creation is logged");
    expect(text.find("INFO brevisto_client::ffi started: ") != std::string::npos, "the start is logged");
    quit_last_worker();
    if (!failures.empty()) failures += text;
    return failures;
  });
}

TEST(Utf8, StrictChecks) {
  const struct {
    std::string text;
    bool valid;
  } cases[] = {
      {"", true},          {"ascii", true},          {"\xc3\xa9", true},      {"\xf0\x9f\x98\x80", true},
      {"\xc3", false},     {"\xff", false},          {"\xc0\xaf", false},     // overlong '/'
      {"\xed\xa0\x80", false},                                               // a surrogate
      {"\xf4\x90\x80\x80", false},                                           // above U+10FFFF
      {"\xe2\x82", false}, {"a\x80", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ffi::is_valid_utf8(c.text), c.valid) << c.text;
}

// A worker that ended without being replaced: a request or a push payload
// that reaches it is dropped with a warning.
TEST(StoppedWorker, DropsRequestsAndBackgroundMessages) {
  CaptureLogger logs;
  auto [tx, rx] = brevisto_common::channel<worker::WorkerMessage>();
  rx.close();
  ffi::ClientRecord record{tx, brevisto_types::Env::Prod};
  const auto handle = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&record));
  brevisto::proto::To to;
  to.mutable_logout();
  const std::string bytes = to.SerializeAsString();
  ffi::send_request(handle, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  ffi::process_background_for(&record, "{}", {std::chrono::hours(1), {}});  // returns at once
  EXPECT_TRUE(logs.has(fmt::format("WARN {} sending to message failed: the worker has stopped, request dropped", kFfi)));
  EXPECT_TRUE(logs.has(
      fmt::format("WARN {} sending to message failed: the worker has stopped, background message dropped", kFfi)));
  EXPECT_FALSE(logs.has_prefix(fmt::format("INFO {} background message processing done", kFfi)));
}

// A handle whose worker a later start replaced is misused: the process stops.
TEST(StoppedWorkerDeathTest, ARequestThroughAReplacedHandleStops) {
  auto [tx, rx] = brevisto_common::channel<worker::WorkerMessage>();
  rx.close();
  ffi::ClientRecord record{tx, brevisto_types::Env::Prod};
  record.replaced = true;
  const auto handle = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&record));
  brevisto::proto::To to;
  to.mutable_logout();
  const std::string bytes = to.SerializeAsString();
  EXPECT_DEATH(ffi::send_request(handle, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
               "sending to message failed");
}

// A previous worker that reads its channel late is sent Quit at every pause
// until it leaves its loop, with no limit; the start then waits for its
// thread's end, when it has let go of its work folder.
TEST(StartClient, AStartWaitsForThePreviousWorkerToEnd) {
  CaptureLogger logs;
  auto [tx, rx] = brevisto_common::channel<worker::WorkerMessage>();
  std::promise<void> ended;
  std::mutex order_mutex;
  std::vector<std::string> order;
  auto note = [&](std::string what) {
    std::lock_guard lock(order_mutex);
    order.push_back(std::move(what));
  };
  std::thread leaving;
  int pauses = 0;
  std::size_t quits = 0;
  ffi::WorkerStopWait wait;
  // Far past any wait a start once gave up at.
  constexpr int kBusyPauses = 200;
  wait.pause = [&](std::chrono::milliseconds) {
    if (++pauses < kBusyPauses) return;
    while (auto m = rx.try_recv()) quits += std::holds_alternative<worker::Quit>(*m);
    rx.close();
    // The rest of its thread, after its loop.
    leaving = std::thread([&] {
      note("ended");
      ended.set_value();
    });
  };
  ffi::stop_previous_worker({tx, ended.get_future().share()}, wait);
  note("returned");
  leaving.join();
  EXPECT_EQ(pauses, kBusyPauses);
  EXPECT_EQ(quits, static_cast<std::size_t>(kBusyPauses));
  EXPECT_EQ(order, (std::vector<std::string>{"ended", "returned"}));
  EXPECT_TRUE(logs.has(fmt::format("DEBUG {} the previous worker thread has been stopped", kFfi)));
  EXPECT_FALSE(logs.has_prefix(fmt::format("WARN {}", kFfi)));
}

namespace {

// A work folder of its own for one test, with nothing in it.
std::filesystem::path fresh_work_dir(std::string_view name) {
  const auto dir = std::filesystem::path(BREVISTO_BINARY_DIR) / "test_tmp" / "ffi_lock" / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// A worker start that posts nowhere and connects to nothing.
void quiet(worker::WorkerStart& start) {
  start.post = [](brevisto::proto::From&) { return true; };
  start.link_factory = [](worker::WsCallback) -> std::unique_ptr<worker::ServerLink> {
    struct Idle final : worker::ServerLink {
      bool send(worker::WsCommand) override { return true; }
      bool reconnect_hint() override { return true; }
    };
    return std::make_unique<Idle>();
  };
}

bool folder_is_locked(const std::filesystem::path& dir) { return !ffi::WorkFolderLock::take(dir.string()); }

}  // namespace

// The worker of an earlier start on the same folder is in a slow job (a
// login whose sessions take long to open) when the next start comes: the
// new worker starts only once the old one has finished the job, written
// its settings and ended, so no two workers write one folder.
TEST(StartClient, ANewStartOnTheFolderWaitsForTheOldWorkersSlowJob) {
  const auto dir = fresh_work_dir("slow_job");
  std::promise<void> entered, release;
  auto released = release.get_future().share();
  std::atomic<bool> job_done{false};
  ffi::StartOptions first_options;
  first_options.adjust = [&](worker::WorkerStart& start) {
    quiet(start);
    start.hooks.open_wallet = [&, released](worker::WorkerData& data, const worker::LoginChoice&,
                                            const std::string&) -> std::expected<worker::OpenedWallet, std::string> {
      entered.set_value();
      released.wait();
      data.settings.login_id = "written by the old worker";
      worker::save_settings(data);
      job_done = true;
      return std::unexpected(std::string("no wallet in this test"));
    };
  };
  const auto first = ffi::start_client(brevisto_types::Env::Testnet, dir.string(), "v", 1, first_options);
  ASSERT_NE(first, 0u);
  EXPECT_TRUE(folder_is_locked(dir));
  brevisto::proto::To login;
  login.mutable_login()->set_mnemonic(
      "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about");
  const std::string bytes = login.SerializeAsString();
  ffi::send_request(first, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  entered.get_future().wait();

  // The job ends only after many pauses of the next start: longer than any
  // wait with a limit would hold it.
  int pauses = 0;
  bool released_in_wait = false;
  ffi::StartOptions second_options;
  second_options.adjust = quiet;
  second_options.wait.pause = [&](std::chrono::milliseconds) {
    if (++pauses == 200) {
      released_in_wait = true;
      release.set_value();
    }
    std::this_thread::yield();
  };
  const auto second = ffi::start_client(brevisto_types::Env::Testnet, dir.string(), "v", 2, second_options);
  const bool done_at_start = job_done;
  if (!released_in_wait) release.set_value();
  ASSERT_NE(second, 0u);
  EXPECT_TRUE(released_in_wait);
  EXPECT_TRUE(done_at_start) << "the new worker started while the old one's job still ran";
  EXPECT_FALSE(reinterpret_cast<ffi::ClientRecord*>(first)->sender.is_open());
  EXPECT_TRUE(folder_is_locked(dir));
  EXPECT_NE(read_text(dir / "testnet" / "settings.json").find("written by the old worker"), std::string::npos);

  // Once the last worker has ended, the folder is free.
  quit_last_worker();
  EXPECT_TRUE(brevisto_client::testing::eventually([&] { return !folder_is_locked(dir); }));
}

// Another running client holds the folder (a second copy of the app): the
// start fails with a clear error on standard error and starts nothing, and
// the running copy's log stays where it is, untouched (at its size a log
// set-up would move it aside); once the folder is free a start works
// again. In a process of its own, so that the log is set up by this test.
TEST(StartClient, AFolderHeldByAnotherClientStartsNothingAndKeepsItsLog) {
  const auto dir = std::filesystem::path(BREVISTO_BINARY_DIR) / "test_tmp" / "ffi_lock" / "held";
  in_fresh_process([&] {
    std::string failures;
    auto expect = [&](bool ok, std::string_view what) {
      if (!ok) failures += fmt::format("{}\n", what);
    };
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    auto other = ffi::WorkFolderLock::take(dir.string());
    if (!other) return other.error();
    const auto live_log = dir / "brevisto.log";
    {
      std::ofstream out(live_log);
      out << "the running copy's line\n";
    }
    const std::uintmax_t live_size = 51u * 1024 * 1024;
    std::filesystem::resize_file(live_log, live_size);
    const auto live_time = std::filesystem::last_write_time(live_log);

    const auto stderr_path = dir.parent_path() / "held_stderr.txt";
    std::fflush(stderr);
    const int saved_stderr = ::dup(2);
    const int captured = ::open(stderr_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(captured, 2);
    ::close(captured);
    bool adjusted = false;
    ffi::StartOptions options;
    options.adjust = [&](worker::WorkerStart& start) {
      adjusted = true;
      quiet(start);
    };
    expect(ffi::start_client(brevisto_types::Env::Testnet, dir.string(), "v", 1, options) == 0, "no handle");
    std::fflush(stderr);
    ::dup2(saved_stderr, 2);
    ::close(saved_stderr);
    expect(!adjusted && ffi::last_started_client() == nullptr, "no worker");
    expect(!std::filesystem::exists(dir / "testnet"), "no data directory");
    expect(!std::filesystem::exists(dir / "brevisto_prev.log"), "the live log not moved aside");
    expect(std::filesystem::exists(live_log) && std::filesystem::file_size(live_log) == live_size &&
               std::filesystem::last_write_time(live_log) == live_time,
           "the live log untouched");
    std::string first_line;
    {
      std::ifstream in(live_log);
      std::getline(in, first_line);
    }
    expect(first_line == "the running copy's line", "the live log's own line");
    const std::string error = fmt::format(
        "client start failed, nothing started: the work folder {} is in use by another running client\n", dir.string());
    expect(read_text(stderr_path).find(error) != std::string::npos, "on standard error: " + error);

    other = std::unexpected(std::string("let go"));
    expect(ffi::start_client(brevisto_types::Env::Testnet, dir.string(), "v", 1, options) != 0, "a handle");
    expect(adjusted, "a worker");
    expect(read_text(live_log).find("started: ") != std::string::npos, "the log set up once the folder is free");
    quit_last_worker();
    if (!failures.empty()) failures += read_text(stderr_path);
    return failures;
  });
}

// Closing the way to the app, as the process's exit does: a post under way
// finishes first, later posts never reach the app's post function, and a
// post function that itself ends the process does not wait for its own
// post. Each case runs in a child process, as the way stays closed for good;
// the child's exit status says whether it held.
namespace {

std::atomic<int> g_later_calls{0};
std::atomic<bool> g_entered{false};
std::atomic<bool> g_release{false};
std::atomic<bool> g_returned{false};

bool blocking_post(std::int64_t, BrevistoNativeObject* object) {
  if (object->value.as_int64 != 1) {
    ++g_later_calls;
    return true;
  }
  g_entered = true;
  while (!g_release) std::this_thread::yield();
  g_returned = true;
  return true;
}

[[noreturn]] void close_under_a_post() {
  ffi::set_post_function(&blocking_post);
  std::thread poster([] { (void)ffi::post_to_app_port(1, 1); });
  while (!g_entered) std::this_thread::yield();
  std::atomic<bool> closed{false};
  bool returned_before_close = false;
  std::thread closer([&] {
    ffi::close_app_port();
    returned_before_close = g_returned.load();
    closed = true;
  });
  // Closed once a post from here is refused; the closer still waits.
  while (ffi::post_to_app_port(1, 2)) {
  }
  const int calls_at_close = g_later_calls.load();
  const bool waited = !closed.load();
  g_release = true;
  poster.join();
  closer.join();
  const bool refused = !ffi::post_to_app_port(1, 3) && g_later_calls.load() == calls_at_close;
  std::exit(waited && returned_before_close && refused ? 0 : 1);
}

[[noreturn]] void exit_from_a_post() {
  std::atexit([] { ffi::close_app_port(); });
  ffi::set_post_function([](std::int64_t, BrevistoNativeObject*) -> bool { std::exit(0); });
  (void)ffi::post_to_app_port(1, 1);
  std::exit(1);
}

}  // namespace

TEST(AppPort, ClosingWaitsForThePostUnderWayAndRefusesLaterOnes) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(close_under_a_post(), ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(exit_from_a_post(), ::testing::ExitedWithCode(0), "");
}
