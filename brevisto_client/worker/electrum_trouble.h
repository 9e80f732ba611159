#pragma once

// Why the wallet's Electrum server is not its view of the chain.

#include <cstdint>
#include <string>

#include <fmt/format.h>

namespace brevisto_client::worker {

// The kind, the server and the library's reason apart, so that the app can
// say it in the user's language; `text()` is the whole English sentence the
// log and older readers get.
struct ElectrumTrouble {
  enum class Kind : std::uint8_t {
    unreachable,   // no connection could be made
    refused_data,  // the server's answers contradict themselves
    invalid_url,   // the server's address could not be built
  };
  Kind kind = Kind::unreachable;
  std::string server;  // "host:port", the URL, or the host as set
  std::string reason;  // as the connection, the scan or the setting gave it

  std::string text() const {
    switch (kind) {
      case Kind::unreachable: return fmt::format("Not connected to the Electrum server {}: {}", server, reason);
      case Kind::refused_data:
        return fmt::format("The Electrum server {} sent data the wallet refuses: {}", server, reason);
      case Kind::invalid_url: break;
    }
    return fmt::format("Invalid Electrum URL: {}: {}", server, reason);
  }
  friend bool operator==(const ElectrumTrouble&, const ElectrumTrouble&) = default;
};

}  // namespace brevisto_client::worker
