#pragma once
// The backend wrappers of the wallet kit: a transaction id, block hash,
// script or block header of either a Bitcoin or a Liquid chain, each tagged
// with its chain.

#include <compare>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "elements/encoding.h"
#include "elements/hash.h"
#include "kivro_common/error.h"

namespace kivro_common::be {

enum class Chain : std::uint8_t { Bitcoin = 0, Liquid = 1 };

// A 32-byte identifier in internal byte order; its hex form is the display
// (byte-reversed) order in which ids are written.
template <typename Tag>
struct TaggedId {
  Chain chain = Chain::Liquid;
  elements::Hash256 bytes{};

  // 64 hex digits in display order; BtcHexToArrayError otherwise.
  static std::expected<TaggedId, CommonError> from_hex(std::string_view hex, Chain chain);
  std::string to_hex() const { return elements::hex_encode_reversed(bytes); }

  friend auto operator<=>(const TaggedId&, const TaggedId&) = default;
  friend bool operator==(const TaggedId&, const TaggedId&) = default;
};
struct TxidTag {};
struct BlockHashTag {};
using BETxid = TaggedId<TxidTag>;
using BEBlockHash = TaggedId<BlockHashTag>;

struct BEOutPoint {
  BETxid txid;
  std::uint32_t index = 0;
  friend auto operator<=>(const BEOutPoint&, const BEOutPoint&) = default;
  friend bool operator==(const BEOutPoint&, const BEOutPoint&) = default;
};

class BEScript {
 public:
  BEScript() = default;
  BEScript(Chain chain, elements::Bytes bytes) : chain_(chain), bytes_(std::move(bytes)) {}
  // A Liquid output script.
  static BEScript liquid(elements::Bytes bytes) { return BEScript(Chain::Liquid, std::move(bytes)); }
  // Bitcoin: BtcHexToBytesError; Liquid: Generic with the hex error's text.
  static std::expected<BEScript, CommonError> from_hex(std::string_view hex, Chain chain);

  Chain chain() const { return chain_; }
  const elements::Bytes& bytes() const { return bytes_; }
  std::string to_hex() const { return elements::hex_encode(bytes_); }
  bool is_empty() const { return bytes_.empty(); }

  friend auto operator<=>(const BEScript&, const BEScript&) = default;
  friend bool operator==(const BEScript&, const BEScript&) = default;

 private:
  Chain chain_ = Chain::Liquid;
  elements::Bytes bytes_;
};

// The 80-byte header of the Bitcoin chain.
struct BitcoinBlockHeader {
  std::uint32_t version = 0;
  elements::Hash256 prev_block{};
  elements::Hash256 merkle_root{};
  std::uint32_t time = 0;
  std::uint32_t bits = 0;
  std::uint32_t nonce = 0;
};

// A Liquid header: the common fields, the height, then either the signed-block
// proof (challenge and solution) or the dynamic-federation parameters and the
// signblock witness. The raw bytes are kept so the header writes back as read.
struct LiquidBlockHeader {
  std::uint32_t version = 0;  // without the dynamic-federation bit
  elements::Hash256 prev_block{};
  elements::Hash256 merkle_root{};
  std::uint32_t time = 0;
  std::uint32_t height = 0;
  bool dynafed = false;
  elements::Bytes challenge;  // proof headers only
  elements::Bytes solution;   // proof headers only
  std::vector<elements::Bytes> signblock_witness;  // dynamic-federation headers only
  elements::Bytes raw;
  // The prefix of `raw` that the block hash covers: everything but the
  // solution or the signblock witness.
  std::size_t hashed_size = 0;
};

class BEBlockHeader {
 public:
  // BtcEncodingError (Bitcoin) or ElementsEncodingError (Liquid); bytes after
  // the header are refused.
  static std::expected<BEBlockHeader, CommonError> deserialize(elements::ByteView bytes, Chain chain);
  // BtcHexToBytesError for text that is not hex.
  static std::expected<BEBlockHeader, CommonError> from_hex(std::string_view hex, Chain chain);

  Chain chain() const { return header_.index() == 0 ? Chain::Bitcoin : Chain::Liquid; }
  elements::Bytes serialize() const;
  // Bitcoin: double SHA-256 of the 80 bytes; Liquid: double SHA-256 of the
  // header without its solution or signblock witness.
  BEBlockHash block_hash() const;
  elements::Hash256 prev_block_hash() const;
  std::uint32_t time() const;

  const BitcoinBlockHeader* bitcoin() const { return std::get_if<BitcoinBlockHeader>(&header_); }
  const LiquidBlockHeader* liquid() const { return std::get_if<LiquidBlockHeader>(&header_); }

 private:
  explicit BEBlockHeader(std::variant<BitcoinBlockHeader, LiquidBlockHeader> h) : header_(std::move(h)) {}
  std::variant<BitcoinBlockHeader, LiquidBlockHeader> header_;
};

}  // namespace kivro_common::be
