#pragma once
// The payjoin server on loopback over HTTP: POST /payjoin with the three
// requests (accepted_assets, start, sign). It owns one blinded L-BTC coin of
// a key of its own, offers it at a price and fixed fee, and signs its input
// of the client's PSET with our own elements code. Faults make it answer the
// way a broken or hostile server might.
//
//   brevisto_testing::payjoin::Server server({.policy_asset = ..., .params = ...});
//   args.server_url = server.base_url();

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "elements/address.h"
#include "elements/hash.h"
#include "testing/http/server.h"

namespace brevisto_testing::payjoin {

using elements::Hash256;

enum class Fault {
  None,
  ServerError,          // 400 {"error": "no liquidity"}
  Unavailable,          // 503 with the text "maintenance"
  ExtraMember,          // an unknown member in the start reply (still valid)
  MissingMember,        // the start reply without "utxos"
  WrongVariant,         // a sign reply to start
  NotLbtc,              // the offered coin names another asset
  WrongCommitment,      // the offered coin's value commitment is of another value
  HugePrice,            // a price far beyond any real one
  HugeFixedFee,         // a fixed fee beyond any real one
  AbsurdFee,            // the highest price and fixed fee each accepted alone
  UnblindedFeeAddress,  // an unconfidential fee address
  UnblindedChangeAddress,  // an unconfidential change address
  NoUtxos,              // an offer of no coin at all
  FinalizeClientInput,  // the sign reply also finalizes a client input
  ExtraInput,           // the sign reply with one input more
  Unsigned,             // the sign reply without the server's signature
  BadSignature,         // the server's witness signs something else
  DuplicateCoin,        // the offer lists its coin twice
};

struct ServerOptions {
  Hash256 policy_asset{};
  elements::AddressParams params = elements::kElementsRegtestParams;
  std::uint64_t coin_value = 100'000;
  double price = 2.0;
  std::uint64_t fixed_fee = 1'000;
  std::vector<Hash256> accepted_assets;
};

class Server {
 public:
  explicit Server(ServerOptions options);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  std::string base_url() const;
  void set_fault(Fault fault);
  // The offer names this outpoint as its coin's (a client's coin, say),
  // with the coin's own script, value and factors.
  void set_coin_outpoint(const Hash256& txid, std::uint32_t vout);

  // The server's addresses (confidential) and its coin's outpoint.
  std::string fee_address() const;
  std::string change_address() const;
  Hash256 coin_txid() const;

  // Request bodies received, in order.
  std::vector<std::string> bodies() const;
  // How many sign requests were answered with a signature.
  std::size_t signed_count() const;

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
  http::Server http_;
};

}  // namespace brevisto_testing::payjoin
