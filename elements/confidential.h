#pragma once
// The three confidential fields of an Elements output (and of issuances):
// value, asset and nonce. Each is null (one 0x00 byte), explicit, or a
// 33-byte commitment. Serialised forms:
//   value: 00 | 01 be64 | 08/09 x32
//   asset: 00 | 01 id32 | 0a/0b x32
//   nonce: 00 | 01 x32  | 02/03 x32   (a commitment nonce is an ECDH public key)

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "elements/encoding.h"
#include "elements/hash.h"
#include "elements/serialize.h"

namespace elements {

// `ExplicitSize` counts the prefix byte; commitments are always 33 bytes.
template <std::size_t ExplicitSize, std::uint8_t PrefixA, std::uint8_t PrefixB>
class ConfidentialField {
 public:
  static constexpr std::size_t kExplicitSize = ExplicitSize;
  static constexpr std::size_t kCommitmentSize = 33;

  ConfidentialField() = default;

  // From a serialised form without the null case: 01 + explicit bytes, or a
  // commitment with one of the two prefixes. nullopt for any other form.
  static std::optional<ConfidentialField> from_bytes(ByteView bytes) {
    if (bytes.empty()) return ConfidentialField();
    const std::uint8_t p = bytes[0];
    if ((p == 1 && bytes.size() == ExplicitSize) ||
        ((p == PrefixA || p == PrefixB) && bytes.size() == kCommitmentSize)) {
      ConfidentialField f;
      f.data_.assign(bytes.begin(), bytes.end());
      return f;
    }
    return std::nullopt;
  }

  bool is_null() const { return data_.empty(); }
  bool is_explicit() const { return !data_.empty() && data_[0] == 1; }
  bool is_commitment() const { return !data_.empty() && data_[0] != 1; }
  // The serialised bytes; empty for null.
  const Bytes& bytes() const { return data_; }

  // Appends the consensus form (a single 00 for null).
  void serialize(Bytes& out) const {
    if (data_.empty()) {
      out.push_back(0);
    } else {
      out.insert(out.end(), data_.begin(), data_.end());
    }
  }
  std::size_t serialized_size() const { return data_.empty() ? 1 : data_.size(); }

  // True when `prefix` starts a valid serialisation (null included).
  static bool known_prefix(std::uint8_t prefix) {
    return prefix == 0 || prefix == 1 || prefix == PrefixA || prefix == PrefixB;
  }

  // Reads the consensus form; false, consuming nothing, on an unknown prefix
  // or short input.
  bool read(Reader& r) {
    auto p = r.peek();
    if (!p || !known_prefix(*p)) return false;
    const std::size_t size = *p == 0 ? 1 : *p == 1 ? ExplicitSize : kCommitmentSize;
    auto all = r.bytes(size);
    if (!all) return false;
    if (*p == 0) {
      data_.clear();
    } else {
      data_.assign(all->begin(), all->end());
    }
    return true;
  }

  friend bool operator==(const ConfidentialField&, const ConfidentialField&) = default;

 protected:
  Bytes data_;
};

class ConfidentialValue : public ConfidentialField<9, 0x08, 0x09> {
 public:
  ConfidentialValue() = default;
  ConfidentialValue(const ConfidentialField<9, 0x08, 0x09>& f) : ConfidentialField(f) {}
  static ConfidentialValue from_amount(std::uint64_t amount) {
    ConfidentialValue v;
    v.data_.push_back(1);
    write_u64be(v.data_, amount);
    return v;
  }
  // The explicit amount; nullopt for null or a commitment.
  std::optional<std::uint64_t> amount() const {
    if (!is_explicit()) return std::nullopt;
    std::uint64_t a = 0;
    for (std::size_t i = 1; i < 9; ++i) a = (a << 8) | data_[i];
    return a;
  }
};

class ConfidentialAsset : public ConfidentialField<33, 0x0a, 0x0b> {
 public:
  ConfidentialAsset() = default;
  ConfidentialAsset(const ConfidentialField<33, 0x0a, 0x0b>& f) : ConfidentialField(f) {}
  // An explicit asset from its id in internal byte order.
  static ConfidentialAsset from_id(const Hash256& id) {
    ConfidentialAsset a;
    a.data_.assign(33, 0);
    a.data_[0] = 1;
    std::copy(id.begin(), id.end(), a.data_.begin() + 1);
    return a;
  }
  // The explicit asset id (internal order); nullopt otherwise.
  std::optional<Hash256> id() const {
    if (!is_explicit()) return std::nullopt;
    Hash256 h{};
    std::copy(data_.begin() + 1, data_.end(), h.begin());
    return h;
  }
};

class ConfidentialNonce : public ConfidentialField<33, 0x02, 0x03> {
 public:
  ConfidentialNonce() = default;
  ConfidentialNonce(const ConfidentialField<33, 0x02, 0x03>& f) : ConfidentialField(f) {}
};

}  // namespace elements
