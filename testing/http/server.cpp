#include "testing/http/server.h"
#include "testing/net/test_cert.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <csignal>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <list>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <zlib.h>

namespace brevisto_testing::http {
namespace {

using brevisto_testing::TestCert;
using brevisto_testing::test_cert;

std::string lower(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::string_view reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return "Status";
  }
}


SSL_CTX* make_server_ctx() {
  const TestCert& tc = test_cert();
  SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
  BIO* bio = BIO_new_mem_buf(tc.cert_pem.data(), static_cast<int>(tc.cert_pem.size()));
  X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
  BIO_free(bio);
  bio = BIO_new_mem_buf(tc.key_pem.data(), static_cast<int>(tc.key_pem.size()));
  EVP_PKEY* key = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
  BIO_free(bio);
  if (cert == nullptr || key == nullptr || SSL_CTX_use_certificate(ctx, cert) != 1 ||
      SSL_CTX_use_PrivateKey(ctx, key) != 1) {
    throw std::runtime_error("test TLS context");
  }
  X509_free(cert);
  EVP_PKEY_free(key);
  return ctx;
}

}  // namespace

std::optional<std::string> Request::header(std::string_view name) const {
  auto it = headers.find(lower(name));
  if (it == headers.end()) return std::nullopt;
  return it->second;
}

Response Response::json(std::string body, int status) {
  return Response{.status = status, .headers = {{"Content-Type", "application/json"}}, .body = std::move(body)};
}

Response Response::text(std::string body, int status) {
  return Response{.status = status, .headers = {{"Content-Type", "text/plain"}}, .body = std::move(body)};
}

Response Response::endless() {
  auto chunk = std::make_shared<const std::string>(64 * 1024, 'x');
  return Response{.status = 200,
                  .headers = {{"Content-Type", "application/json"}},
                  .stream = [chunk]() -> std::optional<std::string> { return *chunk; }};
}

Response Response::gzip_bomb() {
  // A gzip header, then one deflate segment repeated without end: a full
  // flush makes each segment independent of what came before, and no final
  // block ever comes.
  static const std::pair<std::string, std::string> parts = [] {
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + 15, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
      throw std::runtime_error("deflateInit2");
    }
    std::string zeros(1024 * 1024, '\0');
    std::string out(64 * 1024, '\0');
    z.next_in = reinterpret_cast<Bytef*>(zeros.data());
    z.avail_in = static_cast<uInt>(zeros.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    // The 10-byte gzip header, then the zeros up to the full flush.
    const int rc = deflate(&z, Z_FULL_FLUSH);
    const std::size_t produced = out.size() - z.avail_out;
    deflateEnd(&z);
    if (rc != Z_OK || z.avail_in != 0 || produced <= 10) throw std::runtime_error("deflate");
    return std::pair{out.substr(0, 10), out.substr(10, produced - 10)};
  }();
  auto first = std::make_shared<bool>(true);
  return Response{.status = 200,
                  .headers = {{"Content-Type", "application/json"}, {"Content-Encoding", "gzip"}},
                  .stream = [first]() -> std::optional<std::string> {
                    std::string chunk;
                    if (*first) chunk = parts.first;
                    *first = false;
                    for (int i = 0; i < 16; ++i) chunk += parts.second;
                    return chunk;
                  }};
}

struct Server::Impl {
  ServerOptions options;
  int listen_fd = -1;
  std::uint16_t port = 0;
  SSL_CTX* ssl_ctx = nullptr;

  mutable std::mutex mu;
  std::condition_variable cv;
  bool stopping = false;
  std::map<std::pair<std::string, std::string>, Handler> routes;
  Handler fallback;
  std::vector<Request> log;
  struct Conn {
    int fd;
    std::thread thread;
  };
  std::list<Conn> conns;
  std::size_t accepted = 0;
  std::thread acceptor;

  // One connection's byte stream, plain or TLS.
  struct Stream {
    int fd;
    SSL* ssl = nullptr;
    long read(char* buf, std::size_t n) {
      if (ssl != nullptr) {
        int r = SSL_read(ssl, buf, static_cast<int>(n));
        return r > 0 ? r : -1;
      }
      ssize_t r = ::recv(fd, buf, n, 0);
      return r > 0 ? r : -1;
    }
    bool write_all(std::string_view data) {
      while (!data.empty()) {
        long w;
        if (ssl != nullptr) {
          int r = SSL_write(ssl, data.data(), static_cast<int>(data.size()));
          w = r > 0 ? r : -1;
        } else {
          w = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        }
        if (w <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(w));
      }
      return true;
    }
  };

  // Reads until `buf` holds at least `n` bytes; false on end of stream.
  static bool fill(Stream& s, std::string& buf, std::size_t n) {
    char tmp[8192];
    while (buf.size() < n) {
      long r = s.read(tmp, sizeof tmp);
      if (r <= 0) return false;
      buf.append(tmp, static_cast<std::size_t>(r));
    }
    return true;
  }

  static bool read_line(Stream& s, std::string& buf, std::string& line) {
    for (;;) {
      auto pos = buf.find("\r\n");
      if (pos != std::string::npos) {
        line = buf.substr(0, pos);
        buf.erase(0, pos + 2);
        return true;
      }
      if (!fill(s, buf, buf.size() + 1)) return false;
    }
  }

  // Parses one request from the stream; false when the connection ended or
  // sent something unreadable.
  static bool read_request(Stream& s, std::string& buf, Request& req) {
    std::size_t head_end;
    for (;;) {
      head_end = buf.find("\r\n\r\n");
      if (head_end != std::string::npos) break;
      if (buf.size() > 1 << 20) return false;
      if (!fill(s, buf, buf.size() + 1)) return false;
    }
    std::string_view head(buf.data(), head_end);
    auto line_end = head.find("\r\n");
    std::string_view request_line = head.substr(0, line_end);
    auto sp1 = request_line.find(' ');
    auto sp2 = request_line.rfind(' ');
    if (sp1 == std::string_view::npos || sp2 == sp1) return false;
    req.method = std::string(request_line.substr(0, sp1));
    req.target = std::string(request_line.substr(sp1 + 1, sp2 - sp1 - 1));
    auto q = req.target.find('?');
    req.path = req.target.substr(0, q);
    req.query = q == std::string::npos ? "" : req.target.substr(q + 1);
    std::string_view rest = line_end == std::string_view::npos ? "" : head.substr(line_end + 2);
    while (!rest.empty()) {
      auto e = rest.find("\r\n");
      std::string_view h = rest.substr(0, e);
      rest = e == std::string_view::npos ? "" : rest.substr(e + 2);
      auto colon = h.find(':');
      if (colon == std::string_view::npos) return false;
      req.headers[lower(trim(h.substr(0, colon)))] = std::string(trim(h.substr(colon + 1)));
    }
    buf.erase(0, head_end + 4);

    auto te = req.header("transfer-encoding");
    if (te && lower(*te).find("chunked") != std::string::npos) {
      std::string line;
      for (;;) {
        if (!read_line(s, buf, line)) return false;
        std::size_t size = std::strtoul(line.c_str(), nullptr, 16);
        if (size == 0) {
          // Trailers until the empty line.
          do {
            if (!read_line(s, buf, line)) return false;
          } while (!line.empty());
          break;
        }
        if (!fill(s, buf, size + 2)) return false;
        req.body.append(buf, 0, size);
        buf.erase(0, size + 2);
      }
      return true;
    }
    if (auto cl = req.header("content-length")) {
      std::size_t n = std::strtoul(cl->c_str(), nullptr, 10);
      if (!fill(s, buf, n)) return false;
      req.body = buf.substr(0, n);
      buf.erase(0, n);
    }
    return true;
  }

  Response dispatch(const Request& req) {
    Handler h;
    {
      std::lock_guard lock(mu);
      log.push_back(req);
      auto it = routes.find({req.method, req.path});
      h = it != routes.end() ? it->second : fallback;
    }
    if (!h) return Response{.status = 404};
    return h(req);
  }

  void serve(int fd) {
    Stream s{fd};
    if (options.tls) {
      s.ssl = SSL_new(ssl_ctx);
      SSL_set_fd(s.ssl, fd);
      if (SSL_accept(s.ssl) != 1) {
        SSL_free(s.ssl);
        s.ssl = nullptr;
        return;
      }
    }
    std::string buf;
    for (;;) {
      Request req;
      if (!read_request(s, buf, req)) break;
      Response resp = dispatch(req);
      if (resp.delay.count() > 0) {
        std::unique_lock lock(mu);
        cv.wait_for(lock, resp.delay, [&] { return stopping; });
        if (stopping) break;
      }
      if (resp.drop) break;
      if (resp.raw) {
        s.write_all(*resp.raw);
        break;
      }
      if (resp.stream) {
        std::string head = fmt::format("HTTP/1.1 {} {}\r\n", resp.status, reason(resp.status));
        for (const auto& [k, v] : resp.headers) head += fmt::format("{}: {}\r\n", k, v);
        head += "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
        bool open = s.write_all(head);
        while (open) {
          {
            std::lock_guard lock(mu);
            if (stopping) break;
          }
          std::optional<std::string> chunk = resp.stream();
          if (!chunk) {
            s.write_all("0\r\n\r\n");
            break;
          }
          if (chunk->empty()) continue;
          open = s.write_all(fmt::format("{:x}\r\n", chunk->size())) && s.write_all(*chunk) &&
                 s.write_all("\r\n");
        }
        break;
      }
      auto conn_hdr = req.header("connection");
      bool close = conn_hdr && lower(*conn_hdr) == "close";
      std::string out = fmt::format("HTTP/1.1 {} {}\r\n", resp.status, reason(resp.status));
      bool has_length = false;
      for (const auto& [k, v] : resp.headers) {
        if (lower(k) == "content-length") has_length = true;
        out += fmt::format("{}: {}\r\n", k, v);
      }
      if (!has_length) out += fmt::format("Content-Length: {}\r\n", resp.body.size());
      if (close) out += "Connection: close\r\n";
      out += "\r\n";
      if (req.method != "HEAD") out += resp.body;
      if (!s.write_all(out) || close) break;
    }
    if (s.ssl != nullptr) {
      SSL_shutdown(s.ssl);
      SSL_free(s.ssl);
    }
    // The peer sees the end of the stream now; the descriptor itself is
    // closed by stop().
    ::shutdown(fd, SHUT_RDWR);
  }

  void accept_loop() {
    for (;;) {
      pollfd p{listen_fd, POLLIN, 0};
      int r = ::poll(&p, 1, 50);
      {
        std::lock_guard lock(mu);
        if (stopping) return;
      }
      if (r <= 0) continue;
      int fd = ::accept(listen_fd, nullptr, nullptr);
      if (fd < 0) continue;
      int one = 1;
      ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
      std::lock_guard lock(mu);
      if (stopping) {
        ::close(fd);
        return;
      }
      ++accepted;
      conns.push_back(Conn{fd, {}});
      conns.back().thread = std::thread([this, fd] { serve(fd); });
    }
  }
};

Server::Server(ServerOptions options) : impl_(std::make_unique<Impl>()) {
  impl_->options = options;
  if (options.tls) {
    // OpenSSL writes with write(2), so a client that hangs up mid-reply (as
    // one refusing our certificate does) would raise SIGPIPE in the test
    // process: a failed write is all the server needs to see.
    std::signal(SIGPIPE, SIG_IGN);
    impl_->ssl_ctx = make_server_ctx();
  }
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("test server socket");
  int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 64) != 0) {
    ::close(fd);
    throw std::runtime_error("test server bind");
  }
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  impl_->listen_fd = fd;
  impl_->port = ntohs(addr.sin_port);
  impl_->acceptor = std::thread([this] { impl_->accept_loop(); });
}

Server::~Server() {
  stop();
  if (impl_->ssl_ctx != nullptr) SSL_CTX_free(impl_->ssl_ctx);
}

void Server::route(std::string method, std::string path, Handler handler) {
  std::lock_guard lock(impl_->mu);
  impl_->routes[{std::move(method), std::move(path)}] = std::move(handler);
}

void Server::set_fallback(Handler handler) {
  std::lock_guard lock(impl_->mu);
  impl_->fallback = std::move(handler);
}

std::uint16_t Server::port() const { return impl_->port; }

std::string Server::base_url() const {
  return fmt::format("{}://127.0.0.1:{}", impl_->options.tls ? "https" : "http", impl_->port);
}

std::string Server::ca_file() const { return impl_->options.tls ? test_cert().cert_file : std::string(); }

std::string Server::ca_pem() const { return impl_->options.tls ? test_cert().cert_pem : std::string(); }

std::size_t Server::connections_accepted() const {
  std::lock_guard lock(impl_->mu);
  return impl_->accepted;
}

std::vector<Request> Server::requests() const {
  std::lock_guard lock(impl_->mu);
  return impl_->log;
}

void Server::clear_requests() {
  std::lock_guard lock(impl_->mu);
  impl_->log.clear();
}

void Server::stop() {
  {
    std::lock_guard lock(impl_->mu);
    if (impl_->stopping) return;
    impl_->stopping = true;
  }
  impl_->cv.notify_all();
  if (impl_->acceptor.joinable()) impl_->acceptor.join();
  ::close(impl_->listen_fd);
  // No new connections now; wake the open ones and wait for them.
  std::list<Impl::Conn> conns;
  {
    std::lock_guard lock(impl_->mu);
    conns.swap(impl_->conns);
    for (auto& c : conns) ::shutdown(c.fd, SHUT_RDWR);
  }
  for (auto& c : conns) {
    if (c.thread.joinable()) c.thread.join();
    ::close(c.fd);
  }
}

}  // namespace brevisto_testing::http
