#pragma once
// Software signing of PSET inputs with a BIP32 master key.
//
// An input is the key's when one of its BIP32 derivation records names the
// master key's fingerprint and the path from it gives that record's public
// key. Such an input is signed when its spent output is P2WPKH, P2SH-P2WPKH,
// P2WSH or P2SH-P2WSH (the witness script must contain the key), with the
// input's declared sighash type (ALL when none is declared); the DER
// signature plus the sighash byte is added as the input's partial signature
// under that public key. Inputs of other keys or other script kinds are left
// alone. Finalizing is a separate step (Pset::finalize).

#include <cstdint>
#include <expected>
#include <initializer_list>
#include <string>
#include <vector>

#include "elements/bip32.h"
#include "elements/pset.h"

namespace elements {

struct PsetSignError {
  enum class Kind {
    Pset,                // the transaction cannot be built from the PSET
    UnsupportedSighash,  // an own input declares a sighash type not allowed
    MissingUtxo,         // an own input without its spent output
  };
  Kind kind = Kind::Pset;
  std::size_t input = 0;
  std::uint32_t sighash_type = 0;
  PsetError pset = PsetError::InvalidField;

  // "input {} declares unsupported sighash type {}", "missing witness_utxo
  // for input {}", or the PSET error's text.
  std::string text() const;
  friend bool operator==(const PsetSignError&, const PsetSignError&) = default;
};

struct PsetSignOptions {
  // Sighash types an own input may declare; any other fails the whole call.
  std::vector<std::uint32_t> allowed_sighash{0x01};
};

// Signs every input `master` (a private extended key) can sign, as above,
// and returns the indices of the inputs signed. On error the PSET is left
// unchanged.
std::expected<std::vector<std::size_t>, PsetSignError> sign_pset(Pset& pset, const ExtendedKey& master,
                                                                 const PsetSignOptions& options = {});

}  // namespace elements
