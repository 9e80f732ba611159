#pragma once
// Connect links: the links a web application hands the user to log in with
// the wallet or to ask it to sign. Two families are accepted, an https link on
// the web-app host and a link with the "corvalink" scheme:
//
//   https://<web-app host>/login/?request_id=..&mobile=true
//   https://<web-app host>/sign/?request_id=..
//   corvalink://login/?request_id=..
//   corvalink://sign/?request_id=..
//
// The text is read as a URL by the WHATWG URL rules (scheme and host of https
// lower-cased, default port dropped, IPv4 and IPv6 hosts recognised) and the
// query is decoded as form data (percent escapes, '+' as space).

#include <expected>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "brevisto_types/config.h"

namespace brevisto_common {

// The host of the maker's web application that serves https connect links
// (a build setting, kept with the other build configuration).
inline constexpr std::string_view kConnectWebAppHost = brevisto_types::config::kConnectWebAppHost;

enum class AppLinkType { Login, Sign };

struct AppLink {
  std::string request_id;
  AppLinkType link_type = AppLinkType::Login;
  bool is_mobile = false;

  friend bool operator==(const AppLink&, const AppLink&) = default;
};

struct ConnectLinkError {
  std::string message;
  const std::string& text() const { return message; }
};

// Parses a connect link; every text that is not one is refused with an error
// whose text says why. Never stops the process. `web_app_host` is the https
// host to accept (lower case).
std::expected<AppLink, ConnectLinkError> parse_connect_link(
    std::string_view text, std::string_view web_app_host = kConnectWebAppHost);

// The small WHATWG URL reading the connect links rely on, exposed for tests
// and other link readers.
namespace url {

enum class HostKind { None, Domain, Opaque, Ipv4, Ipv6 };

struct ParsedUrl {
  std::string scheme;    // lower case, without ':'
  bool special = false;  // http, https, ws, wss, ftp, file
  std::string userinfo;  // encoded, without '@'
  HostKind host_kind = HostKind::None;
  std::string host;      // serialised: lower-case domain, dotted IPv4, IPv6 text without brackets
  bool has_port = false;  // false also when the port was the scheme's default
  unsigned port = 0;
  std::string path;       // encoded, dot segments removed
  bool has_query = false;
  std::string query;      // encoded, without '?'
  bool has_fragment = false;
  std::string fragment;   // encoded, without '#'

  // The URL serialiser's output.
  std::string serialize() const;
};

// Parses an absolute URL; the error is the parser's fixed text.
std::expected<ParsedUrl, std::string> parse(std::string_view text);

// application/x-www-form-urlencoded pairs of an encoded query, in order.
std::vector<std::pair<std::string, std::string>> decode_form(std::string_view query);

}  // namespace url

}  // namespace brevisto_common
