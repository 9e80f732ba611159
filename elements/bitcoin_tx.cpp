#include "elements/bitcoin_tx.h"

#include "elements/script.h"
#include "elements/serialize.h"
#include "elements/sighash.h"

namespace elements {
namespace {

#define TRY_READ(var, expr)  \
  auto var = (expr);         \
  if (!var) return std::unexpected(tx_error_from_read(var.error()))

// One step of script parsing: advances `pc` past the element; false when a
// push runs past the end (with `pc` left where the reading stopped).
bool next_op(ByteView s, std::size_t& pc, std::uint8_t& opcode) {
  if (pc >= s.size()) return false;
  opcode = s[pc++];
  if (opcode > OP_PUSHDATA4) return true;
  std::size_t size = opcode;
  std::size_t width = opcode == OP_PUSHDATA1 ? 1 : opcode == OP_PUSHDATA2 ? 2 : opcode == OP_PUSHDATA4 ? 4 : 0;
  if (width > 0) {
    if (s.size() - pc < width) return false;
    size = 0;
    for (std::size_t i = 0; i < width; ++i) size |= std::size_t{s[pc + i]} << (8 * i);
    pc += width;
  }
  if (s.size() - pc < size) return false;
  pc += size;
  return true;
}

}  // namespace

Bytes serialize_script_code(ByteView s) {
  std::size_t pc = 0;
  std::uint8_t op = 0;
  std::size_t separators = 0;
  while (next_op(s, pc, op)) {
    if (op == OP_CODESEPARATOR) ++separators;
  }
  Bytes out;
  write_compact_size(out, s.size() - separators);
  std::size_t begin = 0;
  pc = 0;
  while (next_op(s, pc, op)) {
    if (op == OP_CODESEPARATOR) {
      out.insert(out.end(), s.begin() + static_cast<std::ptrdiff_t>(begin),
                 s.begin() + static_cast<std::ptrdiff_t>(pc - 1));
      begin = pc;
    }
  }
  if (begin != s.size()) {
    out.insert(out.end(), s.begin() + static_cast<std::ptrdiff_t>(begin),
               s.begin() + static_cast<std::ptrdiff_t>(std::min(pc, s.size())));
  }
  return out;
}

std::expected<BitcoinTransaction, TxError> BitcoinTransaction::parse(ByteView bytes) {
  Reader r(bytes);
  BitcoinTransaction tx;
  TRY_READ(version, r.u32le());
  tx.version = *version;
  TRY_READ(n_in, r.compact_size());
  bool segwit = false;
  std::uint64_t count = *n_in;
  if (count == 0) {
    TRY_READ(flag, r.u8());
    if (*flag != 1) return std::unexpected(TxError::UnknownFlags);
    segwit = true;
    TRY_READ(n, r.compact_size());
    count = *n;
    if (count == 0) return std::unexpected(TxError::Truncated);
  }
  if (count > r.remaining() / 41) return std::unexpected(TxError::Truncated);
  tx.inputs.resize(static_cast<std::size_t>(count));
  for (auto& in : tx.inputs) {
    TRY_READ(hash, r.bytes(32));
    std::copy(hash->begin(), hash->end(), in.prevout.txid.begin());
    TRY_READ(index, r.u32le());
    in.prevout.index = *index;
    TRY_READ(script, r.var_bytes());
    in.script_sig = std::move(*script);
    TRY_READ(sequence, r.u32le());
    in.sequence = *sequence;
  }
  TRY_READ(n_out, r.compact_size());
  if (*n_out > r.remaining() / 9) return std::unexpected(TxError::Truncated);
  tx.outputs.resize(static_cast<std::size_t>(*n_out));
  for (auto& out : tx.outputs) {
    TRY_READ(value, r.u64le());
    out.value = static_cast<std::int64_t>(*value);
    TRY_READ(script, r.var_bytes());
    out.script_pubkey = std::move(*script);
  }
  if (segwit) {
    bool any = false;
    for (auto& in : tx.inputs) {
      TRY_READ(stack, r.var_stack());
      in.witness = std::move(*stack);
      any = any || !in.witness.empty();
    }
    if (!any) return std::unexpected(TxError::UnknownFlags);  // superfluous witness record
  }
  TRY_READ(locktime, r.u32le());
  tx.locktime = *locktime;
  if (!r.empty()) return std::unexpected(TxError::TrailingData);
  return tx;
}

Bytes BitcoinTransaction::serialize(bool with_witness) const {
  bool witness = false;
  if (with_witness) {
    for (const auto& in : inputs) witness = witness || !in.witness.empty();
  }
  Bytes out;
  write_u32le(out, version);
  if (witness) out.insert(out.end(), {0, 1});
  write_compact_size(out, inputs.size());
  for (const auto& in : inputs) {
    out.insert(out.end(), in.prevout.txid.begin(), in.prevout.txid.end());
    write_u32le(out, in.prevout.index);
    write_var_bytes(out, in.script_sig);
    write_u32le(out, in.sequence);
  }
  write_compact_size(out, outputs.size());
  for (const auto& o : outputs) {
    write_u64le(out, static_cast<std::uint64_t>(o.value));
    write_var_bytes(out, o.script_pubkey);
  }
  if (witness) {
    for (const auto& in : inputs) write_var_stack(out, in.witness);
  }
  write_u32le(out, locktime);
  return out;
}

Hash256 BitcoinTransaction::txid() const { return sha256d(serialize(false)); }

Hash256 bitcoin_legacy_sighash(const BitcoinTransaction& tx, std::size_t index,
                               ByteView script_code, std::uint32_t type) {
  Hash256 one{};
  one[0] = 1;
  if (index >= tx.inputs.size()) return one;
  const bool anyone = (type & kSighashAnyoneCanPay) != 0;
  const std::uint32_t base = type & 0x1f;
  const bool single = base == kSighashSingle;
  const bool none = base == kSighashNone;
  if (single && index >= tx.outputs.size()) return one;

  Bytes b;
  write_u32le(b, tx.version);
  const std::size_t n_in = anyone ? 1 : tx.inputs.size();
  write_compact_size(b, n_in);
  for (std::size_t k = 0; k < n_in; ++k) {
    const std::size_t i = anyone ? index : k;
    const BitcoinTxIn& in = tx.inputs[i];
    b.insert(b.end(), in.prevout.txid.begin(), in.prevout.txid.end());
    write_u32le(b, in.prevout.index);
    if (i == index) {
      const Bytes code = serialize_script_code(script_code);
      b.insert(b.end(), code.begin(), code.end());
    } else {
      b.push_back(0);
    }
    write_u32le(b, (i != index && (single || none)) ? 0 : in.sequence);
  }
  const std::size_t n_out = none ? 0 : single ? index + 1 : tx.outputs.size();
  write_compact_size(b, n_out);
  for (std::size_t i = 0; i < n_out; ++i) {
    if (single && i != index) {
      b.insert(b.end(), {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0});
    } else {
      write_u64le(b, static_cast<std::uint64_t>(tx.outputs[i].value));
      write_var_bytes(b, tx.outputs[i].script_pubkey);
    }
  }
  write_u32le(b, tx.locktime);
  write_u32le(b, type);
  return sha256d(b);
}

}  // namespace elements

#undef TRY_READ
