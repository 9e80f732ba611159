#pragma once
// Signing a Liquid transaction on a Jade with the anti-exfil protocol, in its
// safe order: for every wallet input the host sends only the commitment to
// fresh random entropy with tx_input and receives the device's nonce
// commitment; only after all inputs are committed does it reveal each input's
// entropy with get_signature. Every signature is then checked against the
// entropy, the device's commitment, the input's public key and its sighash,
// so a device cannot choose its nonces to leak the key.

#include <functional>

#include "brevisto_jade/jade_mng.h"

namespace brevisto_jade {

struct AntiExfilInput {
  // The wallet's own input; none for an input the device does not sign.
  // Its ae_host_commitment is filled in here.
  std::optional<ReqTxInput> record;
  Bytes32 sighash{};  // the digest the device signs for this input
  Bytes pubkey;       // the input key, compressed
};

using EntropySource = std::function<Bytes32()>;
Bytes32 random_entropy();  // 32 bytes of the system's secure generator

// One signature per input (strict DER, low S, with the sighash byte, valid
// over the input's digest under its key), none for inputs not signed; a
// device that answers in another form is refused. The caller holds the status guard.
JadeResult<std::vector<std::optional<Bytes>>> jade_sign_liquid_tx_anti_exfil(
    JadeMng& jade, const ReqSignLiquidTx& tx, std::vector<AntiExfilInput> inputs,
    const EntropySource& entropy = random_entropy);

// Market registration and the AMP signer: sign_message, then get_signature,
// checked the same way against the message's digest `msg32`.
JadeResult<Bytes> jade_sign_message_anti_exfil(JadeMng& jade, ReqSignMessage request, const Bytes32& msg32,
                                               ByteView pubkey, const EntropySource& entropy = random_entropy);

}  // namespace brevisto_jade
