#pragma once
// The connect protocol of the wallet-connect relay: its own frames, ids
// and error record, apart from the main API. The client writes `wc::To`
// frames and reads `wc::From` frames. Every record is described once by its
// member table in connect.cpp.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "brevisto_api/codec.h"
#include "brevisto_api/values.h"

namespace brevisto_api::wc {

enum class ErrorCode { InvalidRequest, Server, Unknown };

}  // namespace brevisto_api::wc

namespace brevisto_api {
template <>
struct EnumNames<wc::ErrorCode> {
  static constexpr std::string_view type = "ErrorCode";
  static constexpr std::array<std::string_view, 3> names = {"InvalidRequest", "Server", "Unknown"};
  static constexpr int catch_all = 2;  // any other text, the empty one included
};
}  // namespace brevisto_api

namespace brevisto_api::wc {

using brevisto_api::debug_fmt;
using brevisto_types::DurationMs;

// ---- client to relay --------------------------------------------------------

struct ChallengeReq { BREVISTO_API_REC(ChallengeReq); };
struct LoginReq {
  XOnlyPublicKey public_key;
  SchnorrSignature signature;
  std::optional<InstallId> install_id;  // written as null when absent
  BREVISTO_API_REC(LoginReq);
};

struct LinkLoginRequest { std::string request_id; BREVISTO_API_REC(LinkLoginRequest); };
struct AcceptLoginRequest {
  std::string request_id;
  std::string descriptor;  // the wallet's confidential descriptor
  BREVISTO_API_REC(AcceptLoginRequest);
};
struct CancelLoginRequest { std::string request_id; BREVISTO_API_REC(CancelLoginRequest); };
struct AcceptSignRequest {
  std::string request_id;
  std::string pset;  // base64 of the signed PSET
  BREVISTO_API_REC(AcceptSignRequest);
};
struct CancelSignRequest { std::string request_id; BREVISTO_API_REC(CancelSignRequest); };
struct StopSession { std::string session_id; BREVISTO_API_REC(StopSession); };

// The user's decision on a pending request or session.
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
struct UserActionReq { UserAction action; BREVISTO_API_REC(UserActionReq); };
// The device's push token: masked in debug forms.
struct RegisterFcmReq { std::string token; BREVISTO_API_REC(RegisterFcmReq); };

struct Req {
  std::variant<ChallengeReq, LoginReq, UserActionReq, RegisterFcmReq> value;
  static constexpr std::string_view kType = "Req";
  static constexpr std::array<std::string_view, 4> kNames = {"Challenge", "Login", "UserAction", "RegisterFcm"};
  friend bool operator==(const Req&, const Req&) = default;
};

// The one variant of `To`: a request with its frame id.
struct ToReq {
  std::int32_t id = 0;
  Req req;
  BREVISTO_API_REC(ToReq);
};
struct To {
  std::variant<ToReq> value;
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
  BREVISTO_API_REC(Session);
};
struct LoginRequest {
  std::string request_id;
  std::string domain;
  DurationMs ttl;  // how long the request stays valid
  BREVISTO_API_REC(LoginRequest);
};
struct SignRequest {
  std::string request_id;
  std::string domain;
  std::string pset;  // base64 of the PSET to sign
  DurationMs ttl;
  BREVISTO_API_REC(SignRequest);
};

struct ChallengeResp { std::string challenge; BREVISTO_API_REC(ChallengeResp); };
struct LoginResp {
  std::vector<Session> sessions;
  std::vector<SignRequest> sign_requests;
  BREVISTO_API_REC(LoginResp);
};
struct UserActionResp { BREVISTO_API_REC(UserActionResp); };
struct RegisterFcmResp { BREVISTO_API_REC(RegisterFcmResp); };

// Answers carry the name of the request they answer.
struct Resp {
  std::variant<ChallengeResp, LoginResp, UserActionResp, RegisterFcmResp> value;
  static constexpr std::string_view kType = "Resp";
  static constexpr auto kNames = Req::kNames;
  friend bool operator==(const Resp&, const Resp&) = default;
};

struct SessionCreatedNotif { Session session; BREVISTO_API_REC(SessionCreatedNotif); };
struct SessionRemovedNotif { std::string session_id; BREVISTO_API_REC(SessionRemovedNotif); };
struct LoginRequestCreatedNotif { LoginRequest request; BREVISTO_API_REC(LoginRequestCreatedNotif); };
struct LoginRequestRemovedNotif { std::string request_id; BREVISTO_API_REC(LoginRequestRemovedNotif); };
struct SignRequestCreatedNotif { SignRequest request; BREVISTO_API_REC(SignRequestCreatedNotif); };
struct SignRequestRemovedNotif { std::string request_id; BREVISTO_API_REC(SignRequestRemovedNotif); };

struct Notif {
  std::variant<SessionCreatedNotif, SessionRemovedNotif, LoginRequestCreatedNotif, LoginRequestRemovedNotif,
               SignRequestCreatedNotif, SignRequestRemovedNotif>
      value;
  static constexpr std::string_view kType = "Notif";
  static constexpr std::array<std::string_view, 6> kNames = {"SessionCreated",      "SessionRemoved",
                                                             "LoginRequestCreated", "LoginRequestRemoved",
                                                             "SignRequestCreated",  "SignRequestRemoved"};
  friend bool operator==(const Notif&, const Notif&) = default;
};

// The relay's error record (not the main API's `Error`).
struct Error {
  ErrorCode code = ErrorCode::Unknown;
  std::string message;
  BREVISTO_API_REC(Error);
};

struct FromResp {
  std::int32_t id = 0;
  Resp resp;
  BREVISTO_API_REC(FromResp);
};
struct FromError {
  std::int32_t id = 0;
  Error err;
  BREVISTO_API_REC(FromError);
};
struct FromNotif {
  Notif notif;
  BREVISTO_API_REC(FromNotif);
};
struct From {
  std::variant<FromResp, FromError, FromNotif> value;
  static constexpr std::string_view kType = "From";
  static constexpr bool kStructVariants = true;
  static constexpr std::array<std::string_view, 3> kNames = {"Resp", "Error", "Notif"};
  friend bool operator==(const From&, const From&) = default;
};

// One client frame, compact, every member written.
std::string write_to(const To& frame);
// One relay frame; a failure is an error value, never a stop.
std::expected<From, ReadError> read_from(std::string_view frame);

}  // namespace brevisto_api::wc
