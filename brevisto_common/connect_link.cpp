#include "brevisto_common/connect_link.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include <boost/url/parse.hpp>
#include <boost/url/url_view.hpp>
#include <fmt/format.h>

namespace brevisto_common {

namespace url {
namespace {

constexpr std::string_view kRelativeWithoutBase = "relative URL without a base";
constexpr std::string_view kEmptyHost = "empty host";
constexpr std::string_view kInvalidPort = "invalid port number";
constexpr std::string_view kInvalidIpv4 = "invalid IPv4 address";
constexpr std::string_view kInvalidIpv6 = "invalid IPv6 address";
constexpr std::string_view kInvalidDomainChar = "invalid domain character";
constexpr std::string_view kInvalidSyntax = "invalid URL syntax";

bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Percent-decodes leniently: a '%' not followed by two hex digits stays as is.
std::string percent_decode(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() && hex_value(s[i + 1]) >= 0 &&
        hex_value(s[i + 2]) >= 0) {
      out.push_back(static_cast<char>(hex_value(s[i + 1]) * 16 + hex_value(s[i + 2])));
      i += 2;
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

std::optional<unsigned> default_port(std::string_view scheme) {
  if (scheme == "http" || scheme == "ws") return 80;
  if (scheme == "https" || scheme == "wss") return 443;
  if (scheme == "ftp") return 21;
  return std::nullopt;
}

bool is_special(std::string_view scheme) {
  return scheme == "http" || scheme == "https" || scheme == "ws" || scheme == "wss" ||
         scheme == "ftp" || scheme == "file";
}

// Code points that may not appear in a host (the opaque-host set; a domain
// also refuses '%' and controls).
bool forbidden_host_char(unsigned char c) {
  switch (c) {
    case 0: case '\t': case '\n': case '\r': case ' ': case '#': case '/': case ':':
    case '<': case '>': case '?': case '@': case '[': case '\\': case ']': case '^': case '|':
      return true;
    default:
      return false;
  }
}

bool forbidden_domain_char(unsigned char c) {
  return forbidden_host_char(c) || c <= 0x1f || c == '%' || c == 0x7f;
}

// One part of an IPv4 address in decimal, octal (leading 0) or hex (0x).
std::optional<std::uint64_t> ipv4_number(std::string_view s) {
  if (s.empty()) return std::nullopt;
  unsigned radix = 10;
  if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    radix = 16;
    s.remove_prefix(2);
  } else if (s.size() >= 2 && s[0] == '0') {
    radix = 8;
    s.remove_prefix(1);
  }
  std::uint64_t value = 0;
  for (char c : s) {
    int d = hex_value(c);
    if (d < 0 || static_cast<unsigned>(d) >= radix) return std::nullopt;
    value = value * radix + static_cast<unsigned>(d);
    if (value > 0xFFFFFFFFull * 256) value = 0xFFFFFFFFull * 256;  // saturate: too large anyway
  }
  return value;
}

std::vector<std::string_view> split_dots(std::string_view s) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    auto dot = s.find('.', start);
    if (dot == std::string_view::npos) {
      parts.push_back(s.substr(start));
      break;
    }
    parts.push_back(s.substr(start, dot - start));
    start = dot + 1;
  }
  return parts;
}

// The WHATWG "ends in a number" check: such a domain must be an IPv4 address.
bool ends_in_number(std::string_view domain) {
  auto parts = split_dots(domain);
  if (parts.back().empty()) {
    if (parts.size() == 1) return false;
    parts.pop_back();
  }
  auto last = parts.back();
  if (!last.empty() && std::all_of(last.begin(), last.end(), is_digit)) return true;
  return ipv4_number(last).has_value();
}

std::expected<std::string, std::string> parse_ipv4(std::string_view domain) {
  auto parts = split_dots(domain);
  if (parts.back().empty() && parts.size() > 1) parts.pop_back();
  if (parts.size() > 4) return std::unexpected(std::string(kInvalidIpv4));
  std::vector<std::uint64_t> numbers;
  for (auto p : parts) {
    auto n = ipv4_number(p);
    if (!n) return std::unexpected(std::string(kInvalidIpv4));
    numbers.push_back(*n);
  }
  for (std::size_t i = 0; i + 1 < numbers.size(); ++i)
    if (numbers[i] > 255) return std::unexpected(std::string(kInvalidIpv4));
  std::uint64_t limit = 1;
  for (std::size_t i = 0; i < 5 - numbers.size(); ++i) limit *= 256;
  if (numbers.back() >= limit) return std::unexpected(std::string(kInvalidIpv4));
  std::uint64_t address = numbers.back();
  for (std::size_t i = 0; i + 1 < numbers.size(); ++i)
    address += numbers[i] << (8 * (3 - i));
  return fmt::format("{}.{}.{}.{}", (address >> 24) & 0xff, (address >> 16) & 0xff,
                     (address >> 8) & 0xff, address & 0xff);
}

// RFC 5952 text of an IPv6 address: lower-case hex, the first longest run of
// two or more zero pieces compressed.
std::string ipv6_text(const std::array<unsigned char, 16>& bytes) {
  std::array<unsigned, 8> pieces{};
  for (int i = 0; i < 8; ++i) pieces[i] = (bytes[2 * i] << 8) | bytes[2 * i + 1];
  int best_start = -1, best_len = 0;
  for (int i = 0; i < 8;) {
    if (pieces[i] != 0) {
      ++i;
      continue;
    }
    int j = i;
    while (j < 8 && pieces[j] == 0) ++j;
    if (j - i > best_len && j - i >= 2) {
      best_start = i;
      best_len = j - i;
    }
    i = j;
  }
  std::string out;
  for (int i = 0; i < 8; ++i) {
    if (i == best_start) {
      out += "::";
      i += best_len - 1;
      continue;
    }
    if (!out.empty() && out.back() != ':') out += ':';
    out += fmt::format("{:x}", pieces[i]);
  }
  return out;
}

// Removes "." and ".." segments (also written %2e) from a path that starts
// with '/'.
std::string remove_dot_segments(std::string_view path) {
  auto is_single = [](std::string_view s) { return s == "." || s == "%2e" || s == "%2E"; };
  auto is_double = [&](std::string_view s) {
    if (s.size() < 2) return false;
    std::string low;
    for (char c : s) low.push_back(lower(c));
    return low == ".." || low == ".%2e" || low == "%2e." || low == "%2e%2e";
  };
  std::vector<std::string_view> out;
  std::string_view rest = path.substr(1);
  bool trailing = false;
  while (true) {
    auto slash = rest.find('/');
    std::string_view seg = rest.substr(0, slash);
    bool last = slash == std::string_view::npos;
    if (is_double(seg)) {
      if (!out.empty()) out.pop_back();
      trailing = true;
    } else if (is_single(seg)) {
      trailing = true;
    } else {
      out.push_back(seg);
      trailing = false;
    }
    if (last) break;
    rest = rest.substr(slash + 1);
  }
  std::string result;
  for (auto seg : out) {
    result += '/';
    result += seg;
  }
  if (trailing || result.empty()) result += '/';
  return result;
}

// Percent-encodes the bytes that a URL may not carry literally (controls,
// space, non-ASCII and the few printable characters RFC 3986 refuses) so
// that the strict reader accepts what a browser would.
std::string encode_loose(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    auto c = static_cast<unsigned char>(s[i]);
    bool lone_percent = c == '%' && !(i + 2 < s.size() && hex_value(s[i + 1]) >= 0 &&
                                      hex_value(s[i + 2]) >= 0);
    if (c <= 0x20 || c >= 0x7f || c == '"' || c == '<' || c == '>' || c == '`' || c == '{' ||
        c == '}' || c == '|' || c == '^' || lone_percent) {
      out += fmt::format("%{:02X}", c);
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return out;
}

}  // namespace

std::expected<ParsedUrl, std::string> parse(std::string_view text) {
  // Leading and trailing controls and spaces go; tabs and newlines anywhere.
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= 0x20) text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= 0x20) text.remove_suffix(1);
  std::string input;
  for (char c : text)
    if (c != '\t' && c != '\n' && c != '\r') input.push_back(c);

  ParsedUrl out;
  std::size_t colon = input.find(':');
  if (colon == std::string::npos || colon == 0 || !is_alpha(input[0]))
    return std::unexpected(std::string(kRelativeWithoutBase));
  for (std::size_t i = 0; i < colon; ++i) {
    char c = input[i];
    if (!is_alpha(c) && !is_digit(c) && c != '+' && c != '-' && c != '.')
      return std::unexpected(std::string(kRelativeWithoutBase));
    out.scheme.push_back(lower(c));
  }
  out.special = is_special(out.scheme);
  std::string rest = input.substr(colon + 1);
  if (out.special) {
    std::replace(rest.begin(), rest.end(), '\\', '/');
    if (out.scheme != "file") {
      // Special schemes take any number of slashes before the authority.
      std::size_t n = rest.find_first_not_of('/');
      rest = "//" + rest.substr(n == std::string::npos ? rest.size() : n);
    }
  }

  // Split off the authority so the loose encoding leaves it alone; its
  // characters are checked by the host rules below.
  std::string authority;
  bool has_authority = rest.starts_with("//");
  std::string tail = rest;
  if (has_authority) {
    std::size_t end = rest.find_first_of("/?#", 2);
    if (end == std::string::npos) end = rest.size();
    authority = rest.substr(2, end - 2);
    tail = rest.substr(end);
  }

  std::string host_text;
  if (has_authority) {
    std::string_view a = authority;
    auto at = a.rfind('@');
    if (at != std::string_view::npos) {
      out.userinfo = encode_loose(a.substr(0, at));
      a = a.substr(at + 1);
    }
    std::string_view port_text;
    bool port_given = false;
    if (a.starts_with('[')) {
      auto close = a.find(']');
      if (close == std::string_view::npos) return std::unexpected(std::string(kInvalidIpv6));
      host_text = std::string(a.substr(0, close + 1));
      auto after = a.substr(close + 1);
      if (!after.empty()) {
        if (after[0] != ':') return std::unexpected(std::string(kInvalidIpv6));
        port_text = after.substr(1);
        port_given = true;
      }
    } else {
      auto pc = a.rfind(':');
      host_text = std::string(a.substr(0, pc));
      if (pc != std::string_view::npos) {
        port_text = a.substr(pc + 1);
        port_given = true;
      }
    }
    if (port_given && !port_text.empty()) {
      if (!std::all_of(port_text.begin(), port_text.end(), is_digit))
        return std::unexpected(std::string(kInvalidPort));
      unsigned long long p = 0;
      for (char c : port_text) {
        p = p * 10 + static_cast<unsigned>(c - '0');
        if (p > 65535) return std::unexpected(std::string(kInvalidPort));
      }
      auto def = default_port(out.scheme);
      if (!def || *def != p) {
        out.has_port = true;
        out.port = static_cast<unsigned>(p);
      }
    }

    if (host_text.starts_with('[')) {
      auto parsed = boost::urls::parse_uri("x://" + host_text + "/");
      if (!parsed || parsed->host_type() != boost::urls::host_type::ipv6)
        return std::unexpected(std::string(kInvalidIpv6));
      out.host_kind = HostKind::Ipv6;
      out.host = ipv6_text(parsed->host_ipv6_address().to_bytes());
    } else if (out.special) {
      if (host_text.empty()) return std::unexpected(std::string(kEmptyHost));
      std::string domain = percent_decode(host_text);
      for (char& c : domain) {
        auto u = static_cast<unsigned char>(c);
        if (u >= 0x80) return std::unexpected(std::string(kInvalidDomainChar));
        if (forbidden_domain_char(u)) return std::unexpected(std::string(kInvalidDomainChar));
        c = lower(c);
      }
      if (ends_in_number(domain)) {
        auto v4 = parse_ipv4(domain);
        if (!v4) return std::unexpected(v4.error());
        out.host_kind = HostKind::Ipv4;
        out.host = *v4;
      } else {
        out.host_kind = HostKind::Domain;
        out.host = domain;
      }
    } else {
      for (char c : host_text)
        if (forbidden_host_char(static_cast<unsigned char>(c)))
          return std::unexpected(std::string(kInvalidDomainChar));
      out.host = encode_loose(host_text);
      out.host_kind = out.host.empty() ? HostKind::None : HostKind::Opaque;
    }
  }

  // Path, query and fragment go through the strict RFC 3986 reader once
  // loosely encoded. After an authority the reader gets one of its own, so a
  // path that begins with "//" stays a path.
  std::string check = (has_authority ? "x://h" : "x:") + encode_loose(tail);
  auto parsed = boost::urls::parse_uri(check);
  if (!parsed) return std::unexpected(std::string(kInvalidSyntax));
  std::string path(parsed->encoded_path());
  if (out.special || has_authority) {
    if (path.empty()) {
      if (out.special) path = "/";
    } else if (path.starts_with('/')) {
      path = remove_dot_segments(path);
    } else {
      return std::unexpected(std::string(kInvalidSyntax));
    }
  }
  out.path = path;
  out.has_query = parsed->has_query();
  out.query = std::string(parsed->encoded_query());
  out.has_fragment = parsed->has_fragment();
  out.fragment = std::string(parsed->encoded_fragment());
  return out;
}

std::string ParsedUrl::serialize() const {
  std::string s = scheme + ":";
  bool authority = host_kind != HostKind::None || special ||
                   (!userinfo.empty()) || has_port;
  if (authority) {
    s += "//";
    if (!userinfo.empty()) s += userinfo + "@";
    s += host_kind == HostKind::Ipv6 ? "[" + host + "]" : host;
    if (has_port) s += fmt::format(":{}", port);
  } else if (path.starts_with("//")) {
    s += "/.";
  }
  s += path;
  if (has_query) s += "?" + query;
  if (has_fragment) s += "#" + fragment;
  return s;
}

std::vector<std::pair<std::string, std::string>> decode_form(std::string_view query) {
  std::vector<std::pair<std::string, std::string>> pairs;
  auto decode = [](std::string_view s) {
    std::string plus(s);
    std::replace(plus.begin(), plus.end(), '+', ' ');
    return percent_decode(plus);
  };
  std::size_t start = 0;
  while (start <= query.size()) {
    auto amp = query.find('&', start);
    std::string_view piece = query.substr(start, amp == std::string_view::npos ? amp : amp - start);
    if (!piece.empty()) {
      auto eq = piece.find('=');
      if (eq == std::string_view::npos)
        pairs.emplace_back(decode(piece), std::string());
      else
        pairs.emplace_back(decode(piece.substr(0, eq)), decode(piece.substr(eq + 1)));
    }
    if (amp == std::string_view::npos) break;
    start = amp + 1;
  }
  return pairs;
}

}  // namespace url

std::expected<AppLink, ConnectLinkError> parse_connect_link(std::string_view text,
                                                            std::string_view web_app_host) {
  auto fail = [](std::string message) {
    return std::unexpected(ConnectLinkError{std::move(message)});
  };
  auto parsed = url::parse(text);
  if (!parsed) return fail(parsed.error());
  const url::ParsedUrl& u = *parsed;

  switch (u.host_kind) {
    case url::HostKind::None:
      return fail("no host");
    case url::HostKind::Ipv4:
      return fail(fmt::format("ipv4 links are not supported: {}", u.host));
    case url::HostKind::Ipv6:
      return fail(fmt::format("ipv6 links are not supported: {}", u.host));
    default:
      break;
  }
  if (u.has_port) return fail("Condition failed: `url.port() == None`");

  std::optional<std::string> request_id;
  std::optional<std::string> mobile;
  for (auto& [name, value] : url::decode_form(u.query)) {
    // The first occurrence of a parameter counts.
    if (name == "request_id" && !request_id) request_id = value;
    if (name == "mobile" && !mobile) mobile = value;
  }

  bool is_mobile = false;
  if (mobile) {
    if (*mobile == "true")
      is_mobile = true;
    else if (*mobile != "false")
      return fail("invalid `mobile` query parameter value");
  }
  if (!request_id) return fail("invalid link: no request_id query parameter");

  std::optional<AppLinkType> type;
  if (u.scheme == "https" && u.host == web_app_host) {
    if (u.path == "/login/") type = AppLinkType::Login;
    if (u.path == "/sign/") type = AppLinkType::Sign;
  } else if (u.scheme == "corvalink" && u.path == "/") {
    if (u.host == "login") type = AppLinkType::Login;
    if (u.host == "sign") type = AppLinkType::Sign;
  }
  if (!type) return fail(fmt::format("unsupported URL: {}", u.serialize()));
  return AppLink{std::move(*request_id), *type, is_mobile};
}

}  // namespace brevisto_common
