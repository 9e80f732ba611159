/*
 * Walks a CBOR or JSON value recursively and rebuilds it in the other format.
 * JadeMng::http_request calls cbor_to_json before the POST and json_to_cbor on the parsed answer.
 * Neither direction keeps state between calls, and the first element that cannot be converted
 * fails the whole value, so a partial result is not returned.
 */
#include "brevisto_jade/http_request.h"

#include <cmath>

#include <fmt/format.h>

#include "base/json.h"

namespace brevisto_jade {

JadeResult<nlohmann::json> cbor_to_json(const CborValue& value) {
  using J = nlohmann::json;
  // Integers up to 2^53 in magnitude stay exact; beyond that neighbours can merge, as
  // 9007199254740993 becomes 9007199254740992.
  if (const auto* i = value.get<CborValue::Integer>()) {
    const double d = static_cast<double>(*i);
    if (!std::isfinite(d)) return jade_error("integer number conversion failed");
    return J(d);
  }
  if (const auto* d = value.get<double>()) {
    if (!std::isfinite(*d)) return jade_error("float number conversion failed");
    return J(*d);
  }
  if (const auto* s = value.get<std::string>()) return J(*s);
  if (const auto* b = value.get<bool>()) return J(*b);
  if (value.is_null()) return J(nullptr);
  if (const auto* a = value.get<CborArray>()) {
    J out = J::array();
    for (const auto& item : *a) {
      auto j = cbor_to_json(item);
      if (!j) return j;
      out.push_back(std::move(*j));
    }
    return out;
  }
  if (const auto* m = value.get<CborMap>()) {
    J out = J::object();
    for (const auto& [k, v] : *m) {
      auto j = cbor_to_json(v);
      if (!j) return j;
      const auto* key = k.get<std::string>();
      out[key ? *key : std::string()] = std::move(*j);
    }
    return out;
  }
  // Byte strings end here, since no branch above tests for them: JSON has no type for raw bytes.
  return jade_error("unsupported CBOR value");
}

namespace {

// levels_left is passed by value, so siblings get the same allowance and only nesting uses it up.
// With 2 left, [] lowers it to 1 and passes, while the inner array of [[]] lowers it to 0 and is
// refused. Scalars cost nothing.
JadeResult<CborValue> json_to_cbor_within(const nlohmann::json& value, int levels_left) {
  if (value.is_structured() && --levels_left <= 0) return jade_error("JSON value nested too deeply");
  switch (value.type()) {
    case nlohmann::json::value_t::null: return CborValue::null();
    case nlohmann::json::value_t::boolean: return CborValue::boolean(value.get<bool>());
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_integer:
      return jade_error(fmt::format("unsupported number: {}", value.dump()));
    case nlohmann::json::value_t::number_float: {
      const double d = value.get<double>();
      if (!std::isfinite(d)) return jade_error(fmt::format("unsupported number: {}", value.dump()));
      return CborValue::float64(d);
    }
    case nlohmann::json::value_t::string: return CborValue::text(value.get<std::string>());
    case nlohmann::json::value_t::array: {
      CborArray out;
      for (const auto& item : value) {
        auto c = json_to_cbor_within(item, levels_left);
        if (!c) return c;
        out.push_back(std::move(*c));
      }
      return CborValue::array(std::move(out));
    }
    case nlohmann::json::value_t::object: {
      CborMap out;
      for (const auto& [k, v] : value.items()) {
        auto c = json_to_cbor_within(v, levels_left);
        if (!c) return c;
        out.emplace_back(CborValue::text(k), std::move(*c));
      }
      return CborValue::map(std::move(out));
    }
    default: return jade_error("unsupported JSON value");
  }
}

}  // namespace

JadeResult<CborValue> json_to_cbor(const nlohmann::json& value) {
  return json_to_cbor_within(value, base::kJsonDepthBudget);
}

}  // namespace brevisto_jade
