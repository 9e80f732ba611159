#pragma once
// The stand-in client library the app tests load (BREVISTO_FAKE_CLIENT): it
// records every request the app sends, for the tests to read back.
#include "app/tests/client_libraries.h"
#include "brevisto.pb.h"

#include <QLibrary>

#include <cstdint>
#include <vector>

namespace app::test_support {

struct FakeLibrary {
  QLibrary lib{BREVISTO_FAKE_CLIENT};
  void reset() { reinterpret_cast<void (*)()>(lib.resolve("fake_reset"))(); }
  // The requests sent so far, oldest first.
  std::vector<::brevisto::proto::To> requests() {
    auto count = reinterpret_cast<int (*)()>(lib.resolve("fake_request_count"));
    auto get = reinterpret_cast<std::uint64_t (*)(int, std::uint8_t*, std::uint64_t)>(lib.resolve("fake_request"));
    std::vector<::brevisto::proto::To> out;
    for (int i = 0; i < count(); ++i) {
      std::vector<std::uint8_t> buf(1 << 16);
      ::brevisto::proto::To to;
      to.ParsePartialFromArray(buf.data(), static_cast<int>(get(i, buf.data(), buf.size())));
      out.push_back(to);
    }
    return out;
  }
  // The requests of one case.
  std::vector<::brevisto::proto::To> of(::brevisto::proto::To::MsgCase c) {
    auto all = requests();
    std::erase_if(all, [c](const ::brevisto::proto::To& t) { return t.msg_case() != c; });
    return all;
  }
  // The cases of the requests sent so far.
  std::vector<::brevisto::proto::To::MsgCase> cases() {
    std::vector<::brevisto::proto::To::MsgCase> out;
    for (const auto& t : requests()) out.push_back(t.msg_case());
    return out;
  }
};

// Runs `begin` while the wallet has no library client, as when the client
// goes away between the user's action and its request; the client is back
// afterwards.
template <class Wallet, class Begin>
void without_client(Wallet& wallet, Begin&& begin) {
  const auto client = wallet.client_id().value();
  wallet.client_id().set(0);
  begin();
  wallet.client_id().set(client);
}

}  // namespace app::test_support
