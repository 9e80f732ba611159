/*
 * Decodes ids, scripts and block headers of the two chains from bytes or hex, and turns headers
 * back into bytes and hashes. A header goes from hex through deserialize to the reader for its
 * chain, whose private HeaderError becomes a CommonError of that chain's encoding kind. A Bitcoin
 * header is rebuilt from its fields when written, while a Liquid header is written from the bytes
 * it was read from. Reading a Liquid header also records how long its hashed part is, and
 * block_hash relies on that length.
 */
#include "kivro_common/be/types.h"

#include <fmt/format.h>

#include "elements/serialize.h"

namespace kivro_common::be {
namespace {

using K = CommonError::Kind;
constexpr std::uint32_t kDynafedBit = 0x80000000u;

// The text of a failed hex decoding.
std::string hex_error_text(std::string_view hex) {
  // Meant to be called once decoding has failed: an even length then leaves a bad character as the
  // cause.
  if (hex.size() % 2 != 0) return fmt::format("odd hex string length {}", hex.size());
  return "invalid hex character";
}

enum class HeaderError { Truncated, NonCanonicalSize, SizeTooLarge, UnknownParams, TrailingData };

std::string_view text(HeaderError e) {
  switch (e) {
    case HeaderError::Truncated: return "block header data truncated";
    case HeaderError::NonCanonicalSize: return "non-canonical compact size";
    case HeaderError::SizeTooLarge: return "compact size too large";
    case HeaderError::UnknownParams: return "unknown dynamic federation parameters type";
    case HeaderError::TrailingData: return "unexpected data after the block header";
  }
  return "invalid block header";
}

HeaderError from_read(elements::ReadError e) {
  switch (e) {
    case elements::ReadError::Truncated: return HeaderError::Truncated;
    case elements::ReadError::NonCanonicalSize: return HeaderError::NonCanonicalSize;
    case elements::ReadError::SizeTooLarge: return HeaderError::SizeTooLarge;
  }
  return HeaderError::Truncated;
}

// Declares var in the caller's scope and returns from the calling function on failure, so it must
// stand as a statement of its own and not under an if without braces. It fits functions that
// return a HeaderError; read_hash passes on a ReadError and so tests its result by hand.
#define KIVRO_TRY_READ(var, expr)                                  \
  auto var = (expr);                                               \
  if (!var) return std::unexpected(from_read(var.error()))

std::expected<elements::Hash256, elements::ReadError> read_hash(elements::Reader& r) {
  // The bytes keep their stream order, with no reversal, so serialize can write them back as they
  // are.
  auto b = r.bytes(32);
  if (!b) return std::unexpected(b.error());
  elements::Hash256 h{};
  std::copy(b->begin(), b->end(), h.begin());
  return h;
}

std::expected<BitcoinBlockHeader, HeaderError> read_bitcoin(elements::Reader& r) {
  BitcoinBlockHeader h;
  KIVRO_TRY_READ(version, r.u32le());
  KIVRO_TRY_READ(prev, read_hash(r));
  KIVRO_TRY_READ(merkle, read_hash(r));
  KIVRO_TRY_READ(time, r.u32le());
  KIVRO_TRY_READ(bits, r.u32le());
  KIVRO_TRY_READ(nonce, r.u32le());
  return BitcoinBlockHeader{*version, *prev, *merkle, *time, *bits, *nonce};
}

// One entry of the dynamic-federation parameters: 0 null; 1 compact
// (signblock script, witness limit, elided root); 2 full (signblock script,
// witness limit, fedpeg program, fedpeg script, extension space).
std::expected<void, HeaderError> skip_params_entry(elements::Reader& r) {
  // The values are read and dropped: the call serves to check the entry's form and to move the
  // reader past it, so that read_liquid can take the position where the hashed part ends.
  KIVRO_TRY_READ(type, r.u8());
  if (*type == 0) return {};
  if (*type != 1 && *type != 2) return std::unexpected(HeaderError::UnknownParams);
  KIVRO_TRY_READ(script, r.var_bytes());
  KIVRO_TRY_READ(limit, r.u32le());
  if (*type == 1) {
    KIVRO_TRY_READ(root, r.bytes(32));
    return {};
  }
  KIVRO_TRY_READ(program, r.var_bytes());
  KIVRO_TRY_READ(fedpeg, r.var_bytes());
  KIVRO_TRY_READ(extension, r.var_stack());
  return {};
}

std::expected<LiquidBlockHeader, HeaderError> read_liquid(elements::ByteView bytes) {
  elements::Reader r(bytes);
  LiquidBlockHeader h;
  KIVRO_TRY_READ(version, r.u32le());
  // The top bit of the version is a flag and not part of the number: 0xA0000000 gives dynafed =
  // true and version 0x20000000.
  h.dynafed = (*version & kDynafedBit) != 0;
  h.version = *version & ~kDynafedBit;
  KIVRO_TRY_READ(prev, read_hash(r));
  KIVRO_TRY_READ(merkle, read_hash(r));
  KIVRO_TRY_READ(time, r.u32le());
  KIVRO_TRY_READ(height, r.u32le());
  h.prev_block = *prev;
  h.merkle_root = *merkle;
  h.time = *time;
  h.height = *height;
  if (h.dynafed) {
    for (int entry = 0; entry < 2; ++entry) {  // current, then proposed
      if (auto ok = skip_params_entry(r); !ok) return std::unexpected(ok.error());
    }
    // The position must be taken after both entries and before the witness is read, or the hash
    // would cover the wrong bytes. The fixed fields take 4 + 32 + 32 + 4 + 4 = 76 bytes, so two
    // null entries of one byte each give 78.
    h.hashed_size = r.position();
    KIVRO_TRY_READ(witness, r.var_stack());
    h.signblock_witness = std::move(*witness);
  } else {
    KIVRO_TRY_READ(challenge, r.var_bytes());
    // Taken between the two fields, so the hash covers the challenge but not the solution.
    h.hashed_size = r.position();
    KIVRO_TRY_READ(solution, r.var_bytes());
    h.challenge = std::move(*challenge);
    h.solution = std::move(*solution);
  }
  if (!r.empty()) return std::unexpected(HeaderError::TrailingData);
  // The federation parameters are not stored in any field, so the header could not be rebuilt
  // without this copy.
  h.raw.assign(bytes.begin(), bytes.end());
  return h;
}

#undef KIVRO_TRY_READ

}  // namespace

template <typename Tag>
std::expected<TaggedId<Tag>, CommonError> TaggedId<Tag>::from_hex(std::string_view hex, Chain chain) {
  // The length is checked before decoding because the copy below has no bound of its own: 64
  // digits give the 32 bytes that the id holds.
  if (hex.size() != 64) {
    return std::unexpected(CommonError::wrap(K::BtcHexToArrayError,
                                             fmt::format("bad hex string length {} (expected 64)", hex.size())));
  }
  auto bytes = elements::hex_decode_reversed(hex);
  if (!bytes) return std::unexpected(CommonError::wrap(K::BtcHexToArrayError, hex_error_text(hex)));
  TaggedId id;
  id.chain = chain;
  std::copy(bytes->begin(), bytes->end(), id.bytes.begin());
  return id;
}

// The template's from_hex is defined in this source file, so a new tag needs its own instantiation
// here or its callers will not link.
template struct TaggedId<TxidTag>;
template struct TaggedId<BlockHashTag>;

std::expected<BEScript, CommonError> BEScript::from_hex(std::string_view hex, Chain chain) {
  auto bytes = elements::hex_decode(hex);
  if (!bytes) {
    if (chain == Chain::Bitcoin) return std::unexpected(CommonError::wrap(K::BtcHexToBytesError, hex_error_text(hex)));
    return std::unexpected(CommonError::generic(hex_error_text(hex)));
  }
  return BEScript(chain, std::move(*bytes));
}

std::expected<BEBlockHeader, CommonError> BEBlockHeader::deserialize(elements::ByteView bytes, Chain chain) {
  if (chain == Chain::Bitcoin) {
    elements::Reader r(bytes);
    auto h = read_bitcoin(r);
    // Tests h first so that a read error is kept and not replaced. An input of 79 bytes reports
    // truncation, one of 81 reports trailing data; read_liquid makes the same check itself.
    if (h && !r.empty()) h = std::unexpected(HeaderError::TrailingData);
    if (!h) return std::unexpected(CommonError::wrap(K::BtcEncodingError, std::string(text(h.error()))));
    return BEBlockHeader(*h);
  }
  auto h = read_liquid(bytes);
  if (!h) return std::unexpected(CommonError::wrap(K::ElementsEncodingError, std::string(text(h.error()))));
  return BEBlockHeader(std::move(*h));
}

std::expected<BEBlockHeader, CommonError> BEBlockHeader::from_hex(std::string_view hex, Chain chain) {
  auto bytes = elements::hex_decode(hex);
  if (!bytes) return std::unexpected(CommonError::wrap(K::BtcHexToBytesError, hex_error_text(hex)));
  return deserialize(*bytes, chain);
}

elements::Bytes BEBlockHeader::serialize() const {
  if (const auto* l = liquid()) return l->raw;
  // With liquid() null the variant can only hold the Bitcoin header, so this get does not throw.
  const auto& b = std::get<BitcoinBlockHeader>(header_);
  elements::Bytes out;
  // 4 + 32 + 32 + 4 + 4 + 4 = 80. The order of the writes must match read_bitcoin, since
  // block_hash hashes this output.
  out.reserve(80);
  elements::write_u32le(out, b.version);
  out.insert(out.end(), b.prev_block.begin(), b.prev_block.end());
  out.insert(out.end(), b.merkle_root.begin(), b.merkle_root.end());
  elements::write_u32le(out, b.time);
  elements::write_u32le(out, b.bits);
  elements::write_u32le(out, b.nonce);
  return out;
}

BEBlockHash BEBlockHeader::block_hash() const {
  BEBlockHash hash;
  hash.chain = chain();
  if (const auto* l = liquid()) {
    // hashed_size was measured while reading the same bytes that raw holds, so the prefix never
    // runs past its end.
    hash.bytes = elements::sha256d(elements::ByteView(l->raw).first(l->hashed_size));
  } else {
    hash.bytes = elements::sha256d(serialize());
  }
  return hash;
}

elements::Hash256 BEBlockHeader::prev_block_hash() const {
  // The lambda is compiled for both header types, so each must keep a member of this name and
  // type.
  return std::visit([](const auto& h) { return h.prev_block; }, header_);
}

std::uint32_t BEBlockHeader::time() const {
  return std::visit([](const auto& h) { return h.time; }, header_);
}

}  // namespace kivro_common::be
