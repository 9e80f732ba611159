#include "brevisto_amp/wamp/message.h"

#include <fmt/format.h>

#include "base/panic.h"

namespace brevisto_amp::wamp {
namespace {

constexpr std::string_view kMsgType = "brevisto_amp::wamp::message::Msg";
constexpr std::string_view kMask = "***";

// Reads the elements of one received array in order.
class ElementReader {
 public:
  explicit ElementReader(const Value& array) : array_(array) {}

  std::expected<const Value*, std::string> next(std::string_view name) {
    if (pos_ >= array_.size()) return std::unexpected(fmt::format("missing field `{}`", name));
    return &array_[pos_++];
  }
  bool has_more() const { return pos_ < array_.size(); }

  std::expected<WampId, std::string> id(std::string_view name) {
    auto v = next(name);
    if (!v) return std::unexpected(v.error());
    if ((*v)->is_number_unsigned()) return (*v)->get<WampId>();
    if ((*v)->is_number_integer() && (*v)->get<std::int64_t>() >= 0) {
      return static_cast<WampId>((*v)->get<std::int64_t>());
    }
    return std::unexpected(fmt::format("invalid type: {}, expected tuple struct WampId", kind_of(**v)));
  }
  std::expected<std::string, std::string> uri(std::string_view name) {
    auto v = next(name);
    if (!v) return std::unexpected(v.error());
    if (!(*v)->is_string()) return std::unexpected(fmt::format("invalid type: {}, expected a string", kind_of(**v)));
    return (*v)->get<std::string>();
  }
  std::expected<Value, std::string> dict(std::string_view name) {
    auto v = next(name);
    if (!v) return std::unexpected(v.error());
    if (!(*v)->is_object()) return std::unexpected(fmt::format("invalid type: {}, expected a map", kind_of(**v)));
    for (const auto& [key, item] : (*v)->items()) {
      (void)key;
      if (!is_arg(item)) return std::unexpected(std::string("data did not match any variant of untagged enum Arg"));
    }
    return **v;
  }
  // The optional trailing arguments (an array) and keyword arguments (a map).
  std::expected<void, std::string> tail(std::optional<Value>& args, std::optional<Value>& kwargs) {
    if (has_more()) {
      const Value& a = array_[pos_++];
      if (!a.is_array()) return std::unexpected(fmt::format("invalid type: {}, expected a sequence", kind_of(a)));
      args = a;
    }
    if (has_more()) {
      const Value& k = array_[pos_++];
      if (!k.is_object()) return std::unexpected(fmt::format("invalid type: {}, expected a map", kind_of(k)));
      kwargs = k;
    }
    return {};
  }

  static std::string kind_of(const Value& v) {
    switch (v.type()) {
      case Value::value_t::null: return "unit value";
      case Value::value_t::boolean: return fmt::format("boolean `{}`", v.get<bool>());
      case Value::value_t::number_unsigned: return fmt::format("integer `{}`", v.get<std::uint64_t>());
      case Value::value_t::number_integer: return fmt::format("integer `{}`", v.get<std::int64_t>());
      case Value::value_t::number_float: return fmt::format("floating point `{}`", v.get<double>());
      case Value::value_t::string: return fmt::format("string \"{}\"", v.get<std::string>());
      case Value::value_t::binary: return "byte array";
      case Value::value_t::array: return "sequence";
      case Value::value_t::object: return "map";
      default: return "value";
    }
  }

  // The kinds a dict entry may hold: text, non-negative integer, boolean,
  // map and array of these, nil.
  static bool is_arg(const Value& v) {
    switch (v.type()) {
      case Value::value_t::null:
      case Value::value_t::boolean:
      case Value::value_t::string:
      case Value::value_t::number_unsigned: return true;
      case Value::value_t::number_integer: return v.get<std::int64_t>() >= 0;
      case Value::value_t::array:
        for (const auto& item : v) {
          if (!is_arg(item)) return false;
        }
        return true;
      case Value::value_t::object:
        for (const auto& [key, item] : v.items()) {
          (void)key;
          if (!is_arg(item)) return false;
        }
        return true;
      default: return false;
    }
  }

 private:
  const Value& array_;
  std::size_t pos_ = 0;
};

#define AMP_TRY(var, expr)              \
  auto var = (expr);                    \
  if (!var) return std::unexpected(var.error())

void push_tail(Value& out, const std::optional<Value>& args, const std::optional<Value>& kwargs) {
  if (kwargs) {
    out.push_back(args ? *args : Value::array());
    out.push_back(*kwargs);
  } else if (args) {
    out.push_back(*args);
  }
}

std::expected<Msg, std::string> read_msg(const Value& v) {
  if (!v.is_array()) return std::unexpected(fmt::format("invalid type: {}, expected WAMP message", ElementReader::kind_of(v)));
  if (v.empty()) return std::unexpected(std::string("invalid length 0, expected WAMP message"));
  ElementReader r(v);
  const Value& c = v[0];
  (void)r.next("code");
  std::uint64_t code_value = 0;
  if (c.is_number_unsigned()) {
    code_value = c.get<std::uint64_t>();
  } else if (c.is_number_integer() && c.get<std::int64_t>() >= 0) {
    code_value = static_cast<std::uint64_t>(c.get<std::int64_t>());
  } else {
    return std::unexpected(fmt::format("invalid type: {}, expected u8", ElementReader::kind_of(c)));
  }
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
      if (*type > 255) return std::unexpected(fmt::format("invalid value: integer `{}`, expected u8", *type));
      AMP_TRY(request, r.id("request"));
      AMP_TRY(details, r.dict("details"));
      AMP_TRY(error, r.uri("error"));
      Error e{static_cast<std::uint8_t>(*type), *request, *details, *error, std::nullopt, std::nullopt};
      AMP_TRY(t, r.tail(e.arguments, e.kwarguments));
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
      AMP_TRY(t, r.tail(e.arguments, e.kwarguments));
      return e;
    }
    case code::kCall: {
      AMP_TRY(request, r.id("request"));
      AMP_TRY(options, r.dict("options"));
      AMP_TRY(procedure, r.uri("procedure"));
      Call c2{*request, *options, *procedure, std::nullopt, std::nullopt};
      AMP_TRY(t, r.tail(c2.arguments, c2.kwarguments));
      return c2;
    }
    case code::kResult: {
      AMP_TRY(request, r.id("request"));
      AMP_TRY(details, r.dict("details"));
      Result res{*request, *details, std::nullopt, std::nullopt};
      AMP_TRY(t, r.tail(res.arguments, res.kwarguments));
      return res;
    }
    default: return std::unexpected(fmt::format("Unknown message id : {}", code_value));
  }
}

}  // namespace

std::uint8_t msg_code(const Msg& msg) {
  static constexpr std::uint8_t codes[] = {code::kHello,     code::kWelcome,     code::kAbort,      code::kGoodbye,
                                           code::kError,     code::kSubscribe,   code::kSubscribed, code::kUnsubscribe,
                                           code::kUnsubscribed, code::kEvent,    code::kCall,       code::kResult};
  return codes[msg.index()];
}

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
          out.push_back(m.request);
          out.push_back(m.details);
          push_tail(out, m.arguments, m.kwarguments);
        }
      },
      msg);
  return out;
}

elements::Bytes encode(const Msg& msg) {
  try {
    return Value::to_msgpack(to_value(msg));
  } catch (const std::exception&) {
    base::panic("should not fail");
  }
}

std::expected<Msg, std::string> decode(elements::ByteView bytes) {
  Value v;
  try {
    v = Value::from_msgpack(bytes.begin(), bytes.end());
  } catch (const std::exception& e) {
    return std::unexpected(std::string(e.what()));
  }
  return read_msg(v);
}

std::expected<Msg, AmpError> decode_frame(elements::ByteView bytes) {
  auto m = decode(bytes);
  if (!m) return std::unexpected(AmpError::msgpack(std::string(kMsgType), m.error()));
  return *m;
}

std::string json_text(const Msg& msg) {
  return to_value(msg).dump(-1, ' ', false, Value::error_handler_t::replace);
}

std::string masked_text(const Msg& msg) {
  Value v = to_value(msg);
  if (const auto* call = std::get_if<Call>(&msg); call && call->arguments) {
    Value& args = v[4];
    const std::string& p = call->procedure;
    if (p == "com.greenaddress.login.watch_only_v2" && args.size() > 1 && args[1].is_object()) {
      for (auto& [key, item] : args[1].items()) {
        if (key == "username" || key == "password") item = kMask;
      }
    } else if (p == "com.greenaddress.addressbook.sync_custom") {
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
