#include "elements/script.h"

#include "elements/hash.h"

namespace elements {

Bytes p2pkh_script(ByteView hash20) {
  return ScriptBuilder().op(OP_DUP).op(OP_HASH160).push(hash20).op(OP_EQUALVERIFY).op(OP_CHECKSIG).take();
}

Bytes p2sh_script(ByteView hash20) {
  return ScriptBuilder().op(OP_HASH160).push(hash20).op(OP_EQUAL).take();
}

Bytes witness_script(std::uint8_t version, ByteView program) {
  Bytes out;
  out.reserve(program.size() + 2);
  out.push_back(version == 0 ? std::uint8_t{OP_0} : static_cast<std::uint8_t>(OP_1 + version - 1));
  out.push_back(static_cast<std::uint8_t>(program.size()));
  out.insert(out.end(), program.begin(), program.end());
  return out;
}

Bytes p2wpkh_script(ByteView hash20) { return witness_script(0, hash20); }
Bytes p2wsh_script(ByteView hash32) { return witness_script(0, hash32); }
Bytes p2tr_script(ByteView xonly32) { return witness_script(1, xonly32); }

Bytes p2sh_p2wpkh_script(ByteView pubkey) {
  const Bytes redeem = p2wpkh_script(hash160(pubkey));
  return p2sh_script(hash160(redeem));
}

Bytes p2sh_p2wpkh_script_sig(ByteView pubkey) {
  const Bytes redeem = p2wpkh_script(hash160(pubkey));
  return ScriptBuilder().push(redeem).take();
}

Bytes multisig_script(std::size_t m, const std::vector<Bytes>& pubkeys) {
  const std::size_t n = pubkeys.size();
  if (m < 1 || m > n || n > 16) return {};
  ScriptBuilder b;
  b.number(static_cast<std::int64_t>(m));
  for (const auto& k : pubkeys) b.push(k);
  b.number(static_cast<std::int64_t>(n)).op(OP_CHECKMULTISIG);
  return b.take();
}

Bytes p2sh_p2wsh_script(ByteView witness_script) {
  const Bytes redeem = p2wsh_script(sha256(witness_script));
  return p2sh_script(hash160(redeem));
}

ScriptMatch match_script(ByteView s) {
  ScriptMatch m;
  if (s.size() == 25 && s[0] == OP_DUP && s[1] == OP_HASH160 && s[2] == 20 &&
      s[23] == OP_EQUALVERIFY && s[24] == OP_CHECKSIG) {
    m.kind = ScriptTemplate::P2pkh;
    m.payload.assign(s.begin() + 3, s.begin() + 23);
  } else if (s.size() == 23 && s[0] == OP_HASH160 && s[1] == 20 && s[22] == OP_EQUAL) {
    m.kind = ScriptTemplate::P2sh;
    m.payload.assign(s.begin() + 2, s.begin() + 22);
  } else if (s.size() >= 4 && s.size() <= 42 && (s[0] == OP_0 || (s[0] >= OP_1 && s[0] <= OP_16)) &&
             s[1] + 2u == s.size()) {
    m.kind = ScriptTemplate::Segwit;
    m.witness_version = s[0] == OP_0 ? 0 : static_cast<std::uint8_t>(s[0] - OP_1 + 1);
    m.payload.assign(s.begin() + 2, s.end());
  } else if (!s.empty() && s[0] == OP_RETURN) {
    m.kind = ScriptTemplate::OpReturn;
  }
  return m;
}

std::optional<std::vector<ScriptOp>> parse_script(ByteView s) {
  std::vector<ScriptOp> ops;
  std::size_t i = 0;
  while (i < s.size()) {
    ScriptOp op;
    op.opcode = s[i++];
    std::size_t len = 0;
    if (op.opcode < OP_PUSHDATA1) {
      len = op.opcode;
    } else if (op.opcode == OP_PUSHDATA1) {
      if (s.size() - i < 1) return std::nullopt;
      len = s[i];
      i += 1;
    } else if (op.opcode == OP_PUSHDATA2) {
      if (s.size() - i < 2) return std::nullopt;
      len = s[i] | (std::size_t{s[i + 1]} << 8);
      i += 2;
    } else if (op.opcode == OP_PUSHDATA4) {
      if (s.size() - i < 4) return std::nullopt;
      len = s[i] | (std::size_t{s[i + 1]} << 8) | (std::size_t{s[i + 2]} << 16) |
            (std::size_t{s[i + 3]} << 24);
      i += 4;
    }
    if (len > s.size() - i) return std::nullopt;
    op.data.assign(s.begin() + static_cast<std::ptrdiff_t>(i),
                   s.begin() + static_cast<std::ptrdiff_t>(i + len));
    i += len;
    ops.push_back(std::move(op));
  }
  return ops;
}

ScriptBuilder& ScriptBuilder::op(std::uint8_t opcode) {
  out_.push_back(opcode);
  return *this;
}

ScriptBuilder& ScriptBuilder::push(ByteView data) {
  const std::size_t n = data.size();
  if (n == 0) {
    out_.push_back(OP_0);
    return *this;
  }
  if (n < OP_PUSHDATA1) {
    out_.push_back(static_cast<std::uint8_t>(n));
  } else if (n <= 0xff) {
    out_.push_back(OP_PUSHDATA1);
    out_.push_back(static_cast<std::uint8_t>(n));
  } else if (n <= 0xffff) {
    out_.push_back(OP_PUSHDATA2);
    out_.push_back(static_cast<std::uint8_t>(n));
    out_.push_back(static_cast<std::uint8_t>(n >> 8));
  } else {
    out_.push_back(OP_PUSHDATA4);
    for (int k = 0; k < 4; ++k) out_.push_back(static_cast<std::uint8_t>(n >> (8 * k)));
  }
  out_.insert(out_.end(), data.begin(), data.end());
  return *this;
}

ScriptBuilder& ScriptBuilder::number(std::int64_t n) {
  if (n == 0) return op(OP_0);
  if (n == -1) return op(OP_1NEGATE);
  if (n >= 1 && n <= 16) return op(static_cast<std::uint8_t>(OP_1 + n - 1));
  Bytes enc;
  const bool neg = n < 0;
  std::uint64_t abs = neg ? static_cast<std::uint64_t>(-(n + 1)) + 1 : static_cast<std::uint64_t>(n);
  while (abs) {
    enc.push_back(static_cast<std::uint8_t>(abs & 0xff));
    abs >>= 8;
  }
  if (enc.back() & 0x80) {
    enc.push_back(neg ? 0x80 : 0x00);
  } else if (neg) {
    enc.back() |= 0x80;
  }
  return push(enc);
}

}  // namespace elements
