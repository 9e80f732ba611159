/*
 * Tests a hash chain of signed order events against fixed vectors. Each accepted event is hashed
 * together with the chain's last hash, so a signature holds at one position only and must be made
 * from the state it will be applied to. Client events are checked first and leave the state
 * untouched when refused; server events are chained even when they do not fit the orders held. The
 * replay tests follow an order from pending to active to removed, comparing whole-state copies
 * around refused steps. The last tests pin the stored JSON: exact bytes, accepted shapes and error
 * messages.
 */
#include "brevisto_common/event_proofs.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <secp256k1.h>

#include "elements/encoding.h"
#include "base/secp_context.h"

namespace brevisto_common {
namespace {

namespace api = brevisto_api;

// Expected values below were computed independently (Python hashlib and an
// RFC 6979 signer) for the secret key 0x0101..01.
constexpr std::string_view kPublicKey = "031b84c5567b126440995d3ed5aaba0565d71e1834604819ff9c17f5e9d5dd078f";
constexpr std::string_view kProdHash = "6754af9632a2745e85c293e5aac0863370d9bd3330b9938c00cadfd215227d77";
constexpr std::string_view kTestnetHash = "9afbce9f2416520733bacb370315d32b6b2c43d6097576df1c1222859d91eecc";
// sha256(sha256("prod") || sha256({"Client":{"event":{"Ack":{"nonce":5}}}}))
constexpr std::string_view kAck5Hash = "1b7903765fb707ccf31885263217449fd9c66dd012a15aa6a962fedd527b207e";
constexpr std::string_view kAck5Signature =
    "3045022100f70d6518535384caa0e9c0c557e717fc684e97d1a21f9047c49f42c68e3c0ba702204449fc928830878df40c0250c3fcbe2f"
    "5e45a61bc3f0dbfa401f806d8bce50c4";

constexpr std::string_view kBase = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
constexpr std::string_view kQuote = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2";
constexpr std::string_view kRecv = "ex1qhtwf58hl6txm0qfnrce9davww938d890fjcwun";
constexpr std::string_view kChange = "tex1qady2u52umdq6fgf9ak77xyrmf43annrtzfznvu";

elements::SecretKey secret() {
  elements::SecretKey k;
  k.fill(1);
  return k;
}

elements::PublicKey public_key() {
  elements::PublicKey k{};
  auto bytes = elements::hex_decode(kPublicKey);
  std::copy(bytes->begin(), bytes->end(), k.begin());
  return k;
}

std::string hex(const EventHash& h) { return elements::hex_encode(elements::ByteView(h.data(), h.size())); }

api::ClientEvent ack(std::uint32_t nonce) { return api::ClientEvent{api::AckEvent{nonce}}; }

api::AddOrderEvent add_order() {
  api::AddOrderEvent add;
  add.asset_pair = {*api::AssetId::from_hex(kBase), *api::AssetId::from_hex(kQuote)};
  add.base_amount = 500;
  add.price = 0.5;
  add.price_tracking = 0.01;
  add.min_price = 0.25;
  add.trade_dir = api::TradeDir::Buy;
  add.ttl = brevisto_types::DurationMs{60000};
  add.receive_address = *api::LiquidAddress::parse(kRecv);
  add.change_address = *api::LiquidAddress::parse(kChange);
  add.client_order_id = "mine-1";
  return add;
}

// EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile in a
// function that returns one. A failed parse is therefore recorded and the caller goes on with
// whatever e holds.
api::ServerEvent server(std::string_view json) {
  api::ServerEvent e;
  api::ReadError err;
  EXPECT_TRUE(api::from_json(json, e, err)) << err.text();
  return e;
}

// Signs at the current position and applies, as the server's echo of our own event would.
void apply_own(EventProofs& p, api::ClientEvent e) {
  // Sign before the move: the signature covers both the event and p.last_hash, and e may be
  // emptied by the next line. Signing against an older copy of p would give a signature that the
  // apply refuses.
  const std::string sig = sign_client_event(p, e, secret());
  auto r = event_proofs_apply_client(p, std::move(e), sig);
  ASSERT_TRUE(r) << r.error().text();
}

class EventProofsTest : public ::testing::Test {
 protected:
  EventProofs p = event_proofs_new(brevisto_types::Env::Prod, public_key());
};

TEST_F(EventProofsTest, FreshChainAndTheAcknowledgementVector) {
  EXPECT_EQ(hex(p.last_hash), kProdHash);
  EXPECT_EQ(hex(event_proofs_new(brevisto_types::Env::Testnet, public_key()).last_hash), kTestnetHash);
  EXPECT_EQ(p.count, 0u);

  EXPECT_EQ(hex(event_proofs_hash(p.last_hash, api::EventWithoutSignature{api::UnsignedClientEvent{ack(5)}})),
            kAck5Hash);
  const std::string sig = sign_client_event(p, ack(5), secret());
  EXPECT_EQ(sig, kAck5Signature);  // RFC 6979 nonce, low S, DER
  // On success verify returns the hash the chain would have after this event, the same value that
  // add_event later stores in last_hash.
  auto h = event_proofs_verify(p, ack(5), sig);
  ASSERT_TRUE(h) << h.error().text();
  EXPECT_EQ(hex(*h), kAck5Hash);
  EXPECT_EQ(p.count, 0u);  // signing and verifying change nothing

  // As the market login reply carries it.
  api::EventWithSignature echoed;
  api::ReadError err;
  ASSERT_TRUE(api::from_json(R"({"Client":{"event":{"Ack":{"nonce":5}},"signature":")" + sig + "\"}}", echoed, err))
      << err.text();
  ASSERT_TRUE(event_proofs_add_event(p, echoed));
  EXPECT_EQ(hex(p.last_hash), kAck5Hash);
  EXPECT_EQ(p.count, 1u);
  // last_hash is now kAck5Hash, so the same Ack hashes to another value and the old signature no
  // longer matches. This is what stops an event from being replayed.
  EXPECT_FALSE(event_proofs_add_event(p, echoed));  // the same signature one position on
  EXPECT_TRUE(p.pending_orders.empty());
  EXPECT_TRUE(p.active_orders.empty());
}

TEST_F(EventProofsTest, RefusedSignaturesChangeNothing) {
  const std::string good = sign_client_event(p, ack(5), secret());
  // The same signature with S replaced by n - S: valid maths, but high S.
  std::string high_s;
  {
    auto der = elements::hex_decode(good);
    secp256k1_ecdsa_signature sig;
    ASSERT_EQ(secp256k1_ecdsa_signature_parse_der(base::secp_context(), &sig, der->data(), der->size()), 1);
    std::array<unsigned char, 64> compact{};
    secp256k1_ecdsa_signature_serialize_compact(base::secp_context(), compact.data(), &sig);
    // n - s over the big-endian lower half.
    static const unsigned char n[32] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                        0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xBA, 0xAE, 0xDC, 0xE6, 0xAF, 0x48,
                                        0xA0, 0x3B, 0xBF, 0xD2, 0x5E, 0x8C, 0xD0, 0x36, 0x41, 0x41};
    int borrow = 0;
    // Long subtraction from the least significant byte upwards, because each borrow goes to the
    // next higher byte. The last two bytes of s in kAck5Signature are 50 c4: at i = 31, 65 - 196 =
    // -131 is stored as 125 with a borrow, and at i = 30, 65 - 80 - 1 = -16 is stored as 240 with
    // a borrow. s is below n, so no borrow is left at the end.
    for (int i = 31; i >= 0; --i) {
      int d = n[i] - compact[32 + i] - borrow;
      borrow = d < 0;
      compact[32 + i] = static_cast<unsigned char>(d + (borrow ? 256 : 0));
    }
    // Parsing only requires r and s to be below n, so the high s gets through here; secp256k1
    // turns it down later, in verification, which accepts low s only.
    ASSERT_EQ(secp256k1_ecdsa_signature_parse_compact(base::secp_context(), &sig, compact.data()), 1);
    std::array<unsigned char, 72> out{};
    std::size_t len = out.size();
    secp256k1_ecdsa_signature_serialize_der(base::secp_context(), out.data(), &len, &sig);
    high_s = elements::hex_encode(elements::ByteView(out.data(), len));
  }
  // Made one position further on (after one more event).
  EventProofs later = p;
  apply_own(later, ack(1));
  const std::string other_position = sign_client_event(later, ack(5), secret());

  struct Case {
    std::string signature;
    std::string prefix;
  };
  // The 3006020101 row announces 6 content bytes but carries 3, and 146 hex zeros make 73 bytes,
  // one more than a DER signature can have. The last three rows decode properly and fail only in
  // verification.
  const Case cases[] = {
      {"not hex", "invalid signature: "},
      {"", "invalid signature: "},
      {"3006020101", "invalid signature: "},  // truncated DER
      {std::string(146, '0'), "invalid signature: "},  // longer than 72 bytes
      {other_position, "signature verification failed: "},
      {high_s, "signature verification failed: "},
      {sign_client_event(p, ack(6), secret()), "signature verification failed: "},  // another event
  };
  for (const auto& c : cases) {
    const EventProofs before = p;
    auto r = event_proofs_apply_client(p, ack(5), c.signature);
    ASSERT_FALSE(r) << c.signature;
    // Refused means nothing was applied. OrderMismatch, in the server event tests below, comes
    // with a chain that has moved on.
    EXPECT_EQ(r.error().kind, EventProofError::Kind::Refused);
    EXPECT_EQ(r.error().text().rfind(c.prefix, 0), 0u) << r.error().text();
    EXPECT_EQ(p, before);
  }
}

TEST_F(EventProofsTest, ReplayOfAnOrderLife) {
  apply_own(p, api::ClientEvent{add_order()});
  ASSERT_EQ(p.pending_orders.size(), 1u);
  // The client does not know the creation time; it stays 0 until OrderCreated brings the server's.
  EXPECT_EQ(p.pending_orders.front().created_at.value, 0u);
  EXPECT_EQ(p.pending_orders.front().client_order_id, "mine-1");

  {  // a second order before the server confirmed the first is refused whole
    const EventProofs before = p;
    api::ClientEvent second{add_order()};
    // The signature is valid for this position, so the refusal comes from the pending order alone.
    // One pending order at a time is what lets OrderCreated, which names no client order, be
    // matched to it.
    auto r = event_proofs_apply_client(p, second, sign_client_event(p, second, secret()));
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().text(), "Condition failed: `self.pending_orders.is_empty()`");
    EXPECT_EQ(p, before);
  }

  // Server events as the market login reply carries them.
  auto add_server = [&](std::string_view json) {
    // These entries carry no signature, or one that is not looked at: the first NewSwap below has
    // the text "ignored" there and is still accepted.
    api::EventWithSignature e;
    api::ReadError err;
    ASSERT_TRUE(api::from_json(json, e, err)) << err.text();
    auto r = event_proofs_add_event(p, std::move(e));
    ASSERT_TRUE(r) << r.error().text();
  };
  add_server(R"({"Server":{"event":{"OrderCreated":{"order_id":17,"created_at":1700000000000}}}})");
  EXPECT_TRUE(p.pending_orders.empty());
  ASSERT_TRUE(p.active_orders.contains(17));
  EXPECT_EQ(p.active_orders.at(17).created_at.value, 1700000000000u);

  api::EditOrderEvent edit;
  edit.order_id = api::OrdId{17};
  edit.price = 0.75;
  apply_own(p, api::ClientEvent{edit});
  const EventOrder& o = p.active_orders.at(17);
  EXPECT_EQ(o.price->value(), 0.75);
  EXPECT_EQ(o.price_tracking->value(), 0.01);  // kept: an edit never clears a field
  EXPECT_EQ(o.min_price->value(), 0.25);
  EXPECT_FALSE(o.max_price);
  EXPECT_EQ(o.base_amount, 500u);

  add_server(R"({"Server":{"event":{"OrderEdited":{"order_id":17,"updated_at":1700000005000}}}})");
  // OrderEdited overwrites created_at with its updated_at, so the field holds the time of the last
  // change confirmed by the server, not only of the creation.
  EXPECT_EQ(p.active_orders.at(17).created_at.value, 1700000005000u);

  const std::string txid(64, 'a');
  // A swap takes its base_amount off the order: 500 - 600 stops at 0 instead of wrapping or
  // failing.
  add_server(R"({"Server":{"event":{"NewSwap":{"created_at":1,"order_id":17,"hist_id":1,"base_amount":600,)"
             R"("quote_amount":1,"price":0.5,"txid":")" + txid + R"("}},"signature":"ignored"}})");
  EXPECT_EQ(p.active_orders.at(17).base_amount, 0u);  // saturates
  // A swap for an order not held is no error: it changes no order, yet it is chained and counted.
  const auto before_unknown = p.active_orders;
  add_server(R"({"Server":{"event":{"NewSwap":{"created_at":1,"order_id":99,"hist_id":2,"base_amount":1,)"
             R"("quote_amount":1,"price":0.5,"txid":")" + txid + R"("}}}})");
  EXPECT_EQ(p.active_orders, before_unknown);

  add_server(R"({"Server":{"event":{"OrderRemoved":{"order_id":17}}}})");
  EXPECT_TRUE(p.active_orders.empty());
  // Seven accepted events: the add, OrderCreated, the edit, OrderEdited, two swaps and
  // OrderRemoved. The refused second order was not counted.
  EXPECT_EQ(p.count, 7u);

  {  // an edit of an order we do not hold is refused
    const EventProofs before = p;
    auto r = event_proofs_apply_client(p, api::ClientEvent{edit}, sign_client_event(p, api::ClientEvent{edit}, secret()));
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().text(), "can't find order 17");
    EXPECT_EQ(p, before);
  }
}

// A server event that does not fit our orders is still chained, so our chain
// stays equal to the server's and later signatures keep verifying there.
TEST_F(EventProofsTest, ServerEventsThatDoNotFitStayInStepWithTheServer) {
  // A separate chain stands for the server's. It is advanced by hashing alone, so it does not
  // depend on whether p accepts the event.
  EventHash server_chain = p.last_hash;
  auto server_side = [&](const api::ServerEvent& e) {
    server_chain = event_proofs_hash(server_chain, api::EventWithoutSignature{api::ServerEventRecord{e}});
  };
  struct Case {
    std::string event;
    std::string error;
  };
  const Case cases[] = {
      {R"({"OrderCreated":{"order_id":17,"created_at":5}})", "can't find pending order 17"},
      {R"({"OrderEdited":{"order_id":4,"updated_at":5}})", "can't find order 4"},
      {R"({"OrderRemoved":{"order_id":4}})", "can't find order 4"},
  };
  std::uint64_t count = 0;
  for (const auto& c : cases) {
    const auto e = server(c.event);
    server_side(e);
    // Apply returns an error and still moves the state: hash and count advance although the order
    // change fails. A caller must not take this error as a sign that nothing happened.
    auto r = event_proofs_apply(p, e);
    ASSERT_FALSE(r) << c.event;
    EXPECT_EQ(r.error().kind, EventProofError::Kind::OrderMismatch);
    EXPECT_EQ(r.error().text(), c.error);
    EXPECT_EQ(p.last_hash, server_chain);
    EXPECT_EQ(p.count, ++count);
    EXPECT_TRUE(p.active_orders.empty());
  }

  // A duplicate order id drops the pending order taken for it.
  apply_own(p, api::ClientEvent{add_order()});
  server_chain = p.last_hash;
  const auto created = server(R"({"OrderCreated":{"order_id":3,"created_at":5}})");
  ASSERT_TRUE(event_proofs_apply(p, created));
  apply_own(p, api::ClientEvent{add_order()});
  server_chain = p.last_hash;
  server_side(created);
  // The pending order is removed before the check on id 3 fails, so the list ends up empty while
  // active_orders still holds one order.
  auto dup = event_proofs_apply(p, created);
  ASSERT_FALSE(dup);
  EXPECT_EQ(dup.error().text(), "Condition failed: `!self.active_orders.contains_key(order_id)`");
  EXPECT_TRUE(p.pending_orders.empty());
  EXPECT_EQ(p.active_orders.size(), 1u);
  EXPECT_EQ(p.last_hash, server_chain);

  // Our next event is signed at the server's position.
  const std::string sig = sign_client_event(p, ack(9), secret());
  EventProofs server_copy = p;
  server_copy.last_hash = server_chain;
  EXPECT_TRUE(event_proofs_verify(server_copy, ack(9), sig));
}

// ---- stored form ------------------------------------------------------------

constexpr std::string_view kFreshStored =
    R"({"last_hash":[103,84,175,150,50,162,116,94,133,194,147,229,170,192,134,51,112,217,189,51,48,185,147,140,0,)"
    R"(202,223,210,21,34,125,119],"pending_orders":[],"active_orders":{},)"
    R"("public_key":"031b84c5567b126440995d3ed5aaba0565d71e1834604819ff9c17f5e9d5dd078f","count":0})";

// The argument carries its own leading comma, so passing an empty string leaves valid JSON without
// created_at. The error tests cut into this text by searching for exact substrings, so spacing and
// member order matter.
std::string order_text(std::string_view created_at_member = R"(,"created_at":12)") {
  return std::string(R"({"asset_pair":{"base":")") + std::string(kBase) + R"(","quote":")" + std::string(kQuote) +
         R"("},"base_amount":500,"price":0.5,"price_tracking":null,"min_price":null,"max_price":null,)"
         R"("trade_dir":"Buy","ttl":null,"receive_address":")" +
         std::string(kRecv) + R"(","change_address":")" + std::string(kChange) +
         R"(","private":true,"client_order_id":null)" + std::string(created_at_member) + "}";
}

TEST_F(EventProofsTest, StoredFormIsByteExactAndRoundTrips) {
  // Two writers must agree byte for byte, one returning text and the other a JSON value. The equal
  // dump also shows that the value keeps the member order, as a sorted object would put
  // active_orders first.
  EXPECT_EQ(write_event_proofs_text(p), kFreshStored);
  EXPECT_EQ(write_event_proofs(p).dump(), kFreshStored);

  apply_own(p, api::ClientEvent{add_order()});
  ASSERT_TRUE(event_proofs_apply(p, server(R"({"OrderCreated":{"order_id":12,"created_at":1700000000000}})")));
  api::AddOrderEvent bare = add_order();
  bare.price_tracking.reset();
  bare.min_price.reset();
  bare.ttl.reset();
  bare.client_order_id.reset();
  bare.price = 3.0;
  apply_own(p, api::ClientEvent{bare});

  const std::string text = write_event_proofs_text(p);
  EXPECT_NE(text.find(R"("active_orders":{"12":{"asset_pair":)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("price":3.0,"price_tracking":null,"min_price":null,"max_price":null,"trade_dir":"Buy","ttl":null,)"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(R"("private":false,"client_order_id":null,"created_at":0}])"), std::string::npos) << text;

  // json::parse sorts object members by name, so this read shows that fields are found by name;
  // the ordered value read next has them in written order.
  auto back = read_event_proofs(nlohmann::json::parse(text));
  ASSERT_TRUE(back) << back.error().text();
  EXPECT_EQ(*back, p);
  auto ordered = read_event_proofs(write_event_proofs(p));
  ASSERT_TRUE(ordered);
  EXPECT_EQ(*ordered, p);
  EXPECT_EQ(write_event_proofs_text(*back), text);
}

TEST_F(EventProofsTest, StoredFormReadsEveryAcceptedShape) {
  const std::string hash = "[103,84,175,150,50,162,116,94,133,194,147,229,170,192,134,51,112,217,189,51,48,185,147,"
                           "140,0,202,223,210,21,34,125,119]";
  const std::string key = "\"" + std::string(kPublicKey) + "\"";
  const std::string order = order_text();
  // Differs from order_text in form only: members in another order, empty optionals left out,
  // trade_dir as a one-member object, asset_pair as an array, and an unknown member that the
  // reader skips.
  const std::string without_optionals = std::string(R"({"created_at":12,"private":true,"change_address":")") +
                                        std::string(kChange) + R"(","receive_address":")" + std::string(kRecv) +
                                        R"(","trade_dir":{"Buy":null},"price":0.5,"base_amount":500,)"
                                        R"("asset_pair":[")" + std::string(kBase) + R"(",")" + std::string(kQuote) +
                                        R"("],"extra":[1,{"x":2}]})";
  const std::string object_form = R"({"last_hash":)" + hash + R"(,"pending_orders":[],"active_orders":{"12":)" +
                                  order + R"(},"public_key":)" + key + R"(,"count":3})";
  // The three rows are an object in written order, an object in another order with an unknown
  // member, and an array whose elements count by position: last_hash, pending_orders,
  // active_orders, public_key, count.
  const std::string texts[] = {
      object_form,
      R"({"count":3,"unknown":null,"public_key":)" + key + R"(,"active_orders":{"12":)" + without_optionals +
          R"(},"pending_orders":[],"last_hash":)" + hash + "}",
      "[" + hash + ",[],{\"12\":" + order + "}," + key + ",3]",
  };
  auto expected = read_event_proofs(nlohmann::json::parse(object_form));
  ASSERT_TRUE(expected) << expected.error().text();
  EXPECT_EQ(expected->count, 3u);
  ASSERT_TRUE(expected->active_orders.contains(12));
  const EventOrder& o = expected->active_orders.at(12);
  EXPECT_FALSE(o.price_tracking || o.min_price || o.max_price || o.ttl || o.client_order_id);
  EXPECT_TRUE(o.is_private);
  for (const auto& t : texts) {
    auto r = read_event_proofs(nlohmann::json::parse(t));
    ASSERT_TRUE(r) << t << ": " << r.error().text();
    EXPECT_EQ(*r, *expected) << t;
  }
  auto single = read_event_order(nlohmann::json::parse(order));
  ASSERT_TRUE(single);
  EXPECT_EQ(*single, o);
}

TEST_F(EventProofsTest, StoredFormErrors) {
  const std::string key = "\"" + std::string(kPublicKey) + "\"";
  auto with = [&](std::string hash, std::string active, std::string public_key) {
    return R"({"last_hash":)" + hash + R"(,"pending_orders":[],"active_orders":)" + active +
           R"(,"public_key":)" + public_key + R"(,"count":0})";
  };
  std::string h31 = "[";
  for (int i = 0; i < 31; ++i) h31 += (i ? ",1" : "1");
  const std::string h32 = h31 + ",1]";
  h31 += "]";
  std::string h256 = h32;
  h256.replace(h256.size() - 2, 1, "256");
  std::string long_pair = order_text();
  // Has to match order_text() character for character: if find returned npos, replace would throw
  // std::out_of_range.
  const std::string pair_object =
      std::string(R"({"base":")") + std::string(kBase) + R"(","quote":")" + std::string(kQuote) + R"("})";
  long_pair.replace(long_pair.find(pair_object), pair_object.size(),
                    "[\"" + std::string(kBase) + "\",\"" + std::string(kQuote) + "\",1]");
  struct Case {
    std::string text;
    std::string error;  // part of the reader's message
  };
  // Arrays that are too long are counted to their end, so the message gives the full length: 32 +
  // 2 = 34 hash bytes, 5 + 2 = 7 fields, 2 + 1 = 3 assets. The duplicate row replaces the opening
  // brace to put count in twice. The key "0200" is valid hex but too short.
  const Case cases[] = {
      {with(h31, "{}", key), "invalid length 31"},
      {with(h256, "{}", key), "256"},
      {with(h32.substr(0, h32.size() - 1) + ",1,1]", "{}", key), "invalid length 34, expected fewer elements in array"},
      {with(h32, "{}", "\"02zz\""), "an ASCII hex string representing a public key"},
      {with(h32, "{}", "\"0200\""), "an ASCII hex string representing a public key"},
      {with(h32, R"({"abc":)" + order_text() + "}", key), "abc"},
      {with(h32, R"({"1":)" + order_text("") + "}", key), "missing field `created_at`"},
      {with(h32, "{}", key).replace(0, 1, R"({"count":1,)"), "duplicate field `count`"},
      {R"({"last_hash":)" + h32 + "}", "missing field `pending_orders`"},
      {"[" + h32 + ",[],{}]", "invalid length 3, expected struct EventProofs with 5 elements"},
      // Elements left over after the last field, at any level.
      {"[" + h32 + ",[],{}," + key + ",0,1,2]", "invalid length 7, expected fewer elements in array"},
      {with(h32, R"({"1":)" + long_pair + "}", key), "invalid length 3, expected fewer elements in array"},
      {"true", "invalid type"},
  };
  for (const auto& c : cases) {
    // Reads the text itself, since json::parse keeps only one of two equal keys and the duplicate
    // count would go unnoticed.
    auto r = read_event_proofs_text(c.text);
    ASSERT_FALSE(r) << c.text;
    EXPECT_NE(r.error().text().find(c.error), std::string::npos) << c.text << " -> " << r.error().text();
  }
  std::string bad_address = order_text();
  bad_address.replace(bad_address.find(kRecv), kRecv.size(), "not-an-address");
  EXPECT_FALSE(read_event_order(nlohmann::json::parse(bad_address)));
}

}  // namespace
}  // namespace brevisto_common
