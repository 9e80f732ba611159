#pragma once
// Building requests and reading replies of the trading API by case name:
// the variants of Request and Response share one name list, and several
// cases carry the same payload type, so cases are picked by index.

#include <cstddef>
#include <string_view>
#include <utility>

#include "brevisto_api/envelope.h"

namespace brevisto_client::worker::api {

consteval std::size_t request_case(std::string_view name) {
  for (std::size_t i = 0; i < brevisto_api::Request::kNames.size(); ++i) {
    if (brevisto_api::Request::kNames[i] == name) return i;
  }
  throw "unknown request case";
}

consteval std::size_t response_case(std::string_view name) {
  for (std::size_t i = 0; i < brevisto_api::Response::kNames.size(); ++i) {
    if (brevisto_api::Response::kNames[i] == name) return i;
  }
  throw "unknown response case";
}

template <std::size_t I, typename... A>
brevisto_api::Request make_request(A&&... args) {
  brevisto_api::Request request;
  request.value.template emplace<I>(std::forward<A>(args)...);
  return request;
}

// The payload of response case I, or nullptr for another case.
template <std::size_t I>
const auto* response_as(const brevisto_api::Response& response) {
  return std::get_if<I>(&response.value);
}

template <std::size_t I>
bool response_is(const brevisto_api::Response& response) {
  return response.value.index() == I;
}

}  // namespace brevisto_client::worker::api
