#pragma once
// Typed readers of Jade replies. Each takes the bytes of one whole CBOR value
// and gives the reply envelope with its result record, or the decode error's
// text ("missing field `id`", "invalid type: integer `1`, expected string", ...).

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "brevisto_jade/cbor.h"

namespace brevisto_jade {

enum class JadeState : std::uint8_t { Ready, Temp, Unsaved, Locked, Uninit };
enum class StatusNetwork : std::uint8_t { All, Main, Test };
std::string_view state_text(JadeState s);

struct JadeErrorRecord {
  std::int32_t code = 0;
  std::string message;
};

struct RespVersionInfo {
  std::string jade_version;
  JadeState jade_state = JadeState::Uninit;
  StatusNetwork jade_networks = StatusNetwork::All;
  bool jade_has_pin = false;
  std::string efusemac;
};

struct RespHttpRequestParams {
  std::vector<std::string> urls;
  std::string method;
  std::string accept;
  CborValue data;
};

struct RespHttpReq {
  RespHttpRequestParams params;
  std::string on_reply;
};

struct RespAuthUser {
  RespHttpReq http_request;
};

template <typename T>
struct RespEnvelope {
  std::string id;
  std::optional<T> result;
  std::optional<JadeErrorRecord> error;
};


std::expected<RespEnvelope<RespVersionInfo>, std::string> read_version_info_reply(ByteView bytes);
std::expected<RespEnvelope<RespAuthUser>, std::string> read_auth_user_reply(ByteView bytes);
std::expected<RespEnvelope<bool>, std::string> read_bool_reply(ByteView bytes);
std::expected<RespEnvelope<std::string>, std::string> read_text_reply(ByteView bytes);
std::expected<RespEnvelope<Bytes>, std::string> read_bytes_reply(ByteView bytes);
// The get_master_blinding_key result (its array form names "array").
std::expected<RespEnvelope<Bytes>, std::string> read_master_blinding_key_reply(ByteView bytes);
std::expected<RespEnvelope<CborValue>, std::string> read_value_reply(ByteView bytes);

// The same readers over a decoded value (the manager decodes each reply once).
std::expected<RespEnvelope<RespVersionInfo>, std::string> read_version_info_reply(const CborValue& v);
std::expected<RespEnvelope<RespAuthUser>, std::string> read_auth_user_reply(const CborValue& v);
std::expected<RespEnvelope<bool>, std::string> read_bool_reply(const CborValue& v);
std::expected<RespEnvelope<std::string>, std::string> read_text_reply(const CborValue& v);
std::expected<RespEnvelope<Bytes>, std::string> read_bytes_reply(const CborValue& v);
std::expected<RespEnvelope<Bytes>, std::string> read_master_blinding_key_reply(const CborValue& v);
std::expected<RespEnvelope<CborValue>, std::string> read_value_reply(const CborValue& v);

}  // namespace brevisto_jade
