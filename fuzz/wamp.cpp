// The AMP backend's binary WebSocket frames: one WAMP message in
// MessagePack, its log forms, and the records the connection reads from the
// first argument of a result or event, the login's gait path included (and
// the address its service key gives).

#include <algorithm>
#include <type_traits>
#include <variant>

#include "brevisto_amp/keys.h"
#include "brevisto_amp/models.h"
#include "brevisto_amp/network.h"
#include "brevisto_amp/wamp/message.h"
#include "elements/encoding.h"
#include "fuzz/fuzz.h"

namespace {

namespace models = brevisto_amp::models;

void read_records(const brevisto_amp::wamp::Value& args) {
  if (!args.is_array() || args.empty()) return;
  const auto& v = args[0];
  if (auto auth = models::read_authenticate_result(v)) {
    // Any valid root serves: what matters is the path the gait path gives.
    static const brevisto_amp::ServiceRootKey root = [] {
      brevisto_amp::ServiceRootKey r;
      auto g = elements::hex_decode("0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798");
      std::copy(g->begin(), g->end(), r.public_key.begin());
      return r;
    }();
    // The connection derives its first address from the service key at
    // login: a key that derives must give addresses too.
    static const elements::ExtendedKey user = [] {
      const elements::Bytes seed(32, 0x5a);
      return elements::ExtendedKey::from_seed(seed, false)->neuter();
    }();
    if (auto service = brevisto_amp::derive_service_xpub(root, false, auth->gait_path, 0)) {
      brevisto_amp::AccountKeys keys{user, *service, {}, brevisto_amp::AmpNetwork::LiquidTestnet};
      (void)brevisto_amp::derive_account_address(keys, 0);
    }
  }
  (void)models::read_receive_address(v);
  (void)models::read_previous_addresses(v);
  (void)models::read_transactions(v);
  (void)models::read_utxos(v);
  (void)models::read_broadcast_result(v);
  (void)models::read_output(v);
  (void)models::read_block_event(v);
  (void)models::read_transaction_event(v);
  (void)models::read_bool(v);
  (void)models::read_text(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto msg = brevisto_amp::wamp::decode_frame(brevisto_fuzz::bytes(data, size));
  if (!msg) return 0;
  (void)brevisto_amp::wamp::json_text(*msg);
  (void)brevisto_amp::wamp::masked_text(*msg);
  std::visit(
      [](const auto& m) {
        using M = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<M, brevisto_amp::wamp::Result> || std::is_same_v<M, brevisto_amp::wamp::Event> ||
                      std::is_same_v<M, brevisto_amp::wamp::Error>) {
          if (m.arguments) read_records(*m.arguments);
        }
      },
      *msg);
  return 0;
}
