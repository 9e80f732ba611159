#pragma once
// The server-login state, the last requested login, the connection flag and
// why the wallet's Electrum server is not reached.
#include "app/state/family.h"
#include "app/state/notifier.h"

#include <expected>
#include <optional>
#include <string>

namespace brevisto::proto {
class From_ElectrumStatus;
}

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

// Why the wallet's Electrum server is not reached, as the library told it:
// its whole English sentence and, apart, the kind of trouble, the server
// and the library's reason, from which the screens write the sentence in
// the user's language. Empty while the server is reached.
struct ElectrumError {
  // `none`: the library named no kind; its sentence is all there is.
  enum class Problem { none, unreachable, refusedData, invalidUrl };
  std::string message;
  Problem problem = Problem::none;
  std::string server;
  std::string reason;

  static ElectrumError of(const brevisto::proto::From_ElectrumStatus& status);
  bool empty() const { return message.empty(); }
  bool operator==(const ElectrumError&) const = default;
  std::string text() const { return message; }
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
