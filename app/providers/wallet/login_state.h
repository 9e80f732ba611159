#pragma once
// The server-login state, the last requested login and the connection flag.
#include "app/state/family.h"
#include "app/state/notifier.h"

#include <expected>
#include <optional>
#include <string>

namespace app::providers::wallet {

struct ServerLoginState {
  enum class Kind { logout, loginProcessing, login, error };
  Kind kind = Kind::logout;
  std::optional<std::string> message;  // error only

  static ServerLoginState error(std::optional<std::string> m) { return {Kind::error, std::move(m)}; }
  bool operator==(const ServerLoginState&) const = default;
  std::string variant_name() const;
  std::string text() const;
};

// The last login that was asked for. The phrase is never part of it.
struct LoginState {
  bool requested = false;
  std::optional<std::string> jadeId;
  bool operator==(const LoginState&) const = default;
  std::string variant_name() const { return requested ? "login" : "empty"; }
  std::string text() const;
};

class ServerLoginNotifier : public state::ValueNotifier<ServerLoginState> {
 public:
  explicit ServerLoginNotifier(QObject* parent = nullptr) : ValueNotifier("serverLoginProvider", {}, parent) {}
};

class LoginStateNotifier : public state::ValueNotifier<LoginState> {
 public:
  explicit LoginStateNotifier(QObject* parent = nullptr) : ValueNotifier("loginStateProvider", {}, parent) {}
};

class ServerConnectionNotifier : public state::ValueNotifier<bool> {
 public:
  explicit ServerConnectionNotifier(QObject* parent = nullptr)
      : ValueNotifier("serverConnectionProvider", false, parent) {}
};

// Display name of an environment id; "unexpected env value" for ids outside 0, 4, 5, 6.
std::expected<std::string, std::string> envName(int env);
std::vector<int> envValues();

}  // namespace app::providers::wallet
