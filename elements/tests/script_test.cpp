#include "elements/script.h"

#include <gtest/gtest.h>

#include "elements/hash.h"
#include "elements/tests/vectors.h"

namespace {

using namespace elements;
using elements::testing::hex;

TEST(Script, OutputTemplatesAndMatching) {
  const Bytes pub = hex("0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798");
  const Hash160 h = hash160(pub);
  const struct {
    Bytes script;
    const char* hex;
    ScriptTemplate kind;
    int version;
  } cases[] = {
      {p2pkh_script(h), "76a914751e76e8199196d454941c45d1b3a323f1433bd688ac", ScriptTemplate::P2pkh, 0},
      {p2wpkh_script(h), "0014751e76e8199196d454941c45d1b3a323f1433bd6", ScriptTemplate::Segwit, 0},
      {p2sh_p2wpkh_script(pub), "a914bcfeb728b584253d5f3f70bcb780e9ef218a68f487", ScriptTemplate::P2sh, 0},
      {p2wsh_script(Bytes(32, 0xab)), "0020abababababababababababababababababababababababababababababababab",
       ScriptTemplate::Segwit, 0},
      {p2tr_script(Bytes(32, 0x01)), "51200101010101010101010101010101010101010101010101010101010101010101",
       ScriptTemplate::Segwit, 1},
      {hex("6a0401020304"), "6a0401020304", ScriptTemplate::OpReturn, 0},
      {hex("0015" "0000000000000000000000000000000000000000"), "00150000000000000000000000000000000000000000",
       ScriptTemplate::Other, 0},  // push length disagrees with the script size
  };
  for (const auto& c : cases) {
    EXPECT_EQ(hex_encode(c.script), c.hex);
    const ScriptMatch m = match_script(c.script);
    EXPECT_EQ(m.kind, c.kind) << c.hex;
    EXPECT_EQ(m.witness_version, c.version) << c.hex;
  }
  EXPECT_EQ(hex_encode(p2sh_p2wpkh_script_sig(pub)), "160014751e76e8199196d454941c45d1b3a323f1433bd6");
}

TEST(Script, MultisigAndNestedWitnessScripts) {
  // The 2-of-2 witness script of a reference PSET input and the P2SH output it is spent from.
  const Bytes a = hex("03b48cb4507b0d92accd3876d9ed5409f686987f3f2664343dcc5c3a18e10a4338");
  const Bytes b = hex("0316e064422fd474ff508b112822a96d69d267367a4862cd5bbb854a280f6f8684");
  const Bytes ws = multisig_script(2, {a, b});
  EXPECT_EQ(hex_encode(ws),
            "522103b48cb4507b0d92accd3876d9ed5409f686987f3f2664343dcc5c3a18e10a4338210316e064422fd474ff508b112822a96d69d267367a4862cd5bbb854a280f6f868452ae");
  EXPECT_EQ(hex_encode(p2sh_p2wsh_script(ws)), "a914e7ebdf0bcfc988518be0649245551b3a3fe2d8aa87");
  EXPECT_TRUE(multisig_script(3, {a, b}).empty());
  EXPECT_TRUE(multisig_script(0, {a}).empty());
}

TEST(Script, BuilderPushesMinimallyAndParserReadsBack) {
  const struct {
    std::int64_t n;
    const char* hex;
  } numbers[] = {{0, "00"}, {-1, "4f"}, {1, "51"}, {16, "60"}, {17, "0111"}, {127, "017f"},
                 {128, "028000"}, {-128, "028080"}, {255, "02ff00"}, {-255, "02ff80"}, {0x10000, "03000001"}};
  for (const auto& c : numbers) EXPECT_EQ(hex_encode(ScriptBuilder().number(c.n).bytes()), c.hex) << c.n;

  for (const std::size_t size : {0u, 1u, 75u, 76u, 255u, 256u, 70000u}) {
    const Bytes data(size, 0x5a);
    const Bytes script = ScriptBuilder().push(data).op(OP_CHECKSIG).take();
    const std::size_t header = size == 0 ? 1 : size < 76 ? 1 : size <= 255 ? 2 : size <= 65535 ? 3 : 5;
    EXPECT_EQ(script.size(), header + size + 1) << size;
    const auto ops = parse_script(script);
    ASSERT_TRUE(ops) << size;
    ASSERT_EQ(ops->size(), 2u);
    EXPECT_EQ((*ops)[0].data, data);
    EXPECT_EQ((*ops)[1].opcode, OP_CHECKSIG);
  }
  for (const char* bad : {"4c", "4d01", "4e010000", "02ab", "4c05abab"}) {
    EXPECT_FALSE(parse_script(hex(bad))) << bad;
  }
}

TEST(ScriptFuzz, RandomScriptsParseOrFail) {
  elements::testing::Mutator m(9);
  for (int i = 0; i < 3000; ++i) {
    const Bytes s = m.noise(80);
    if (const auto ops = parse_script(s)) {
      std::size_t total = 0;
      for (const auto& op : *ops) total += 1 + op.data.size();
      EXPECT_LE(total, s.size());
    }
    (void)match_script(s);
  }
}

}  // namespace
