/*
 * Cuts a stream of bytes that arrives in arbitrary pieces into whole CBOR values. take_value first
 * lets scan find where the front value ends, and only then runs the real decoder on exactly those
 * bytes. head_ marks the start of that value in data_, while scan_, stack_ and depth_ remember how
 * far the scan got, so a long value is not rescanned from its start after each read. After
 * malformed input, resync_ makes the next call skip ahead to a byte that could open a map.
 */
#include "brevisto_jade/reader.h"

#include <fmt/format.h>

namespace brevisto_jade {

namespace {

// The top three bits are the CBOR major type, and 5 is a map: 0xa2 >> 5 is 5. String content can
// match as well; scan then judges what follows.
bool begins_map(std::uint8_t b) { return (b >> 5) == 5; }

}  // namespace

// scan_ counts from head_, so this must run whenever head_ moves past a value.
void JadeReader::reset_scan() {
  scan_ = 0;
  stack_.clear();
  depth_ = 0;
}

// end counts the bytes to discard from head_, up to and including the offending one: a fault at
// offset 3 passes 4, and the error reports 3.
std::unexpected<CborDecodeError> JadeReader::drop(CborDecodeError::Kind kind, std::string message,
                                                  std::size_t end) {
  const std::size_t at = end == 0 ? 0 : end - 1;
  head_ += end;
  reset_scan();
  resync_ = true;
  return std::unexpected(CborDecodeError{kind, std::move(message), at});
}

// Books one finished item on its enclosing container. A map counts pairs: in a1 01 02 the key sets
// in_pair, the value clears it and lowers left from 1 to 0. Indefinite containers have no count
// and wait for their break.
void JadeReader::item_done() {
  if (stack_.empty()) return;
  Frame& f = stack_.back();
  switch (f.kind) {
    case Frame::Kind::Chunks: return;
    case Frame::Kind::Map:
      f.in_pair = !f.in_pair;
      if (!f.indefinite && !f.in_pair) --f.left;
      return;
    default:
      if (!f.indefinite) --f.left;
  }
}

// Walks the heads of the front value from where the last call stopped, as
// far as the held bytes go. The rules are the decoder's, so a value that
// scans whole also decodes (but for the UTF-8 of its texts).
std::expected<JadeReader::Scan, CborDecodeError> JadeReader::scan() {
  using Kind = CborDecodeError::Kind;
  const std::size_t held = size();
  // scan_ is not advanced here, so the next call reads the same head again.
  auto more = [&](std::size_t need) -> std::expected<Scan, CborDecodeError> {
    need_ = need;
    return Scan::More;
  };
  for (;;) {
    if (!stack_.empty()) {
      Frame& f = stack_.back();
      if (!f.indefinite && f.left == 0) {
        if (f.kind != Frame::Kind::Chunks) --depth_;
        stack_.pop_back();
        // A closed container is itself an item of its parent, so one last byte can close several:
        // in 81 81 01 the 01 ends both arrays.
        item_done();
        continue;
      }
    } else if (scan_ > 0) {
      return Scan::Done;
    }
    if (scan_ > max_value_)
      return drop(Kind::TooLarge, fmt::format("value larger than {} bytes", max_value_), scan_);
    const std::size_t at = scan_;
    if (at >= held) return more(at + 1);
    const std::uint8_t b = data_[head_ + at];
    const std::uint8_t major = b >> 5;
    const std::uint8_t info = b & 0x1f;
    if (!stack_.empty() && stack_.back().indefinite && b == 0xff) {
      Frame& f = stack_.back();
      // A break between a key and its value would leave half a pair.
      if (f.kind == Frame::Kind::Map && f.in_pair) return drop(Kind::Syntax, "unexpected break", at + 1);
      if (f.kind != Frame::Kind::Chunks) --depth_;
      stack_.pop_back();
      scan_ = at + 1;
      item_done();
      continue;
    }
    if (!stack_.empty() && stack_.back().kind == Frame::Kind::Chunks &&
        (major != stack_.back().chunk_major || info == 31))
      return drop(Kind::Syntax, "invalid chunk in an indefinite-length string", at + 1);

    std::size_t head_len = 1;
    // Major type 7 holds false, true, null and undefined (20 to 23) and floats of 2, 4 or 8 bytes
    // (25 to 27), hence heads of 3, 5 and 9 bytes.
    if (major == 7) {
      switch (info) {
        case 20: case 21: case 22: case 23: break;
        case 25: head_len = 3; break;
        case 26: head_len = 5; break;
        case 27: head_len = 9; break;
        case 31: return drop(Kind::Syntax, "unexpected break", at + 1);
        default: return drop(Kind::Syntax, "unsupported simple value", at + 1);
      }
      if (at + head_len > held) return more(at + head_len);
      scan_ = at + head_len;
      item_done();
      continue;
    }
    if (info >= 28 && info <= 30) return drop(Kind::Syntax, "unassigned additional information", at + 1);
    const bool indef = info == 31;
    // 24 to 27 announce 1, 2, 4 or 8 argument bytes, most significant first: 19 01 00 is a 3-byte
    // head with the argument 256.
    if (info >= 24 && info <= 27) head_len = 1 + (std::size_t{1} << (info - 24));
    if (at + head_len > held) return more(at + head_len);
    std::uint64_t arg = info < 24 ? info : 0;
    for (std::size_t i = 1; i < head_len; ++i) arg = (arg << 8) | data_[head_ + at + i];
    // The min keeps the unsigned subtraction from wrapping once the head ends past the limit.
    const std::size_t room = max_value_ - std::min(max_value_, at + head_len);

    switch (major) {
      case 0:
      case 1:
        if (indef) return drop(Kind::Syntax, "indefinite-length integer", at + 1);
        scan_ = at + head_len;
        item_done();
        break;
      case 2:
      case 3:
        if (indef) {
          stack_.push_back({Frame::Kind::Chunks, true, 0, false, major});
          scan_ = at + 1;
          break;
        }
        // Must precede the sum below, which a 64-bit length could overflow; it also refuses an
        // oversized string before waiting for its bytes.
        if (arg > room) return drop(Kind::TooLarge, fmt::format("value larger than {} bytes", max_value_), at + 1);
        if (at + head_len + arg > held) return more(at + head_len + arg);
        scan_ = at + head_len + static_cast<std::size_t>(arg);
        item_done();
        break;
      case 4:
      case 5:
      case 6: {
        if (major == 6 && indef) return drop(Kind::Syntax, "indefinite-length tag", at + 1);
        if (++depth_ > kCborMaxDepth) return drop(Kind::Depth, "recursion limit exceeded", at + 1);
        // Each item takes at least one byte, each pair two.
        if (!indef && major != 6 && (major == 5 ? arg > room / 2 : arg > room))
          return drop(Kind::TooLarge, fmt::format("value larger than {} bytes", max_value_), at + 1);
        // A tag is a frame with one item. An empty array is pushed with 0 left and closed on the
        // next turn of the loop.
        const auto kind = major == 4 ? Frame::Kind::Array : major == 5 ? Frame::Kind::Map : Frame::Kind::Tag;
        stack_.push_back({kind, indef, major == 6 ? 1 : arg, false, 0});
        scan_ = at + head_len;
        break;
      }
    }
  }
}

std::expected<std::pair<CborValue, Bytes>, CborDecodeError> JadeReader::take_value() {
  if (resync_) {
    while (head_ < data_.size() && !begins_map(data_[head_])) ++head_;
    // With no candidate byte held, everything is skipped and resync_ stays set for the next bytes.
    if (head_ < data_.size()) resync_ = false;
  }
  // Erases the consumed front only when it exceeds both 4096 bytes and half the buffer, so small
  // values do not each move the rest.
  auto compact = [&] {
    if (head_ == data_.size()) {
      data_.clear();
      head_ = 0;
    } else if (head_ > 4096 && head_ > data_.size() / 2) {
      data_.erase(data_.begin(), data_.begin() + static_cast<std::ptrdiff_t>(head_));
      head_ = 0;
    }
  };
  auto incomplete = [&](std::size_t need) {
    return std::unexpected(CborDecodeError{
        CborDecodeError::Kind::Incomplete,
        fmt::format("Condition failed: `buf.pos + data.len() <= buf.data.len()` ({} vs {})", need, size()), scan_});
  };
  if (resync_ || empty()) {
    compact();
    return incomplete(1);
  }
  auto scanned = scan();
  if (!scanned) {
    compact();
    return std::unexpected(scanned.error());
  }
  // The scan state is kept, and the next call resumes from it.
  if (*scanned == Scan::More) return incomplete(need_);
  const ByteView bytes(data_.data() + head_, scan_);
  std::size_t used = 0;
  auto value = cbor_decode(bytes, &used);
  if (!value || used != scan_) {
    auto error = value ? CborDecodeError{CborDecodeError::Kind::Syntax, "value ends early", used} : value.error();
    // The value's end is known here, so just this value is skipped and no resync is needed.
    head_ += scan_;
    reset_scan();
    compact();
    return std::unexpected(std::move(error));
  }
  // bytes is a view into data_, so the copy must be made before compact clears or shifts the
  // buffer.
  Bytes taken(bytes.begin(), bytes.end());
  head_ += scan_;
  reset_scan();
  compact();
  return std::pair{std::move(*value), std::move(taken)};
}

}  // namespace brevisto_jade
