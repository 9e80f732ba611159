// A stand-in for the client library with the same exports. It records every
// request, answers with the replies a test scripts, and counts the buffers and
// texts it hands out so tests see that each one is freed. Control functions
// start with fake_.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct PostObject {
  std::int32_t type;
  union {
    std::int64_t as_int64;
    void* as_ptr;
  } value;
};
using PostFn = std::int8_t (*)(std::int64_t, PostObject*);

struct Msg {
  std::size_t capacity;
  std::uint8_t* data;
  std::size_t len;
};

std::mutex g_mutex;
PostFn g_post = nullptr;
std::int64_t g_port = 0;
std::uint64_t g_next_handle = 0x1000;
std::vector<std::string> g_requests;
std::vector<std::string> g_on_start;
std::string g_last_dir, g_last_version;
std::atomic<int> g_last_env{-1};
std::atomic<int> g_starts{0};
std::atomic<int> g_inits{0};
std::atomic<int> g_live_msgs{0};
std::atomic<int> g_live_strings{0};

std::int8_t post_bytes(const std::string& bytes) {
  PostFn post;
  std::int64_t port;
  {
    std::lock_guard lock(g_mutex);
    post = g_post;
    port = g_port;
  }
  if (!post) return 0;
  auto* m = new Msg{bytes.size(), new std::uint8_t[bytes.size() + 1], bytes.size()};
  std::memcpy(m->data, bytes.data(), bytes.size());
  ++g_live_msgs;
  PostObject obj{};
  obj.type = 3;
  obj.value.as_int64 = static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(m));
  std::int8_t ok = post(port, &obj);
  if (!ok) {
    delete[] m->data;
    delete m;
    --g_live_msgs;
  }
  return ok;
}

}  // namespace

extern "C" {

void brevisto_init_post_function(void* fn) {
  std::lock_guard lock(g_mutex);
  g_post = reinterpret_cast<PostFn>(fn);
  ++g_inits;
}

std::uint64_t brevisto_client_start(std::int32_t env, const char* work_dir, const char* version,
                                    std::int64_t port) {
  if (env != 0 && env != 4 && env != 5 && env != 6) std::abort();
  std::vector<std::string> on_start;
  std::uint64_t handle;
  {
    std::lock_guard lock(g_mutex);
    g_port = port;
    g_last_dir = work_dir;
    g_last_version = version;
    handle = g_next_handle++;
    on_start = g_on_start;
  }
  g_last_env = env;
  ++g_starts;
  for (const auto& bytes : on_start) post_bytes(bytes);
  return handle;
}

void brevisto_send_request(std::uint64_t client, const std::uint8_t* data, std::uint64_t len) {
  if (client == 0 || data == nullptr) std::abort();
  std::lock_guard lock(g_mutex);
  g_requests.emplace_back(reinterpret_cast<const char*>(data), static_cast<std::size_t>(len));
}

const std::uint8_t* brevisto_msg_ptr(std::uint64_t msg) {
  if (msg == 0) std::abort();
  return reinterpret_cast<Msg*>(msg)->data;
}

std::uint64_t brevisto_msg_len(std::uint64_t msg) {
  if (msg == 0) std::abort();
  return reinterpret_cast<Msg*>(msg)->len;
}

void brevisto_msg_free(std::uint64_t msg) {
  if (msg == 0) std::abort();
  auto* m = reinterpret_cast<Msg*>(msg);
  delete[] m->data;
  delete m;
  --g_live_msgs;
}

bool brevisto_check_addr(std::uint64_t client, const char* addr, std::int32_t type) {
  if (client == 0 || addr == nullptr) std::abort();
  if (type != 1 && type != 2) std::abort();
  const std::string a(addr);
  // 1: Bitcoin, 2: Liquid.
  return a.rfind(type == 2 ? "lq1" : "bc1", 0) == 0;
}

char* brevisto_generate_mnemonic12() {
  ++g_live_strings;
  return strdup("abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about");
}

bool brevisto_verify_mnemonic(const char* phrase) {
  std::istringstream in(phrase);
  std::string word;
  int count = 0;
  while (in >> word) {
    if (word == "bad") return false;
    ++count;
  }
  return count == 12 || count == 24;
}

void brevisto_string_free(char* text) {
  if (!text) return;
  std::free(text);
  --g_live_strings;
}

void brevisto_process_background() {}

// --- control of the fake ---

void fake_reset() {
  std::lock_guard lock(g_mutex);
  g_requests.clear();
  g_on_start.clear();
  g_starts = 0;
  g_inits = 0;
  g_last_env = -1;
}

int fake_request_count() {
  std::lock_guard lock(g_mutex);
  return static_cast<int>(g_requests.size());
}

// Copies request i into buf (up to cap bytes); returns its full length.
std::uint64_t fake_request(int i, std::uint8_t* buf, std::uint64_t cap) {
  std::lock_guard lock(g_mutex);
  const auto& r = g_requests.at(static_cast<std::size_t>(i));
  std::memcpy(buf, r.data(), std::min<std::uint64_t>(cap, r.size()));
  return r.size();
}

// A reply posted during the next starts, before start returns.
void fake_queue_on_start(const std::uint8_t* data, std::uint64_t len) {
  std::lock_guard lock(g_mutex);
  g_on_start.emplace_back(reinterpret_cast<const char*>(data), static_cast<std::size_t>(len));
}

// Posts one reply now, from the calling thread.
std::int8_t fake_post(const std::uint8_t* data, std::uint64_t len) {
  return post_bytes(std::string(reinterpret_cast<const char*>(data), static_cast<std::size_t>(len)));
}

// Posts the same reply `count` times from a thread of its own and waits for it.
void fake_post_from_thread(const std::uint8_t* data, std::uint64_t len, int count) {
  std::string bytes(reinterpret_cast<const char*>(data), static_cast<std::size_t>(len));
  std::thread t([bytes, count] {
    for (int i = 0; i < count; ++i) post_bytes(bytes);
  });
  t.join();
}

// Posts a value that is not an integer.
std::int8_t fake_post_non_integer() {
  PostFn post;
  std::int64_t port;
  {
    std::lock_guard lock(g_mutex);
    post = g_post;
    port = g_port;
  }
  if (!post) return 0;
  PostObject obj{};
  obj.type = 0;
  return post(port, &obj);
}

void fake_set_next_handle(std::uint64_t h) {
  std::lock_guard lock(g_mutex);
  g_next_handle = h;
}
int fake_start_count() { return g_starts; }
int fake_init_count() { return g_inits; }
int fake_last_env() { return g_last_env; }
int fake_live_messages() { return g_live_msgs; }
int fake_live_strings() { return g_live_strings; }
const char* fake_last_version() { return g_last_version.c_str(); }
const char* fake_last_dir() { return g_last_dir.c_str(); }

}  // extern "C"
