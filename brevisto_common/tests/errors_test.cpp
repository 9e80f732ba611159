#include "brevisto_common/errors.h"

#include <gtest/gtest.h>

namespace {

using namespace brevisto_common;

TEST(ErrorTexts, DisplayTexts) {
  const struct {
    std::string text;
    std::string expected;
  } cases[] = {
      {PsetBlindError::unknown_output_value(1).text(), "output 1 value must be set"},
      {PsetBlindError::unknown_output_asset(2).text(), "output 2 asset must be set"},
      {PsetBlindError::no_blinding_output_found().text(), "no blinding output found"},
      {PsetBlindError::blinding_error("bad generator").text(), "blinding error: bad generator"},
      {PsetBlindError::invalid_input("missing utxo").text(), "invalid input: missing utxo"},
      {PsetBlindError::too_many_inputs(300, 256).text(), "too many tx inputs: 300, must be no more than 256"},
      {UtxoSelectError::invalid_args("").text(), "invalid args: "},
      {UtxoSelectError::insufficient_funds().text(), "insufficient funds"},
      {UtxoSelectError::no_utxos_for_network_fee().text(), "no LBTC for the network fee"},
      {SwapAmountError::protocol("bad change").text(), "protocol error: bad change"},
      {FileCacheError::io("No such file").text(), "IO error: No such file"},
      {FileCacheError::cipher("aead::Error").text(), "Cipher error: aead::Error"},
      {FileCacheError::cbor("unexpected end").text(), "CBOR codec error: unexpected end"},
      {WsRequestError::disconnected().text(), "Disconnected"},
      {WsRequestError::backend("x", "UnknownUtxo").text(), "Backend error: x (UnknownUtxo)"},
      {WsRequestError::backend("", "UnknownUtxo").text(), "Backend error:  (UnknownUtxo)"},
      {WsRequestError::timeout().text(), "Request timeout"},
      {WsRequestError::unexpected_response().text(), "Unexpected response"},
      {fmt::format("{}", UtxoSelectError::insufficient_funds()), "insufficient funds"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(ErrorTexts, DebugForms) {
  EXPECT_EQ(brevisto_types::debug_text(UtxoSelectError::invalid_args("asset \"x\"")),
            "InvalidArgs(\"asset \\\"x\\\"\")");
  EXPECT_EQ(brevisto_types::debug_text(UtxoSelectError::no_utxos_for_network_fee()), "NoUtxosForNetworkFee");
  EXPECT_EQ(brevisto_types::debug_text(PsetBlindError::too_many_inputs(300, 256)),
            "TooManyInputs { count: 300, limit: 256 }");
  EXPECT_EQ(brevisto_types::debug_text(PsetBlindError::unknown_output_asset(2)), "UnknownOutputAsset(2)");
  EXPECT_EQ(brevisto_types::debug_text(std::optional<WsRequestError>{WsRequestError::timeout()}), "Some(Timeout)");
  EXPECT_EQ(brevisto_types::debug_text(WsRequestError::backend("x", "UnknownUtxo")),
            "Backend(Error { message: \"x\", code: UnknownUtxo })");
}

}  // namespace
