/*
 * Runs the client's encrypt and decrypt against a local test server and checks results, recorded
 * requests and error mapping. An encrypt first makes a handshake and then a set call, while
 * decrypt uses the get call to fetch the key again. Tests steer the server by setting a fault or
 * by installing a writer that composes the handshake or reply text. Both settings stay in force on
 * that server until changed, so the order of steps within a test matters.
 */
#include "kivro_pin_client/pin_client.h"

#include <gtest/gtest.h>

#include "testing/pin_server/pin_server.h"

namespace kivro_pin_client {
namespace {

using brevisto_testing::pin_server::Fault;
using brevisto_testing::pin_server::PinServer;
using brevisto_testing::pin_server::ReplyContext;
using Kind = PinClientError::Kind;
namespace ps = brevisto_testing::pin_server;

// The server's own CA file is added to the agent so that its TLS certificate is accepted. The
// endpoint and key are dereferenced unchecked, as the server is expected to supply well-formed
// ones.
PinClient client_for(const PinServer& server, std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
  kivro_common::HttpAgentOptions options;
  options.extra_ca_file = server.ca_file();
  options.timeout = timeout;
  return PinClient(kivro_common::HttpAgent(options), *PinClient::normalize_endpoint(server.url()),
                   *PinClient::parse_public_key(server.public_key_hex()));
}

// Seven bytes, short enough to fit with its padding in a single 16-byte block.
const Bytes kSecret = {'a', 'b', 'a', 'n', 'd', 'o', 'n'};

TEST(PinClient, EncryptThenDecryptOverTheRealExchange) {
  PinServer server;
  const PinClient client = client_for(server);
  auto data = encrypt(client, kSecret, "123456");
  ASSERT_TRUE(data) << data.error().debug();
  EXPECT_EQ(data->pin_identifier.size(), 32u);
  EXPECT_EQ(data->salt.size(), 16u);
  ASSERT_TRUE(data->hmac);
  EXPECT_EQ(data->hmac->size(), 32u);
  // 7 bytes of secret and 9 of padding make one block. The salt is stored separately and is not
  // counted here.
  EXPECT_EQ(data->encrypted_data.size(), 16u);

  // The same secret and PIN must still give an unrelated record, because identifier and salt are
  // drawn anew for each encryption.
  auto again = encrypt(client, kSecret, "123456");
  ASSERT_TRUE(again);
  EXPECT_NE(again->pin_identifier, data->pin_identifier);
  EXPECT_NE(again->salt, data->salt);
  EXPECT_NE(again->encrypted_data, data->encrypted_data);
  EXPECT_NE(again->hmac, data->hmac);

  auto plain = decrypt(client, *data, "123456");
  ASSERT_TRUE(plain) << plain.error().debug();
  EXPECT_EQ(*plain, kSecret);

  // Both calls named the same slot: the public key of the PIN identifier.
  auto calls = server.calls();
  // Two encrypts and one decrypt so far. Index 1 is the second encrypt, whose new identifier gives
  // it another slot.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].operation, "set_pin");
  EXPECT_EQ(calls[2].operation, "get_pin");
  EXPECT_EQ(calls[0].slot, calls[2].slot);
  EXPECT_NE(calls[0].slot, calls[1].slot);
  // The record stores the identifier as a byte vector, while public_key_of takes a fixed 32-byte
  // array, hence the copy. The identifier acts as a secret key here, and the server sees its
  // public key.
  Bytes32 id{};
  std::copy(data->pin_identifier.begin(), data->pin_identifier.end(), id.begin());
  const Bytes33 expected_slot = public_key_of(id);
  EXPECT_EQ(calls[0].slot, Bytes(expected_slot.begin(), expected_slot.end()));

  // The record is intact and just the PIN differs, so the failure has to be reported as a wrong
  // PIN and not as a damaged record.
  auto wrong = decrypt(client, *data, "654321");
  ASSERT_FALSE(wrong);
  EXPECT_EQ(wrong.error().kind(), Kind::InvalidPin);
  EXPECT_EQ(wrong.error().text(), "The PIN is not valid");
}

TEST(PinClient, WireShapeOfTheRequests) {
  PinServer server;
  ASSERT_TRUE(encrypt(client_for(server), kSecret, "1"));
  auto reqs = server.requests();
  // One encrypt costs two HTTP requests, the handshake and the set call.
  ASSERT_EQ(reqs.size(), 2u);
  // A bare host serializes with a "/", so the paths begin with two slashes.
  EXPECT_EQ(reqs[0].target, "//start_handshake");
  EXPECT_EQ(reqs[0].method, "POST");
  EXPECT_EQ(reqs[0].header("content-length"), "0");
  EXPECT_FALSE(reqs[0].header("content-type"));
  EXPECT_TRUE(reqs[0].body.empty());
  EXPECT_EQ(reqs[1].target, "//set_pin");
  EXPECT_EQ(reqs[1].header("content-type"), "application/json");
  const std::string& body = reqs[1].body;
  // The JSON is written compactly. The searches below rely on that, since they look for a name,
  // colon and quote with nothing in between.
  EXPECT_EQ(body.find(' '), std::string::npos);
  const auto cke = body.find("\"cke\":\""), ed = body.find("\"encrypted_data\":\""),
             mac = body.find("\"hmac_encrypted_data\":\""), ske = body.find("\"ske\":\"");
  // Position 1 is directly after the opening brace, so cke is the first member. The comparisons
  // that follow fix the order of the other three.
  EXPECT_EQ(cke, 1u);
  EXPECT_LT(cke, ed);
  EXPECT_LT(ed, mac);
  EXPECT_LT(mac, ske);
  // The searched text is 18 characters long, so ed + 18 is the first hex digit. The closing quote
  // must come 320 digits later, two for each byte.
  EXPECT_EQ(body.find('"', ed + 18), ed + 18 + 320);  // 160 bytes of encrypted payload
}

TEST(PinClient, NormalizesEndpointsAndKeys) {
  // Scheme and host are lowercased and a bare host gains a slash, whereas an existing path is kept
  // without a trailing slash.
  EXPECT_EQ(PinClient::normalize_endpoint("https://pin.example"), "https://pin.example/");
  EXPECT_EQ(PinClient::normalize_endpoint("HTTPS://Pin.Example:8443"), "https://pin.example:8443/");
  EXPECT_EQ(PinClient::normalize_endpoint("https://pin.example/base"), "https://pin.example/base");
  // Refused are another scheme, a missing scheme and an address that carries user credentials.
  EXPECT_FALSE(PinClient::normalize_endpoint("ftp://pin.example"));
  EXPECT_FALSE(PinClient::normalize_endpoint("pin.example"));
  EXPECT_FALSE(PinClient::normalize_endpoint("https://user:pw@pin.example"));
  // A compressed key: 66 hex digits, made of the 02 prefix and the 32-byte X coordinate.
  const std::string g = "0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798";
  EXPECT_TRUE(PinClient::parse_public_key(g));
  // Without the prefix 64 digits remain. The next key has the right length, but 04 marks an
  // uncompressed point, which would need 65 bytes. The last one has a prefix of 00, which no
  // compressed point uses.
  EXPECT_FALSE(PinClient::parse_public_key(g.substr(2)));
  EXPECT_FALSE(PinClient::parse_public_key("04" + g.substr(2)));
  EXPECT_FALSE(PinClient::parse_public_key(std::string(66, '0')));
}

TEST(PinClient, ServerFaultsMapToTheirErrors) {
  // When ok is true the fault has to be tolerated, and kind and text are not looked at.
  struct Case {
    Fault fault;
    bool ok;
    Kind kind;
    const char* text;
  };
  const Case cases[] = {
      {Fault::HandshakeUncompressedSke, true, {}, ""},
      {Fault::HandshakeExtraMember, true, {}, ""},
      {Fault::HandshakeArrayForm, true, {}, ""},
      {Fault::HandshakeStatus500, false, Kind::HandshakeFailed, "Failed handshake with PIN server"},
      {Fault::HandshakeBadSignature, false, Kind::Secp256k1, "signature failed verification"},
      {Fault::HandshakeMissingSig, false, Kind::Json, "missing field `sig`"},
      {Fault::RequestStatus500, false, Kind::ServerCallFailed, "Failed calling the PIN server"},
      {Fault::ReplyBadMac, false, Kind::InvalidResponse, "Received an invalid response from the PIN server"},
      {Fault::ReplyNotHex, false, Kind::BitcoinHexToBytesError, "invalid char, failed to create bytes from hex"},
      {Fault::ReplyShortHmac, false, Kind::InvalidHmac, "Invalid HMAC"},
      {Fault::ReplyWrongKeyLength, false, Kind::InvalidResponse, "Received an invalid response from the PIN server"},
  };
  PinServer server;
  const PinClient client = client_for(server);
  for (const auto& c : cases) {
    // All cases share one loop body, so the trace adds the fault's number to a failure message.
    SCOPED_TRACE(static_cast<int>(c.fault));
    server.set_fault(c.fault);
    auto r = encrypt(client, kSecret, "0000");
    if (c.ok) {
      ASSERT_TRUE(r) << r.error().debug();
      // Cleared before decrypting, so that the round trip tests the record made under the fault
      // and not a second faulty exchange.
      server.set_fault(Fault::None);
      EXPECT_EQ(decrypt(client, *r, "0000").value(), kSecret);
      continue;
    }
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind(), c.kind) << r.error().debug();
    EXPECT_EQ(r.error().text(), c.text);
  }
  // Kept out of the table because the parser's wording is not pinned down here, just the kind and
  // that some text exists.
  server.set_fault(Fault::ReplyMalformedJson);
  auto r = encrypt(client, kSecret, "0000");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind(), Kind::Json);
  EXPECT_FALSE(r.error().text().empty());

  // Nesting past the reader's budget, in the handshake and in a reply, is
  // refused before any value is built.
  server.set_fault(Fault::None);
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  server.set_handshake_writer([&](const brevisto_testing::pin_server::HandshakeSigner&) { return deep; });
  auto h = encrypt(client, kSecret, "0000");
  ASSERT_FALSE(h);
  EXPECT_EQ(h.error().kind(), Kind::Json);
  // The text starts with nothing but opening brackets, so column 128 is the 128th level. The
  // reader stops there and never reaches the other brackets.
  EXPECT_EQ(h.error().text(), "recursion limit exceeded at line 1 column 128");
}

TEST(PinClient, ServerDownOrSilent) {
  // Declared outside the block because they are needed after the server in it has been destroyed.
  std::string url, key, ca;
  {
    PinServer server;
    url = server.url();
    key = server.public_key_hex();
    ca = server.ca_file();
  }
  kivro_common::HttpAgentOptions options;
  options.extra_ca_file = ca;
  const PinClient down(kivro_common::HttpAgent(options), *PinClient::normalize_endpoint(url),
                       *PinClient::parse_public_key(key));
  auto r = encrypt(down, kSecret, "1");
  ASSERT_FALSE(r);
  // The handshake is the first request of an encrypt, so an unreachable server shows up there.
  EXPECT_EQ(r.error().kind(), Kind::HandshakeFailed);

  // Only the get/set call hangs; the deadline leaves the handshake room on a
  // loaded machine.
  PinServer silent;
  silent.set_fault(Fault::Hang);
  // The handshake still succeeds, so running into the two-second timeout is reported as a failed
  // server call.
  auto t = encrypt(client_for(silent, std::chrono::seconds(2)), kSecret, "1");
  ASSERT_FALSE(t);
  EXPECT_EQ(t.error().kind(), Kind::ServerCallFailed);
  silent.stop();
}

TEST(PinClient, ReplyEdgeCasesWithAValidMac) {
  PinServer server;
  const PinClient client = client_for(server);
  // Signs whatever bytes it is given with the right MAC key, so a refusal must come from the
  // checks on length or decryption. The writer stays installed after this returns, so it holds its
  // own copy of the bytes.
  auto with_encrypted_key = [&](Bytes encrypted_key) {
    server.set_reply_writer([encrypted_key](const ReplyContext& ctx) {
      const auto mac = ps::hmac(ctx.response_mac_key, encrypted_key);
      return "{\"encrypted_key\":\"" + ps::hex(encrypted_key) + "\",\"hmac\":\"" +
             ps::hex(Bytes(mac.begin(), mac.end())) + "\"}";
    });
    return encrypt(client, kSecret, "1");
  };
  auto iv_only = with_encrypted_key(Bytes(16, 3));  // 32 hex digits, empty ciphertext
  ASSERT_FALSE(iv_only);
  EXPECT_EQ(iv_only.error().kind(), Kind::Decryption);
  // Tells a reply that could not be decrypted from a stored record that could not; both share the
  // Decryption kind.
  EXPECT_TRUE(iv_only.error().in_reply());
  // One byte less than an IV, so there is nothing to split and the reply counts as invalid before
  // any decryption.
  auto short_key = with_encrypted_key(Bytes(15, 3));  // 30 hex digits
  ASSERT_FALSE(short_key);
  EXPECT_EQ(short_key.error().kind(), Kind::InvalidResponse);

  server.set_reply_writer([](const ReplyContext&) {
    return std::string(R"({"encrypted_key":"00","encrypted_key":"00","hmac":"00"})");
  });
  // A repeated member is refused while parsing, so the values and the MAC do not come into play.
  auto twice = encrypt(client, kSecret, "1");
  ASSERT_FALSE(twice);
  EXPECT_EQ(twice.error().kind(), Kind::Json);
  EXPECT_EQ(twice.error().text(), "duplicate field `encrypted_key`");

  // The array form of the reply is read like the object.
  server.set_reply_writer([](const ReplyContext& ctx) {
    // Elements stand in the order of the object's members: first the encrypted key, as IV followed
    // by ciphertext, then the MAC over both.
    Bytes iv(16, 1);
    Bytes ek = iv;
    const Bytes ct = ps::aes_cbc_encrypt(ctx.response_encryption_key, iv,
                                         Bytes(ctx.server_key.begin(), ctx.server_key.end()));
    ek.insert(ek.end(), ct.begin(), ct.end());
    const auto mac = ps::hmac(ctx.response_mac_key, ek);
    return "[\"" + ps::hex(ek) + "\",\"" + ps::hex(Bytes(mac.begin(), mac.end())) + "\"]";
  });
  EXPECT_TRUE(encrypt(client, kSecret, "1"));
}

TEST(PinClient, RecordsWithoutHmacAndMalformedRecords) {
  PinServer server;
  const PinClient client = client_for(server);
  auto data = encrypt(client, kSecret, "42");
  ASSERT_TRUE(data);

  // A copy, as the complete record is needed again further down.
  PinData no_hmac = *data;
  no_hmac.hmac.reset();
  EXPECT_EQ(decrypt(client, no_hmac, "42").value(), kSecret);

  // Under the right key, a block whose padding does not check out.
  Bytes32 id{};
  std::copy(data->pin_identifier.begin(), data->pin_identifier.end(), id.begin());
  // Rebuilds the slot and PIN hash the client sends, to ask the server for the key it would hand
  // out.
  const Bytes33 slot = public_key_of(id);
  const auto key = server.server_key_for(Bytes(slot.begin(), slot.end()), sha256(elements::as_bytes("42")));
  // The last byte claims two padding bytes but the one before it is 5, so the padding is
  // inconsistent. Cutting the ciphertext to 16 bytes removes the valid padding block that
  // encryption added.
  Bytes block(16, 0xaa);
  block[14] = 5;
  block[15] = 2;
  Bytes ct = aes256_cbc_encrypt(key, no_hmac.salt, block);
  ct.resize(16);
  no_hmac.encrypted_data = ct;
  auto bad_padding = decrypt(client, no_hmac, "42");
  ASSERT_FALSE(bad_padding);
  EXPECT_EQ(bad_padding.error().kind(), Kind::Decryption);
  // The exchange went through and the stored data is at fault, so the error must not be blamed on
  // the reply.
  EXPECT_FALSE(bad_padding.error().in_reply());
  EXPECT_EQ(bad_padding.error().text(), "Couldn't decrypt data: BlockModeError");

  const auto before = server.requests().size();
  PinData zero_id = *data;
  // Zero is not a valid secret key, so no slot can be derived from it.
  zero_id.pin_identifier.assign(32, 0);
  EXPECT_EQ(decrypt(client, zero_id, "42").error().kind(), Kind::Secp256k1);
  PinData short_salt = *data;
  // Leaves 15 bytes of salt, which is too short for the IV it serves as.
  short_salt.salt.pop_back();
  EXPECT_EQ(decrypt(client, short_salt, "42").error().kind(), Kind::Json);
  EXPECT_EQ(server.requests().size(), before);  // refused before any request
}

TEST(PinClientError, TextsAndDebugForms) {
  // The cipher error's name appears without being passed in, while Json shows the detail it was
  // given and InvalidPin has none.
  EXPECT_EQ(PinClientError(Kind::Decryption).debug(), "Decryption(BlockModeError)");
  EXPECT_EQ(PinClientError(Kind::Json, "missing field `sig`").debug(), "Json(missing field `sig`)");
  EXPECT_EQ(PinClientError(Kind::InvalidPin).debug(), "InvalidPin");
  // The HTTP cause is kept for the log but is not part of the text.
  const PinClientError e(Kind::ServerCallFailed, "HTTP status 500");
  EXPECT_EQ(e.text(), "Failed calling the PIN server");
  EXPECT_EQ(e.inner(), "HTTP status 500");
}

}  // namespace
}  // namespace kivro_pin_client
