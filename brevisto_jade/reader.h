#pragma once
// The receive buffer of one Jade request: bytes arrive in arbitrary pieces and
// whole CBOR values are cut off the front once all their bytes are there.
//
// The structure of the value at the front is checked as bytes arrive and the
// check resumes where it stopped, so a value that comes in many small pieces
// is scanned once; it is decoded once, when its last byte is there. Bytes
// that can never form a value (a malformed head, nesting deeper than the
// decoder takes, a value larger than the reader holds) are dropped, and the
// reader skips ahead to the next byte that can begin a reply (a map).

#include <cstddef>
#include <cstdint>
#include <expected>
#include <utility>
#include <vector>

#include "brevisto_jade/cbor.h"

namespace brevisto_jade {

// The largest reply a Jade sends is a few kilobytes; this leaves ample room.
inline constexpr std::size_t kJadeMaxReply = 256 * 1024;

class JadeReader {
 public:
  explicit JadeReader(std::size_t max_value = kJadeMaxReply) : max_value_(max_value) {}

  void append(ByteView bytes) { data_.insert(data_.end(), bytes.begin(), bytes.end()); }
  bool empty() const { return data_.size() == head_; }
  std::size_t size() const { return data_.size() - head_; }

  // The first whole value, taken out of the buffer with its bytes. When the
  // value is not complete yet the error is `Incomplete` and the bytes stay.
  // Any other error means its bytes were dropped: the reader has moved on.
  std::expected<std::pair<CborValue, Bytes>, CborDecodeError> take_value();

 private:
  struct Frame {
    enum class Kind : std::uint8_t { Array, Map, Tag, Chunks } kind;
    bool indefinite = false;
    std::uint64_t left = 0;      // items still to come (pairs for a map)
    bool in_pair = false;        // a map's key is read, its value is not
    std::uint8_t chunk_major = 0;
  };
  enum class Scan : std::uint8_t { Done, More };

  std::expected<Scan, CborDecodeError> scan();
  void item_done();
  std::unexpected<CborDecodeError> drop(CborDecodeError::Kind kind, std::string message, std::size_t end);
  void reset_scan();

  std::size_t max_value_;
  Bytes data_;
  std::size_t head_ = 0;  // the first byte still held
  std::size_t scan_ = 0;  // bytes of the front value checked so far
  std::vector<Frame> stack_;
  int depth_ = 0;
  std::size_t need_ = 0;  // where the front value's bytes run out
  bool resync_ = false;
};

}  // namespace brevisto_jade
