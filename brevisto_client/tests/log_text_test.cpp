/*
 * Compares the one-line JSON text that the log gives for app requests and worker replies,
 * character by character, with fixed expected strings. Most tests run a table: each row builds a
 * protobuf message, passes it to request_log_text or reply_log_text and states the whole line, so
 * a changed member order, default or mask shows up as a mismatch. The expected lines also settle
 * which values must not be readable in a log: some become a fixed mask, others only their byte
 * count. One test goes through send_to_app instead, to compare the logged line with the message
 * that is really posted.
 */
#include "brevisto_client/log_text.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "brevisto.pb.h"
#include "brevisto_client/tests/capture_logger.h"
#include "brevisto_client/worker/replies.h"
#include "proto/codec.h"

namespace brevisto_client {
namespace {

namespace pb = brevisto::proto;

// Takes ints so that the cases can list plain hex literals; each value is cut to its low eight
// bits.
std::vector<std::uint8_t> bytes(std::initializer_list<int> list) {
  std::vector<std::uint8_t> out;
  for (int b : list) out.push_back(static_cast<std::uint8_t>(b));
  return out;
}

// Builds a message from wire bytes, for enumeration numbers the schema does not declare. For
// example 0x58 0x07 is a tag for field 11 with wire type varint, then the value 7, and the log
// shows that 7. A failed decode is reported but does not stop the test, so the row's text
// comparison still runs on whatever was read.
pb::To decoded(std::initializer_list<int> list) {
  auto b = bytes(list);
  pb::To to;
  EXPECT_TRUE(pb::decode_message(b.data(), b.size(), to).has_value());
  return to;
}

// One row of the request table. The message is built by a function when the row is checked, so
// each row starts from an empty message; the name is printed only on a mismatch.
struct ToCase {
  const char* name;
  std::function<pb::To()> make;
  const char* text;
};

// The rows fix how absence is shown: an unset optional field or oneof is null, a plain field
// prints its default, and a message with no payload case at all is the bare word null.
TEST(RequestLogText, RepresentativeRequests) {
  const ToCase cases[] = {
      {"login with a phrase",
       [] {
         pb::To to;
         to.mutable_login()->set_mnemonic("abandon ability able about");
         return to;
       },
       R"({"Login":{"phone_key":null,"wallet":{"Mnemonic":"<masked>"}}})"},
      {"login with a Jade and a phone key",
       [] {
         pb::To to;
         // The Jade id stays readable while the phone key beside it is masked, so masking is
         // decided field by field and not for the whole login.
         to.mutable_login()->set_jade_id("jade-1");
         to.mutable_login()->set_phone_key("phone-secret");
         return to;
       },
       R"({"Login":{"phone_key":"<masked>","wallet":{"JadeId":"jade-1"}}})"},
      {"login without a wallet", [] { pb::To to; to.mutable_login(); return to; },
       R"({"Login":{"phone_key":null,"wallet":null}})"},
      {"empty payload", [] { pb::To to; to.mutable_logout(); return to; }, R"({"Logout":{}})"},
      {"enumeration case", [] { pb::To to; to.set_active_page(pb::PEG_OUT); return to; },
       R"({"ActivePage":2})"},
      {"undeclared enumeration case", [] { return decoded({0x58, 0x07}); }, R"({"GetRecvAddress":7})"},
      {"undeclared enumeration field", [] { return decoded({0x52, 0x02, 0x08, 0x03}); },
       R"({"SetMemo":{"account":3,"txid":"","memo":""}})"},
      {"string escapes",
       [] {
         pb::To to;
         to.set_push_message(std::string("q\"b\\s/\n\r\t\b\f\x01\x1b\x7f\xc3\xa9", 16));
         return to;
       },
       "{\"PushMessage\":\"q\\\"b\\\\s/\\n\\r\\t\\b\\f\\u0001\\u001b\x7f\xc3\xa9\"}"},
      {"encrypt pin",
       [] {
         pb::To to;
         to.mutable_encrypt_pin()->set_pin("123456");
         to.mutable_encrypt_pin()->set_mnemonic("abandon ability able about");
         return to;
       },
       R"({"EncryptPin":{"pin":"<masked>","mnemonic":"<masked>","request_id":null}})"},
      {"decrypt pin without hmac",
       [] {
         pb::To to;
         // Only hmac is optional here, so leaving it out gives null where the four strings give
         // the mask.
         auto* d = to.mutable_decrypt_pin();
         d->set_pin("1");
         d->set_salt("2");
         d->set_encrypted_data("3");
         d->set_pin_identifier("4");
         return to;
       },
       R"({"DecryptPin":{"pin":"<masked>","salt":"<masked>","encrypted_data":"<masked>","pin_identifier":"<masked>","hmac":null,"request_id":null}})"},
      {"decrypt pin with empty hmac",
       [] {
         pb::To to;
         // Setting an empty string still marks the optional field as present, so it is masked and
         // not null. The other four are unset and masked too: the mask never tells an empty value
         // from a filled one.
         to.mutable_decrypt_pin()->set_hmac("");
         return to;
       },
       R"({"DecryptPin":{"pin":"<masked>","salt":"<masked>","encrypted_data":"<masked>","pin_identifier":"<masked>","hmac":"<masked>","request_id":null}})"},
      {"push token", [] { pb::To to; to.mutable_update_push_token()->set_token("tok"); return to; },
       R"({"UpdatePushToken":{"token":"<masked>"}})"},
      {"private order start",
       [] {
         pb::To to;
         // The order number is kept so that log lines can be matched to an order; only the private
         // id is masked.
         to.mutable_start_order()->set_order_id(7);
         to.mutable_start_order()->set_private_id("priv");
         return to;
       },
       R"({"StartOrder":{"order_id":7,"private_id":"<masked>","request_id":null}})"},
      {"connect link",
       [] {
         pb::To to;
         // The link is masked whole, scheme included, because its query carries the request id.
         to.mutable_app_link()->set_url("corvalink://login/?request_id=r1");
         return to;
       },
       R"({"AppLink":{"url":"<masked>"}})"},
      {"order submit in its own member order",
       [] {
         pb::To to;
         // Members come out in a fixed order whatever order the setters run in: private, set last,
         // lands between two_step and request_id. The accessor's trailing underscore, there
         // because private is a C++ keyword, must not reach the log.
         auto* o = to.mutable_order_submit();
         o->mutable_asset_pair()->set_base("b");
         o->mutable_asset_pair()->set_quote("q");
         o->set_base_amount(10);
         o->set_trade_dir(pb::BUY);
         o->set_private_(true);
         return to;
       },
       R"({"OrderSubmit":{"asset_pair":{"base":"b","quote":"q"},"base_amount":10,"price":null,"price_tracking":null,"trade_dir":2,"ttl_seconds":null,"two_step":false,"private":true,"request_id":null}})"},
      {"empty oneof case",
       [] {
         pb::To to;
         // Touching the case is enough to select it. A selected case without fields prints as an
         // empty object, which keeps it distinct from an unset oneof, printed as null.
         to.mutable_network_settings()->mutable_brevisto_cn();
         return to;
       },
       R"({"NetworkSettings":{"selected":{"BrevistoCn":{}}}})"},
      {"no case", [] { return pb::To(); }, "null"},
  };
  for (const auto& c : cases) EXPECT_EQ(request_log_text(c.make()), c.text) << c.name;
}

// The same row shape for messages that go to the app.
struct FromCase {
  const char* name;
  std::function<pb::From()> make;
  const char* text;
};

// Replies use two ways of hiding a value: a fixed mask, and a byte count where the length is worth
// knowing. Error texts stay readable in full.
TEST(ReplyLogText, RepresentativeReplies) {
  const FromCase cases[] = {
      {"pin data",
       [] {
         pb::From f;
         // The encrypted data is shown by length, so "e" gives <1 bytes>; the wording does not
         // change for a single byte. Salt and pin identifier are masked without a length.
         auto* d = f.mutable_encrypt_pin()->mutable_data();
         d->set_salt("s");
         d->set_encrypted_data("e");
         d->set_pin_identifier("i");
         return f;
       },
       R"({"EncryptPin":{"result":{"Data":{"salt":"<masked>","encrypted_data":"<1 bytes>","pin_identifier":"<masked>","hmac":null}},"request_id":null}})"},
      {"pin data with hmac",
       [] {
         pb::From f;
         // With encrypted_data unset the count is still printed, as <0 bytes>.
         f.mutable_encrypt_pin()->mutable_data()->set_hmac("h");
         return f;
       },
       R"({"EncryptPin":{"result":{"Data":{"salt":"<masked>","encrypted_data":"<0 bytes>","pin_identifier":"<masked>","hmac":"<masked>"}},"request_id":null}})"},
      {"pin error in full", [] { pb::From f; f.mutable_encrypt_pin()->set_error("Network error"); return f; },
       R"({"EncryptPin":{"result":{"Error":"Network error"},"request_id":null}})"},
      {"recovered phrase",
       [] {
         pb::From f;
         // Three spaces and 23 letters make the 26 in the expected text, so the count covers the
         // whole phrase and not its words.
         f.mutable_decrypt_pin()->set_mnemonic("abandon ability able about");
         return f;
       },
       R"({"DecryptPin":{"result":{"Mnemonic":"<26 bytes>"},"request_id":null}})"},
      {"decrypt error",
       [] {
         pb::From f;
         // The code is left unset and still prints as 1, so the line alone cannot tell an unset
         // code from one set to 1.
         f.mutable_decrypt_pin()->mutable_error()->set_error_msg("Wrong pin");
         return f;
       },
       R"({"DecryptPin":{"result":{"Error":{"error_msg":"Wrong pin","error_code":1}},"request_id":null}})"},
      {"login descriptors",
       [] {
         pb::From f;
         auto* info = f.mutable_login()->mutable_success();
         // Descriptors hold the wallet's blinding key, so only their lengths, 23 and 27 characters
         // here, may appear.
         info->set_native_segwit_descriptor("ct(slip77(k),elwpkh(x))");
         info->set_nested_segwit_descriptor("ct(slip77(k),elsh(wpkh(x)))");
         return f;
       },
       R"({"Login":{"result":{"Success":{"native_segwit_descriptor":"<23 bytes>","nested_segwit_descriptor":"<27 bytes>"}}}})"},
      {"blinding values",
       [] {
         pb::From f;
         f.mutable_blinded_values()->set_txid("t");
         f.mutable_blinded_values()->set_blinded_values("100,asset,abf,vbf");
         return f;
       },
       R"({"BlindedValues":{"txid":"t","result":{"BlindedValues":"<masked>"}}})"},
      {"start order: order_id before result",
       [] {
         pb::From f;
         // The result is set before the order id on purpose: the expected text has them the other
         // way round.
         f.mutable_start_order()->set_error("e");
         f.mutable_start_order()->set_order_id(7);
         return f;
       },
       R"({"StartOrder":{"order_id":7,"result":{"Error":"e"},"request_id":null}})"},
      {"accept quote: quote_id before result",
       [] {
         pb::From f;
         f.mutable_accept_quote()->mutable_success()->set_txid("t");
         f.mutable_accept_quote()->set_quote_id(5);
         return f;
       },
       R"({"AcceptQuote":{"quote_id":5,"result":{"Success":{"txid":"t"}}}})"},
      {"transaction entry",
       [] {
         pb::From f;
         auto* item = f.mutable_swap_succeed();
         item->set_id("i");
         // Negative times and amounts must keep their sign. Unset repeated fields such as
         // balances_all print as an empty array, while the unset optional confs is null.
         item->set_created_at(-5);
         auto* b = item->mutable_tx()->add_balances();
         b->set_asset_id("a");
         b->set_amount(-1);
         item->mutable_tx()->set_txid("t");
         return f;
       },
       R"({"SwapSucceed":{"id":"i","created_at":-5,"confs":null,"item":{"Tx":{"balances":[{"asset_id":"a","amount":-1}],"txid":"t","network_fee":0,"vsize":0,"memo":"","balances_all":[]}}}})"},
      {"empty map", [] { pb::From f; f.mutable_portfolio_prices(); return f; },
       R"({"PortfolioPrices":{"prices_usd":{}}})"},
      {"map entry",
       [] {
         pb::From f;
         (*f.mutable_conversion_rates()->mutable_usd_conversion_rates())["EUR"] = 0.92;
         return f;
       },
       R"({"ConversionRates":{"usd_conversion_rates":{"EUR":0.92}}})"},
      {"own order",
       [] {
         pb::From f;
         auto* o = f.mutable_own_order_created();
         // The largest 64-bit value must print with all its digits; going through a signed integer
         // would give -1, and through a double would round it.
         o->mutable_order_id()->set_id(std::numeric_limits<std::uint64_t>::max());
         o->set_trade_dir(pb::SELL);
         // 0.1 has no exact binary form; the log must give the shortest digits that read back to
         // the same double, not its long expansion.
         o->set_price(0.1);
         o->set_private_id("priv");
         return f;
       },
       R"({"OwnOrderCreated":{"order_id":{"id":18446744073709551615},"asset_pair":{"base":"","quote":""},"trade_dir":1,"orig_amount":0,"active_amount":0,"price":0.1,"price_tracking":null,"private_id":"<masked>","ttl_seconds":null,"two_step":false}})"},
      {"connect request",
       [] {
         pb::From f;
         f.mutable_signer_request()->set_req_id("r");
         f.mutable_signer_request()->set_origin("o");
         f.mutable_signer_request()->mutable_connect();
         return f;
       },
       R"({"SignerRequest":{"req_id":"r","origin":"o","ttl_milliseconds":0,"msg":{"Connect":{}}}})"},
      {"asset",
       [] {
         pb::From f;
         auto* a = f.mutable_new_asset();
         a->set_asset_id("a");
         a->set_name("n");
         a->set_ticker("t");
         a->set_precision(8);
         a->set_instant_swaps(true);
         a->set_payjoin(true);
         // A set nested message prints its list, and instant_swaps or swap_market print as plain
         // booleans, whereas the unset optional always_show is null.
         a->mutable_amp_asset_restrictions()->add_allowed_countries("CH");
         return f;
       },
       R"({"NewAsset":{"asset_id":"a","name":"n","ticker":"t","icon":"","precision":8,"instant_swaps":true,"swap_market":false,"amp_market":false,"unregistered":false,"domain":null,"domain_agent":null,"domain_agent_link":null,"always_show":null,"payjoin":true,"amp_asset_restrictions":{"allowed_countries":["CH"]}}})"},
      {"created transaction",
       [] {
         pb::From f;
         // The req message is never set, yet it is written out with its own defaults and not as
         // null.
         auto* t = f.mutable_create_tx_result()->mutable_created_tx();
         t->set_id("x");
         t->set_input_count(1);
         t->set_output_count(2);
         t->set_size(3);
         t->set_vsize(4);
         t->set_discount_vsize(5);
         t->set_network_fee(6);
         t->set_fee_per_byte(0.25);
         // The count is that of the text as stored in the field, eight characters, not of any
         // decoded form.
         t->set_pset("cHNldP8B");
         return f;
       },
       R"({"CreateTxResult":{"result":{"CreatedTx":{"id":"x","req":{"addressees":[],"utxos":[],"fee_asset_id":null,"deduct_fee_output":null,"request_id":null},"input_count":1,"output_count":2,"size":3,"vsize":4,"discount_vsize":5,"network_fee":6,"server_fee":null,"fee_per_byte":0.25,"addressees":[],"pset":"<8 bytes>"}},"request_id":null}})"},
      {"asset stats",
       [] {
         pb::From f;
         auto* s = f.mutable_asset_details()->mutable_stats();
         s->set_issued_amount(1);
         s->set_burned_amount(2);
         s->set_has_blinded_issuances(true);
         // Set last, but expected before has_blinded_issuances.
         s->set_offline_amount(4);
         return f;
       },
       R"({"AssetDetails":{"asset_id":"","stats":{"issued_amount":1,"burned_amount":2,"offline_amount":4,"has_blinded_issuances":true},"chart_url":null}})"},
      {"addresses",
       [] {
         pb::From f;
         // Enumerations are logged by number, so the account shows as 2 and the script type below
         // as 1.
         f.mutable_load_addresses()->set_account(pb::AMP_);
         auto* a = f.mutable_load_addresses()->add_addresses();
         a->set_address("c");
         a->set_index(3);
         a->set_is_internal(true);
         a->set_unconfidential_address("u");
         a->set_script_type(pb::P2WPKH);
         return f;
       },
       R"({"LoadAddresses":{"account":2,"addresses":[{"address":"c","unconfidential_address":"u","index":3,"is_internal":true,"script_type":1}],"error_msg":null,"missing_account":null}})"},
      {"account left out",
       [] {
         pb::From f;
         f.mutable_load_utxos()->set_account(pb::AMP_);
         f.mutable_load_utxos()->mutable_missing_account()->set_account(pb::AMP_);
         f.mutable_load_utxos()->mutable_missing_account()->set_reason("the AMP wallet is disconnected");
         return f;
       },
       R"({"LoadUtxos":{"account":2,"utxos":[],"error_msg":null,"missing_account":{"account":2,"reason":"the AMP wallet is disconnected"}}})"},
      {"first-declared default", [] { pb::From f; f.mutable_jade_status(); return f; },
       R"({"JadeStatus":{"status":9}})"},
      {"kept undeclared number",
       [] {
         pb::From f;
         // Protobuf keeps an enumeration number it does not know among the unknown fields. Adding
         // 42 under field number 1 imitates such a message, and the log must show the 42 and not
         // the default 9 of the row above.
         f.mutable_jade_status()->mutable_unknown_fields()->AddVarint(1, 42);
         return f;
       },
       R"({"JadeStatus":{"status":42}})"},
      {"no case", [] { return pb::From(); }, "null"},
  };
  for (const auto& c : cases) EXPECT_EQ(reply_log_text(c.make()), c.text) << c.name;
}

// The debug line shows a recovered phrase by its length; the app gets it whole.
TEST(ReplyLogText, SentPhraseIsLoggedByItsLengthAndPostedWhole) {
  // Must exist before send_to_app runs, or the debug line would not be captured.
  testing::CaptureLogger logs;
  const std::string phrase =
      "army van defense carry jealous true garbage claim echo media make crush";
  // Ties the phrase to the <71 bytes> expected below; whoever changes the phrase must change both
  // numbers.
  ASSERT_EQ(phrase.size(), 71u);
  std::vector<pb::From> posted;
  // The callback keeps a copy of each message, so the posted contents can be checked after the
  // send.
  worker::AppSender sender{[&](pb::From& m) { posted.push_back(m); return true; }};
  pb::From f;
  f.mutable_decrypt_pin()->set_mnemonic(phrase);
  worker::send_to_app(sender, f);
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].decrypt_pin().mnemonic(), phrase);
  EXPECT_TRUE(logs.has(R"(DEBUG brevisto_client::worker to ui: {"DecryptPin":{"result":{"Mnemonic":"<71 bytes>"},"request_id":null}})"));
  // Searches all captured lines, not just the debug one, for a word of the phrase, so a leak
  // through another log statement fails too.
  for (const auto& line : logs.lines()) EXPECT_EQ(line.find("jealous"), std::string::npos) << line;
}

// A sign request's PSET hash is 32 arbitrary bytes: both lines carry it
// as hex, so they stay UTF-8 and parse as JSON.
TEST(LogText, BytesFieldsAreHexAndTheLinesParseAsJson) {
  std::string hash;
  for (int i = 0; i < 32; ++i) hash += static_cast<char>(0xff - i * 8);  // 0xff, 0xf7, ... 0x07: no valid UTF-8
  // These two replace 0xd7 and 0xcf, seen as 0022 in the hex below. A zero byte would cut short
  // any C-string handling, and a raw quote would end the JSON string early.
  hash[5] = '\0';
  hash[6] = '"';
  const std::string hex = "fff7efe7df0022c7bfb7afa79f978f877f776f675f574f473f372f271f170f07";
  pb::From f;
  auto* r = f.mutable_signer_request();
  r->set_req_id("r");
  r->set_origin("o");
  r->mutable_sign()->set_network_fee(7);
  r->mutable_sign()->set_pset_hash(hash);
  pb::To to;
  to.mutable_signer_response()->set_req_id("r");
  to.mutable_signer_response()->set_accept(true);
  to.mutable_signer_response()->set_pset_hash(hash);

  const std::string reply = reply_log_text(f);
  const std::string request = request_log_text(to);
  // The raw literal stops right after the opening quote of the hash value; the hex follows, and
  // the next literal begins with the closing quote.
  EXPECT_EQ(reply, R"({"SignerRequest":{"req_id":"r","origin":"o","ttl_milliseconds":0,"msg":{"Sign":{"balances":[],"recipients":[],"network_fee":7,"pset_hash":")" +
                       hex + R"("}}}})");
  EXPECT_EQ(request, R"({"SignerResponse":{"req_id":"r","accept":true,"pset_hash":")" + hex + R"("}})");
  for (const std::string& line : {reply, request}) {
    // With exceptions off, malformed text yields a discarded value, so the check below can report
    // the offending line instead of the test ending in a throw.
    const auto parsed = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
    EXPECT_FALSE(parsed.is_discarded()) << line;
  }
}

// Whole numbers keep a trailing .0 and minus zero its sign. Plain notation holds up to
// 9007199254740992.0 and down to 0.00001; 1e16 and 1e-6 already switch to an exponent. NaN and the
// infinities become null, as JSON has no number for them.
TEST(ReplyLogText, DoubleFormat) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::pair<double, const char*> cases[] = {
      {3.0, "3.0"},
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {0.1, "0.1"},
      {-1.5, "-1.5"},
      {2.5, "2.5"},
      {12.34, "12.34"},
      {1500.0, "1500.0"},
      {1e15, "1000000000000000.0"},
      {9007199254740992.0, "9007199254740992.0"},
      {1e16, "1e16"},
      {1.2345678901234567e19, "1.2345678901234567e19"},
      {0.5, "0.5"},
      {0.001234, "0.001234"},
      {1e-5, "0.00001"},
      {1e-6, "1e-6"},
      {1.5e-7, "1.5e-7"},
      {5e-324, "5e-324"},
      {1.7976931348623157e308, "1.7976931348623157e308"},
      {nan, "null"},
      {inf, "null"},
      {-inf, "null"},
  };
  for (const auto& [value, text] : cases) {
    pb::From f;
    // This fee rate merely carries the double; the expected line wraps the same text around each
    // value.
    f.mutable_subscribed_value()->set_peg_out_next_block_fee_rate(value);
    EXPECT_EQ(reply_log_text(f),
              std::string(R"({"SubscribedValue":{"result":{"PegOutNextBlockFeeRate":)") + text + "}}}")
        << value;
  }
}

// Only REG gives Reg. Every other number tried, including 0 and 7, falls to Amp, so the name alone
// does not prove the account was a valid one.
TEST(AccountLogName, RegOrAmp) {
  EXPECT_EQ(account_log_name(pb::REG), "Reg");
  EXPECT_EQ(account_log_name(pb::AMP_), "Amp");
  EXPECT_EQ(account_log_name(0), "Amp");
  EXPECT_EQ(account_log_name(7), "Amp");
}

}  // namespace
}  // namespace brevisto_client
