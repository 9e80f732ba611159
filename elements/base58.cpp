#include "elements/base58.h"

#include "elements/hash.h"

namespace elements {
namespace {

constexpr char kAlphabet[] = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";

int digit_of(char c) {
  for (int i = 0; i < 58; ++i) {
    if (kAlphabet[i] == c) return i;
  }
  return -1;
}

}  // namespace

std::string_view text(Base58Error e) {
  switch (e) {
    case Base58Error::InvalidCharacter: return "invalid base58 character";
    case Base58Error::TooShort: return "base58check data too short";
    case Base58Error::BadChecksum: return "invalid base58check checksum";
    case Base58Error::TooLong: return "base58 text too long";
  }
  return "unknown base58 error";
}

std::string base58_encode(ByteView data) {
  std::size_t zeros = 0;
  while (zeros < data.size() && data[zeros] == 0) ++zeros;
  // log(256)/log(58) ~ 1.366
  std::vector<std::uint8_t> b58((data.size() - zeros) * 138 / 100 + 1, 0);
  std::size_t length = 0;
  for (std::size_t i = zeros; i < data.size(); ++i) {
    int carry = data[i];
    std::size_t j = 0;
    for (auto it = b58.rbegin(); (carry != 0 || j < length) && it != b58.rend(); ++it, ++j) {
      carry += 256 * (*it);
      *it = static_cast<std::uint8_t>(carry % 58);
      carry /= 58;
    }
    length = j;
  }
  auto it = b58.begin() + static_cast<std::ptrdiff_t>(b58.size() - length);
  while (it != b58.end() && *it == 0) ++it;
  std::string out(zeros, '1');
  for (; it != b58.end(); ++it) out.push_back(kAlphabet[*it]);
  return out;
}

std::expected<Bytes, Base58Error> base58_decode(std::string_view text, std::size_t max_len) {
  if (text.size() > max_len) return std::unexpected(Base58Error::TooLong);
  std::size_t zeros = 0;
  while (zeros < text.size() && text[zeros] == '1') ++zeros;
  // log(58)/log(256) ~ 0.733
  std::vector<std::uint8_t> b256((text.size() - zeros) * 733 / 1000 + 1, 0);
  std::size_t length = 0;
  for (std::size_t i = zeros; i < text.size(); ++i) {
    int carry = digit_of(text[i]);
    if (carry < 0) return std::unexpected(Base58Error::InvalidCharacter);
    std::size_t j = 0;
    for (auto it = b256.rbegin(); (carry != 0 || j < length) && it != b256.rend(); ++it, ++j) {
      carry += 58 * (*it);
      *it = static_cast<std::uint8_t>(carry % 256);
      carry /= 256;
    }
    length = j;
  }
  auto it = b256.begin() + static_cast<std::ptrdiff_t>(b256.size() - length);
  while (it != b256.end() && *it == 0) ++it;
  Bytes out(zeros, 0);
  out.insert(out.end(), it, b256.end());
  return out;
}

std::string base58check_encode(ByteView payload) {
  Bytes data(payload.begin(), payload.end());
  const Hash256 check = sha256d(payload);
  data.insert(data.end(), check.begin(), check.begin() + 4);
  return base58_encode(data);
}

std::expected<Bytes, Base58Error> base58check_decode(std::string_view text, std::size_t max_len) {
  auto data = base58_decode(text, max_len);
  if (!data) return data;
  if (data->size() < 4) return std::unexpected(Base58Error::TooShort);
  const std::size_t n = data->size() - 4;
  const Hash256 check = sha256d(ByteView(data->data(), n));
  if (!std::equal(check.begin(), check.begin() + 4, data->begin() + static_cast<std::ptrdiff_t>(n))) {
    return std::unexpected(Base58Error::BadChecksum);
  }
  data->resize(n);
  return data;
}

}  // namespace elements
