/*
 * Checks how backend records are read from MessagePack into typed structs, and the small selection
 * rules applied to them afterwards. Records may arrive as maps keyed by name or index, or as
 * positional arrays, and the readers are called both with a generic Value and with raw bytes. Raw
 * bytes are assembled by hand where the encoding itself matters, such as binary keys, signed
 * integers or duplicates. Many cases compare the whole error text, so a change of wording in a
 * reader shows up here as a failure.
 */
#include "brevisto_amp/models.h"
#include "brevisto_amp/wamp/msgpack.h"

#include <gtest/gtest.h>

namespace brevisto_amp::models {
namespace {

// Only the last byte is set, so a reversal of byte order is visible: read into internal order,
// 0xff comes first.
const std::string kTxid = "00000000000000000000000000000000000000000000000000000000000000ff";

// A well-formed record that leaves out block_height and value, the two optional fields of the
// fifteen. Tests copy it and spoil one field at a time, so a refusal can be traced to that field.
// The commitment is the explicit form, a 01 prefix and a big-endian 64-bit amount, here 0x64 =
// 100.
Value utxo_map() {
  return Value{{"txhash", kTxid},
               {"pt_idx", 1},
               {"subaccount", 1},
               {"pointer", 2},
               {"script_type", 14},
               {"user_status", 0},
               {"subtype", 0},
               {"asset_tag", "01" + std::string(64, '1')},
               {"script", "a914" + std::string(40, '2') + "87"},
               {"commitment", "010000000000000064"},
               {"nonce_commitment", std::string(66, '0')},
               {"surj_proof", ""},
               {"range_proof", ""}};
}

TEST(AmpModels, UtxoFieldRules) {
  auto u = read_utxos(Value::array({utxo_map()}));
  ASSERT_TRUE(u) << u.error();
  EXPECT_FALSE((*u)[0].block_height);
  EXPECT_FALSE((*u)[0].value);
  EXPECT_TRUE((*u)[0].nonce_commitment.is_null());
  EXPECT_FALSE((*u)[0].surj_proof);
  EXPECT_EQ((*u)[0].txhash[0], 0xff);  // display order reversed
  EXPECT_EQ(*(*u)[0].commitment.amount(), 100u);

  // For block_height an explicit nil counts as absent, and an unknown key is skipped along with
  // whatever is nested in it.
  auto with_nil = utxo_map();
  with_nil["block_height"] = nullptr;
  with_nil["extra"] = Value{{"nested", Value::array({1, 2})}};
  EXPECT_TRUE(read_utxos(Value::array({with_nil})));

  // Because null stands for removal, this table can't express a field that is present but nil.
  struct Bad {
    const char* key;
    Value value;  // null: remove the key
  };
  // The nonce lengths lie one byte on either side of the 33 bytes (66 digits) that are accepted,
  // and 4294967296 is 2^32, one more than a 32-bit index can hold.
  const Bad bad[] = {{"nonce_commitment", std::string(64, '0')},
                     {"nonce_commitment", std::string(68, '0')},
                     {"surj_proof", nullptr},
                     {"pt_idx", -1},
                     {"pt_idx", 4294967296ull},
                     {"txhash", "zz"},
                     {"asset_tag", "0201"}};
  for (const auto& b : bad) {
    auto m = utxo_map();
    if (b.value.is_null()) {
      m.erase(b.key);
    } else {
      m[b.key] = b.value;
    }
    EXPECT_FALSE(read_utxos(Value::array({m}))) << b.key << " " << b.value.dump();
  }

  // In array form the fields go by position, so fourteen elements leave the last of the fifteen
  // without a value.
  Value short_array = Value::array();
  for (int i = 0; i < 14; ++i) short_array.push_back(0);
  auto r = read_utxos(Value::array({short_array}));
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().find("struct Utxo with 15 elements"), std::string::npos);
}

TEST(AmpModels, TransactionRecords) {
  // Gives eight of an endpoint's eighteen fields. Those missing from a map must come out as empty,
  // null or absent instead of failing the record.
  Value ep{{"is_output", true}, {"is_relevant", true}, {"pt_idx", 0},  {"is_spent", false},
           {"script_type", 14}, {"subtype", 0},        {"pointer", 1}, {"subaccount", 1}};
  Value tx{{"eps", Value::array({ep})}, {"block_height", 5}, {"created_at_ts", 1000}, {"txhash", kTxid},
           {"transaction_vsize", 100}, {"fee", 30}, {"rbf_optin", false}};
  auto page = read_transactions(Value{{"list", Value::array({tx})}, {"more", false}});
  ASSERT_TRUE(page) << page.error();
  const auto& e = page->list[0].eps[0];
  EXPECT_FALSE(e.prevtxhash);
  EXPECT_TRUE(e.asset_tag.is_null());
  EXPECT_TRUE(e.script.empty());
  EXPECT_FALSE(e.range_proof);

  // Absent and nil are different things for prevtxhash: leaving the key out is accepted above,
  // while an explicit nil is refused.
  auto nil_prev = ep;
  nil_prev["prevtxhash"] = nullptr;
  EXPECT_FALSE(read_transactions(Value{{"list", Value::array({Value{{"eps", Value::array({nil_prev})},
      {"block_height", 5}, {"created_at_ts", 1000}, {"txhash", kTxid}, {"transaction_vsize", 100}, {"fee", 30},
      {"rbf_optin", false}}})}, {"more", false}}));

  auto no_rbf = tx;
  no_rbf.erase("rbf_optin");
  auto r = read_transactions(Value{{"list", Value::array({no_rbf})}, {"more", false}});
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "missing field `rbf_optin`");
}

// MessagePack pieces for the cases a generic value cannot write.
elements::Bytes pack(const Value& v) { return Value::to_msgpack(v); }
// Joins encoded pieces without checking them, so a test can write a header that disagrees with
// what follows it.
elements::Bytes cat(std::initializer_list<elements::Bytes> parts) {
  elements::Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
// A fixmap marker keeps the entry count in its low four bits, so n must stay at 15 or below; 3
// gives 0x83.
elements::Bytes map_header(std::uint8_t n) { return {static_cast<std::uint8_t>(0x80 | n)}; }
// Writes the bin 8 form, whose length is a single byte, so s may have at most 255 bytes.
elements::Bytes bin(std::string_view s) {
  elements::Bytes out{0xc4, static_cast<std::uint8_t>(s.size())};
  out.insert(out.end(), s.begin(), s.end());
  return out;
}

TEST(AmpModels, RecordShapesKeysAndLengths) {
  const auto list = pack(Value::array());
  struct Case {
    const char* name;
    elements::Bytes transactions;  // read as Transactions
    std::string error;             // empty: reads, with `more` true
  };
  // A key may be a string, a binary string or an unsigned field index, where 1 means `more`.
  // Duplicates are detected across these spellings: "more" followed by 1 is refused. The bytes
  // 0xd0 0x01 also encode 1, but as a signed integer, and that is not accepted as a key. In the
  // truncated case the header promises two pairs and only one follows.
  const Case cases[] = {
      {"integer key", cat({map_header(2), pack("list"), list, pack(1), pack(true)}), ""},
      {"bin key", cat({map_header(2), bin("list"), list, bin("more"), pack(true)}), ""},
      {"array", cat({pack(Value::array({Value::array(), true}))}), ""},
      {"unknown keys skipped", cat({map_header(4), pack("list"), list, pack(7), pack(Value{{"a", {1, 2}}}),
                                    bin("x"), pack(nullptr), pack("more"), pack(true)}), ""},
      {"duplicate", cat({map_header(3), pack("more"), pack(true), pack("list"), list, pack(1), pack(false)}),
       "duplicate field `more`"},
      {"signed key", cat({map_header(2), pack("list"), list, {0xd0, 0x01}, pack(true)}),
       "invalid type: integer `1`, expected field identifier"},
      {"nil key", cat({map_header(1), pack(nullptr), pack(true)}), "invalid type: unit value, expected field identifier"},
      {"missing", cat({map_header(1), pack("list"), list}), "missing field `more`"},
      {"short array", pack(Value::array({Value::array()})), "invalid length 1, expected struct Transactions with 2 elements"},
      {"long array", pack(Value::array({Value::array(), true, 1})), "array had incorrect length, expected 2"},
      {"not a record", pack(7), "invalid type: integer `7`, expected struct Transactions"},
      {"truncated", cat({map_header(2), pack("list"), list}), "IO error while reading marker: unexpected end of file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = read_transactions(elements::ByteView(c.transactions));
    if (c.error.empty()) {
      ASSERT_TRUE(r) << r.error();
      // Each good case sends true, which shows that the value was matched to its field and not
      // left at false.
      EXPECT_TRUE(r->more);
    } else {
      ASSERT_FALSE(r);
      EXPECT_EQ(r.error(), c.error);
    }
  }

  // Nesting beyond 1024 levels fails even inside a skipped key.
  elements::Bytes deep = cat({map_header(3), pack("list"), list, pack("more"), pack(true), pack("extra")});
  // 0x91 opens an array of one element, so this is 1100 levels closed by a nil. Both required
  // fields are already present, which leaves depth as the only reason to fail.
  deep.insert(deep.end(), 1100, 0x91);
  deep.push_back(0xc0);
  auto r = read_transactions(elements::ByteView(deep));
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "depth limit exceeded");
}

TEST(AmpModels, ShortArraysTakeDefaultsOnlyForDefaultedFields) {
  // Twelve of eighteen elements. The six left out at the end all have defaults, so the record
  // still reads.
  Value ep = Value::array({false, true, 0, false, 14, 0, 1, 1, kTxid, 3, 1, 2});  // up to prevpointer
  auto page = read_transactions(Value{{"list", Value::array({Value{{"eps", Value::array({ep})}, {"block_height", 5},
      {"created_at_ts", 1000}, {"txhash", kTxid}, {"transaction_vsize", 100}, {"fee", 30}, {"rbf_optin", false}}})},
      {"more", false}});
  ASSERT_TRUE(page) << page.error();
  const auto& e = page->list[0].eps[0];
  EXPECT_EQ(e.previdx, 3u);
  EXPECT_EQ(e.prevpointer, 2u);
  EXPECT_TRUE(e.asset_tag.is_null());
  EXPECT_FALSE(e.range_proof);

  // Eight elements leave out `previdx`, which has no default.
  auto block = read_block_event(Value::array({9, 0, "h", "p"}));
  ASSERT_TRUE(block);
  EXPECT_EQ(block->count, 9u);
  // Every field of a block event is required, so the array can't be shortened at all.
  EXPECT_EQ(read_block_event(Value::array({9, 0, "h"})).error(),
            "invalid length 3, expected struct BlockEvent with 4 elements");
  // An endpoint map with eight keys reads in the test above, yet an array of eight is refused: a
  // map may omit previdx, an array may not.
  Value eight = Value::array({false, true, 0, false, 14, 0, 1, 1});
  auto r = read_transactions(Value{{"list", Value::array({Value::array({Value::array({eight}), 5, 1000, kTxid, 100,
                                                                         30, false})})},
                                   {"more", false}});
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "invalid length 8, expected struct TransactionEp with 18 elements");
}

// Here the type on the wire is wrong even where the content looks plausible: 32 raw bytes are no
// substitute for a hex txhash, and 7.0 is no integer although it is whole.
TEST(AmpModels, ValueKinds) {
  struct Case {
    const char* key;
    elements::Bytes value;
  };
  // Each replaces one field of a good Utxo and must be refused.
  const Case bad[] = {
      {"txhash", bin(std::string(32, 'a'))},
      {"txhash", pack(std::string(63, 'a'))},
      {"pt_idx", pack(7.0)},
      {"pt_idx", pack(-1)},
      {"surj_proof", pack("00")},      // hex, but no surjection proof
      {"range_proof", pack("abcd")},   // hex, but no range proof
      {"script", bin("\x51")},
      {"user_status", pack("1")},
  };
  const auto good = utxo_map();
  for (const auto& b : bad) {
    SCOPED_TRACE(b.key);
    // An array of one record, then a fixmap header for its 13 entries, 0x8d. The count comes from
    // the good map and stays correct because a bad value replaces an entry and never adds one.
    elements::Bytes bytes = {0x91, static_cast<std::uint8_t>(0x80 | good.size())};
    for (const auto& [key, value] : good.items()) {
      const auto k = pack(key);
      const auto v = key == b.key ? b.value : pack(value);
      bytes.insert(bytes.end(), k.begin(), k.end());
      bytes.insert(bytes.end(), v.begin(), v.end());
    }
    EXPECT_FALSE(read_utxos(elements::ByteView(bytes)));
  }
  // A number from the wire that does not fit where it is kept.
  EXPECT_EQ(wamp::msgpack::narrow<std::uint8_t>(255).value(), 255);
  EXPECT_EQ(wamp::msgpack::narrow<std::uint8_t>(256).error(), "numeric cast found out of range");
}

TEST(AmpModels, SelectionRules) {
  std::vector<Subaccount> subs{{"a", 0, "r0", "2of2", {}}, {"b", 3, "r3", "2of2_no_recovery", {}},
                               {"c", 1, "r1", "2of2_no_recovery", 5}};
  // Entries b and c share the type that a lacks, and b is expected although c has the lower
  // pointer.
  EXPECT_EQ(amp_subaccount(subs)->pointer, 3u);
  // The highest pointer is 3, so the next number is 4. An empty list starts at 1, and after
  // 0xffffffff no 32-bit number is left, so there is no result.
  EXPECT_EQ(*next_subaccount_number(subs), 4u);
  EXPECT_EQ(*next_subaccount_number({}), 1u);
  EXPECT_FALSE(next_subaccount_number({{"x", 0xffffffffu, "r", "t", {}}}));
  std::vector<PreviousAddress> prev{{1, 5, {1}}, {1, 9, {2}}, {1, 9, {3}}};
  // Two entries tie at 9, and the later one in the list wins.
  EXPECT_EQ(highest_previous_address(prev)->script, elements::Bytes{3});
  EXPECT_FALSE(highest_previous_address({}));

  // The result may be a bare string instead of a record; it is still a txid in display order and
  // gets reversed.
  auto br = read_broadcast_result(Value(kTxid));
  ASSERT_TRUE(br);
  EXPECT_EQ(br->txid[0], 0xff);
  EXPECT_EQ(blinding_nonces_value({"a"}).dump(), R"({"blinding_nonces":["a"]})");
}

}  // namespace
}  // namespace brevisto_amp::models
