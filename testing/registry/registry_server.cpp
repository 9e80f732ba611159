/*
 * Serves two JSON documents whose behaviour a test scripts while the server runs. Setters change a
 * document's state and the route handlers read it, all under one mutex shared by both documents.
 * Each request is logged before its answer is chosen, so the accessors also report requests that
 * got an error or a 304.
 */
#include "testing/registry/registry_server.h"

#include <mutex>

namespace brevisto_testing::registry {

struct RegistryServer::Impl {
  struct Doc {
    std::string body = "{}";
    std::string last_modified;
    int fail_status = 0;
    bool endless = false;
    std::chrono::milliseconds delay{0};
    // Gets one entry per request, header or not, so its size is also the request count.
    std::vector<std::optional<std::string>> ims;
    std::optional<http::Request> last;
  };
  mutable std::mutex mutex;
  Doc docs[2];

  // The enumerator's value is the index, so a new Document needs a larger array.
  Doc& doc(Document d) { return docs[static_cast<int>(d)]; }
  const Doc& doc(Document d) const { return docs[static_cast<int>(d)]; }

  http::Response answer(Document d, const http::Request& req) {
    std::lock_guard<std::mutex> lock(mutex);
    Doc& doc = this->doc(d);
    doc.ims.push_back(req.header("if-modified-since"));
    doc.last = req;
    http::Response r;
    r.delay = doc.delay;
    // Order of precedence: a scripted failure beats a 304, which beats the endless body, which
    // beats the normal one.
    if (doc.fail_status != 0) {
      r.status = doc.fail_status;
      r.body = "failure";
      return r;
    }
    const auto ims = req.header("if-modified-since");
    // Stamps are compared as exact text, not as dates, and an empty stamp never matches.
    if (ims && !ims->empty() && !doc.last_modified.empty() && *ims == doc.last_modified) {
      r.status = 304;
      return r;
    }
    if (doc.endless) {
      http::Response endless = http::Response::endless();
      // This is a separate response object, so the delay has to be set again.
      endless.delay = doc.delay;
      return endless;
    }
    r.status = 200;
    r.headers.emplace_back("Content-Type", "application/json");
    if (!doc.last_modified.empty()) r.headers.emplace_back("Last-Modified", doc.last_modified);
    r.body = doc.body;
    return r;
  }
};

RegistryServer::RegistryServer(http::ServerOptions options)
    : impl_(std::make_shared<Impl>()), server_(options) {
  // Handlers hold their own reference, so the state lives as long as they do.
  auto impl = impl_;
  server_.route("GET", "/index.json", [impl](const http::Request& r) { return impl->answer(Document::Assets, r); });
  server_.route("GET", "/icons.json", [impl](const http::Request& r) { return impl->answer(Document::Icons, r); });
}

RegistryServer::~RegistryServer() { stop(); }

void RegistryServer::set_document(Document d, std::string body, std::string last_modified) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->doc(d).body = std::move(body);
  impl_->doc(d).last_modified = std::move(last_modified);
  // A scripted failure status or delay stays in force; only the endless body is cleared.
  impl_->doc(d).endless = false;
}

void RegistryServer::send_endless(Document d) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->doc(d).endless = true;
}

void RegistryServer::fail_with(Document d, int status) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->doc(d).fail_status = status;
}

void RegistryServer::set_delay(Document d, std::chrono::milliseconds delay) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->doc(d).delay = delay;
}

std::string RegistryServer::base_url() const { return server_.base_url(); }
std::string RegistryServer::ca_file() const { return server_.ca_file(); }

std::vector<std::optional<std::string>> RegistryServer::if_modified_since(Document d) const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->doc(d).ims;
}

std::size_t RegistryServer::request_count(Document d) const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->doc(d).ims.size();
}

std::optional<http::Request> RegistryServer::last_request(Document d) const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->doc(d).last;
}

void RegistryServer::stop() { server_.stop(); }

}  // namespace brevisto_testing::registry
