#pragma once
// The registry's error value: 16 kinds. Kinds that wrap another component's
// error show that error's own text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "kivro_common/error.h"
#include "kivro_common/http_agent.h"

namespace kivro_registry {

struct RegistryError {
  enum class Kind : std::uint8_t {
    AlreadyInitialized,
    BothAssetsIconsFalse,
    BtcBip32Error,
    Common,
    GetAssetsIdNotAlone,
    GetAssetsNoFields,
    InvalidNetwork,
    Io,
    MutexBusy,
    Poison,
    CacheNotCreated,
    RegistryUninitialized,
    Json,
    Http,
    Cbor,
    Generic,
  };

  Kind kind = Kind::Generic;
  // The wrapped error's text (BtcBip32Error, Io, Json, Http, Cbor) or the
  // text a kind carries (InvalidNetwork, Poison, Generic).
  std::string detail;
  std::optional<kivro_common::CommonError> common;  // Common only

  static RegistryError plain(Kind kind) { return RegistryError{kind, {}, {}}; }
  static RegistryError with_text(Kind kind, std::string text) { return RegistryError{kind, std::move(text), {}}; }
  static RegistryError io(std::error_code code) { return with_text(Kind::Io, code.message()); }
  static RegistryError from(kivro_common::CommonError e) { return RegistryError{Kind::Common, {}, std::move(e)}; }
  static RegistryError http(const kivro_common::HttpError& e) { return with_text(Kind::Http, e.text()); }
  static RegistryError json(std::string text) { return with_text(Kind::Json, std::move(text)); }
  static RegistryError cbor(std::string text) { return with_text(Kind::Cbor, std::move(text)); }
  static RegistryError poison() { return with_text(Kind::Poison, "poisoned lock: another task failed inside"); }

  std::string text() const;
  // The wrapped error's own cause; none of the wrapped errors here has one.
  const void* cause() const { return nullptr; }
};

std::string_view kind_name(RegistryError::Kind kind);

}  // namespace kivro_registry
