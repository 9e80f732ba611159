#include "elements/pset.h"

#include <algorithm>

#include "elements/bitcoin_tx.h"
#include "elements/hash.h"
#include "elements/keys.h"
#include "elements/script.h"
#include "elements/serialize.h"

namespace elements {
namespace {

using namespace pset_type;

constexpr std::uint8_t kMagic[] = {'p', 's', 'e', 't', 0xff};
constexpr std::uint8_t kPrefix[] = {'p', 's', 'e', 't'};

enum class Scope { Global, Input, Output };

// A key split into its parts. `elements` is set for 0xfc "pset" keys, whose
// `type` is then the Elements subtype.
struct KeyParts {
  std::uint64_t type = 0;
  bool proprietary = false;
  bool elements = false;
  ByteView keydata;
};

std::optional<KeyParts> split_key(ByteView key) {
  Reader r(key);
  auto type = r.compact_size();
  if (!type) return std::nullopt;
  KeyParts k;
  k.type = *type;
  if (*type == 0xfc) {
    k.proprietary = true;
    auto id = r.var_bytes();
    if (!id) return std::nullopt;
    auto sub = r.compact_size();
    if (!sub) return std::nullopt;
    k.elements = std::equal(id->begin(), id->end(), std::begin(kPrefix), std::end(kPrefix));
    k.type = *sub;
  }
  k.keydata = key.subspan(r.position());
  return k;
}

std::uint32_t le32(ByteView v) {
  return v[0] | (std::uint32_t{v[1]} << 8) | (std::uint32_t{v[2]} << 16) | (std::uint32_t{v[3]} << 24);
}

std::uint64_t le64(ByteView v) {
  std::uint64_t x = 0;
  for (int i = 7; i >= 0; --i) x = (x << 8) | v[i];
  return x;
}

Bytes le32_bytes(std::uint32_t v) {
  Bytes b;
  write_u32le(b, v);
  return b;
}

Bytes le64_bytes(std::uint64_t v) {
  Bytes b;
  write_u64le(b, v);
  return b;
}

bool is_stack(ByteView v) {
  Reader r(v);
  return r.var_stack().has_value() && r.empty();
}

bool is_compact_size_value(ByteView v) {
  Reader r(v);
  return r.compact_size().has_value() && r.empty();
}

bool is_pubkey_keydata(ByteView k) {
  return (k.size() == 33 || k.size() == 65) && compress_public_key(k).has_value();
}

bool is_derivation_value(ByteView v) { return v.size() >= 4 && v.size() % 4 == 0; }

// A Bitcoin transaction (peg-in source).
bool is_bitcoin_tx(ByteView bytes) { return BitcoinTransaction::parse(bytes).has_value(); }

std::optional<TxOut> parse_txout(ByteView v) {
  Reader r(v);
  TxOut out;
  if (!out.asset.read(r) || !out.value.read(r) || !out.nonce.read(r)) return std::nullopt;
  auto spk = r.var_bytes();
  if (!spk || !r.empty()) return std::nullopt;
  out.script_pubkey = std::move(*spk);
  return out;
}

bool valid_standard(Scope scope, std::uint64_t type, ByteView k, ByteView v) {
  const bool nokey = k.empty();
  switch (scope) {
    case Scope::Global:
      switch (type) {
        case 0x00: return false;  // the unsigned transaction of version 0
        case kGlobalXpub: return k.size() == 78 && is_derivation_value(v);
        case kGlobalTxVersion:
        case kGlobalFallbackLocktime:
        case kGlobalVersion: return nokey && v.size() == 4;
        case kGlobalInputCount:
        case kGlobalOutputCount: return nokey && is_compact_size_value(v);
        case kGlobalTxModifiable: return nokey && v.size() == 1;
        default: return true;
      }
    case Scope::Input:
      switch (type) {
        case kInNonWitnessUtxo: return nokey && Transaction::parse(v).has_value();
        case kInWitnessUtxo: return nokey && parse_txout(v).has_value();
        case kInPartialSig: return is_pubkey_keydata(k) && !v.empty();
        case kInSighashType: return nokey && v.size() == 4;
        case kInRedeemScript:
        case kInWitnessScript:
        case kInFinalScriptSig: return nokey;
        case kInBip32Derivation: return is_pubkey_keydata(k) && is_derivation_value(v);
        case kInFinalScriptWitness: return nokey && is_stack(v);
        case 0x0a: return k.size() == 20;  // RIPEMD160 preimage
        case 0x0b: return k.size() == 32;  // SHA256 preimage
        case 0x0c: return k.size() == 20;  // HASH160 preimage
        case 0x0d: return k.size() == 32;  // HASH256 preimage
        case kInPreviousTxid: return nokey && v.size() == 32;
        case kInOutputIndex:
        case kInSequence: return nokey && v.size() == 4;
        case kInRequiredTimeLocktime: return nokey && v.size() == 4 && le32(v) >= 500000000;
        case kInRequiredHeightLocktime: return nokey && v.size() == 4 && le32(v) < 500000000;
        case 0x13: return nokey && (v.size() == 64 || v.size() == 65);  // taproot key signature
        case 0x17:
        case 0x18: return nokey && v.size() == 32;  // internal key, merkle root
        default: return true;
      }
    case Scope::Output:
      switch (type) {
        case kOutRedeemScript:
        case kOutWitnessScript:
        case kOutScript: return nokey;
        case kOutBip32Derivation: return is_pubkey_keydata(k) && is_derivation_value(v);
        case kOutAmount: return nokey && v.size() == 8;
        case 0x05: return nokey && v.size() == 32;  // taproot internal key
        default: return true;
      }
  }
  return true;
}

bool valid_elements(Scope scope, std::uint64_t type, ByteView k, ByteView v) {
  const bool nokey = k.empty();
  switch (scope) {
    case Scope::Global:
      switch (type) {
        case kElGlobalScalar: return k.size() == 32;
        case kElGlobalTxModifiable: return nokey && v.size() == 1 && v[0] <= 1;
        default: return true;
      }
    case Scope::Input:
      switch (type) {
        case kElInIssuanceValue:
        case kElInPeginValue:
        case kElInIssuanceInflationKeys:
        case kElInExplicitValue: return nokey && v.size() == 8;
        case kElInIssuanceValueCommitment:
        case kElInIssuanceInflationKeysCommitment: return nokey && v.size() == 33;
        case kElInPeginTx: return nokey && is_bitcoin_tx(v);
        case kElInPeginGenesisHash:
        case kElInIssuanceBlindingNonce:
        case kElInIssuanceAssetEntropy:
        case kElInExplicitAsset: return nokey && v.size() == 32;
        case kElInPeginWitness: return nokey && is_stack(v);
        case kElInBlindedIssuance: return nokey && v.size() == 1;
        case kElInIssuanceValueRangeproof:
        case kElInIssuanceKeysRangeproof:
        case kElInPeginTxoutProof:
        case kElInPeginClaimScript:
        case kElInUtxoRangeproof:
        case kElInIssuanceBlindValueProof:
        case kElInIssuanceBlindInflationKeysProof:
        case kElInValueProof:
        case kElInAssetProof: return nokey;
        default: return true;  // a subtype we do not know is kept as it is
      }
    case Scope::Output:
      switch (type) {
        case kElOutValueCommitment:
        case kElOutAssetCommitment:
        case kElOutEcdhPubkey: return nokey && v.size() == 33;
        case kElOutBlindingPubkey: return nokey && (v.size() == 33 || v.size() == 65);
        case kElOutAsset: return nokey && v.size() == 32;
        case kElOutBlinderIndex: return nokey && v.size() == 4;
        case kElOutValueRangeproof:
        case kElOutAssetSurjectionProof:
        case kElOutBlindValueProof:
        case kElOutBlindAssetProof: return nokey;
        default: return true;
      }
  }
  return true;
}

// The witness stack (without the script itself) that satisfies a witness
// script of one of the forms we sign: m-of-n CHECKMULTISIG, and the 2-of-2
// with a CSV-delayed second path
//   OP_DEPTH OP_1SUB OP_IF <A> OP_CHECKSIGVERIFY OP_ELSE <n> OP_CSV OP_DROP
//   OP_ENDIF <B> OP_CHECKSIG
// which takes both signatures, or B's alone once `sequence` meets n.
std::optional<std::vector<Bytes>> satisfy_witness_script(
    ByteView script, const std::vector<std::pair<Bytes, Bytes>>& sigs, std::uint32_t sequence) {
  const auto ops = parse_script(script);
  if (!ops) return std::nullopt;
  auto sig_of = [&](const Bytes& key) -> const Bytes* {
    for (const auto& [pub, sig] : sigs) {
      if (pub == key) return &sig;
    }
    return nullptr;
  };
  const auto& o = *ops;
  const std::size_t n = o.size();
  // m-of-n multisig.
  if (n >= 4 && o[n - 1].opcode == OP_CHECKMULTISIG && o[0].opcode >= OP_1 && o[0].opcode <= OP_16 &&
      o[n - 2].opcode >= OP_1 && o[n - 2].opcode <= OP_16) {
    const std::size_t m = o[0].opcode - OP_1 + 1;
    const std::size_t keys = o[n - 2].opcode - OP_1 + 1;
    if (keys != n - 3 || m > keys) return std::nullopt;
    std::vector<Bytes> stack{Bytes{}};
    for (std::size_t i = 1; i <= keys && stack.size() <= m; ++i) {
      if (const Bytes* sig = sig_of(o[i].data)) stack.push_back(*sig);
    }
    if (stack.size() != m + 1) return std::nullopt;
    return stack;
  }
  // 2-of-2 with the CSV path.
  if (n == 12 && o[0].opcode == 0x74 /* OP_DEPTH */ && o[1].opcode == 0x8c /* OP_1SUB */ &&
      o[2].opcode == OP_IF && o[3].data.size() == 33 && o[4].opcode == OP_CHECKSIGVERIFY &&
      o[5].opcode == OP_ELSE && o[6].is_push() && o[7].opcode == OP_CHECKSEQUENCEVERIFY &&
      o[8].opcode == OP_DROP && o[9].opcode == OP_ENDIF && o[10].data.size() == 33 &&
      o[11].opcode == OP_CHECKSIG) {
    const Bytes* a = sig_of(o[3].data);
    const Bytes* b = sig_of(o[10].data);
    if (a && b) return std::vector<Bytes>{*b, *a};
    // The delayed path: the minimal little-endian number n against the sequence.
    const Bytes& num = o[6].data;
    if (!b || num.empty() || num.size() > 4 || (num.back() & 0x80)) return std::nullopt;
    std::uint32_t csv = 0;
    for (std::size_t i = num.size(); i-- > 0;) csv = (csv << 8) | num[i];
    const bool disabled = (sequence & (1u << 31)) != 0;
    const bool type_match = (sequence & (1u << 22)) == (csv & (1u << 22));
    if (disabled || !type_match || (sequence & 0xffff) < (csv & 0xffff)) return std::nullopt;
    return std::vector<Bytes>{*b};
  }
  return std::nullopt;
}

const Bytes* get_std(const PsetMap& m, std::uint64_t type) { return m.get(pset_key(type)); }
const Bytes* get_el(const PsetMap& m, std::uint64_t sub) { return m.get(pset_elements_key(sub)); }

std::expected<void, PsetError> read_map(Reader& r, PsetMap& map, std::vector<PsetRecord>& out) {
  while (true) {
    auto key = r.var_bytes();
    if (!key) return std::unexpected(PsetError::Truncated);
    if (key->empty()) return {};
    auto value = r.var_bytes();
    if (!value) return std::unexpected(PsetError::Truncated);
    if (map.get(*key)) return std::unexpected(PsetError::DuplicateKey);
    out.push_back({std::move(*key), std::move(*value)});
  }
}

}  // namespace

std::string_view text(PsetError e) {
  switch (e) {
    case PsetError::InvalidBase64: return "invalid base64";
    case PsetError::InvalidMagic: return "not a PSET";
    case PsetError::Truncated: return "PSET data truncated";
    case PsetError::DuplicateKey: return "duplicate key in PSET";
    case PsetError::UnsupportedVersion: return "unsupported PSET version";
    case PsetError::MissingField: return "required PSET field missing";
    case PsetError::InvalidField: return "invalid PSET field";
    case PsetError::CountMismatch: return "PSET input or output count mismatch";
    case PsetError::InconsistentBlinding: return "inconsistent PSET blinding fields";
    case PsetError::Mismatch: return "PSETs are of different transactions";
    case PsetError::NotFinalized: return "PSET input not finalized";
    case PsetError::CannotFinalize: return "cannot finalize PSET input";
  }
  return "unknown PSET error";
}

Bytes pset_key(std::uint64_t type, ByteView keydata) {
  Bytes k;
  write_compact_size(k, type);
  k.insert(k.end(), keydata.begin(), keydata.end());
  return k;
}

Bytes pset_elements_key(std::uint64_t subtype, ByteView keydata) {
  Bytes k{0xfc};
  write_var_bytes(k, kPrefix);
  write_compact_size(k, subtype);
  k.insert(k.end(), keydata.begin(), keydata.end());
  return k;
}

const Bytes* PsetMap::get(ByteView key) const {
  for (const auto& r : records_) {
    if (std::equal(r.key.begin(), r.key.end(), key.begin(), key.end())) return &r.value;
  }
  return nullptr;
}

void PsetMap::set(Bytes key, Bytes value) {
  for (auto& r : records_) {
    if (r.key == key) {
      r.value = std::move(value);
      return;
    }
  }
  records_.push_back({std::move(key), std::move(value)});
}

void PsetMap::erase(ByteView key) {
  std::erase_if(records_, [&](const PsetRecord& r) {
    return std::equal(r.key.begin(), r.key.end(), key.begin(), key.end());
  });
}

std::vector<const PsetRecord*> PsetMap::with_type(std::uint64_t type) const {
  std::vector<const PsetRecord*> out;
  for (const auto& r : records_) {
    const auto k = split_key(r.key);
    if (k && !k->proprietary && k->type == type) out.push_back(&r);
  }
  return out;
}

Pset::Pset() {
  global_.set(pset_key(kGlobalTxVersion), le32_bytes(2));
  global_.set(pset_key(kGlobalFallbackLocktime), le32_bytes(0));
  global_.set(pset_key(kGlobalInputCount), Bytes{0});
  global_.set(pset_key(kGlobalOutputCount), Bytes{0});
  global_.set(pset_key(kGlobalVersion), le32_bytes(2));
}

std::expected<Pset, PsetError> Pset::from_base64(std::string_view text) {
  const auto bytes = base64_decode(text);
  if (!bytes) return std::unexpected(PsetError::InvalidBase64);
  return parse(*bytes);
}

std::expected<Pset, PsetError> Pset::parse(ByteView bytes) {
  if (bytes.size() < sizeof(kMagic) || !std::equal(std::begin(kMagic), std::end(kMagic), bytes.begin())) {
    return std::unexpected(PsetError::InvalidMagic);
  }
  Reader r(bytes.subspan(sizeof(kMagic)));
  Pset p;
  p.global_ = PsetMap();
  if (auto e = read_map(r, p.global_, p.global_.records_); !e) return std::unexpected(e.error());

  const Bytes* version = get_std(p.global_, kGlobalVersion);
  if (!version || version->size() != 4 || le32(*version) != 2) {
    return std::unexpected(PsetError::UnsupportedVersion);
  }
  if (get_std(p.global_, 0x00)) return std::unexpected(PsetError::UnsupportedVersion);
  const Bytes* n_in = get_std(p.global_, kGlobalInputCount);
  const Bytes* n_out = get_std(p.global_, kGlobalOutputCount);
  if (!n_in || !n_out || !get_std(p.global_, kGlobalTxVersion)) {
    return std::unexpected(PsetError::MissingField);
  }
  Reader ci(*n_in), co(*n_out);
  auto ins = ci.compact_size();
  auto outs = co.compact_size();
  if (!ins || !outs) return std::unexpected(PsetError::InvalidField);
  // Every map ends in at least one separator byte.
  if (*ins + *outs > r.remaining()) return std::unexpected(PsetError::CountMismatch);
  p.inputs_.resize(static_cast<std::size_t>(*ins));
  p.outputs_.resize(static_cast<std::size_t>(*outs));
  for (auto& m : p.inputs_) {
    if (auto e = read_map(r, m, m.records_); !e) return std::unexpected(e.error());
  }
  for (auto& m : p.outputs_) {
    if (auto e = read_map(r, m, m.records_); !e) return std::unexpected(e.error());
  }
  if (!r.empty()) return std::unexpected(PsetError::CountMismatch);
  if (auto e = p.validate(); !e) return std::unexpected(e.error());
  return p;
}

std::expected<void, PsetError> Pset::validate() const {
  auto check_map = [](const PsetMap& m, Scope scope) -> std::expected<void, PsetError> {
    for (const auto& rec : m.records()) {
      const auto k = split_key(rec.key);
      if (!k) return std::unexpected(PsetError::InvalidField);
      if (k->proprietary) {
        if (k->elements && !valid_elements(scope, k->type, k->keydata, rec.value)) {
          return std::unexpected(PsetError::InvalidField);
        }
      } else if (!valid_standard(scope, k->type, k->keydata, rec.value)) {
        return std::unexpected(PsetError::InvalidField);
      }
    }
    return {};
  };
  if (auto e = check_map(global_, Scope::Global); !e) return e;
  for (const auto& m : inputs_) {
    if (auto e = check_map(m, Scope::Input); !e) return e;
    if (!get_std(m, kInPreviousTxid) || !get_std(m, kInOutputIndex)) {
      return std::unexpected(PsetError::MissingField);
    }
    // An explicit issuance amount next to its commitment needs the proof
    // that ties them; likewise for the inflation keys.
    if (get_el(m, kElInIssuanceValue) && get_el(m, kElInIssuanceValueCommitment) &&
        !get_el(m, kElInIssuanceBlindValueProof)) {
      return std::unexpected(PsetError::InconsistentBlinding);
    }
    if (get_el(m, kElInIssuanceInflationKeys) && get_el(m, kElInIssuanceInflationKeysCommitment) &&
        !get_el(m, kElInIssuanceBlindInflationKeysProof)) {
      return std::unexpected(PsetError::InconsistentBlinding);
    }
  }
  for (const auto& m : outputs_) {
    if (auto e = check_map(m, Scope::Output); !e) return e;
    const bool amount = get_std(m, kOutAmount) != nullptr;
    const bool value_commit = get_el(m, kElOutValueCommitment) != nullptr;
    const bool asset = get_el(m, kElOutAsset) != nullptr;
    const bool asset_commit = get_el(m, kElOutAssetCommitment) != nullptr;
    if (!get_std(m, kOutScript) || (!amount && !value_commit) || (!asset && !asset_commit)) {
      return std::unexpected(PsetError::MissingField);
    }
    const bool value_proof = get_el(m, kElOutBlindValueProof) != nullptr;
    const bool asset_proof = get_el(m, kElOutBlindAssetProof) != nullptr;
    if ((amount && value_commit && !value_proof) || (value_proof && !value_commit) ||
        (asset && asset_commit && !asset_proof) || (asset_proof && !asset_commit)) {
      return std::unexpected(PsetError::InconsistentBlinding);
    }
  }
  return {};
}

Bytes Pset::serialize() const {
  Bytes out(std::begin(kMagic), std::end(kMagic));
  auto write_map = [&out](const PsetMap& m) {
    for (const auto& r : m.records()) {
      write_var_bytes(out, r.key);
      write_var_bytes(out, r.value);
    }
    out.push_back(0);
  };
  write_map(global_);
  for (const auto& m : inputs_) write_map(m);
  for (const auto& m : outputs_) write_map(m);
  return out;
}

std::string Pset::to_base64() const { return base64_encode(serialize()); }

void Pset::update_counts() {
  Bytes n_in, n_out;
  write_compact_size(n_in, inputs_.size());
  write_compact_size(n_out, outputs_.size());
  global_.set(pset_key(kGlobalInputCount), std::move(n_in));
  global_.set(pset_key(kGlobalOutputCount), std::move(n_out));
}

PsetMap& Pset::add_input(const OutPoint& prevout, std::optional<std::uint32_t> sequence) {
  PsetMap m;
  m.set(pset_key(kInPreviousTxid), Bytes(prevout.txid.begin(), prevout.txid.end()));
  m.set(pset_key(kInOutputIndex), le32_bytes(prevout.index));
  if (sequence) m.set(pset_key(kInSequence), le32_bytes(*sequence));
  inputs_.push_back(std::move(m));
  update_counts();
  return inputs_.back();
}

PsetMap& Pset::add_output(ByteView script_pubkey, std::uint64_t amount, const Hash256& asset) {
  PsetMap m;
  m.set(pset_key(kOutAmount), le64_bytes(amount));
  m.set(pset_key(kOutScript), Bytes(script_pubkey.begin(), script_pubkey.end()));
  m.set(pset_elements_key(kElOutAsset), Bytes(asset.begin(), asset.end()));
  outputs_.push_back(std::move(m));
  update_counts();
  return outputs_.back();
}

std::uint32_t Pset::tx_version() const {
  const Bytes* v = get_std(global_, kGlobalTxVersion);
  return v && v->size() == 4 ? le32(*v) : 2;
}

OutPoint Pset::input_prevout(std::size_t i) const {
  OutPoint p;
  const Bytes* txid = get_std(inputs_.at(i), kInPreviousTxid);
  const Bytes* index = get_std(inputs_.at(i), kInOutputIndex);
  if (txid && txid->size() == 32) std::copy(txid->begin(), txid->end(), p.txid.begin());
  if (index && index->size() == 4) p.index = le32(*index);
  return p;
}

std::uint32_t Pset::input_sequence(std::size_t i) const {
  const Bytes* s = get_std(inputs_.at(i), kInSequence);
  return s && s->size() == 4 ? le32(*s) : 0xffffffff;
}

std::optional<TxOut> Pset::input_utxo(std::size_t i) const {
  if (const Bytes* w = get_std(inputs_.at(i), kInWitnessUtxo)) return parse_txout(*w);
  if (const Bytes* full = get_std(inputs_.at(i), kInNonWitnessUtxo)) {
    auto tx = Transaction::parse(*full);
    const std::uint32_t index = input_prevout(i).index;
    if (tx && index < tx->outputs.size()) {
      TxOut out = tx->outputs[index];
      out.witness = {};
      return out;
    }
  }
  return std::nullopt;
}

Bytes Pset::output_script(std::size_t i) const {
  const Bytes* s = get_std(outputs_.at(i), kOutScript);
  return s ? *s : Bytes{};
}

std::optional<std::uint64_t> Pset::output_amount(std::size_t i) const {
  const Bytes* a = get_std(outputs_.at(i), kOutAmount);
  if (!a || a->size() != 8) return std::nullopt;
  return le64(*a);
}

std::optional<Hash256> Pset::output_asset(std::size_t i) const {
  const Bytes* a = get_el(outputs_.at(i), kElOutAsset);
  if (!a || a->size() != 32) return std::nullopt;
  Hash256 h{};
  std::copy(a->begin(), a->end(), h.begin());
  return h;
}

std::uint32_t Pset::locktime() const {
  bool any = false, all_height = true, all_time = true;
  std::uint32_t max_height = 0, max_time = 0;
  for (const auto& m : inputs_) {
    const Bytes* h = get_std(m, kInRequiredHeightLocktime);
    const Bytes* t = get_std(m, kInRequiredTimeLocktime);
    if (!h && !t) continue;
    any = true;
    if (h) {
      max_height = std::max(max_height, le32(*h));
    } else {
      all_height = false;
    }
    if (t) {
      max_time = std::max(max_time, le32(*t));
    } else {
      all_time = false;
    }
  }
  if (!any) {
    const Bytes* f = get_std(global_, kGlobalFallbackLocktime);
    return f && f->size() == 4 ? le32(*f) : 0;
  }
  // Parsing guarantees that some kind is shared only when the inputs agree;
  // height wins when both are.
  if (all_height) return max_height;
  if (all_time) return max_time;
  return max_height;
}

std::expected<void, PsetError> Pset::combine(const Pset& other) {
  if (tx_version() != other.tx_version() || inputs_.size() != other.inputs_.size() ||
      outputs_.size() != other.outputs_.size()) {
    return std::unexpected(PsetError::Mismatch);
  }
  for (std::size_t i = 0; i < inputs_.size(); ++i) {
    if (input_prevout(i) != other.input_prevout(i)) return std::unexpected(PsetError::Mismatch);
  }
  for (std::size_t i = 0; i < outputs_.size(); ++i) {
    if (output_script(i) != other.output_script(i)) return std::unexpected(PsetError::Mismatch);
  }
  auto merge = [](PsetMap& into, const PsetMap& from) {
    for (const auto& r : from.records()) {
      if (!into.get(r.key)) into.records_.push_back(r);
    }
  };
  merge(global_, other.global_);
  for (std::size_t i = 0; i < inputs_.size(); ++i) merge(inputs_[i], other.inputs_[i]);
  for (std::size_t i = 0; i < outputs_.size(); ++i) merge(outputs_[i], other.outputs_[i]);
  return {};
}

std::expected<void, PsetError> Pset::finalize() {
  for (std::size_t i = 0; i < inputs_.size(); ++i) {
    PsetMap& m = inputs_[i];
    if (get_std(m, kInFinalScriptSig) || get_std(m, kInFinalScriptWitness)) continue;
    const auto utxo = input_utxo(i);
    if (!utxo) return std::unexpected(PsetError::CannotFinalize);
    std::vector<std::pair<Bytes, Bytes>> sigs;
    for (const auto* r : m.with_type(kInPartialSig)) {
      sigs.emplace_back(Bytes(r->key.begin() + 1, r->key.end()), r->value);
    }
    const Bytes& spk = utxo->script_pubkey;
    const Bytes* redeem = get_std(m, kInRedeemScript);
    const Bytes* wscript = get_std(m, kInWitnessScript);
    const bool p2sh_of_redeem = redeem && spk == p2sh_script(hash160(*redeem));
    if (wscript && (spk == p2wsh_script(sha256(*wscript)) ||
                    (p2sh_of_redeem && *redeem == p2wsh_script(sha256(*wscript))))) {
      auto stack = satisfy_witness_script(*wscript, sigs, input_sequence(i));
      if (!stack) return std::unexpected(PsetError::CannotFinalize);
      stack->push_back(*wscript);
      Bytes witness;
      write_var_stack(witness, *stack);
      if (p2sh_of_redeem) m.set(pset_key(kInFinalScriptSig), ScriptBuilder().push(*redeem).take());
      m.set(pset_key(kInFinalScriptWitness), witness);
    } else {
      if (sigs.size() != 1) return std::unexpected(PsetError::CannotFinalize);
      const Bytes& pubkey = sigs[0].first;
      const Bytes& sig = sigs[0].second;
      const Hash160 pkh = hash160(pubkey);
      const Bytes p2wpkh = p2wpkh_script(pkh);
      Bytes witness;
      write_var_stack(witness, {sig, pubkey});
      if (spk == p2wpkh) {
        m.set(pset_key(kInFinalScriptWitness), witness);
      } else if (p2sh_of_redeem && *redeem == p2wpkh) {
        m.set(pset_key(kInFinalScriptSig), ScriptBuilder().push(*redeem).take());
        m.set(pset_key(kInFinalScriptWitness), witness);
      } else if (spk == p2pkh_script(pkh)) {
        m.set(pset_key(kInFinalScriptSig), ScriptBuilder().push(sig).push(pubkey).take());
      } else {
        return std::unexpected(PsetError::CannotFinalize);
      }
    }
    // A final input keeps only what the network transaction and later
    // readers need (BIP-174 finalizer rule).
    for (const std::uint64_t t : {kInPartialSig, kInSighashType, kInRedeemScript, kInWitnessScript,
                                  kInBip32Derivation}) {
      std::erase_if(m.records_, [&](const PsetRecord& r) {
        const auto k = split_key(r.key);
        return k && !k->proprietary && k->type == t;
      });
    }
  }
  return {};
}

std::expected<Transaction, PsetError> Pset::extract() const { return build_transaction(true); }

std::expected<Transaction, PsetError> Pset::unsigned_transaction() const {
  return build_transaction(false);
}

std::expected<Transaction, PsetError> Pset::build_transaction(bool require_final) const {
  Transaction tx;
  tx.version = tx_version();
  tx.locktime = locktime();
  for (std::size_t i = 0; i < inputs_.size(); ++i) {
    const PsetMap& m = inputs_[i];
    const Bytes* final_sig = get_std(m, kInFinalScriptSig);
    const Bytes* final_wit = get_std(m, kInFinalScriptWitness);
    if (require_final && !final_sig && !final_wit) return std::unexpected(PsetError::NotFinalized);
    TxIn in;
    in.prevout = input_prevout(i);
    in.sequence = input_sequence(i);
    if (final_sig) in.script_sig = *final_sig;
    if (final_wit) {
      Reader r(*final_wit);
      in.witness.script_witness = r.var_stack().value_or(std::vector<Bytes>{});
    }
    auto& iss = in.issuance;
    if (const Bytes* b = get_el(m, kElInIssuanceBlindingNonce)) std::copy(b->begin(), b->end(), iss.blinding_nonce.begin());
    if (const Bytes* b = get_el(m, kElInIssuanceAssetEntropy)) std::copy(b->begin(), b->end(), iss.entropy.begin());
    if (const Bytes* c = get_el(m, kElInIssuanceValueCommitment)) {
      iss.amount = *ConfidentialValue::from_bytes(*c);
    } else if (const Bytes* v = get_el(m, kElInIssuanceValue)) {
      iss.amount = ConfidentialValue::from_amount(le64(*v));
    }
    if (const Bytes* c = get_el(m, kElInIssuanceInflationKeysCommitment)) {
      iss.inflation_keys = *ConfidentialValue::from_bytes(*c);
    } else if (const Bytes* v = get_el(m, kElInIssuanceInflationKeys)) {
      iss.inflation_keys = ConfidentialValue::from_amount(le64(*v));
    }
    if (const Bytes* p = get_el(m, kElInIssuanceValueRangeproof)) in.witness.issuance_amount_rangeproof = *p;
    if (const Bytes* p = get_el(m, kElInIssuanceKeysRangeproof)) in.witness.inflation_keys_rangeproof = *p;
    if (const Bytes* w = get_el(m, kElInPeginWitness)) {
      Reader r(*w);
      in.witness.pegin_witness = r.var_stack().value_or(std::vector<Bytes>{});
      in.is_pegin = true;
    }
    tx.inputs.push_back(std::move(in));
  }
  for (std::size_t i = 0; i < outputs_.size(); ++i) {
    const PsetMap& m = outputs_[i];
    TxOut out;
    if (const Bytes* c = get_el(m, kElOutAssetCommitment)) {
      const auto a = ConfidentialAsset::from_bytes(*c);
      if (!a) return std::unexpected(PsetError::InvalidField);
      out.asset = *a;
    } else if (const auto id = output_asset(i)) {
      out.asset = ConfidentialAsset::from_id(*id);
    }
    if (const Bytes* c = get_el(m, kElOutValueCommitment)) {
      const auto v = ConfidentialValue::from_bytes(*c);
      if (!v) return std::unexpected(PsetError::InvalidField);
      out.value = *v;
    } else if (const auto amount = output_amount(i)) {
      out.value = ConfidentialValue::from_amount(*amount);
    }
    if (const Bytes* e = get_el(m, kElOutEcdhPubkey)) {
      const auto n = ConfidentialNonce::from_bytes(*e);
      if (!n) return std::unexpected(PsetError::InvalidField);
      out.nonce = *n;
    }
    out.script_pubkey = output_script(i);
    if (const Bytes* p = get_el(m, kElOutValueRangeproof)) out.witness.range_proof = *p;
    if (const Bytes* p = get_el(m, kElOutAssetSurjectionProof)) out.witness.surjection_proof = *p;
    tx.outputs.push_back(std::move(out));
  }
  return tx;
}

}  // namespace elements
