/*
 * Converts between WAMP messages and their MessagePack array form, and renders them as JSON text.
 * Inbound, decode_frame calls decode, and read_msg takes the message code and then the elements
 * through an ElementReader. That reader and the Reader below it share one forward-moving position,
 * so fields must be read in the order they were sent. Outbound, to_value builds the generic array
 * that encode, json_text and masked_text each write out, and its element order has to mirror
 * read_msg.
 */
#include "brevisto_amp/wamp/message.h"

#include <fmt/format.h>

#include "base/panic.h"
#include "brevisto_amp/wamp/msgpack.h"

namespace brevisto_amp::wamp {
namespace {

constexpr std::string_view kMsgType = "brevisto_amp::wamp::message::Msg";
constexpr std::string_view kMask = "***";

namespace mp = msgpack;

// The message array and its arguments array take two levels; each argument
// may nest as deep as a record may.
constexpr std::size_t kFrameDepth = mp::kMaxDepth + 2;

std::string arg_mismatch() { return "data did not match any variant of untagged enum Arg"; }

// A dict entry's value: text, non-negative integer, boolean, map of text
// keys and array of these, nil.
std::expected<Value, std::string> read_arg(mp::Reader& r, std::size_t depth);

// Turns a head that was already read into a dict value, taking the items of an array or map from
// r. The depth counts the container levels still allowed: a scalar passes at 0, while an array or
// map is refused there. Float, binary and extension values end in the default case.
std::expected<Value, std::string> arg_body(mp::Reader& r, const mp::Head* h, std::size_t depth) {
  switch (h->kind) {
    case mp::Kind::Nil: return Value(nullptr);
    case mp::Kind::Bool: return Value(h->boolean);
    case mp::Kind::Uint: return Value(h->uint);
    // A non-negative number sent in a signed format is stored as unsigned, so 5 sent as int8 gives
    // the same value as 5 sent as a fixint.
    case mp::Kind::Int:
      if (h->sint < 0) return std::unexpected(arg_mismatch());
      return Value(static_cast<std::uint64_t>(h->sint));
    case mp::Kind::Str:
      if (!mp::valid_utf8(h->text)) return std::unexpected(arg_mismatch());
      return Value(std::string(h->text));
    case mp::Kind::Array: {
      if (depth == 0) return std::unexpected(std::string("depth limit exceeded"));
      Value out = Value::array();
      for (std::uint32_t i = 0; i < h->length; ++i) {
        auto item = read_arg(r, depth - 1);
        if (!item) return item;
        out.push_back(std::move(*item));
      }
      return out;
    }
    case mp::Kind::Map: {
      if (depth == 0) return std::unexpected(std::string("depth limit exceeded"));
      Value out = Value::object();
      for (std::uint32_t i = 0; i < h->length; ++i) {
        auto k = r.head();
        if (!k) return std::unexpected(k.error());
        if (k->kind != mp::Kind::Str || !mp::valid_utf8(k->text)) return std::unexpected(arg_mismatch());
        auto item = read_arg(r, depth - 1);
        if (!item) return item;
        // A repeated key overwrites the earlier value but keeps its position: {a: 1, b: 2, a: 3}
        // becomes {a: 3, b: 2}.
        out[std::string(k->text)] = std::move(*item);
      }
      return out;
    }
    default: return std::unexpected(arg_mismatch());
  }
}

std::expected<Value, std::string> read_arg(mp::Reader& r, std::size_t depth) {
  auto h = r.head();
  if (!h) return std::unexpected(h.error());
  return arg_body(r, &*h, depth);
}

// Reads the elements of one received array in order.
class ElementReader {
 public:
  // The reader must stand just past the array's head, and count is the length from that head. It
  // is held by reference, so it has to outlive this object.
  ElementReader(mp::Reader& r, std::uint32_t count) : r_(r), left_(count) {}

  bool has_more() const { return left_ > 0; }

  // Takes one element off the count and reads only its head. The items of an array or map are
  // still in the input, so the caller must read them before the next call, or they would be taken
  // for the next field.
  std::expected<mp::Head, std::string> next(std::string_view name) {
    if (left_ == 0) return std::unexpected(fmt::format("missing field `{}`", name));
    --left_;
    return r_.head();
  }

  std::expected<WampId, std::string> id(std::string_view name) {
    auto h = next(name);
    if (!h) return std::unexpected(h.error());
    if (h->kind == mp::Kind::Uint) return h->uint;
    if (h->kind == mp::Kind::Int && h->sint >= 0) return static_cast<WampId>(h->sint);
    return std::unexpected(fmt::format("invalid type: {}, expected tuple struct WampId", skipped(*h)));
  }
  std::expected<std::string, std::string> uri(std::string_view name) {
    auto h = next(name);
    if (!h) return std::unexpected(h.error());
    if (h->kind != mp::Kind::Str) return std::unexpected(fmt::format("invalid type: {}, expected a string", skipped(*h)));
    if (!mp::valid_utf8(h->text)) return std::unexpected(std::string("string found to be invalid utf8"));
    return std::string(h->text);
  }
  std::expected<Value, std::string> dict(std::string_view name) {
    auto h = next(name);
    if (!h) return std::unexpected(h.error());
    if (h->kind != mp::Kind::Map) return std::unexpected(fmt::format("invalid type: {}, expected a map", skipped(*h)));
    // The message array has used one of the kFrameDepth levels, so the dict starts with one less.
    return arg_body(r_, &*h, kFrameDepth - 1);
  }
  // The optional trailing arguments (an array, each element also kept as
  // its own MessagePack bytes) and keyword arguments (a map).
  std::expected<void, std::string> tail(std::optional<Value>& args, std::vector<elements::Bytes>& raw,
                                        std::optional<Value>& kwargs) {
    // A missing element is valid here, unlike in next(), and leaves args as nullopt. An empty
    // array that was sent gives a list without items, so the two cases stay distinct.
    if (has_more()) {
      --left_;
      auto h = r_.head();
      if (!h) return std::unexpected(h.error());
      if (h->kind != mp::Kind::Array) {
        return std::unexpected(fmt::format("invalid type: {}, expected a sequence", mp::describe(*h)));
      }
      Value list = Value::array();
      for (std::uint32_t i = 0; i < h->length; ++i) {
        // The positions before and after an argument mark its own bytes: for the input 92 01 a1 61
        // the list is [1, "a"], and raw gets {01} and {a1 61}.
        const auto from = r_.pos();
        // The message array and this list have used two levels, which leaves each argument the
        // full kMaxDepth.
        auto item = r_.value(kFrameDepth - 2);
        if (!item) return std::unexpected(item.error());
        const auto bytes = r_.slice(from, r_.pos());
        raw.emplace_back(bytes.begin(), bytes.end());
        list.push_back(std::move(*item));
      }
      args = std::move(list);
    }
    if (has_more()) {
      --left_;
      auto h = r_.head();
      if (!h) return std::unexpected(h.error());
      if (h->kind != mp::Kind::Map) return std::unexpected(fmt::format("invalid type: {}, expected a map", mp::describe(*h)));
      // Keyword arguments go through the reader's general conversion, so unlike a dict they may
      // hold negative numbers, floats and binary data.
      auto k = r_.value_body(*h, kFrameDepth - 1);
      if (!k) return std::unexpected(k.error());
      kwargs = std::move(*k);
    }
    return {};
  }

  static std::string kind_of(const mp::Head& h) { return mp::describe(h); }

 private:
  static std::string skipped(const mp::Head& h) { return mp::describe(h); }

  mp::Reader& r_;
  std::uint32_t left_;
};

// Declares var in the enclosing scope and returns its error text from the function if it failed.
// It expands to two statements, so it can't be the body of an unbraced if, and the cases below
// need their braces to keep reused names apart.
#define AMP_TRY(var, expr)              \
  auto var = (expr);                    \
  if (!var) return std::unexpected(var.error())

// Position alone tells the two apart, so keyword arguments without positional ones need an empty
// array in front: a Result for request 7 becomes [50, 7, {}, [], {"k": 1}]. With neither set,
// nothing is added.
void push_tail(Value& out, const std::optional<Value>& args, const std::optional<Value>& kwargs) {
  if (kwargs) {
    out.push_back(args ? *args : Value::array());
    out.push_back(*kwargs);
  } else if (args) {
    out.push_back(*args);
  }
}

std::expected<Msg, std::string> read_msg(mp::Reader& in) {
  auto top = in.head();
  if (!top) return std::unexpected(top.error());
  if (top->kind != mp::Kind::Array) {
    return std::unexpected(fmt::format("invalid type: {}, expected WAMP message", mp::describe(*top)));
  }
  if (top->length == 0) return std::unexpected(std::string("invalid length 0, expected WAMP message"));
  ElementReader r(in, top->length);
  auto c = r.next("code");
  if (!c) return std::unexpected(c.error());
  std::uint64_t code_value = 0;
  if (c->kind == mp::Kind::Uint) {
    code_value = c->uint;
  } else if (c->kind == mp::Kind::Int && c->sint >= 0) {
    code_value = static_cast<std::uint64_t>(c->sint);
  } else {
    return std::unexpected(fmt::format("invalid type: {}, expected u8", mp::describe(*c)));
  }
  // This has to come before the cast to a byte, where 257 would wrap to 1 and pass for a Hello.
  if (code_value > 255) return std::unexpected(fmt::format("invalid value: integer `{}`, expected u8", code_value));
  switch (static_cast<std::uint8_t>(code_value)) {
    case code::kHello: {
      AMP_TRY(realm, r.uri("realm"));
      AMP_TRY(details, r.dict("details"));
      return Hello{*realm, *details};
    }
    case code::kWelcome: {
      AMP_TRY(session, r.id("session"));
      AMP_TRY(details, r.dict("details"));
      return Welcome{*session, *details};
    }
    case code::kAbort:
    case code::kGoodbye: {
      AMP_TRY(details, r.dict("details"));
      AMP_TRY(reason, r.uri("reason"));
      if (code_value == code::kAbort) return Abort{*details, *reason};
      return Goodbye{*details, *reason};
    }
    case code::kError: {
      AMP_TRY(type, r.id("type"));
      // The type was read as a 64-bit id, so it needs its own range check before it is narrowed to
      // a byte.
      if (*type > 255) return std::unexpected(fmt::format("invalid value: integer `{}`, expected u8", *type));
      AMP_TRY(request, r.id("request"));
      AMP_TRY(details, r.dict("details"));
      AMP_TRY(error, r.uri("error"));
      Error e{static_cast<std::uint8_t>(*type), *request, *details, *error, std::nullopt, std::nullopt};
      AMP_TRY(t, r.tail(e.arguments, e.raw_arguments, e.kwarguments));
      return e;
    }
    case code::kSubscribe: {
      AMP_TRY(request, r.id("request"));
      AMP_TRY(options, r.dict("options"));
      AMP_TRY(topic, r.uri("topic"));
      return Subscribe{*request, *options, *topic};
    }
    case code::kSubscribed: {
      AMP_TRY(request, r.id("request"));
      AMP_TRY(subscription, r.id("subscription"));
      return Subscribed{*request, *subscription};
    }
    case code::kUnsubscribe: {
      AMP_TRY(request, r.id("request"));
      AMP_TRY(subscription, r.id("subscription"));
      return Unsubscribe{*request, *subscription};
    }
    case code::kUnsubscribed: {
      AMP_TRY(request, r.id("request"));
      return Unsubscribed{*request};
    }
    case code::kEvent: {
      AMP_TRY(subscription, r.id("subscription"));
      AMP_TRY(publication, r.id("publication"));
      AMP_TRY(details, r.dict("details"));
      Event e{*subscription, *publication, *details, std::nullopt, std::nullopt};
      AMP_TRY(t, r.tail(e.arguments, e.raw_arguments, e.kwarguments));
      return e;
    }
    case code::kCall: {
      AMP_TRY(request, r.id("request"));
      AMP_TRY(options, r.dict("options"));
      AMP_TRY(procedure, r.uri("procedure"));
      Call c2{*request, *options, *procedure, std::nullopt, std::nullopt};
      // Call has no field for the arguments' own bytes, so tail collects them in a vector that is
      // dropped on return.
      std::vector<elements::Bytes> raw;
      AMP_TRY(t, r.tail(c2.arguments, raw, c2.kwarguments));
      return c2;
    }
    case code::kResult: {
      AMP_TRY(request, r.id("request"));
      AMP_TRY(details, r.dict("details"));
      Result res{*request, *details, std::nullopt, std::nullopt};
      AMP_TRY(t, r.tail(res.arguments, res.raw_arguments, res.kwarguments));
      return res;
    }
    default: return std::unexpected(fmt::format("Unknown message id : {}", code_value));
  }
}

}  // namespace

// Uses the variant's index to look up the wire code, so the table has to follow the order of the
// alternatives in Msg: Event is at index 9 and gives 36. Adding or moving an alternative means
// changing the table too.
std::uint8_t msg_code(const Msg& msg) {
  static constexpr std::uint8_t codes[] = {code::kHello,     code::kWelcome,     code::kAbort,      code::kGoodbye,
                                           code::kError,     code::kSubscribe,   code::kSubscribed, code::kUnsubscribe,
                                           code::kUnsubscribed, code::kEvent,    code::kCall,       code::kResult};
  return codes[msg.index()];
}

// Copies the fields into a new array, so masked_text can change the result without touching the
// message. The raw_arguments are not written, only the generic values.
Value to_value(const Msg& msg) {
  Value out = Value::array();
  out.push_back(msg_code(msg));
  std::visit(
      [&](const auto& m) {
        using M = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<M, Hello>) {
          out.push_back(m.realm);
          out.push_back(m.details);
        } else if constexpr (std::is_same_v<M, Welcome>) {
          out.push_back(m.session);
          out.push_back(m.details);
        } else if constexpr (std::is_same_v<M, Abort> || std::is_same_v<M, Goodbye>) {
          out.push_back(m.details);
          out.push_back(m.reason);
        } else if constexpr (std::is_same_v<M, Error>) {
          out.push_back(m.type);
          out.push_back(m.request);
          out.push_back(m.details);
          out.push_back(m.error);
          push_tail(out, m.arguments, m.kwarguments);
        } else if constexpr (std::is_same_v<M, Subscribe>) {
          out.push_back(m.request);
          out.push_back(m.options);
          out.push_back(m.topic);
        } else if constexpr (std::is_same_v<M, Subscribed> || std::is_same_v<M, Unsubscribe>) {
          out.push_back(m.request);
          out.push_back(m.subscription);
        } else if constexpr (std::is_same_v<M, Unsubscribed>) {
          out.push_back(m.request);
        } else if constexpr (std::is_same_v<M, Event>) {
          out.push_back(m.subscription);
          out.push_back(m.publication);
          out.push_back(m.details);
          push_tail(out, m.arguments, m.kwarguments);
        } else if constexpr (std::is_same_v<M, Call>) {
          out.push_back(m.request);
          out.push_back(m.options);
          out.push_back(m.procedure);
          push_tail(out, m.arguments, m.kwarguments);
        } else {
          // Result is the one alternative left for this branch; a new one without its own test
          // would land here too.
          out.push_back(m.request);
          out.push_back(m.details);
          push_tail(out, m.arguments, m.kwarguments);
        }
      },
      msg);
  return out;
}

elements::Bytes encode(const Msg& msg) {
  // There is no error result for the caller to handle, so an exception from building or writing
  // the array ends in base::panic.
  try {
    return Value::to_msgpack(to_value(msg));
  } catch (const std::exception&) {
    base::panic("should not fail");
  }
}

std::expected<Msg, std::string> decode(elements::ByteView bytes) {
  mp::Reader r(bytes);
  return read_msg(r);
}

std::expected<Msg, AmpError> decode_frame(elements::ByteView bytes) {
  auto m = decode(bytes);
  if (!m) return std::unexpected(AmpError::msgpack(std::string(kMsgType), m.error()));
  return *m;
}

std::string json_text(const Msg& msg) {
  // Strings inside received arguments are not checked for UTF-8, and by default dump throws on
  // malformed text. The replace handler writes U+FFFD instead, so logging a message doesn't fail
  // on it.
  return to_value(msg).dump(-1, ' ', false, Value::error_handler_t::replace);
}

std::string masked_text(const Msg& msg) {
  Value v = to_value(msg);
  if (const auto* call = std::get_if<Call>(&msg); call && call->arguments) {
    // A Call is laid out as [48, request, options, procedure, arguments], which puts the arguments
    // at index 4. Their presence is tested first because indexing a non-const array past its end
    // would add elements.
    Value& args = v[4];
    const std::string& p = call->procedure;
    // The size is tested before args[1] for the same reason. Other keys stay readable:
    // {"username": "a", "x": 1} becomes {"username": "***", "x": 1}.
    if (p == "com.greenaddress.login.watch_only_v2" && args.size() > 1 && args[1].is_object()) {
      for (auto& [key, item] : args[1].items()) {
        if (key == "username" || key == "password") item = kMask;
      }
    } else if (p == "com.greenaddress.addressbook.sync_custom") {
      // Each argument is replaced on its own, so the log still shows how many there were.
      for (auto& item : args) item = kMask;
    } else if ((p == "com.greenaddress.vault.sign_raw_tx" || p == "com.greenaddress.vault.send_raw_tx") &&
               args.size() > 2) {
      args[2] = kMask;
    } else if (p == "com.greenaddress.login.authenticate" && !args.empty()) {
      args[0] = kMask;
    }
  }
  return v.dump(-1, ' ', false, Value::error_handler_t::replace);
}

}  // namespace brevisto_amp::wamp

#undef AMP_TRY
