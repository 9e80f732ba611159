#pragma once
// BIP39 recovery phrases with the English word list.
//
// Phrases are read after Unicode NFKD normalisation, as words separated by
// whitespace. Entropy is 16 to 32 bytes in steps of 4 (12 to 24 words).
// Phrases, entropy and seeds are secrets: buffers this code fills on the
// way are wiped before they are released.

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "elements/encoding.h"

namespace elements::bip39 {

enum class Bip39Error {
  BadEntropyLength,  // not 16..32 bytes in steps of 4
  BadWordCount,      // not 12, 15, 18, 21 or 24 words
  UnknownWord,       // a word outside the English list
  BadChecksum,       // the checksum bits do not match the entropy
  BadUtf8,           // the text is not valid UTF-8
};

std::string_view error_text(Bip39Error error);

// The published English list, one word per line with a trailing line break.
std::string_view english_list_text();
// The 2048 words in list order.
const std::array<std::string_view, 2048>& english_words();
// The index of `word` in the English list.
std::optional<std::uint16_t> word_index(std::string_view word);

// Unicode NFKD form of `text`. Refuses invalid UTF-8.
std::expected<std::string, Bip39Error> nfkd(std::string_view text);

// The phrase for the entropy, words joined by single spaces.
std::expected<std::string, Bip39Error> mnemonic_from_entropy(ByteView entropy);

// Checks the phrase (word list and checksum) and returns its entropy.
std::expected<Bytes, Bip39Error> mnemonic_to_entropy(std::string_view phrase);

// The 64-byte seed: PBKDF2-HMAC-SHA512 over the NFKD phrase with the salt
// "mnemonic" + NFKD passphrase, 2048 rounds. Like BIP39 itself it does not
// check the phrase; call mnemonic_to_entropy for that.
std::expected<std::array<std::uint8_t, 64>, Bip39Error> mnemonic_to_seed(
    std::string_view phrase, std::string_view passphrase);

}  // namespace elements::bip39
