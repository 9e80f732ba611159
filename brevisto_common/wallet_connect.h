#pragma once
// The wallet side of the connect relay: web applications ask the wallet, via
// the relay, to log in and to sign PSETs; the wallet logs in to the relay with
// its connect key, learns of the requests and sessions addressed to it and
// sends the user's answers back.
//
// wallet_connect_process is a pure state machine: the state and one input
// (a relay event or a user decision) give the effects the caller carries out,
// in order (frames to send, requests and sessions to show). No I/O here.
// Log target "brevisto_common::wallet_connect".
//
// The relay frames are the records of brevisto_api::wc (JSON, one frame per
// text message): the client writes wc::To, the relay sends wc::From.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <string>
#include <variant>
#include <vector>

#include <secp256k1.h>
#include <secp256k1_extrakeys.h>

#include "brevisto_api/connect.h"
#include "brevisto_common/connect_link.h"
#include "brevisto_common/ws/client.h"
#include "elements/hash.h"
#include "elements/keys.h"

namespace brevisto_common {

// The relay's frames and records.
namespace wc = brevisto_api::wc;

// The wallet's connect key: its x-only public key names the wallet to the
// relay. The secret stays inside (wiped on destruction).
class ConnectKeyPair {
 public:
  // nullopt for a secret that is not a valid secp256k1 key.
  static std::optional<ConnectKeyPair> from_secret(const elements::SecretKey& secret);
  ~ConnectKeyPair();
  ConnectKeyPair(const ConnectKeyPair&) = default;
  ConnectKeyPair& operator=(const ConnectKeyPair&) = default;

  elements::XOnlyPublicKey x_only_public_key() const;
  // BIP-340 signature of a 32-byte digest with fresh random auxiliary data.
  std::array<std::uint8_t, 64> sign_schnorr(const elements::Hash256& digest) const;

 private:
  ConnectKeyPair() = default;
  secp256k1_keypair keypair_{};
};

// The 64 bytes that start the login digest's SHA-256 (a tag agreed with the
// relay, fed as SHA256(tag) || SHA256(tag)). The default is the tag below;
// a deployment whose relay uses another sets the state's tag_prefix.
inline constexpr std::string_view kDefaultLoginTag = "brevisto/wallet_connect_login";
std::array<std::uint8_t, 64> login_tag_prefix(std::string_view tag);
// The login digest: SHA-256 over prefix || "brevisto login, nonce: " || challenge.
elements::Hash256 login_digest(const std::array<std::uint8_t, 64>& prefix, std::string_view challenge);

// Open requests (login and sign together) the wallet holds for the user:
// per web application (the domain the relay names) and in all. A request
// past either bound is refused to the relay at once and never shown.
inline constexpr std::size_t kMaxOpenRequestsPerDomain = 100;
inline constexpr std::size_t kMaxOpenRequests = 500;
// Ids of held sign requests that left (answered, withdrawn, dropped at a
// login) are remembered this many at most: an id the user may have been
// shown never comes back with other content.
inline constexpr std::size_t kMaxRetiredSignRequests = 4096;
// User actions kept until the relay confirms them (and re-sent at each
// login): the newest this many. An answer to a request or session the
// relay removed is dropped at once: it can do nothing there any more.
inline constexpr std::size_t kMaxPendingActions = 256;

struct WalletConnectState {
  std::string descriptor;
  std::optional<std::string> fcm_token;
  std::array<std::uint8_t, 16> install_id{};
  ConnectKeyPair key;
  std::array<std::uint8_t, 64> tag_prefix{};
  std::map<std::string, wc::LoginRequest> login_requests;
  // A sign request is held as it first arrived: a second one under a known
  // id (held or retired) is dropped, so what the user was shown stays.
  std::map<std::string, wc::SignRequest> sign_requests;
  std::set<std::string> retired_sign_requests;
  std::deque<std::string> retired_order;  // oldest first, for the bound
  // Requests dropped or refused so far: a flood is logged in a few lines.
  std::uint64_t turned_away = 0;
  std::map<std::int32_t, wc::UserAction> pending_actions;
  std::uint64_t actions_dropped = 0;  // for the bound: logged in a few lines
  std::set<std::string> mobile_requests;
  std::int32_t next_action_id = 0;
  bool relay_connected = false;
  bool logged_in = false;
};

struct WalletConnectInput {
  struct Transport {
    ws::WsClientEvent event;
  };
  struct AppLink {
    ::brevisto_common::AppLink app_link;
  };
  struct LoginAccepted {
    std::string request_id;
  };
  struct LoginRejected {
    std::string request_id;
  };
  struct SignAccepted {
    std::string request_id;
    std::string signed_pset;  // base64
  };
  struct SignRejected {
    std::string request_id;
  };
  struct RegisterFcmToken {
    std::string token;
  };
  struct StopSession {
    std::string session_id;
  };
  std::variant<Transport, AppLink, LoginAccepted, LoginRejected, SignAccepted, SignRejected, RegisterFcmToken,
               StopSession>
      value;
};

struct WalletConnectEffect {
  struct Transport {
    ws::RequestMsg command;
    friend bool operator==(const Transport&, const Transport&) = default;
  };
  struct AddLoginRequest {
    wc::LoginRequest request;
    friend bool operator==(const AddLoginRequest&, const AddLoginRequest&) = default;
  };
  struct RemoveLoginRequest {
    std::string request_id;
    friend bool operator==(const RemoveLoginRequest&, const RemoveLoginRequest&) = default;
  };
  struct AddSignRequest {
    wc::SignRequest request;
    friend bool operator==(const AddSignRequest&, const AddSignRequest&) = default;
  };
  struct RemoveSignRequest {
    std::string request_id;
    friend bool operator==(const RemoveSignRequest&, const RemoveSignRequest&) = default;
  };
  struct SessionList {
    std::vector<wc::Session> sessions;
    friend bool operator==(const SessionList&, const SessionList&) = default;
  };
  struct SessionCreated {
    wc::Session session;
    friend bool operator==(const SessionCreated&, const SessionCreated&) = default;
  };
  struct SessionRemoved {
    std::string session_id;
    friend bool operator==(const SessionRemoved&, const SessionRemoved&) = default;
  };
  struct MinimizeMobileApp {
    friend bool operator==(const MinimizeMobileApp&, const MinimizeMobileApp&) = default;
  };
  std::variant<Transport, AddLoginRequest, RemoveLoginRequest, AddSignRequest, RemoveSignRequest, SessionList,
               SessionCreated, SessionRemoved, MinimizeMobileApp>
      value;
  friend bool operator==(const WalletConnectEffect&, const WalletConnectEffect&) = default;
};

// A fresh state: nothing known, not connected, counter 0, no push token, the
// default login tag.
WalletConnectState wallet_connect_new(const std::array<std::uint8_t, 16>& install_id, std::string descriptor,
                                      ConnectKeyPair key);

std::vector<WalletConnectEffect> wallet_connect_process(WalletConnectState& state, WalletConnectInput input);

}  // namespace brevisto_common
