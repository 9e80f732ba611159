/*
 * Converts the library's Electrum status into an error value, renders the login states as text,
 * and maps environment numbers to names.
 */
#include "app/providers/wallet/login_state.h"

#include "brevisto.pb.h"

namespace app::providers::wallet {

ElectrumError ElectrumError::of(const brevisto::proto::From_ElectrumStatus& status) {
  using S = brevisto::proto::From_ElectrumStatus;
  ElectrumError e;
  e.message = status.error_msg();
  // Details are filled in only when there is both a message and a problem. A status with a problem
  // but an empty message therefore yields an error with no details, and a message alone is kept
  // without server or reason.
  if (e.message.empty() || !status.has_problem()) return e;
  switch (status.problem()) {
    case S::UNREACHABLE: e.problem = Problem::unreachable; break;
    case S::REFUSED_DATA: e.problem = Problem::refusedData; break;
    case S::INVALID_URL: e.problem = Problem::invalidUrl; break;
  }
  e.server = status.server();
  e.reason = status.reason();
  return e;
}

std::string ServerLoginState::variant_name() const {
  switch (kind) {
    case Kind::logout: return "logout";
    case Kind::loginProcessing: return "loginProcessing";
    case Kind::login: return "login";
    case Kind::error: return "error";
  }
  return {};
}

std::string ServerLoginState::text() const {
  if (kind == Kind::error) {
    return state::family_text("ServerLoginState", "error", {{"message", state::value_text(message)}});
  }
  return state::family_text("ServerLoginState", variant_name());
}

std::string LoginState::text() const {
  if (!requested) return state::family_text("LoginState", "empty");
  return state::family_text("LoginState", "login", {{"jadeId", state::value_text(jadeId)}});
}

// The accepted numbers have gaps: 4 gives a name, while 1 to 3 return the error text.
std::expected<std::string, std::string> envName(int env) {
  switch (env) {
    case 0: return "Liquid";
    case 4: return "Local Liquid";
    case 5: return "Testnet";
    case 6: return "Local Testnet";
    default: return std::unexpected("unexpected env value");
  }
}

// Lists fewer values than envName accepts: 4 and 6, the local networks, have names but are left
// out here.
std::vector<int> envValues() { return {0, 5}; }

}  // namespace app::providers::wallet
