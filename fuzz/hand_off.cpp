// The hand-off a later start sends to the running program, read as the
// running program reads it: the links of a whole message, written again,
// read back as the same links.

#include <QByteArray>

#include "fuzz/fuzz.h"
#include "host/hand_off.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray received(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  auto decoded = host::decode_hand_off(received);
  if (!decoded || !*decoded) return 0;
  auto again = host::decode_hand_off(host::encode_hand_off(**decoded));
  brevisto_fuzz::check(again && *again && **again == **decoded, "a written hand-off reads back the same links");
  return 0;
}
