#pragma once
// The worker's persisted record, one per environment: "settings.json" in
// the environment's data directory.
//
// The file is compact JSON with every key present, in declaration order
// (absent optional values as null), except "signed_fills", written only
// while it holds any. The reader is strict: keys match
// exactly, unknown keys are skipped, a repeated key, a wrong type, a null
// for a non-optional field or a malformed id fails the whole file. A file
// that fails is never silently replaced: load_settings moves it aside
// ("settings.json.invalid", then ".invalid.1", ...), logs it and starts from
// the default record. Writes go through "settings.json.tmp", flushed and
// renamed, readable by the owner only (the file holds the master blinding
// key, output secrets, the device key and the registry cache's key).

#include <array>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "brevisto_api/codec.h"
#include "brevisto_api/values.h"
#include "brevisto_client/worker/models.h"
#include "elements/bip32.h"

namespace brevisto_client::worker {

enum class PegDir { In, Out };
void debug_fmt(brevisto_types::DebugFormatter& f, const PegDir& dir);

// A peg the user started (not the app message of the same name).
struct Peg {
  brevisto_api::Hash32 order_id;
  PegDir dir = PegDir::In;
  static const brevisto_api::RecordDesc& desc();
  friend bool operator==(const Peg&, const Peg&) = default;
};

// A base58 extended public key (xpub or tpub), kept as the text it was read
// from or made with; only public keys that parse are accepted.
struct ExtendedPubKey {
  std::string text;
  static std::optional<ExtendedPubKey> parse(std::string_view text);
  // Stops the process for a private key (a caller bug).
  static ExtendedPubKey from_key(const elements::ExtendedKey& key);
  elements::ExtendedKey key() const;  // parses: the text was checked on the way in
  std::string debug_string() const { return text; }
  friend bool operator==(const ExtendedPubKey&, const ExtendedPubKey&) = default;
};

// 32 bytes, 64 lower-case hex digits in natural order. Masked in debug forms.
struct MasterBlindingKey {
  std::array<std::uint8_t, 32> bytes{};
  std::string debug_string() const { return "MasterBlindingKey(***)"; }
  friend bool operator==(const MasterBlindingKey&, const MasterBlindingKey&) = default;
};

// The key that sealed the wallet's registry cache in settings files of
// earlier builds: 32 bytes, 64 hex digits. Masked in debug forms.
struct RegistryCacheKey {
  std::array<std::uint8_t, 32> bytes{};
  std::string debug_string() const { return "RegistryCacheKey(***)"; }
  friend bool operator==(const RegistryCacheKey&, const RegistryCacheKey&) = default;
};

// 4 bytes, 8 lower-case hex digits.
struct KeyFingerprint {
  std::array<std::uint8_t, 4> bytes{};
  std::string debug_string() const;
  friend bool operator==(const KeyFingerprint&, const KeyFingerprint&) = default;
};

struct WatchOnly {
  MasterBlindingKey master_blinding_key;
  ExtendedPubKey native_xpub;
  ExtendedPubKey nested_xpub;
  ExtendedPubKey amp_user_xpub;
  KeyFingerprint master_xpub_fingerprint;
  static const brevisto_api::RecordDesc& desc();
  friend bool operator==(const WatchOnly&, const WatchOnly&) = default;
};

// The keys of a hardware-wallet login.
struct RegInfo {
  std::optional<WatchOnly> watch_only;
  ExtendedPubKey amp_service_xpub;
  std::vector<std::uint32_t> amp_user_path;
  static const brevisto_api::RecordDesc& desc();
  friend bool operator==(const RegInfo&, const RegInfo&) = default;
};

// Any JSON value, held as its canonical compact text: members of every
// object sorted by key in byte order (a repeated member keeps its later
// value), numbers in the library's one form.
struct JsonValue {
  std::string text;
  // nullopt when `json` is not one well-formed JSON value.
  static std::optional<JsonValue> from_text(std::string_view json);
  std::string debug_string() const { return text; }
  friend bool operator==(const JsonValue&, const JsonValue&) = default;
};

// Two counters, one per address chain (0 external, 1 internal): exactly two
// numbers in JSON.
struct ChainCounters {
  std::array<std::uint32_t, 2> value{};
  std::string debug_string() const;
  friend bool operator==(const ChainCounters&, const ChainCounters&) = default;
};

// A maker fill the wallet signed: its base amount is held back from the
// order until the wallet's own chain view shows its coins spent (by its
// swap, final: the order's amount then takes it; by another transaction,
// final: it comes back), or the order is removed. Nothing the server says
// of the swap ends it.
struct SignedFill {
  std::uint64_t order_id = 0;
  Txid txid;
  std::uint64_t base_amount = 0;
  // The wallet's coins the signature spends (none in a file of an earlier
  // build: only the swap itself on the chain ends such a fill).
  std::vector<brevisto_api::OutPoint> inputs;
  // The server reported the swap in the chain of events (the order's
  // amount was left to the fill).
  bool reported = false;
  // The swap is final on the chain and the order's amount has taken it.
  bool confirmed = false;
  static const brevisto_api::RecordDesc& desc();
  friend bool operator==(const SignedFill&, const SignedFill&) = default;
};

struct Settings {
  std::optional<std::vector<Peg>> pegs;
  std::optional<std::string> device_key;
  std::optional<std::string> market_token;
  ChainCounters single_sig_registered;         // nested segwit
  ChainCounters single_sig_registered_native;  // native segwit
  std::uint32_t multi_sig_registered = 0;
  std::optional<brevisto_api::Hash32> session_id;
  std::optional<ExtendedPubKey> master_pub_key;
  std::optional<RegInfo> reg_info;
  std::optional<JsonValue> event_proofs;
  std::optional<MinOrderAmounts> min_order_amounts;
  std::map<Txid, std::string> tx_memos;
  std::uint32_t next_recv_address_index = 0;
  std::optional<std::string> login_id;
  std::optional<InstallId> install_id;
  std::map<Txid, std::vector<TxOutSecrets>> tx_secrets;
  // Never an empty list: none when there are no fills.
  std::optional<std::vector<SignedFill>> signed_fills;
  // "registry_cache_key" of a file of an earlier build, read by
  // decode_settings beside the record; never written.
  std::optional<RegistryCacheKey> old_registry_cache_key;
  static const brevisto_api::RecordDesc& desc();
  friend bool operator==(const Settings&, const Settings&) = default;
};

inline constexpr std::string_view kSettingsFileName = "settings.json";

std::filesystem::path settings_path(const std::filesystem::path& data_dir);

std::string encode_settings(const Settings& settings);
std::expected<Settings, brevisto_api::ReadError> decode_settings(std::string_view json);

// The settings of `data_dir`: the default record when there is no file; when
// the file cannot be read or does not decode, it is moved aside, the failure
// is logged (never its content) and the default record is used.
Settings load_settings(const std::filesystem::path& data_dir);

// Writes the record (creating `data_dir` when it is missing).
std::expected<void, std::error_code> write_settings(const std::filesystem::path& data_dir, const Settings& settings);
// write_settings; a failure is logged as "saving settings failed: {}" and
// otherwise ignored (the record in memory keeps the values for the next save).
void save_settings(const std::filesystem::path& data_dir, const Settings& settings);

}  // namespace brevisto_client::worker

namespace brevisto_api {

template <>
struct EnumNames<brevisto_client::worker::PegDir> {
  static constexpr std::string_view type = "PegDir";
  static constexpr std::array<std::string_view, 2> names = {"In", "Out"};
  static constexpr int catch_all = -1;
};

#define BREVISTO_WORKER_CODEC(T)                                                  \
  template <>                                                                     \
  struct Codec<T> {                                                               \
    static bool read(Reader& r, T& v);                                            \
    static void write(std::string& out, const T& v, const WriteOptions& options); \
  }
BREVISTO_WORKER_CODEC(brevisto_client::worker::ExtendedPubKey);
BREVISTO_WORKER_CODEC(brevisto_client::worker::MasterBlindingKey);
BREVISTO_WORKER_CODEC(brevisto_client::worker::RegistryCacheKey);
BREVISTO_WORKER_CODEC(brevisto_client::worker::KeyFingerprint);
BREVISTO_WORKER_CODEC(brevisto_client::worker::JsonValue);
BREVISTO_WORKER_CODEC(brevisto_client::worker::ChainCounters);
#undef BREVISTO_WORKER_CODEC

}  // namespace brevisto_api
