/*
 * Keeps the client's settings in one JSON file under the data directory and defines how each
 * stored type is read and written. Loading goes from file text through decode_settings to a
 * Settings value, and a file that cannot be read or decoded is renamed out of the way so that
 * default settings can take its place. Saving encodes the value, writes it with owner-only access
 * and wipes the text. The record tables name the JSON keys, while the codecs at the end check and
 * convert the special values: extended public keys, fixed-length hex, raw JSON and counter pairs.
 */
#include "brevisto_client/worker/settings.h"

#include <cerrno>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/fs.h"
#include "base/log.h"
#include "base/panic.h"
#include "brevisto_common/cipher.h"

namespace brevisto_client::worker {

namespace {

constexpr std::string_view kSettingsTarget = "brevisto_client::worker";

// A member that reads as its default value when the key is missing.
constexpr brevisto_api::FieldDesc defaulted(brevisto_api::FieldDesc field) {
  field.required = false;
  return field;
}

// An optional member written only while present: a file of an earlier
// build, which has no such key, and one written now while it is absent
// are the same text.
constexpr brevisto_api::FieldDesc written_when_present(brevisto_api::FieldDesc field) {
  field.omit_when_absent = true;
  return field;
}

// Accepts only text that decodes to exactly N bytes: with N = 4, "0a0b0c0d" passes, while six or
// ten digits are refused. `out` is written only after that check, so a failed read leaves it as it
// was.
template <std::size_t N>
bool read_hex_exact(brevisto_api::Reader& r, std::array<std::uint8_t, N>& out, std::string_view expected) {
  std::string text;
  if (!r.read_string(text)) return false;
  const auto bytes = elements::hex_decode(text);
  // The text may be a key: it stays out of the error.
  if (!bytes || bytes->size() != N) return r.invalid_value("string", expected);
  std::copy(bytes->begin(), bytes->end(), out.begin());
  return true;
}

// Canonical JSON text of a parsed value: members sorted (std::map order is
// byte order), numbers in the library's one form.
void write_canonical(std::string& out, const nlohmann::json& j) {
  // Recurses once per nesting level with no limit of its own, so it relies on its caller having
  // bounded the depth. from_text does that with the pull reader.
  switch (j.type()) {
    case nlohmann::json::value_t::null:
    case nlohmann::json::value_t::discarded:
      out += "null";
      return;
    case nlohmann::json::value_t::boolean:
      out += j.get<bool>() ? "true" : "false";
      return;
    case nlohmann::json::value_t::number_integer:
      brevisto_api::write_json_i64(out, j.get<std::int64_t>());
      return;
    // The JSON library stores non-negative integers as unsigned and negative ones as signed. Both
    // branches are needed to cover the full 64-bit ranges without going through a double.
    case nlohmann::json::value_t::number_unsigned:
      brevisto_api::write_json_u64(out, j.get<std::uint64_t>());
      return;
    case nlohmann::json::value_t::number_float:
      brevisto_api::write_json_double(out, j.get<double>());
      return;
    case nlohmann::json::value_t::string:
      brevisto_api::write_json_string(out, j.get_ref<const std::string&>());
      return;
    case nlohmann::json::value_t::binary:  // never made by the text parser
      out += "null";
      return;
    case nlohmann::json::value_t::array: {
      out += '[';
      bool first = true;
      for (const auto& e : j) {
        if (!first) out += ',';
        first = false;
        write_canonical(out, e);
      }
      out += ']';
      return;
    }
    case nlohmann::json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [k, v] : j.items()) {
        if (!first) out += ',';
        first = false;
        brevisto_api::write_json_string(out, k);
        out += ':';
        write_canonical(out, v);
      }
      out += '}';
      return;
    }
  }
}

}  // namespace

void debug_fmt(brevisto_types::DebugFormatter& f, const PegDir& dir) { f.write(brevisto_api::enum_name(dir)); }

std::string KeyFingerprint::debug_string() const { return elements::hex_encode(bytes); }

// For debug output only: counters 3 and 5 give "[3, 5]" here, while the codec writes "[3,5]" to
// the file.
std::string ChainCounters::debug_string() const { return fmt::format("[{}, {}]", value[0], value[1]); }

// A private key is refused even when it is well formed, so it cannot enter the settings through a
// public key member. The text is kept as given and parsed again whenever key() is called.
std::optional<ExtendedPubKey> ExtendedPubKey::parse(std::string_view text) {
  const auto key = elements::ExtendedKey::from_string(text);
  if (!key || key->is_private()) return std::nullopt;
  return ExtendedPubKey{std::string(text)};
}

// Being passed a private key is a programming error here and panics, unlike in parse, where the
// text is outside input and gives nullopt.
ExtendedPubKey ExtendedPubKey::from_key(const elements::ExtendedKey& key) {
  if (key.is_private()) base::panic("must be a public key");
  return ExtendedPubKey{key.to_string()};
}

// Relies on `text` having come from parse or from_key. A value whose text does not parse, such as
// an empty one, panics.
elements::ExtendedKey ExtendedPubKey::key() const {
  auto key = elements::ExtendedKey::from_string(text);
  if (!key) base::panic("must be valid");
  return *key;
}

// Turns one JSON value into canonical text, so member order and spacing do not matter: {"b": 1,
// "a": 2} becomes {"a":2,"b":1}. Text left over after the value makes it return nullopt.
std::optional<JsonValue> JsonValue::from_text(std::string_view json) {
  // Depth and syntax are checked first by the pull reader, so the parse
  // below never meets an unbounded nesting.
  brevisto_api::Reader r(json);
  std::string raw;
  if (!r.read_raw(raw) || !r.finish()) return std::nullopt;
  // With exceptions off, a parse failure comes back as a discarded value, which the next line
  // tests.
  const nlohmann::json parsed = nlohmann::json::parse(raw, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) return std::nullopt;
  JsonValue v;
  write_canonical(v.text, parsed);
  return v;
}

// These tables decide which files still load. A failed decode makes load_settings set the whole
// file aside, so a member added later has to tolerate a missing key, as the ones wrapped in
// `defaulted` do.
BREVISTO_API_RECORD(Peg, BREVISTO_FIELD(Peg, order_id), BREVISTO_FIELD(Peg, dir))

BREVISTO_API_RECORD(WatchOnly, BREVISTO_SECRET_FIELD(WatchOnly, master_blinding_key),
                    BREVISTO_FIELD(WatchOnly, native_xpub), BREVISTO_FIELD(WatchOnly, nested_xpub),
                    BREVISTO_FIELD(WatchOnly, amp_user_xpub), BREVISTO_FIELD(WatchOnly, master_xpub_fingerprint))

BREVISTO_API_RECORD(RegInfo, BREVISTO_FIELD(RegInfo, watch_only), BREVISTO_FIELD(RegInfo, amp_service_xpub),
                    BREVISTO_FIELD(RegInfo, amp_user_path))

BREVISTO_API_RECORD(SignedFill, BREVISTO_FIELD(SignedFill, order_id), BREVISTO_FIELD(SignedFill, txid),
                    BREVISTO_FIELD(SignedFill, base_amount), defaulted(BREVISTO_FIELD(SignedFill, inputs)),
                    defaulted(BREVISTO_FIELD(SignedFill, reported)), defaulted(BREVISTO_FIELD(SignedFill, confirmed)))

BREVISTO_API_RECORD(Settings, BREVISTO_FIELD(Settings, pegs), BREVISTO_SECRET_FIELD(Settings, device_key),
                    BREVISTO_SECRET_FIELD(Settings, market_token),
                    defaulted(BREVISTO_FIELD(Settings, single_sig_registered)),
                    defaulted(BREVISTO_FIELD(Settings, single_sig_registered_native)),
                    defaulted(BREVISTO_FIELD(Settings, multi_sig_registered)),
                    BREVISTO_SECRET_FIELD(Settings, session_id), BREVISTO_FIELD(Settings, master_pub_key),
                    BREVISTO_FIELD(Settings, reg_info), BREVISTO_FIELD(Settings, event_proofs),
                    BREVISTO_FIELD(Settings, min_order_amounts), defaulted(BREVISTO_FIELD(Settings, tx_memos)),
                    defaulted(BREVISTO_FIELD(Settings, next_recv_address_index)),
                    BREVISTO_FIELD(Settings, login_id), BREVISTO_FIELD(Settings, install_id),
                    defaulted(BREVISTO_FIELD(Settings, tx_secrets)),
                    written_when_present(BREVISTO_FIELD(Settings, signed_fills)))

namespace {

// The one member of an earlier build's settings that the record no longer
// has. A value that does not read is dropped with the member.
struct OldSettingsMembers {
  // Stays empty when the key is missing, which is the normal case for a file written by
  // encode_settings.
  std::optional<RegistryCacheKey> registry_cache_key;
  static const brevisto_api::RecordDesc& desc();
};

}  // namespace

BREVISTO_API_RECORD(OldSettingsMembers, BREVISTO_SECRET_FIELD(OldSettingsMembers, registry_cache_key))

std::filesystem::path settings_path(const std::filesystem::path& data_dir) { return data_dir / kSettingsFileName; }

// The result holds keys in readable form, so whoever calls this has to wipe it after use, as
// write_settings does.
std::string encode_settings(const Settings& settings) { return brevisto_api::to_json(settings); }

// Reads the same text twice: once for the current record, whose failure is returned, and once for
// the old member, whose failure is ignored. The old key is handed on in old_registry_cache_key,
// which is not in the Settings record, so the next save leaves it out of the file.
std::expected<Settings, brevisto_api::ReadError> decode_settings(std::string_view json) {
  Settings settings;
  brevisto_api::ReadError error;
  if (!brevisto_api::from_json(json, settings, error)) return std::unexpected(error);
  OldSettingsMembers old;
  if (brevisto_api::from_json(json, old, error)) settings.old_registry_cache_key = old.registry_cache_key;
  // Clears only the local copy; the one in `settings` stays for the caller.
  if (old.registry_cache_key) brevisto_common::cipher::wipe(old.registry_cache_key->bytes);
  return settings;
}

namespace {

// Moves a settings file that cannot be used out of the way, to the first
// free name of "settings.json.invalid", "settings.json.invalid.1", ...
void keep_aside(const std::filesystem::path& file, std::string_view why) {
  std::error_code ec;
  for (int n = 0; n < 1000; ++n) {
    std::filesystem::path aside = file;
    aside += n == 0 ? std::string(".invalid") : fmt::format(".invalid.{}", n);
    // A name whose existence cannot be determined counts as taken. The check comes before the
    // rename because a POSIX rename silently replaces an existing target, which would lose an
    // earlier kept copy.
    if (std::filesystem::exists(aside, ec) || ec) continue;
    std::filesystem::rename(file, aside, ec);
    // Leaves the loop with `ec` set, so the message at the end gives the cause. If all 1000 names
    // are simply taken, `ec` is clear and "no free name" is logged instead.
    if (ec) break;
    // The kept copy may hold keys and output secrets: owner only.
    std::filesystem::permissions(aside, base::kOwnerOnly, ec);
    base::log::error(kSettingsTarget, "settings file {} is invalid ({}), kept as {}; using default settings",
                                file.string(), why, aside.string());
    return;
  }
  base::log::error(kSettingsTarget, "settings file {} is invalid ({}) and could not be kept aside: {}",
                              file.string(), why, ec ? ec.message() : std::string("no free name"));
}

}  // namespace

// Never reports failure to the caller: a missing, unreadable or undecodable file gives default
// settings.
Settings load_settings(const std::filesystem::path& data_dir) {
  const auto file = settings_path(data_dir);
  auto content = base::read_file(file);
  if (!content) {
    // A missing file is an ordinary first start and is not logged. Any other read error moves the
    // file aside, since the next save would otherwise replace contents that may still be
    // recoverable.
    if (content.error() != std::errc::no_such_file_or_directory) keep_aside(file, content.error().message());
    return Settings{};
  }
  auto settings = decode_settings(*content);
  // Done before the result is examined, so the text is cleared on the failure path too.
  brevisto_common::cipher::wipe(*content);
  if (!settings) {
    keep_aside(file, settings.error().text());
    return Settings{};
  }
  return std::move(*settings);
}

// The directory has to exist before the file can be written. An error from either step is
// returned, and nothing is encoded if the first fails.
std::expected<void, std::error_code> write_settings(const std::filesystem::path& data_dir, const Settings& settings) {
  if (auto made = base::create_owner_only_directories(data_dir); !made) {
    return std::unexpected(made.error());
  }
  std::string json = encode_settings(settings);
  // The result is held rather than returned directly so that the wipe below runs whether or not
  // the write succeeded.
  auto written = base::write_file_atomic(settings_path(data_dir), json, base::kOwnerOnly);
  brevisto_common::cipher::wipe(json);
  return written;
}

// For callers that can carry on after a failed save: the error is only logged. Use write_settings
// where the outcome matters.
void save_settings(const std::filesystem::path& data_dir, const Settings& settings) {
  if (auto written = write_settings(data_dir, settings); !written) {
    base::log::error(kSettingsTarget, "saving settings failed: {}", written.error().message());
  }
}

}  // namespace brevisto_client::worker

namespace brevisto_api {

using namespace brevisto_client::worker;

// A private or malformed key fails the read, and with it the decoding of the record that contains
// it.
bool Codec<ExtendedPubKey>::read(Reader& r, ExtendedPubKey& v) {
  std::string text;
  if (!r.read_string(text)) return false;
  auto key = ExtendedPubKey::parse(text);
  if (!key) return r.invalid_value("string", "a base58 extended public key");
  v = std::move(*key);
  return true;
}
void Codec<ExtendedPubKey>::write(std::string& out, const ExtendedPubKey& v, const WriteOptions&) {
  write_json_string(out, v.text);
}

bool Codec<MasterBlindingKey>::read(Reader& r, MasterBlindingKey& v) {
  return read_hex_exact(r, v.bytes, "a hex string of 32 bytes");
}
void Codec<MasterBlindingKey>::write(std::string& out, const MasterBlindingKey& v, const WriteOptions&) {
  std::string hex = elements::hex_encode(v.bytes);
  write_json_string(out, hex);
  // Clears the temporary hex copy. The key is still in `out`, which its owner must wipe.
  brevisto_common::cipher::wipe(hex);
}

// In decode_settings a failure here ends only the second pass: the old key is dropped and the
// settings still load.
bool Codec<RegistryCacheKey>::read(Reader& r, RegistryCacheKey& v) {
  return read_hex_exact(r, v.bytes, "a hex string of 32 bytes");
}
void Codec<RegistryCacheKey>::write(std::string& out, const RegistryCacheKey& v, const WriteOptions&) {
  std::string hex = elements::hex_encode(v.bytes);
  write_json_string(out, hex);
  brevisto_common::cipher::wipe(hex);
}

bool Codec<KeyFingerprint>::read(Reader& r, KeyFingerprint& v) {
  return read_hex_exact(r, v.bytes, "a hex string of 4 bytes");
}
void Codec<KeyFingerprint>::write(std::string& out, const KeyFingerprint& v, const WriteOptions&) {
  write_json_string(out, elements::hex_encode(v.bytes));
}

bool Codec<JsonValue>::read(Reader& r, JsonValue& v) {
  std::string raw;
  if (!r.read_raw(raw)) return false;
  auto value = JsonValue::from_text(raw);
  if (!value) return r.fail("invalid JSON value");
  v = std::move(*value);
  return true;
}
void Codec<JsonValue>::write(std::string& out, const JsonValue& v, const WriteOptions&) {
  // The text is already JSON, so it is appended without quoting. A default-constructed value has
  // empty text and is written as null, because a key followed by nothing would make the file
  // invalid.
  out += v.text.empty() ? std::string_view("null") : std::string_view(v.text);
}

// Requires exactly two elements. Extra ones are still read and counted but not stored, so [1,2,3]
// fails with "invalid length 3". On failure `v` may already hold the first elements.
bool Codec<ChainCounters>::read(Reader& r, ChainCounters& v) {
  if (!r.begin_array()) return false;
  std::size_t n = 0;
  bool done = false;
  while (r.next_element(done) && !done) {
    std::uint32_t x = 0;
    if (!Codec<std::uint32_t>::read(r, x)) return false;
    if (n < 2) v.value[n] = x;
    ++n;
  }
  // The loop ends both at the closing bracket and on a reader error. This keeps a syntax error
  // from being reported as a wrong length.
  if (r.failed()) return false;
  if (n != 2) return r.fail(fmt::format("invalid length {}, expected an array of length 2", n));
  return true;
}
void Codec<ChainCounters>::write(std::string& out, const ChainCounters& v, const WriteOptions&) {
  out += fmt::format("[{},{}]", v.value[0], v.value[1]);
}

}  // namespace brevisto_api
