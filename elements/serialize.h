#pragma once
// Little-endian byte readers and writers for consensus serialisation:
// fixed-width integers, CompactSize lengths and length-prefixed byte strings.

#include <cstdint>
#include <expected>
#include <span>

#include "elements/encoding.h"

namespace elements {

enum class ReadError {
  Truncated,              // fewer bytes than the field needs
  NonCanonicalSize,       // CompactSize not in its shortest form
  SizeTooLarge,           // length above the consensus limit of 32 MiB
};

inline constexpr std::uint64_t kMaxSerializedSize = 0x02000000;

// Reads from a byte span; every call either consumes the field and returns
// it or leaves the position unchanged and returns an error.
class Reader {
 public:
  explicit Reader(ByteView data) : data_(data) {}

  std::size_t remaining() const { return data_.size() - pos_; }
  std::size_t position() const { return pos_; }
  bool empty() const { return remaining() == 0; }

  std::expected<std::uint8_t, ReadError> u8();
  // The next byte without consuming it.
  std::expected<std::uint8_t, ReadError> peek() const {
    if (remaining() < 1) return std::unexpected(ReadError::Truncated);
    return data_[pos_];
  }
  std::expected<std::uint32_t, ReadError> u32le();
  std::expected<std::uint64_t, ReadError> u64le();
  std::expected<std::uint64_t, ReadError> u64be();
  // CompactSize, canonical, at most kMaxSerializedSize.
  std::expected<std::uint64_t, ReadError> compact_size();
  // `n` raw bytes.
  std::expected<ByteView, ReadError> bytes(std::size_t n);
  // A CompactSize length then that many bytes.
  std::expected<Bytes, ReadError> var_bytes();
  // A CompactSize count then that many length-prefixed byte strings.
  std::expected<std::vector<Bytes>, ReadError> var_stack();

 private:
  ByteView data_;
  std::size_t pos_ = 0;
};

void write_u32le(Bytes& out, std::uint32_t v);
void write_u64le(Bytes& out, std::uint64_t v);
void write_u64be(Bytes& out, std::uint64_t v);
void write_compact_size(Bytes& out, std::uint64_t n);
void write_var_bytes(Bytes& out, ByteView data);
void write_var_stack(Bytes& out, const std::vector<Bytes>& stack);
std::size_t compact_size_len(std::uint64_t n);

}  // namespace elements
