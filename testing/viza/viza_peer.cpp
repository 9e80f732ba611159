/*
 * Plays the service end of a WebSocket for tests, encoding and decoding protobuf messages by hand.
 * The server's callback passes each binary frame to State::handle, which parses it, records the
 * request, wakes waiters and returns the reply frames. Test threads script the account and the add
 * answer beforehand, or push login outcomes and errors through the server at a moment they choose.
 * Both sides meet in State, whose mutex guards every member.
 */
#include "testing/viza/viza_peer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace brevisto_testing::viza {
namespace {

// ---- protobuf wire form --------------------------------------------------------

void put_varint(std::string& out, std::uint64_t v) {
  // Seven bits go out per byte, lowest group first, with the high bit set while more follow: 300
  // becomes 0xAC 0x02.
  while (v >= 0x80) {
    out.push_back(static_cast<char>((v & 0x7f) | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<char>(v));
}
// The wire type fills the low three bits, so field 11 with wire type 2 is 90, one byte, while
// field 20 gives 162 and takes two.
void put_key(std::string& out, int field, int wire) { put_varint(out, (static_cast<std::uint64_t>(field) << 3) | wire); }
void put_int(std::string& out, int field, std::int64_t v) {
  put_key(out, field, 0);
  // The cast keeps the two's complement bits, so a negative value is written as a ten-byte varint.
  put_varint(out, static_cast<std::uint64_t>(v));
}
void put_bytes(std::string& out, int field, const std::string& v) {
  put_key(out, field, 2);
  put_varint(out, v.size());
  out += v;
}

// Only the member that matches the wire type is filled: varint for 0, bytes for 2. Fixed-width
// fields (1 and 5) are skipped over but still listed, with both left empty.
struct Field {
  int number = 0;
  int wire = 0;
  std::uint64_t varint = 0;
  std::string bytes;
};

// The fields of one message; nullopt when the bytes are not a message.
std::optional<std::vector<Field>> fields_of(const std::string& in) {
  std::vector<Field> out;
  std::size_t i = 0;
  auto varint = [&](std::uint64_t& v) {
    v = 0;
    // At most ten bytes are read (shifts 0 to 63). Running out of input, or a tenth byte that
    // still has its high bit set, fails the whole parse.
    for (int shift = 0; shift < 64; shift += 7) {
      if (i >= in.size()) return false;
      const auto b = static_cast<std::uint8_t>(in[i++]);
      v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
      if ((b & 0x80) == 0) return true;
    }
    return false;
  };
  while (i < in.size()) {
    std::uint64_t key = 0;
    if (!varint(key)) return std::nullopt;
    Field f;
    f.number = static_cast<int>(key >> 3);
    f.wire = static_cast<int>(key & 7);
    if (f.wire == 0) {
      if (!varint(f.varint)) return std::nullopt;
    } else if (f.wire == 2) {
      std::uint64_t n = 0;
      // The length is compared with the bytes left rather than added to i, since a huge n could
      // wrap the sum around.
      if (!varint(n) || n > in.size() - i) return std::nullopt;
      f.bytes = in.substr(i, n);
      i += n;
    } else if (f.wire == 1) {
      if (in.size() - i < 8) return std::nullopt;
      i += 8;
    } else if (f.wire == 5) {
      if (in.size() - i < 4) return std::nullopt;
      i += 4;
    } else {
      return std::nullopt;
    }
    out.push_back(std::move(f));
  }
  return out;
}

// Returns the first match. An absent field, an empty one and an unreadable message all give an
// empty string; optional_text_field tells absent from empty.
std::string text_field(const std::string& msg, int number) {
  auto fs = fields_of(msg);
  if (!fs) return {};
  for (const auto& f : *fs)
    if (f.number == number && f.wire == 2) return f.bytes;
  return {};
}

std::optional<std::string> optional_text_field(const std::string& msg, int number) {
  auto fs = fields_of(msg);
  if (!fs) return std::nullopt;
  for (const auto& f : *fs)
    if (f.number == number && f.wire == 2) return f.bytes;
  return std::nullopt;
}

// Res { resp = 1 { id = 1, <body> } }
std::string resp(std::int64_t id, int body_field, const std::string& body) {
  std::string r;
  put_int(r, 1, id);
  // An empty body is still written as key and zero length, so the client sees which answer it is.
  // For id 5 and body field 20 the frame is 0A 05 08 05 A2 01 00.
  put_bytes(r, body_field, body);
  std::string res;
  put_bytes(res, 1, r);
  return res;
}
std::string notif(int body_field, const std::string& body) {
  std::string n;
  put_bytes(n, body_field, body);
  std::string res;
  put_bytes(res, 2, n);
  return res;
}
std::string error(std::optional<std::int64_t> id, const std::string& text) {
  std::string e;
  // Without an id the field is left out altogether, which differs on the wire from an id of 0.
  if (id) put_int(e, 1, *id);
  put_bytes(e, 2, text);
  std::string res;
  put_bytes(res, 3, e);
  return res;
}

}  // namespace

struct VizaPeer::State {
  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  std::vector<VizaRequest> requests;
  std::string account_key = "account-1";
  std::vector<std::string> gaids;
  AddGaidAnswer add_gaid = AddGaidAnswer::Accept;
  std::uint64_t next_request = 1;
  std::string last_request_id;
  std::optional<VizaRequest> held;  // an add request waiting for its answer

  // The answer to an add request (none when silent); an accepted AMP ID
  // joins the account. Under the mutex.
  std::optional<std::string> answer_add(AddGaidAnswer answer, const VizaRequest& req) {
    const std::int64_t id = req.id.value_or(0);
    switch (answer) {
      case AddGaidAnswer::Accept:
        // Only this case changes the account, so a later resume lists the new entry.
        gaids.push_back(req.gaid);
        return resp(id, 20, {});
      case AddGaidAnswer::ErrorWithId: return error(id, "AMP ID refused");
      case AddGaidAnswer::ErrorWithoutId: return error(std::nullopt, "AMP ID refused");
      case AddGaidAnswer::Silent:
      case AddGaidAnswer::Held: return std::nullopt;
    }
    return std::nullopt;
  }

  std::vector<std::string> handle(const std::string& frame) {
    VizaRequest req;
    // Stays "none" for a frame that parses but has no length-delimited field, such as an empty
    // one. Unreadable bytes become "other".
    req.body = "none";
    std::string body_bytes;
    if (auto fs = fields_of(frame)) {
      for (const auto& f : *fs) {
        if (f.number == 1 && f.wire == 0) req.id = static_cast<std::int64_t>(f.varint);
        if (f.wire != 2) continue;
        switch (f.number) {
          case 11: req.body = "loginOrRegister"; break;
          case 12: req.body = "resume"; break;
          case 20: req.body = "addGaid"; break;
          case 21: req.body = "loadAssets"; break;
          default: req.body = "other"; break;
        }
        // With several length-delimited fields the last one sets both the name and the bytes, so
        // the two stay matched.
        body_bytes = f.bytes;
      }
    } else {
      req.body = "other";
    }
    if (req.body == "resume") req.token = text_field(body_bytes, 1);
    if (req.body == "addGaid") {
      req.gaid = text_field(body_bytes, 1);
      req.account_key = optional_text_field(body_bytes, 2);
    }
    std::vector<std::string> out;
    // Parsing needs no shared state, so the lock starts here. A thread woken by notify_all gets
    // the mutex only after handle returns, and then also sees the state this request changed, such
    // as last_request_id.
    std::lock_guard lock(mutex);
    requests.push_back(req);
    changed.notify_all();
    const std::int64_t id = req.id.value_or(0);
    if (req.body == "loginOrRegister") {
      last_request_id = "req-" + std::to_string(next_request++);
      std::string b;
      put_bytes(b, 1, last_request_id);
      out.push_back(resp(id, 11, b));
    } else if (req.body == "resume") {
      std::string details;
      put_int(details, 3, 3);  // ACTIVE
      std::string account;
      put_bytes(account, 1, account_key);
      put_bytes(account, 2, details);
      // One field 3 per entry, the encoding of a repeated field; an empty account writes none.
      for (const auto& g : gaids) put_bytes(account, 3, g);
      put_bytes(account, 4, "Test Holder");
      std::string b;
      put_bytes(b, 1, account);
      put_int(b, 3, 0);
      out.push_back(resp(0, 12, b));
    } else if (req.body == "addGaid") {
      if (add_gaid == AddGaidAnswer::Held) {
        // There is one slot, so a second held request replaces the first.
        held = req;
      } else if (auto frame = answer_add(add_gaid, req)) {
        out.push_back(std::move(*frame));
      }
    } else if (req.body == "loadAssets") {
      out.push_back(resp(id, 21, {}));
    }
    return out;
  }
};

VizaPeer::VizaPeer(bool tls) : server_(std::make_unique<ws::WsServer>(tls)), state_(std::make_shared<State>()) {
  // The callback holds only a weak reference, so the server does not keep State alive; once State
  // is gone the callback answers with no frames.
  std::weak_ptr<State> weak = state_;
  server_->on_binary([weak](const std::string& frame) -> std::vector<std::string> {
    auto s = weak.lock();
    if (!s) return {};
    return s->handle(frame);
  });
}

// Stops the server while State still exists; as the later member, state_ would otherwise be
// destroyed before server_.
VizaPeer::~VizaPeer() { server_->stop(); }

std::string VizaPeer::url() const { return server_->url("api"); }

void VizaPeer::set_account(std::string account_key, std::vector<std::string> gaids) {
  std::lock_guard lock(state_->mutex);
  state_->account_key = std::move(account_key);
  state_->gaids = std::move(gaids);
}

void VizaPeer::set_add_gaid_answer(AddGaidAnswer answer) {
  std::lock_guard lock(state_->mutex);
  state_->add_gaid = answer;
}

bool VizaPeer::answer_held_add_gaid(AddGaidAnswer answer) {
  std::optional<std::string> frame;
  {
    std::lock_guard lock(state_->mutex);
    if (!state_->held) return false;
    // Silent and Held give no frame, yet the request is still released and the call returns true.
    frame = state_->answer_add(answer, *state_->held);
    state_->held.reset();
  }
  // Sent after the lock is dropped, so handle is not kept waiting on the mutex during the send.
  if (frame) server_->send_binary(std::move(*frame));
  return true;
}

bool VizaPeer::add_gaid_held() const {
  std::lock_guard lock(state_->mutex);
  return state_->held.has_value();
}

void VizaPeer::approve_login(const std::string& token) {
  std::string b;
  put_bytes(b, 1, token);
  server_->send_binary(notif(4, b));
}

void VizaPeer::refuse_login(const std::string& text) {
  std::string b;
  put_bytes(b, 1, text);
  server_->send_binary(notif(3, b));
}

void VizaPeer::push_error_without_id(const std::string& text) { server_->send_binary(error(std::nullopt, text)); }

// Three bytes with the high bit set and nothing after them: a varint that never ends.
void VizaPeer::push_garbage() { server_->send_binary(std::string("\xff\xff\xff", 3)); }

std::vector<VizaRequest> VizaPeer::requests() const {
  std::lock_guard lock(state_->mutex);
  return state_->requests;
}

std::vector<VizaRequest> VizaPeer::requests_of(const std::string& body) const {
  std::vector<VizaRequest> out;
  // Works on the copy that requests() makes, so the mutex is not held while filtering.
  for (auto& r : requests())
    if (r.body == body) out.push_back(r);
  return out;
}

bool VizaPeer::wait_requests(const std::string& body, std::size_t n, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(state_->mutex);
  // Counts everything received since construction, not since this call, so a request that came
  // earlier satisfies it at once. On timeout the result is the predicate's final value.
  return state_->changed.wait_for(lock, timeout, [&] {
    std::size_t k = 0;
    for (const auto& r : state_->requests) k += r.body == body;
    return k >= n;
  });
}

std::vector<std::string> VizaPeer::account_gaids() const {
  std::lock_guard lock(state_->mutex);
  return state_->gaids;
}

std::string VizaPeer::last_request_id() const {
  std::lock_guard lock(state_->mutex);
  return state_->last_request_id;
}

}  // namespace brevisto_testing::viza
