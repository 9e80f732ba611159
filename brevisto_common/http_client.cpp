#include "brevisto_common/http_client.h"

#include <algorithm>
#include <mutex>
#include <thread>

#include <curl/curl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/fs.h"
#include "base/json.h"

namespace brevisto_common {

namespace {

// The guard timer gives the request's own time-out this much room.
constexpr auto kGuardMargin = std::chrono::seconds(60);
// Idle connections kept per client.
constexpr std::size_t kMaxIdleHandles = 8;

void global_init() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlHandleDeleter {
  void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
using CurlHandle = std::unique_ptr<CURL, CurlHandleDeleter>;

struct SlistDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// The reply body as it arrives, already inflated when it was sent
// compressed, so the bound counts what is kept in memory.
struct BodySink {
  std::string* body = nullptr;
  std::size_t limit = 0;
  bool too_large = false;
};

std::size_t write_body(char* data, std::size_t size, std::size_t n, void* user) {
  auto* sink = static_cast<BodySink*>(user);
  const std::size_t bytes = size * n;
  if (bytes > sink->limit - sink->body->size()) {
    sink->too_large = true;
    return CURL_WRITEFUNC_ERROR;  // ends the transfer; nothing more is inflated
  }
  sink->body->append(data, bytes);
  return bytes;
}

struct Transfer {
  std::chrono::steady_clock::time_point guard_deadline;
  const std::function<std::chrono::steady_clock::time_point()>* clock = nullptr;
  bool guard_fired = false;
};

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  if ((*t->clock)() >= t->guard_deadline) {
    t->guard_fired = true;
    return 1;  // aborts the transfer
  }
  return 0;
}

// The trusted roots when an extra CA is given: the system bundle that curl
// would load by itself, followed by the extra certificates.
std::string ca_bundle_with(const std::string& extra_pem) {
  std::string bundle;
  CURL* h = curl_easy_init();
  char* path = nullptr;
  if (h && curl_easy_getinfo(h, CURLINFO_CAINFO, &path) == CURLE_OK && path) {
    if (auto text = base::read_file(path)) bundle = std::move(*text);
  }
  if (h) curl_easy_cleanup(h);
  if (!bundle.empty() && bundle.back() != '\n') bundle.push_back('\n');
  return bundle + extra_pem;
}

HttpErrorKind kind_of(CURLcode code) {
  switch (code) {
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
      return HttpErrorKind::Builder;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_PROXY:
      return HttpErrorKind::Connect;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpErrorKind::Timeout;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_ENGINE_INITFAILED:
      return HttpErrorKind::Tls;
    default:
      return HttpErrorKind::Transport;
  }
}

}  // namespace

std::string HttpError::text() const {
  switch (kind) {
    case HttpErrorKind::Builder:
      return fmt::format("builder error: {}", detail);
    case HttpErrorKind::Connect:
      return fmt::format("error sending request: {}", detail);
    case HttpErrorKind::Tls:
      return fmt::format("TLS error: {}", detail);
    case HttpErrorKind::Timeout:
      return "operation timed out";
    case HttpErrorKind::Transport:
      return fmt::format("error reading response: {}", detail);
    case HttpErrorKind::Status:
      return fmt::format("HTTP status {}", status);
    case HttpErrorKind::Decode:
      return fmt::format("error decoding response body: {}", detail);
    case HttpErrorKind::GuardTimer:
      return "HTTP client time-out handling failed";
    case HttpErrorKind::TooLarge:
      return fmt::format("response body too large: more than {} bytes", detail);
  }
  return "HTTP error";
}

struct HttpClient::Impl {
  HttpClientOptions options;
  std::string ca_bundle;  // set when an extra CA is given
  mutable std::mutex mutex;
  std::vector<CurlHandle> idle;  // under mutex

  CurlHandle take() {
    {
      std::lock_guard lock(mutex);
      if (!idle.empty()) {
        CurlHandle h = std::move(idle.back());
        idle.pop_back();
        return h;
      }
    }
    return CurlHandle(curl_easy_init());
  }

  void give_back(CurlHandle h) {
    std::lock_guard lock(mutex);
    if (idle.size() < kMaxIdleHandles) idle.push_back(std::move(h));
  }

  std::expected<HttpReply, HttpError> send(const HttpRequest& request);
};

HttpClient::HttpClient() : HttpClient(HttpClientOptions{}) {}

HttpClient::HttpClient(HttpClientOptions options) : impl_(std::make_shared<Impl>()) {
  global_init();
  if (!options.clock) options.clock = [] { return std::chrono::steady_clock::now(); };
  if (!options.extra_ca_pem.empty()) impl_->ca_bundle = ca_bundle_with(options.extra_ca_pem);
  // Host names go to a SOCKS5 proxy unresolved, so no name lookup leaves
  // this machine around it.
  if (options.proxy && options.proxy->starts_with("socks5://"))
    options.proxy = "socks5h://" + options.proxy->substr(9);
  impl_->options = std::move(options);
}

HttpClient::~HttpClient() = default;

std::chrono::nanoseconds HttpClient::timeout() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->options.timeout;
}

void HttpClient::set_timeout(std::chrono::nanoseconds timeout) {
  std::lock_guard lock(impl_->mutex);
  impl_->options.timeout = timeout;
}

std::expected<HttpReply, HttpError> HttpClient::Impl::send(const HttpRequest& request) {
  auto fail = [](HttpErrorKind kind, std::string detail) {
    return std::unexpected(HttpError{kind, 0, std::move(detail), {}});
  };

  // The URL is checked before anything goes out.
  {
    CURLU* u = curl_url();
    if (!u) return fail(HttpErrorKind::Builder, "out of memory");
    CURLUcode rc = curl_url_set(u, CURLUPART_URL, request.url.c_str(), 0);
    char* scheme = nullptr;
    if (rc == CURLUE_OK) rc = curl_url_get(u, CURLUPART_SCHEME, &scheme, 0);
    std::string scheme_text = scheme ? scheme : "";
    curl_free(scheme);
    curl_url_cleanup(u);
    if (rc != CURLUE_OK) return fail(HttpErrorKind::Builder, curl_url_strerror(rc));
    if (scheme_text != "http" && scheme_text != "https")
      return fail(HttpErrorKind::Builder, fmt::format("unsupported URL scheme `{}`", scheme_text));
  }

  CurlHandle handle = take();
  if (!handle) return fail(HttpErrorKind::Builder, "curl handle construction failed");
  CURL* h = handle.get();

  std::chrono::nanoseconds timeout;
  {
    std::lock_guard lock(mutex);
    timeout = options.timeout;
  }
  const HttpClientOptions& opt = options;

  std::string body;
  BodySink sink{&body, request.max_body};
  char error_buffer[CURL_ERROR_SIZE] = {0};
  Transfer transfer;
  transfer.clock = &opt.clock;
  transfer.guard_deadline = opt.clock() + timeout + kGuardMargin;

  auto timeout_ms = std::max<long long>(
      1, std::chrono::duration_cast<std::chrono::milliseconds>(timeout).count());

  curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error_buffer);
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_ms));
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, write_body);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, progress);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
  if (!ca_bundle.empty()) {
    // The system's certificate folder stays in use beside this bundle.
    curl_blob blob{ca_bundle.data(), ca_bundle.size(), CURL_BLOB_NOCOPY};
    curl_easy_setopt(h, CURLOPT_CAINFO_BLOB, &blob);
  }
  if (opt.proxy) {
    curl_easy_setopt(h, CURLOPT_PROXY, opt.proxy->c_str());
  } else {
    // No proxy from the environment either: a proxy is the user's setting.
    curl_easy_setopt(h, CURLOPT_PROXY, "");
  }
  if (request.basic_auth) {
    curl_easy_setopt(h, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
    curl_easy_setopt(h, CURLOPT_USERNAME, request.basic_auth->first.c_str());
    curl_easy_setopt(h, CURLOPT_PASSWORD, request.basic_auth->second.c_str());
  }

  std::unique_ptr<curl_slist, SlistDeleter> headers;
  for (const auto& [name, value] : request.headers) {
    std::string line = name + ": " + value;
    curl_slist* next = curl_slist_append(headers.get(), line.c_str());
    if (!next) return fail(HttpErrorKind::Builder, "out of memory");
    headers.release();
    headers.reset(next);
  }
  if (request.body) {
    // A body without a declared type is JSON.
    bool has_type = std::any_of(request.headers.begin(), request.headers.end(), [](auto& hd) {
      std::string low;
      for (char c : hd.first) low.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
      return low == "content-type";
    });
    if (!has_type) {
      curl_slist* next = curl_slist_append(headers.get(), "Content-Type: application/json");
      if (!next) return fail(HttpErrorKind::Builder, "out of memory");
      headers.release();
      headers.reset(next);
    }
    // No "Expect: 100-continue" round trip before larger bodies.
    curl_slist* no_expect = curl_slist_append(headers.get(), "Expect:");
    if (!no_expect) return fail(HttpErrorKind::Builder, "out of memory");
    headers.release();
    headers.reset(no_expect);
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body->data());
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
  }
  if (request.method == "GET") {
    curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
  } else if (request.method == "POST") {
    if (!request.body) {
      curl_easy_setopt(h, CURLOPT_POSTFIELDS, "");
      curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
    }
  } else {
    curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }
  if (headers) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());

  CURLcode rc = curl_easy_perform(h);
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  // The handle must not keep pointers into this frame; its connection stays.
  curl_easy_reset(h);
  give_back(std::move(handle));

  if (sink.too_large) return fail(HttpErrorKind::TooLarge, std::to_string(request.max_body));
  if (rc != CURLE_OK) {
    if (transfer.guard_fired) return fail(HttpErrorKind::GuardTimer, {});
    std::string detail = error_buffer[0] ? error_buffer : curl_easy_strerror(rc);
    return fail(kind_of(rc), std::move(detail));
  }
  return HttpReply{static_cast<int>(status), std::move(body)};
}

std::expected<HttpReply, HttpError> HttpClient::send(const HttpRequest& request) {
  return impl_->send(request);
}

namespace {

std::expected<nlohmann::json, HttpError> read_json_reply(
    std::expected<HttpReply, HttpError> reply) {
  if (!reply) return std::unexpected(std::move(reply.error()));
  if (reply->status < 200 || reply->status > 299)
    return std::unexpected(
        HttpError{HttpErrorKind::Status, reply->status, {}, std::move(reply->body)});
  auto value = base::parse_json(reply->body);
  if (!value) return std::unexpected(HttpError{HttpErrorKind::Decode, 0, std::move(value.error()), {}});
  return std::move(*value);
}

HttpRequest get_request(std::string_view url, std::size_t max_body = kDefaultMaxBody) {
  HttpRequest request;
  request.url = std::string(url);
  request.max_body = max_body;
  return request;
}

std::expected<HttpRequest, HttpError> post_request(std::string_view url,
                                                   const nlohmann::json& body,
                                                   std::size_t max_body = kDefaultMaxBody) {
  HttpRequest request;
  request.method = "POST";
  request.url = std::string(url);
  request.max_body = max_body;
  try {
    request.body = body.dump();
  } catch (const nlohmann::json::exception& e) {
    // Invalid UTF-8 in a string, for instance.
    return std::unexpected(HttpError{HttpErrorKind::Builder, 0, e.what(), {}});
  }
  return request;
}

}  // namespace

std::expected<nlohmann::json, HttpError> HttpClient::get_json(std::string_view url,
                                                              std::size_t max_body) {
  return read_json_reply(send(get_request(url, max_body)));
}

std::expected<nlohmann::json, HttpError> HttpClient::post_json(std::string_view url,
                                                               const nlohmann::json& body,
                                                               std::size_t max_body) {
  auto request = post_request(url, body, max_body);
  if (!request) return std::unexpected(request.error());
  return read_json_reply(send(*request));
}

std::future<std::expected<nlohmann::json, HttpError>> HttpClient::async_get_json(std::string url) {
  return std::async(std::launch::async, [impl = impl_, request = get_request(url)] {
    return read_json_reply(impl->send(request));
  });
}

std::future<std::expected<nlohmann::json, HttpError>> HttpClient::async_post_json(
    std::string url, nlohmann::json body) {
  return std::async(std::launch::async, [impl = impl_, request = post_request(url, body)] {
    if (!request) return std::expected<nlohmann::json, HttpError>(std::unexpected(request.error()));
    return read_json_reply(impl->send(*request));
  });
}

void HttpClient::async_get_json(std::string url, JsonCallback done) {
  std::thread([impl = impl_, request = get_request(url), done = std::move(done)] {
    done(read_json_reply(impl->send(request)));
  }).detach();
}

void HttpClient::async_post_json(std::string url, nlohmann::json body, JsonCallback done) {
  std::thread([impl = impl_, request = post_request(url, body), done = std::move(done)] {
    if (!request)
      done(std::unexpected(request.error()));
    else
      done(read_json_reply(impl->send(*request)));
  }).detach();
}

}  // namespace brevisto_common
