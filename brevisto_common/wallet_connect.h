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
// The relay frames are the records of namespace wc (JSON, one frame per text
// message): the client writes wc::To, the relay sends wc::From.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <secp256k1.h>
#include <secp256k1_extrakeys.h>

#include "brevisto_api/codec.h"
#include "brevisto_common/connect_link.h"
#include "brevisto_common/ws/client.h"
#include "elements/hash.h"
#include "elements/keys.h"

namespace brevisto_common {

namespace wc {

using brevisto_api::RecordDesc;

// Debug forms of the records and unions below, through the API's engine.
template <brevisto_api::Record T>
void debug_fmt(DebugFormatter& f, const T& v) {
  brevisto_api::debug_record(f, T::desc(), &v);
}
template <brevisto_api::Union T>
void debug_fmt(DebugFormatter& f, const T& v) {
  brevisto_api::debug_fmt(f, v);
}

// ---- client to relay --------------------------------------------------------

struct ChallengeReq {
  static const RecordDesc& desc();
  friend bool operator==(const ChallengeReq&, const ChallengeReq&) = default;
};
struct LoginReq {
  std::string public_key;                 // 64 hex: x-only key
  std::string signature;                  // 128 hex: BIP-340 signature
  std::optional<std::string> install_id;  // 32 hex
  static const RecordDesc& desc();
  friend bool operator==(const LoginReq&, const LoginReq&) = default;
};

struct LinkLoginRequest {
  std::string request_id;
  static const RecordDesc& desc();
  friend bool operator==(const LinkLoginRequest&, const LinkLoginRequest&) = default;
};
struct AcceptLoginRequest {
  std::string request_id;
  std::string descriptor;
  static const RecordDesc& desc();
  friend bool operator==(const AcceptLoginRequest&, const AcceptLoginRequest&) = default;
};
struct CancelLoginRequest {
  std::string request_id;
  static const RecordDesc& desc();
  friend bool operator==(const CancelLoginRequest&, const CancelLoginRequest&) = default;
};
struct AcceptSignRequest {
  std::string request_id;
  std::string pset;  // base64
  static const RecordDesc& desc();
  friend bool operator==(const AcceptSignRequest&, const AcceptSignRequest&) = default;
};
struct CancelSignRequest {
  std::string request_id;
  static const RecordDesc& desc();
  friend bool operator==(const CancelSignRequest&, const CancelSignRequest&) = default;
};
struct StopSession {
  std::string session_id;
  static const RecordDesc& desc();
  friend bool operator==(const StopSession&, const StopSession&) = default;
};

struct UserAction {
  std::variant<LinkLoginRequest, AcceptLoginRequest, CancelLoginRequest, AcceptSignRequest, CancelSignRequest,
               StopSession>
      value;
  static constexpr std::string_view kType = "UserAction";
  static constexpr bool kStructVariants = true;
  static constexpr std::array<std::string_view, 6> kNames = {"LinkLoginRequest",  "AcceptLoginRequest",
                                                             "CancelLoginRequest", "AcceptSignRequest",
                                                             "CancelSignRequest", "StopSession"};
  friend bool operator==(const UserAction&, const UserAction&) = default;
};

struct UserActionReq {
  UserAction action;
  static const RecordDesc& desc();
  friend bool operator==(const UserActionReq&, const UserActionReq&) = default;
};
struct RegisterFcmReq {
  std::string token;
  static const RecordDesc& desc();
  friend bool operator==(const RegisterFcmReq&, const RegisterFcmReq&) = default;
};

struct Req {
  std::variant<ChallengeReq, LoginReq, UserActionReq, RegisterFcmReq> value;
  static constexpr std::string_view kType = "Req";
  static constexpr std::array<std::string_view, 4> kNames = {"Challenge", "Login", "UserAction", "RegisterFcm"};
  friend bool operator==(const Req&, const Req&) = default;
};

struct ReqFrame {
  std::int32_t id = 0;
  Req req;
  static const RecordDesc& desc();
  friend bool operator==(const ReqFrame&, const ReqFrame&) = default;
};

struct To {
  std::variant<ReqFrame> value;
  static constexpr std::string_view kType = "To";
  static constexpr bool kStructVariants = true;
  static constexpr std::array<std::string_view, 1> kNames = {"Req"};
  friend bool operator==(const To&, const To&) = default;
};

// ---- relay to client --------------------------------------------------------

struct Session {
  std::string session_id;
  std::string domain;  // the web application's origin as the relay names it
  bool is_local = false;
  static const RecordDesc& desc();
  friend bool operator==(const Session&, const Session&) = default;
};
struct LoginRequest {
  std::string request_id;
  std::string domain;
  std::uint64_t ttl = 0;  // milliseconds
  static const RecordDesc& desc();
  friend bool operator==(const LoginRequest&, const LoginRequest&) = default;
};
struct SignRequest {
  std::string request_id;
  std::string domain;
  std::string pset;  // base64
  std::uint64_t ttl = 0;
  static const RecordDesc& desc();
  friend bool operator==(const SignRequest&, const SignRequest&) = default;
};

struct ChallengeResp {
  std::string challenge;
  static const RecordDesc& desc();
};
struct LoginResp {
  std::vector<Session> sessions;
  std::vector<SignRequest> sign_requests;
  static const RecordDesc& desc();
};
struct UserActionResp {
  static const RecordDesc& desc();
};
struct RegisterFcmResp {
  static const RecordDesc& desc();
};
struct Resp {
  std::variant<ChallengeResp, LoginResp, UserActionResp, RegisterFcmResp> value;
  static constexpr std::string_view kType = "Resp";
  static constexpr std::array<std::string_view, 4> kNames = {"Challenge", "Login", "UserAction", "RegisterFcm"};
};

struct SessionCreatedNotif {
  Session session;
  static const RecordDesc& desc();
};
struct SessionRemovedNotif {
  std::string session_id;
  static const RecordDesc& desc();
};
struct LoginRequestCreatedNotif {
  LoginRequest request;
  static const RecordDesc& desc();
};
struct LoginRequestRemovedNotif {
  std::string request_id;
  static const RecordDesc& desc();
};
struct SignRequestCreatedNotif {
  SignRequest request;
  static const RecordDesc& desc();
};
struct SignRequestRemovedNotif {
  std::string request_id;
  static const RecordDesc& desc();
};
struct Notif {
  std::variant<SessionCreatedNotif, SessionRemovedNotif, LoginRequestCreatedNotif, LoginRequestRemovedNotif,
               SignRequestCreatedNotif, SignRequestRemovedNotif>
      value;
  static constexpr std::string_view kType = "Notif";
  static constexpr std::array<std::string_view, 6> kNames = {"SessionCreated",      "SessionRemoved",
                                                             "LoginRequestCreated", "LoginRequestRemoved",
                                                             "SignRequestCreated",  "SignRequestRemoved"};
};

// A bare string; any text but the two names reads as Unknown.
enum class ErrorCode { InvalidRequest, Server, Unknown };
void debug_fmt(DebugFormatter& f, const ErrorCode& code);

struct Error {
  ErrorCode code = ErrorCode::Unknown;
  std::string message;
  static const RecordDesc& desc();
};

struct RespFrame {
  std::int32_t id = 0;
  Resp resp;
  static const RecordDesc& desc();
};
struct ErrorFrame {
  std::int32_t id = 0;
  Error err;
  static const RecordDesc& desc();
};
struct NotifFrame {
  Notif notif;
  static const RecordDesc& desc();
};

struct From {
  std::variant<RespFrame, ErrorFrame, NotifFrame> value;
  static constexpr std::string_view kType = "From";
  static constexpr bool kStructVariants = true;
  static constexpr std::array<std::string_view, 3> kNames = {"Resp", "Error", "Notif"};
};

// Compact text of a client frame.
std::string write_to(const To& frame);
// One relay frame; the error is the reader's.
std::expected<From, brevisto_api::ReadError> read_from(std::string_view text);

}  // namespace wc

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
// a deployment whose relay uses another sets the state's login_tag_prefix.
inline constexpr std::string_view kDefaultLoginTag = "brevisto/wallet_connect_login";
std::array<std::uint8_t, 64> login_tag_prefix(std::string_view tag);
// The login digest: SHA-256 over prefix || "brevisto login, nonce: " || challenge.
elements::Hash256 login_digest(const std::array<std::uint8_t, 64>& prefix, std::string_view challenge);

struct WalletConnectState {
  std::string descriptor;
  std::optional<std::string> fcm_token;
  std::array<std::uint8_t, 16> install_id{};
  ConnectKeyPair key;
  std::array<std::uint8_t, 64> tag_prefix{};
  std::map<std::string, wc::LoginRequest> login_requests;
  std::map<std::string, wc::SignRequest> sign_requests;
  std::map<std::int32_t, wc::UserAction> pending_actions;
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
