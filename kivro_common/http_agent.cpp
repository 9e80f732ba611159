/*
 * Sends blocking HTTP requests through libcurl, with an optional proxy, an extra CA file and a
 * bound on the body size. build_http_agent turns the proxy text into options and an agent; each
 * request then sets up a fresh libcurl handle from those options and collects headers and body
 * through callbacks. The handles are tied to one share object, owned by the agent and its copies,
 * which carries caches from one request to the next. Failures come back as an HttpError whose kind
 * is derived from libcurl's result code.
 */
#include "kivro_common/http_agent.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <mutex>

#include <fmt/format.h>

#include "base/log.h"
#include "base/panic.h"

namespace kivro_common {
namespace {

constexpr std::string_view kHttpAgentTarget = "kivro_common::http_agent";

// Used for header names and proxy schemes. The casts matter because tolower is undefined for
// negative char values.
bool iequals(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

HttpError proxy_error(std::string message) { return HttpError{HttpError::Kind::InvalidProxy, std::move(message)}; }

// Runs libcurl's process-wide setup once, however many agents are made, and before the first share
// handle exists.
void global_init() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) base::panic("libcurl initialisation failed");
  });
}

// A name that cannot be resolved, whether the host's or the proxy's, counts as a failure to
// connect. Codes not listed become Transport; that includes the write error raised when write_body
// stops a transfer, so request has to look at too_large first.
HttpError::Kind kind_of(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
      return HttpError::Kind::Timeout;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_PROXY:
      return HttpError::Kind::Connect;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
      return HttpError::Kind::Tls;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
      return HttpError::Kind::InvalidUrl;
    default:
      return HttpError::Kind::Transport;
  }
}

// Adds the extra CA file to the trust store that libcurl has already filled
// from the system's default locations.
CURLcode add_extra_ca(CURL*, void* ssl_ctx, void* path) {
  // libcurl calls this while it prepares a TLS connection. An unreadable file makes the transfer
  // fail with a code that kind_of reports as Tls, so a bad path is noticed at the first such
  // connection and not when the agent is built.
  X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(ssl_ctx));
  if (store == nullptr || X509_STORE_load_file(store, static_cast<const char*>(path)) != 1) {
    return CURLE_SSL_CACERT_BADFILE;
  }
  return CURLE_OK;
}

struct BodySink {
  std::string* body;
  std::size_t max;  // 0: no bound
  bool too_large = false;
};

size_t write_body(char* data, size_t size, size_t n, void* user) {
  auto* sink = static_cast<BodySink*>(user);
  // Checked before appending, so the body never grows past the bound. With max 10 and 8 bytes
  // held, a chunk of 2 is taken and a chunk of 3 ends the transfer.
  if (sink->max != 0 && sink->body->size() + size * n > sink->max) {
    sink->too_large = true;
    return 0;  // libcurl ends the transfer
  }
  sink->body->append(data, size * n);
  return size * n;
}

// libcurl passes one complete header line per call and treats any return value other than the full
// size as an error. Lines without a colon, such as the blank one that ends the headers, are
// skipped but still counted as handled.
size_t write_header(char* data, size_t size, size_t n, void* user) {
  auto* headers = static_cast<HttpHeaders*>(user);
  std::string_view line(data, size * n);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  if (line.starts_with("HTTP/")) {
    headers->clear();  // a new response (after a redirect or a 100 Continue)
  } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    headers->emplace_back(std::string(line.substr(0, colon)), std::string(value));
  }
  return size * n;
}

}  // namespace

// The credentials are left out of the URL; request hands them over through separate options, so
// they need no escaping.
std::string Proxy::curl_url() const {
  std::string_view scheme = "http";
  switch (kind) {
    case ProxyKind::Http: scheme = "http"; break;
    case ProxyKind::Socks4: scheme = "socks4"; break;
    case ProxyKind::Socks4a: scheme = "socks4a"; break;
    // With socks5h the proxy resolves the host name; plain socks5 would resolve it locally.
    case ProxyKind::Socks5: scheme = "socks5h"; break;
  }
  // A colon in the host marks an IPv6 address. parse_proxy removed its brackets, and they must
  // return here to keep the address apart from the port.
  const bool v6 = host.find(':') != std::string::npos;
  return v6 ? fmt::format("{}://[{}]:{}", scheme, host, port) : fmt::format("{}://{}:{}", scheme, host, port);
}

std::optional<std::string> HttpResponse::header(std::string_view name) const {
  for (const auto& [k, v] : headers) {
    // The first match wins when a header was sent more than once; the others can be read from
    // headers.
    if (iequals(k, name)) return v;
  }
  return std::nullopt;
}

// Cuts the text from the outside in: trailing slashes, scheme, credentials, then host and port.
// With the scheme socks5, a rest of "u:p@h" gives user u, password p, host h and port 1080.
// Without a scheme the port defaults to 80 and the kind stays as Proxy sets it.
std::expected<Proxy, HttpError> parse_proxy(std::string_view text) {
  while (!text.empty() && text.back() == '/') text.remove_suffix(1);
  Proxy proxy;
  std::uint16_t default_port = 80;
  if (auto sep = text.find("://"); sep != std::string_view::npos) {
    std::string_view scheme = text.substr(0, sep);
    text.remove_prefix(sep + 3);
    if (iequals(scheme, "http")) {
      proxy.kind = ProxyKind::Http;
    } else if (iequals(scheme, "socks4")) {
      proxy.kind = ProxyKind::Socks4;
      default_port = 1080;
    } else if (iequals(scheme, "socks4a")) {
      proxy.kind = ProxyKind::Socks4a;
      default_port = 1080;
    } else if (iequals(scheme, "socks") || iequals(scheme, "socks5")) {
      proxy.kind = ProxyKind::Socks5;
      default_port = 1080;
    } else {
      return std::unexpected(proxy_error(fmt::format("unsupported proxy scheme: {}", scheme)));
    }
  }
  // The last @ ends the credentials, so a password may itself contain one.
  if (auto at = text.rfind('@'); at != std::string_view::npos) {
    std::string_view userinfo = text.substr(0, at);
    text.remove_prefix(at + 1);
    auto colon = userinfo.find(':');
    // Exactly one colon is allowed, so neither the user nor the password can contain a colon.
    if (colon == std::string_view::npos || userinfo.find(':', colon + 1) != std::string_view::npos) {
      return std::unexpected(proxy_error("proxy credentials must be user:password"));
    }
    proxy.user = std::string(userinfo.substr(0, colon));
    proxy.password = std::string(userinfo.substr(colon + 1));
  }
  std::string_view host = text;
  std::string_view port_text;
  if (text.starts_with('[')) {
    auto close = text.find(']');
    if (close == std::string_view::npos) return std::unexpected(proxy_error("invalid proxy host"));
    // The brackets are dropped here and curl_url adds them again.
    host = text.substr(1, close - 1);
    std::string_view rest = text.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') return std::unexpected(proxy_error("invalid proxy host"));
      port_text = rest.substr(1);
      if (port_text.empty()) return std::unexpected(proxy_error("invalid proxy port"));
    }
  } else if (auto colon = text.rfind(':'); colon != std::string_view::npos) {
    // Without brackets the last colon starts the port, so an IPv6 host with a port has to be
    // written in brackets.
    host = text.substr(0, colon);
    port_text = text.substr(colon + 1);
    if (port_text.empty()) return std::unexpected(proxy_error("invalid proxy port"));
  }
  if (host.empty()) return std::unexpected(proxy_error("proxy host is missing"));
  // Catches what the earlier steps left in the host, such as a path after it, before it is put
  // into a URL.
  if (host.find_first_of("/?#@ ") != std::string_view::npos) return std::unexpected(proxy_error("invalid proxy host"));
  proxy.host = std::string(host);
  proxy.port = default_port;
  if (!port_text.empty()) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(port_text.data(), port_text.data() + port_text.size(), value);
    // The end check refuses trailing text such as "80x", ec covers no digits and values too large
    // for unsigned, and the last test keeps the cast to 16 bits from cutting off 65536 to 0.
    if (ec != std::errc{} || end != port_text.data() + port_text.size() || value > 65535) {
      return std::unexpected(proxy_error("invalid proxy port"));
    }
    proxy.port = static_cast<std::uint16_t>(value);
  }
  return proxy;
}

// The state behind an agent: its options and the libcurl share handle, with one mutex for each
// kind of data that libcurl may ask to lock.
struct HttpAgent::Shared {
  HttpAgentOptions options;
  CURLSH* share = nullptr;
  std::array<std::mutex, CURL_LOCK_DATA_LAST> locks;

  static void lock(CURL*, curl_lock_data data, curl_lock_access, void* user) {
    static_cast<Shared*>(user)->locks[static_cast<std::size_t>(data)].lock();
  }
  static void unlock(CURL*, curl_lock_data data, void* user) {
    static_cast<Shared*>(user)->locks[static_cast<std::size_t>(data)].unlock();
  }

  // Library setup must come before the share handle is created. The callbacks find the mutexes
  // through the user pointer, which is this object's address.
  explicit Shared(HttpAgentOptions opts) : options(std::move(opts)) {
    global_init();
    share = curl_share_init();
    if (share == nullptr) base::panic("libcurl share handle");
    curl_share_setopt(share, CURLSHOPT_LOCKFUNC, &Shared::lock);
    curl_share_setopt(share, CURLSHOPT_UNLOCKFUNC, &Shared::unlock);
    curl_share_setopt(share, CURLSHOPT_USERDATA, this);
    // Each request creates a new easy handle, so without these three settings its connections, DNS
    // results and TLS sessions would be lost when it ends.
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
  }
  // libcurl does not free a share that a handle still uses. Each request frees its handle before
  // it returns, so the agent must outlive its running requests.
  ~Shared() { curl_share_cleanup(share); }
  // A copy would own the same share handle, whose user pointer would still lead to the first
  // object.
  Shared(const Shared&) = delete;
  Shared& operator=(const Shared&) = delete;
};

// Copies of an agent point to the same Shared, and so use the same options and caches.
HttpAgent::HttpAgent(HttpAgentOptions options) : shared_(std::make_shared<Shared>(std::move(options))) {}

const HttpAgentOptions& HttpAgent::options() const { return shared_->options; }

// Blocks until the transfer ends. Any complete response is a success, including one with status
// 404 or 500, so callers must check the status themselves.
std::expected<HttpResponse, HttpError> HttpAgent::request(std::string_view method, std::string_view url,
                                                          const HttpHeaders& headers,
                                                          std::string_view body,
                                                          std::optional<std::chrono::milliseconds> timeout) const {
  // The scheme is compared as written, so it must be in lower case.
  if (!(url.starts_with("http://") || url.starts_with("https://"))) {
    return std::unexpected(HttpError{HttpError::Kind::InvalidUrl, "not an http or https URL"});
  }
  const HttpAgentOptions& opt = shared_->options;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) return std::unexpected(HttpError{HttpError::Kind::Transport, "cannot create a request"});
  CURL* h = curl.get();
  // A string_view need not end in a zero byte, which libcurl's string options require.
  const std::string url_text(url);
  const std::string method_text(method);
  std::array<char, CURL_ERROR_SIZE> errbuf{};
  HttpResponse response;
  std::string proxy_url, proxy_user, proxy_password;

  curl_easy_setopt(h, CURLOPT_SHARE, shared_->share);
  curl_easy_setopt(h, CURLOPT_URL, url_text.c_str());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirect targets are held to the same two schemes, so a server cannot lead the request to
  // another protocol that libcurl supports.
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  // A sixth redirect ends the transfer with an error, which kind_of maps to Transport.
  curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
  // Keeps libcurl from using signals for its timeouts, which does not suit a program with several
  // threads.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  // The caller's timeout replaces the agent's and covers the whole transfer, including the
  // connection. In libcurl a value of 0 means no limit.
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.value_or(opt.timeout).count()));
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(opt.connect_timeout.count()));
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  // The value 2 demands that the certificate match the host name, in addition to the chain check
  // above.
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  // This sets the lowest version accepted; newer ones can still be negotiated.
  curl_easy_setopt(h, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  curl_easy_setopt(h, CURLOPT_USERAGENT, "brevisto/" "0.1");
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errbuf.data());
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &write_body);
  BodySink sink{&response.body, opt.max_body};
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &write_header);
  curl_easy_setopt(h, CURLOPT_HEADERDATA, &response.headers);
  if (!opt.extra_ca_file.empty()) {
    curl_easy_setopt(h, CURLOPT_SSL_CTX_FUNCTION, &add_extra_ca);
    // libcurl takes a non-const pointer and does not copy what it points to. The text belongs to
    // the shared options, which outlive the transfer, and add_extra_ca only reads it.
    curl_easy_setopt(h, CURLOPT_SSL_CTX_DATA, const_cast<char*>(opt.extra_ca_file.c_str()));
  }
  if (opt.proxy) {
    proxy_url = opt.proxy->curl_url();
    curl_easy_setopt(h, CURLOPT_PROXY, proxy_url.c_str());
    if (opt.proxy->user) {
      proxy_user = *opt.proxy->user;
      proxy_password = opt.proxy->password.value_or("");
      curl_easy_setopt(h, CURLOPT_PROXYUSERNAME, proxy_user.c_str());
      curl_easy_setopt(h, CURLOPT_PROXYPASSWORD, proxy_password.c_str());
    }
  } else {
    // An empty proxy text turns off the proxy environment variables.
    curl_easy_setopt(h, CURLOPT_PROXY, "");
  }

  if (method_text == "GET") {
    curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
  } else if (method_text == "HEAD") {
    // Tells libcurl not to wait for a body, which a HEAD response never has even when it states a
    // length.
    curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
  } else {
    if (method_text == "POST") {
      curl_easy_setopt(h, CURLOPT_POST, 1L);
    } else {
      // Changes only the method word; the POSTFIELDS option below makes libcurl send the request
      // in the manner of a POST. A body passed with GET or HEAD is not sent.
      curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, method_text.c_str());
    }
    // libcurl does not copy the body, so it must stay valid until the transfer ends. An empty view
    // may hold a null pointer, which would make libcurl ask its read callback for data, so "" is
    // passed instead.
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, body.empty() ? "" : body.data());
    // The explicit size lets the body contain zero bytes and spares it a terminator.
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  }

  curl_slist* list = nullptr;
  bool has_content_type = false;
  for (const auto& [k, v] : headers) {
    if (iequals(k, "content-type")) has_content_type = true;
    // "Name;" is libcurl's form for a header sent with an empty value ("Name:" would remove it).
    list = curl_slist_append(list, (v.empty() ? fmt::format("{};", k) : fmt::format("{}: {}", k, v)).c_str());
  }
  // libcurl would otherwise add a form content type to every POST.
  if (!has_content_type && method_text != "GET" && method_text != "HEAD") {
    // A name with nothing after the colon removes the header that libcurl would add.
    list = curl_slist_append(list, "Content-Type:");
  }
  // Stops libcurl from sending Expect: 100-continue for larger bodies and waiting for the server's
  // answer before it sends them.
  list = curl_slist_append(list, "Expect:");
  // libcurl keeps only the pointer to the list, so the list must live until the transfer is over.
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> header_list(list, &curl_slist_free_all);
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, header_list.get());

  const CURLcode rc = curl_easy_perform(h);
  if (sink.too_large) {
    base::log::debug(kHttpAgentTarget, "{} request failed: response body too large", method_text);
    return std::unexpected(HttpError{HttpError::Kind::TooLarge, "response body too large"});
  }
  if (rc != CURLE_OK) {
    // The buffer holds the more detailed message when libcurl wrote one; otherwise the general
    // text of the code is used.
    std::string message = errbuf[0] != '\0' ? std::string(errbuf.data()) : std::string(curl_easy_strerror(rc));
    base::log::debug(kHttpAgentTarget, "{} request failed: {}", method_text, message);
    return std::unexpected(HttpError{kind_of(rc), std::move(message)});
  }
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
  return response;
}

std::expected<HttpAgent, HttpError> build_http_agent(std::optional<std::string_view> proxy) {
  return build_http_agent(proxy, HttpAgentOptions{});
}

std::expected<HttpAgent, HttpError> build_http_agent(std::optional<std::string_view> proxy, HttpAgentOptions base) {
  HttpAgentOptions options = std::move(base);
  // A proxy already set in base is dropped: the proxy argument alone decides. A missing or empty
  // text means a direct connection, for which request also turns off the environment's proxy
  // settings.
  options.proxy.reset();
  if (proxy && !proxy->empty()) {
    auto parsed = parse_proxy(*proxy);
    if (!parsed) return std::unexpected(parsed.error());
    options.proxy = std::move(*parsed);
  }
  return HttpAgent(std::move(options));
}

}  // namespace kivro_common
