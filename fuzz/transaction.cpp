// Raw transactions and block headers from Electrum servers, the AMP backend
// and the node: Liquid and Bitcoin transactions, both chains' headers. A
// transaction that parses must read back the same from its own bytes.

#include "elements/bitcoin_tx.h"
#include "elements/transaction.h"
#include "fuzz/fuzz.h"
#include "kivro_common/be/transaction.h"
#include "kivro_common/be/types.h"

using brevisto_fuzz::check_reads_back;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto in = brevisto_fuzz::bytes(data, size);
  if (auto tx = elements::Transaction::parse(in)) {
    check_reads_back(*tx, "a written transaction reads back the same");
    (void)tx->txid();
    (void)tx->wtxid();
  }
  if (auto tx = elements::BitcoinTransaction::parse(in)) {
    check_reads_back(*tx, "a written bitcoin transaction reads back the same");
    (void)tx->txid();
  }
  for (auto chain : {kivro_common::be::Chain::Bitcoin, kivro_common::be::Chain::Liquid}) {
    (void)kivro_common::be::BETransaction::deserialize(in, chain);
    if (auto h = kivro_common::be::BEBlockHeader::deserialize(in, chain)) (void)h->serialize();
  }
  return 0;
}
