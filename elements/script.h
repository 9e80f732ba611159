#pragma once
// Output script templates and a small script builder/parser.

#include <cstdint>
#include <expected>
#include <optional>
#include <vector>

#include "elements/encoding.h"

namespace elements {

enum Opcode : std::uint8_t {
  OP_0 = 0x00,
  OP_PUSHDATA1 = 0x4c,
  OP_PUSHDATA2 = 0x4d,
  OP_PUSHDATA4 = 0x4e,
  OP_1NEGATE = 0x4f,
  OP_1 = 0x51,
  OP_2 = 0x52,
  OP_3 = 0x53,
  OP_16 = 0x60,
  OP_NOP = 0x61,
  OP_IF = 0x63,
  OP_NOTIF = 0x64,
  OP_ELSE = 0x67,
  OP_ENDIF = 0x68,
  OP_VERIFY = 0x69,
  OP_RETURN = 0x6a,
  OP_DROP = 0x75,
  OP_DUP = 0x76,
  OP_SIZE = 0x82,
  OP_EQUAL = 0x87,
  OP_EQUALVERIFY = 0x88,
  OP_HASH160 = 0xa9,
  OP_SHA256 = 0xa8,
  OP_CODESEPARATOR = 0xab,
  OP_CHECKSIG = 0xac,
  OP_CHECKSIGVERIFY = 0xad,
  OP_CHECKMULTISIG = 0xae,
  OP_CHECKMULTISIGVERIFY = 0xaf,
  OP_CHECKLOCKTIMEVERIFY = 0xb1,
  OP_CHECKSEQUENCEVERIFY = 0xb2,
};

// OP_DUP OP_HASH160 <20> OP_EQUALVERIFY OP_CHECKSIG
Bytes p2pkh_script(ByteView hash20);
// OP_HASH160 <20> OP_EQUAL
Bytes p2sh_script(ByteView hash20);
// OP_n <program>. `version` 0..16; the program is pushed as is.
Bytes witness_script(std::uint8_t version, ByteView program);
Bytes p2wpkh_script(ByteView hash20);
Bytes p2wsh_script(ByteView hash32);
// Segwit v1 output of a 32-byte x-only key.
Bytes p2tr_script(ByteView xonly32);
// P2SH of the P2WPKH script of `pubkey` (P2SH-P2WPKH output script).
Bytes p2sh_p2wpkh_script(ByteView pubkey);
// The scriptSig that reveals the P2WPKH redeem script: <0014{hash160(pubkey)}>.
Bytes p2sh_p2wpkh_script_sig(ByteView pubkey);

// OP_m <key>... OP_n OP_CHECKMULTISIG for 1 <= m <= n <= 16 keys (in the
// order given); empty when the counts are out of range.
Bytes multisig_script(std::size_t m, const std::vector<Bytes>& pubkeys);
// P2SH of the P2WSH output of `witness_script` (P2SH-P2WSH output script).
Bytes p2sh_p2wsh_script(ByteView witness_script);

enum class ScriptTemplate { P2pkh, P2sh, Segwit, OpReturn, Other };

struct ScriptMatch {
  ScriptTemplate kind = ScriptTemplate::Other;
  std::uint8_t witness_version = 0;
  Bytes payload;  // hash for P2PKH/P2SH, program for segwit
};
// Recognises the standard templates. Segwit: OP_n followed by one direct push
// of 2..40 bytes making up the whole script.
ScriptMatch match_script(ByteView script);

// One parsed script element: an opcode, with its push data for pushes.
struct ScriptOp {
  std::uint8_t opcode = 0;
  Bytes data;
  bool is_push() const { return opcode <= OP_PUSHDATA4; }
  friend bool operator==(const ScriptOp&, const ScriptOp&) = default;
};

// Splits a script into elements; nullopt when a push runs past the end.
std::optional<std::vector<ScriptOp>> parse_script(ByteView script);

// Builds scripts with minimal pushes.
class ScriptBuilder {
 public:
  ScriptBuilder& op(std::uint8_t opcode);
  // Minimal push: OP_0 for empty, a direct push up to 75 bytes, PUSHDATA1/2/4 beyond.
  ScriptBuilder& push(ByteView data);
  // Minimal number push (CScriptNum): OP_0, OP_1NEGATE, OP_1..OP_16 or data.
  ScriptBuilder& number(std::int64_t n);
  const Bytes& bytes() const { return out_; }
  Bytes take() { return std::move(out_); }

 private:
  Bytes out_;
};

}  // namespace elements
