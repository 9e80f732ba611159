#include "elements/serialize.h"

namespace elements {

std::expected<std::uint8_t, ReadError> Reader::u8() {
  if (remaining() < 1) return std::unexpected(ReadError::Truncated);
  return data_[pos_++];
}

std::expected<std::uint32_t, ReadError> Reader::u32le() {
  if (remaining() < 4) return std::unexpected(ReadError::Truncated);
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= std::uint32_t{data_[pos_ + i]} << (8 * i);
  pos_ += 4;
  return v;
}

std::expected<std::uint64_t, ReadError> Reader::u64le() {
  if (remaining() < 8) return std::unexpected(ReadError::Truncated);
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= std::uint64_t{data_[pos_ + i]} << (8 * i);
  pos_ += 8;
  return v;
}

std::expected<std::uint64_t, ReadError> Reader::u64be() {
  if (remaining() < 8) return std::unexpected(ReadError::Truncated);
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v = (v << 8) | data_[pos_ + i];
  pos_ += 8;
  return v;
}

std::expected<std::uint64_t, ReadError> Reader::compact_size() {
  const std::size_t start = pos_;
  auto first = u8();
  if (!first) return std::unexpected(first.error());
  std::uint64_t v = *first;
  std::uint64_t min = 0;
  std::size_t width = 0;
  if (*first == 0xfd) {
    width = 2;
    min = 0xfd;
  } else if (*first == 0xfe) {
    width = 4;
    min = 0x10000;
  } else if (*first == 0xff) {
    width = 8;
    min = 0x100000000ULL;
  }
  if (width > 0) {
    if (remaining() < width) {
      pos_ = start;
      return std::unexpected(ReadError::Truncated);
    }
    v = 0;
    for (std::size_t i = 0; i < width; ++i) v |= std::uint64_t{data_[pos_ + i]} << (8 * i);
    pos_ += width;
    if (v < min) {
      pos_ = start;
      return std::unexpected(ReadError::NonCanonicalSize);
    }
  }
  if (v > kMaxSerializedSize) {
    pos_ = start;
    return std::unexpected(ReadError::SizeTooLarge);
  }
  return v;
}

std::expected<ByteView, ReadError> Reader::bytes(std::size_t n) {
  if (remaining() < n) return std::unexpected(ReadError::Truncated);
  const ByteView out = data_.subspan(pos_, n);
  pos_ += n;
  return out;
}

std::expected<Bytes, ReadError> Reader::var_bytes() {
  const std::size_t start = pos_;
  auto n = compact_size();
  if (!n) return std::unexpected(n.error());
  auto b = bytes(static_cast<std::size_t>(*n));
  if (!b) {
    pos_ = start;
    return std::unexpected(b.error());
  }
  return Bytes(b->begin(), b->end());
}

std::expected<std::vector<Bytes>, ReadError> Reader::var_stack() {
  const std::size_t start = pos_;
  auto n = compact_size();
  if (!n) return std::unexpected(n.error());
  // Every item takes at least one byte, so a count above what is left is
  // certainly truncated; checking first bounds the allocation.
  if (*n > remaining()) {
    pos_ = start;
    return std::unexpected(ReadError::Truncated);
  }
  std::vector<Bytes> stack;
  stack.reserve(static_cast<std::size_t>(*n));
  for (std::uint64_t i = 0; i < *n; ++i) {
    auto item = var_bytes();
    if (!item) {
      pos_ = start;
      return std::unexpected(item.error());
    }
    stack.push_back(std::move(*item));
  }
  return stack;
}

void write_u32le(Bytes& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void write_u64le(Bytes& out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void write_u64be(Bytes& out, std::uint64_t v) {
  for (int i = 7; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void write_compact_size(Bytes& out, std::uint64_t n) {
  if (n < 0xfd) {
    out.push_back(static_cast<std::uint8_t>(n));
  } else if (n <= 0xffff) {
    out.push_back(0xfd);
    out.push_back(static_cast<std::uint8_t>(n));
    out.push_back(static_cast<std::uint8_t>(n >> 8));
  } else if (n <= 0xffffffffULL) {
    out.push_back(0xfe);
    write_u32le(out, static_cast<std::uint32_t>(n));
  } else {
    out.push_back(0xff);
    write_u64le(out, n);
  }
}

std::size_t compact_size_len(std::uint64_t n) {
  return n < 0xfd ? 1 : n <= 0xffff ? 3 : n <= 0xffffffffULL ? 5 : 9;
}

void write_var_bytes(Bytes& out, ByteView data) {
  write_compact_size(out, data.size());
  out.insert(out.end(), data.begin(), data.end());
}

void write_var_stack(Bytes& out, const std::vector<Bytes>& stack) {
  write_compact_size(out, stack.size());
  for (const auto& item : stack) write_var_bytes(out, item);
}

}  // namespace elements
