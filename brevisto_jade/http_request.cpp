#include "brevisto_jade/http_request.h"

#include <cmath>

#include <fmt/format.h>

#include "base/json.h"

namespace brevisto_jade {

namespace {

bool under(std::string_view url, std::string_view base) {
  while (!base.empty() && base.back() == '/') base.remove_suffix(1);
  if (base.empty() || !url.starts_with(base)) return false;
  return url.size() == base.size() || url[base.size()] == '/';
}

std::string_view host_of(std::string_view url) {
  const auto scheme = url.find("://");
  if (scheme == std::string_view::npos) return {};
  url.remove_prefix(scheme + 3);
  const auto end = url.find_first_of("/:?#");
  return end == std::string_view::npos ? url : url.substr(0, end);
}

}  // namespace

JadeResult<nlohmann::json> cbor_to_json(const CborValue& value) {
  using J = nlohmann::json;
  if (const auto* i = value.get<CborValue::Integer>()) {
    if (*i >= 0 && *i <= static_cast<CborValue::Integer>(UINT64_MAX)) return J(static_cast<std::uint64_t>(*i));
    if (*i < 0 && *i >= static_cast<CborValue::Integer>(INT64_MIN)) return J(static_cast<std::int64_t>(*i));
    return jade_error("integer number conversion failed");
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
      if (!key) return jade_error("unsupported CBOR map key");
      out[*key] = std::move(*j);
    }
    return out;
  }
  return jade_error("unsupported CBOR value");
}

namespace {

JadeResult<CborValue> json_to_cbor_within(const nlohmann::json& value, int levels_left) {
  if (value.is_structured() && --levels_left <= 0) return jade_error("JSON value nested too deeply");
  switch (value.type()) {
    case nlohmann::json::value_t::null: return CborValue::null();
    case nlohmann::json::value_t::boolean: return CborValue::boolean(value.get<bool>());
    case nlohmann::json::value_t::number_unsigned: return CborValue::integer(value.get<std::uint64_t>());
    case nlohmann::json::value_t::number_integer: return CborValue::integer(value.get<std::int64_t>());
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

JadeResult<std::string> pin_server_url(const PinServerPolicy& policy, const std::vector<std::string>& urls) {
  if (urls.empty()) return jade_error("empty urls array");
  const bool https_ok = policy.https_url.starts_with("https://");
  const bool onion_ok = host_of(policy.onion_url).ends_with(".onion");
  for (const auto& url : urls) {
    if (https_ok && under(url, policy.https_url)) return url;
    if (onion_ok && under(url, policy.onion_url)) return url;
  }
  return jade_error(fmt::format("PIN server not allowed: {}", urls.front()));
}

}  // namespace brevisto_jade
