/*
 * Defines the member tables behind this namespace's records and turns whole frames into JSON text
 * and back. The tables feed the shared record reader and writer, so the order of members in a
 * table fixes both the written order and the array form, and the C++ member name is also the JSON
 * key. write_to and read_from are the entry points, one for each direction.
 */
#include "brevisto_api/connect.h"

namespace brevisto_api::wc {

// Shorthand for the tables below, undefined again at the end so that a one-letter macro does not
// reach later code.
#define F(T, m) BREVISTO_FIELD(T, m)

// A record without members is written as `{}` and reads from an object, whose keys are all
// skipped, or from an empty array. The secret marking on `token` masks only the debug form; the
// value is still written to JSON in full.
BREVISTO_API_EMPTY_RECORD(ChallengeReq)
BREVISTO_API_RECORD(LoginReq, F(LoginReq, public_key), F(LoginReq, signature), F(LoginReq, install_id))
BREVISTO_API_RECORD_AS(LinkLoginRequest, "struct variant UserAction::LinkLoginRequest",
                       F(LinkLoginRequest, request_id))
BREVISTO_API_RECORD_AS(AcceptLoginRequest, "struct variant UserAction::AcceptLoginRequest",
                       F(AcceptLoginRequest, request_id), F(AcceptLoginRequest, descriptor))
BREVISTO_API_RECORD_AS(CancelLoginRequest, "struct variant UserAction::CancelLoginRequest",
                       F(CancelLoginRequest, request_id))
BREVISTO_API_RECORD_AS(AcceptSignRequest, "struct variant UserAction::AcceptSignRequest",
                       F(AcceptSignRequest, request_id), F(AcceptSignRequest, pset))
BREVISTO_API_RECORD_AS(CancelSignRequest, "struct variant UserAction::CancelSignRequest",
                       F(CancelSignRequest, request_id))
BREVISTO_API_RECORD_AS(StopSession, "struct variant UserAction::StopSession", F(StopSession, session_id))
BREVISTO_API_RECORD(UserActionReq, F(UserActionReq, action))
BREVISTO_API_RECORD(RegisterFcmReq, BREVISTO_SECRET_FIELD(RegisterFcmReq, token))
BREVISTO_API_RECORD_AS(ToReq, "struct variant To::Req", F(ToReq, id), F(ToReq, req))

BREVISTO_API_RECORD(Session, F(Session, session_id), F(Session, domain), F(Session, is_local))
BREVISTO_API_RECORD(LoginRequest, F(LoginRequest, request_id), F(LoginRequest, domain), F(LoginRequest, ttl))
BREVISTO_API_RECORD(SignRequest, F(SignRequest, request_id), F(SignRequest, domain), F(SignRequest, pset),
                    F(SignRequest, ttl))
BREVISTO_API_RECORD(ChallengeResp, F(ChallengeResp, challenge))
BREVISTO_API_RECORD(LoginResp, F(LoginResp, sessions), F(LoginResp, sign_requests))
BREVISTO_API_EMPTY_RECORD(UserActionResp)
BREVISTO_API_EMPTY_RECORD(RegisterFcmResp)
BREVISTO_API_RECORD(SessionCreatedNotif, F(SessionCreatedNotif, session))
BREVISTO_API_RECORD(SessionRemovedNotif, F(SessionRemovedNotif, session_id))
BREVISTO_API_RECORD(LoginRequestCreatedNotif, F(LoginRequestCreatedNotif, request))
BREVISTO_API_RECORD(LoginRequestRemovedNotif, F(LoginRequestRemovedNotif, request_id))
BREVISTO_API_RECORD(SignRequestCreatedNotif, F(SignRequestCreatedNotif, request))
BREVISTO_API_RECORD(SignRequestRemovedNotif, F(SignRequestRemovedNotif, request_id))
BREVISTO_API_RECORD(Error, F(Error, code), F(Error, message))
BREVISTO_API_RECORD_AS(FromResp, "struct variant From::Resp", F(FromResp, id), F(FromResp, resp))
BREVISTO_API_RECORD_AS(FromError, "struct variant From::Error", F(FromError, id), F(FromError, err))
BREVISTO_API_RECORD_AS(FromNotif, "struct variant From::Notif", F(FromNotif, notif))

std::string write_to(const To& frame) { return to_json(frame); }

std::expected<From, ReadError> read_from(std::string_view frame) {
  From from;
  ReadError error;
  // Text left over after the value fails as well. The partly filled `from` is then dropped, so the
  // caller gets either a completely read frame or the error.
  if (!from_json(frame, from, error)) return std::unexpected(std::move(error));
  return from;
}

}  // namespace brevisto_api::wc

#undef F
