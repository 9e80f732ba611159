#pragma once
// A test peer of the asset-registry service on 127.0.0.1: GET "/index.json"
// (assets) and "/icons.json" (icons), each with a Last-Modified stamp and
// conditional answers: a request whose If-Modified-Since equals the stamp
// gets 304 without a body. Faults per document: an error status, a delayed
// answer, a body of the test's choosing (malformed JSON, an array, ...) or
// one that never ends.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "testing/http/server.h"

namespace brevisto_testing::registry {

enum class Document : std::uint8_t { Assets, Icons };

class RegistryServer {
 public:
  explicit RegistryServer(http::ServerOptions options = {});
  ~RegistryServer();
  RegistryServer(const RegistryServer&) = delete;
  RegistryServer& operator=(const RegistryServer&) = delete;

  // The document's body and stamp; an empty stamp sends no Last-Modified.
  void set_document(Document d, std::string body, std::string last_modified);
  // Answers the document with a body that never ends, until set_document.
  void send_endless(Document d);
  // Answers every request for the document with this status (0: normal).
  void fail_with(Document d, int status);
  // Holds each answer back this long.
  void set_delay(Document d, std::chrono::milliseconds delay);

  std::string base_url() const;
  std::string ca_file() const;
  // The If-Modified-Since value of each request for the document, in order
  // (nullopt when the header was not sent).
  std::vector<std::optional<std::string>> if_modified_since(Document d) const;
  std::size_t request_count(Document d) const;
  // Every header of the last request for the document (names in lower case).
  std::optional<http::Request> last_request(Document d) const;

  void stop();

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
  http::Server server_;
};

}  // namespace brevisto_testing::registry
