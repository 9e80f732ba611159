#pragma once

#include <openssl/crypto.h>

// The library's update threads are detached and may still hash while the
// test process exits: OpenSSL's state stays up to the very end, instead of
// being torn down by its exit handler under them.
[[gnu::constructor]] static void keep_openssl_until_exit() { OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr); }
// The test host's side of libbrevisto_client: the library loaded by file
// name, as the app does, its exports, the app's post function and the
// decoding of posted replies. Tests drive the library only through these.

#include <dlfcn.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "brevisto.pb.h"
#include "brevisto_client/ffi/brevisto_client.h"
#include "brevisto_client/tests/eventually.h"
#include "proto/codec.h"
#include "testing/paths/test_paths.h"

namespace host_test {

struct Library {
  void* handle = nullptr;
  brevisto_init_post_function_fn init_post_function = nullptr;
  brevisto_client_start_fn client_start = nullptr;
  brevisto_send_request_fn send_request = nullptr;
  brevisto_msg_ptr_fn msg_ptr = nullptr;
  brevisto_msg_len_fn msg_len = nullptr;
  brevisto_msg_free_fn msg_free = nullptr;
  brevisto_check_addr_fn check_addr = nullptr;
  brevisto_generate_mnemonic12_fn generate_mnemonic12 = nullptr;
  brevisto_verify_mnemonic_fn verify_mnemonic = nullptr;
  brevisto_string_free_fn string_free = nullptr;
  brevisto_process_background_fn process_background = nullptr;
};

template <typename Fn>
void bind(void* handle, const char* name, Fn& fn) {
  fn = reinterpret_cast<Fn>(dlsym(handle, name));
  if (fn == nullptr) ADD_FAILURE() << "missing export " << name;
}

inline const Library& lib() {
  static const Library library = [] {
    Library l;
    l.handle = dlopen(BREVISTO_CLIENT_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (l.handle == nullptr) {
      ADD_FAILURE() << dlerror();
      return l;
    }
    bind(l.handle, "brevisto_init_post_function", l.init_post_function);
    bind(l.handle, "brevisto_client_start", l.client_start);
    bind(l.handle, "brevisto_send_request", l.send_request);
    bind(l.handle, "brevisto_msg_ptr", l.msg_ptr);
    bind(l.handle, "brevisto_msg_len", l.msg_len);
    bind(l.handle, "brevisto_msg_free", l.msg_free);
    bind(l.handle, "brevisto_check_addr", l.check_addr);
    bind(l.handle, "brevisto_generate_mnemonic12", l.generate_mnemonic12);
    bind(l.handle, "brevisto_verify_mnemonic", l.verify_mnemonic);
    bind(l.handle, "brevisto_string_free", l.string_free);
    bind(l.handle, "brevisto_process_background", l.process_background);
    return l;
  }();
  return library;
}

// The app's side of the post function: every post lands here.
struct Post {
  std::int64_t port;
  std::int32_t kind;
  std::int64_t value;
};

struct Posts {
  std::mutex mutex;
  std::condition_variable posted;
  std::deque<Post> queue;
};

inline Posts& posts() {
  static Posts& p = *new Posts;  // never destroyed: a worker may post while the process exits
  return p;
}

inline bool record_post(std::int64_t port, BrevistoNativeObject* object) {
  {
    std::lock_guard lock(posts().mutex);
    posts().queue.push_back({port, object->kind, object->value.as_int64});
  }
  posts().posted.notify_all();
  return true;
}

// The next post to `port`, waiting for it.
inline Post next_post(std::int64_t port) {
  std::unique_lock lock(posts().mutex);
  for (;;) {
    for (auto it = posts().queue.begin(); it != posts().queue.end(); ++it) {
      if (it->port == port) {
        Post p = *it;
        posts().queue.erase(it);
        return p;
      }
    }
    posts().posted.wait(lock);
  }
}

// Every post to `port` received so far, taken off the queue.
inline std::vector<Post> take_posts(std::int64_t port) {
  std::lock_guard lock(posts().mutex);
  std::vector<Post> out;
  for (auto it = posts().queue.begin(); it != posts().queue.end();) {
    if (it->port == port) {
      out.push_back(*it);
      it = posts().queue.erase(it);
    } else {
      ++it;
    }
  }
  return out;
}

// Reads a posted handle the way the app does, then frees it.
inline brevisto::proto::From read_reply(const Post& post) {
  EXPECT_EQ(post.kind, BREVISTO_OBJECT_KIND_INT64);
  const auto handle = static_cast<std::uint64_t>(post.value);
  const std::uint8_t* data = lib().msg_ptr(handle);
  const std::uint64_t len = lib().msg_len(handle);
  brevisto::proto::From msg;
  EXPECT_TRUE(msg.ParseFromArray(data, static_cast<int>(len)));
  lib().msg_free(handle);
  return msg;
}

// A fresh work directory of the running test: test programs run their
// tests in parallel processes, each needs its own directory.
inline std::string work_dir() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "no_test";
  for (char& c : name)
    if (c == '/') c = '_';
  static std::mutex mutex;
  static std::set<std::string> made;
  const auto dir = std::filesystem::path(BREVISTO_BINARY_DIR) / "test_tmp" / "client_host" / name;
  std::lock_guard lock(mutex);
  if (made.insert(name).second) {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
  }
  return dir.string();
}

inline std::string encode(const brevisto::proto::To& to) { return to.SerializeAsString(); }

inline void send(std::uint64_t client, const brevisto::proto::To& to) {
  const std::string bytes = encode(to);
  lib().send_request(client, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// Points the client's wallet sessions at an Electrum peer on loopback (plain TCP).
inline void use_electrum(std::uint64_t client, std::uint16_t port) {
  brevisto::proto::To electrum_choice;
  auto* custom = electrum_choice.mutable_network_settings()->mutable_custom();
  custom->set_host("127.0.0.1");
  custom->set_port(port);
  custom->set_use_tls(false);
  send(client, electrum_choice);
}

// One to three random byte edits of `bytes`: a change, a bit flip, an
// insert or an erase at a random place.
inline void mutate(std::string& bytes, std::mt19937& rng) {
  const int edits = 1 + static_cast<int>(rng() % 3);
  for (int e = 0; e < edits && !bytes.empty(); ++e) {
    const std::size_t at = rng() % bytes.size();
    switch (rng() % 4) {
      case 0: bytes[at] = static_cast<char>(rng()); break;
      case 1: bytes[at] = static_cast<char>(bytes[at] ^ (1u << (rng() % 8))); break;
      case 2: bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), static_cast<char>(rng())); break;
      default: bytes.erase(at, 1); break;
    }
  }
}

// Sends one of `seeds` with random edits when it still decodes as a request
// of `oneof` outside `outside`; false when it does not and nothing was sent.
inline bool send_mutated(std::uint64_t client, const std::vector<std::string>& seeds, std::mt19937& rng,
                         const google::protobuf::OneofDescriptor& oneof, const std::set<int>& outside) {
  std::string bytes = seeds[rng() % seeds.size()];
  mutate(bytes, rng);
  brevisto::proto::To to;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  if (!brevisto::proto::decode_message(data, bytes.size(), to)) return false;
  const auto* request = brevisto::proto::received_case(to, oneof);
  if (request == nullptr || outside.contains(request->number())) return false;
  lib().send_request(client, data, bytes.size());
  return true;
}

inline std::uint64_t start(std::int32_t env, std::int64_t port) {
  lib().init_post_function(&record_post);
  return lib().client_start(env, work_dir().c_str(), "1.9.2+5033", port);
}

using brevisto_client::testing::eventually;

// Every From the host received on one port, in order.
class Inbox {
 public:
  explicit Inbox(std::int64_t port) : port_(port) {}
  const std::vector<brevisto::proto::From>& all() {
    for (const auto& post : take_posts(port_)) received_.push_back(read_reply(post));
    return received_;
  }
  std::vector<brevisto::proto::From> of(brevisto::proto::From::MsgCase kind) {
    std::vector<brevisto::proto::From> out;
    for (const auto& m : all())
      if (m.msg_case() == kind) out.push_back(m);
    return out;
  }
  std::optional<brevisto::proto::From> last(brevisto::proto::From::MsgCase kind) {
    auto list = of(kind);
    if (list.empty()) return std::nullopt;
    return list.back();
  }
  template <class Pred>
  std::optional<brevisto::proto::From> find(brevisto::proto::From::MsgCase kind, Pred pred) {
    for (const auto& m : of(kind))
      if (pred(m)) return m;
    return std::nullopt;
  }

 private:
  std::int64_t port_;
  std::vector<brevisto::proto::From> received_;
};

}  // namespace host_test
