#include "elements/bip39.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <utf8proc.h>

namespace elements::bip39 {

namespace {

constexpr std::string_view kEnglish =
#include "elements/bip39_english.inc"
    ;

std::array<std::string_view, 2048> split_list() {
  std::array<std::string_view, 2048> words{};
  std::string_view rest = kEnglish;
  for (auto& word : words) {
    const std::size_t nl = rest.find('\n');
    word = rest.substr(0, nl);
    rest.remove_prefix(nl + 1);
  }
  return words;
}

// Wipes a string's bytes before it goes away.
struct WipedString {
  std::string value;
  WipedString() = default;
  explicit WipedString(std::string v) : value(std::move(v)) {}
  WipedString(const WipedString&) = delete;
  WipedString& operator=(const WipedString&) = delete;
  ~WipedString() { OPENSSL_cleanse(value.data(), value.size()); }
};

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

std::string_view error_text(Bip39Error error) {
  switch (error) {
    case Bip39Error::BadEntropyLength: return "invalid entropy length";
    case Bip39Error::BadWordCount: return "invalid number of words";
    case Bip39Error::UnknownWord: return "unknown word";
    case Bip39Error::BadChecksum: return "invalid checksum";
    case Bip39Error::BadUtf8: return "invalid UTF-8";
  }
  return "unknown error";
}

std::string_view english_list_text() { return kEnglish; }

const std::array<std::string_view, 2048>& english_words() {
  static const std::array<std::string_view, 2048> words = split_list();
  return words;
}

std::optional<std::uint16_t> word_index(std::string_view word) {
  const auto& words = english_words();
  // The list is sorted, so a binary search finds a word.
  auto it = std::lower_bound(words.begin(), words.end(), word);
  if (it == words.end() || *it != word) return std::nullopt;
  return static_cast<std::uint16_t>(it - words.begin());
}

std::expected<std::string, Bip39Error> nfkd(std::string_view text) {
  if (text.empty()) return std::string();
  utf8proc_uint8_t* out = nullptr;
  const utf8proc_ssize_t n = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                          static_cast<utf8proc_ssize_t>(text.size()), &out,
                                          static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_DECOMPOSE |
                                                                         UTF8PROC_COMPAT));
  if (n < 0) {
    std::free(out);
    return std::unexpected(Bip39Error::BadUtf8);
  }
  std::string result(reinterpret_cast<const char*>(out), static_cast<std::size_t>(n));
  OPENSSL_cleanse(out, static_cast<std::size_t>(n));
  std::free(out);
  return result;
}

std::expected<std::string, Bip39Error> mnemonic_from_entropy(ByteView entropy) {
  const std::size_t len = entropy.size();
  if (len < 16 || len > 32 || len % 4 != 0) return std::unexpected(Bip39Error::BadEntropyLength);
  std::uint8_t hash[SHA256_DIGEST_LENGTH];
  SHA256(entropy.data(), len, hash);
  // Entropy bits followed by len*8/32 checksum bits, read 11 bits a word.
  std::vector<std::uint8_t> bits(entropy.begin(), entropy.end());
  bits.push_back(hash[0]);
  const std::size_t words = (len * 8 + len / 4) / 11;
  std::string phrase;
  phrase.reserve(words * 9);  // no reallocation leaves a partial copy behind
  for (std::size_t w = 0; w < words; ++w) {
    unsigned index = 0;
    for (std::size_t b = 0; b < 11; ++b) {
      const std::size_t bit = w * 11 + b;
      index = (index << 1) | ((bits[bit / 8] >> (7 - bit % 8)) & 1u);
    }
    if (w > 0) phrase.push_back(' ');
    phrase.append(english_words()[index]);
  }
  OPENSSL_cleanse(bits.data(), bits.size());
  OPENSSL_cleanse(hash, sizeof hash);
  return phrase;
}

std::expected<Bytes, Bip39Error> mnemonic_to_entropy(std::string_view phrase) {
  auto normal = nfkd(phrase);
  if (!normal) return std::unexpected(normal.error());
  WipedString text(std::move(*normal));
  std::vector<std::uint16_t> indexes;
  std::string_view rest = text.value;
  bool unknown = false;
  while (!rest.empty()) {
    while (!rest.empty() && is_space(rest.front())) rest.remove_prefix(1);
    if (rest.empty()) break;
    std::size_t end = 0;
    while (end < rest.size() && !is_space(rest[end])) ++end;
    const auto index = word_index(rest.substr(0, end));
    if (!index) unknown = true;
    indexes.push_back(index.value_or(0));
    rest.remove_prefix(end);
  }
  const std::size_t count = indexes.size();
  if (count < 12 || count > 24 || count % 3 != 0) {
    OPENSSL_cleanse(indexes.data(), indexes.size() * sizeof(std::uint16_t));
    return std::unexpected(Bip39Error::BadWordCount);
  }
  if (unknown) {
    OPENSSL_cleanse(indexes.data(), indexes.size() * sizeof(std::uint16_t));
    return std::unexpected(Bip39Error::UnknownWord);
  }
  const std::size_t total_bits = count * 11;
  const std::size_t checksum_bits = total_bits / 33;
  const std::size_t entropy_len = (total_bits - checksum_bits) / 8;
  std::vector<std::uint8_t> bits((total_bits + 7) / 8, 0);
  for (std::size_t w = 0; w < count; ++w) {
    for (std::size_t b = 0; b < 11; ++b) {
      if ((indexes[w] >> (10 - b)) & 1u) {
        const std::size_t bit = w * 11 + b;
        bits[bit / 8] |= static_cast<std::uint8_t>(0x80u >> (bit % 8));
      }
    }
  }
  OPENSSL_cleanse(indexes.data(), indexes.size() * sizeof(std::uint16_t));
  Bytes entropy(bits.begin(), bits.begin() + static_cast<std::ptrdiff_t>(entropy_len));
  std::uint8_t hash[SHA256_DIGEST_LENGTH];
  SHA256(entropy.data(), entropy.size(), hash);
  const unsigned mask = (0xFFu << (8 - checksum_bits)) & 0xFFu;
  const bool ok = (hash[0] & mask) == (bits[entropy_len] & mask);
  OPENSSL_cleanse(bits.data(), bits.size());
  OPENSSL_cleanse(hash, sizeof hash);
  if (!ok) {
    OPENSSL_cleanse(entropy.data(), entropy.size());
    return std::unexpected(Bip39Error::BadChecksum);
  }
  return entropy;
}

std::expected<std::array<std::uint8_t, 64>, Bip39Error> mnemonic_to_seed(
    std::string_view phrase, std::string_view passphrase) {
  auto normal_phrase = nfkd(phrase);
  if (!normal_phrase) return std::unexpected(normal_phrase.error());
  WipedString password(std::move(*normal_phrase));
  auto normal_pass = nfkd(passphrase);
  if (!normal_pass) return std::unexpected(normal_pass.error());
  WipedString salt("mnemonic" + *normal_pass);
  OPENSSL_cleanse(normal_pass->data(), normal_pass->size());
  std::array<std::uint8_t, 64> seed{};
  if (PKCS5_PBKDF2_HMAC(password.value.data(), static_cast<int>(password.value.size()),
                        reinterpret_cast<const unsigned char*>(salt.value.data()),
                        static_cast<int>(salt.value.size()), 2048, EVP_sha512(),
                        static_cast<int>(seed.size()), seed.data()) != 1) {
    // Only an allocation failure inside OpenSSL gets here.
    std::abort();
  }
  return seed;
}

}  // namespace elements::bip39
