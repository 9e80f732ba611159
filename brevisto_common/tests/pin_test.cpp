#include "brevisto_common/pin.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "testing/pin_server/pin_server.h"
#include "testing/net/peak_rss.h"
#include "testing/net/ports.h"

namespace brevisto_common {
namespace {

using brevisto_testing::pin_server::Fault;
using brevisto_testing::pin_server::PinServer;
namespace ps = brevisto_testing::pin_server;
using Kind = PinError::Kind;

const std::string kPhrase =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";

PinServerSettings settings_for(const PinServer& server) {
  PinServerSettings s;
  s.url = server.url();
  s.public_key = server.public_key_hex();
  s.extra_ca_file = server.ca_file();
  s.timeout = std::chrono::seconds(20);
  return s;
}

std::string hex_of(std::size_t n, char c = 'a') { return std::string(2 * n, c); }

TEST(PinSettings, DefaultsAreTheBuiltInServer) {
  const PinServerSettings s;
  EXPECT_EQ(s.url, kDefaultPinServerUrl);
  EXPECT_EQ(s.public_key, kDefaultPinServerPublicKey);
  auto client = pin_client_new(std::nullopt);
  ASSERT_TRUE(client) << client.error().text();
  EXPECT_EQ(client->endpoint(), std::string(kDefaultPinServerUrl) + "/");

  PinServerSettings bad_url;
  bad_url.url = "not a url";
  EXPECT_EQ(pin_client_new(std::nullopt, bad_url).error().text(), "Invalid data: Invalid PIN server address");
  PinServerSettings bad_key;
  bad_key.public_key = "02";
  EXPECT_EQ(pin_client_new(std::nullopt, bad_key).error().text(), "Invalid data: Invalid PIN server public key");
}

TEST(Pin, EncryptDecryptRoundTripAndRecordText) {
  PinServer server;
  const auto settings = settings_for(server);
  auto json = pin_encrypt(kPhrase, "1234", std::nullopt, settings);
  ASSERT_TRUE(json) << json.error().text();
  EXPECT_EQ(json->find(' '), std::string::npos);
  const auto ed = json->find("\"encrypted_data\":\""), pi = json->find("\"pin_identifier\":\""),
             salt = json->find("\"salt\":\""), hmac = json->find("\"hmac\":\"");
  EXPECT_EQ(ed, 1u);
  EXPECT_LT(ed, pi);
  EXPECT_LT(pi, salt);
  EXPECT_LT(salt, hmac);
  auto data = pin_data_from_json(*json);
  ASSERT_TRUE(data);
  EXPECT_EQ(pin_data_to_json(*data), *json);
  EXPECT_TRUE(data->hmac);

  auto phrase = pin_decrypt(*json, "1234", std::nullopt, settings);
  ASSERT_TRUE(phrase) << phrase.error().text();
  EXPECT_EQ(*phrase, kPhrase);

  auto wrong = pin_decrypt(*json, "4321", std::nullopt, settings);
  ASSERT_FALSE(wrong);
  EXPECT_EQ(wrong.error().kind(), Kind::WrongPin);
  EXPECT_EQ(wrong.error().text(), "Wrong pin");
}

TEST(PinData, ReaderForms) {
  const std::string ed = hex_of(32), pi = hex_of(32, 'b'), salt = hex_of(16, 'c'), mac = hex_of(32, 'd');
  const std::string obj = fmt::format(R"({{"salt":"{}","extra":1,"hmac":"{}","pin_identifier":"{}","encrypted_data":"{}"}})",
                                      salt, mac, pi, ed);
  auto a = pin_data_from_json(obj);
  ASSERT_TRUE(a) << a.error();
  EXPECT_EQ(elements::hex_encode(a->salt), salt);
  EXPECT_EQ(elements::hex_encode(*a->hmac), mac);
  auto arr = pin_data_from_json(fmt::format(R"(["{}","{}","{}","{}"])", ed, pi, salt, mac));
  ASSERT_TRUE(arr);
  EXPECT_EQ(*arr, *a);
  auto absent = pin_data_from_json(fmt::format(R"({{"encrypted_data":"{}","pin_identifier":"{}","salt":"{}"}})", ed, pi, salt));
  auto null = pin_data_from_json(
      fmt::format(R"({{"encrypted_data":"{}","pin_identifier":"{}","salt":"{}","hmac":null}})", ed, pi, salt));
  ASSERT_TRUE(absent);
  ASSERT_TRUE(null);
  EXPECT_EQ(*absent, *null);
  EXPECT_FALSE(absent->hmac);
  EXPECT_EQ(pin_data_to_json(*null), fmt::format(R"({{"encrypted_data":"{}","pin_identifier":"{}","salt":"{}","hmac":null}})", ed, pi, salt));
}

TEST(Pin, BadRecordsAreRefusedBeforeAnyServerContact) {
  PinServer server;
  const auto settings = settings_for(server);
  const std::string ed = hex_of(32), pi = hex_of(32, 'b'), salt = hex_of(16, 'c'), mac = hex_of(32, 'd');
  auto rec = [](std::string e, std::string p, std::string s, std::string h) {
    return fmt::format(R"({{"encrypted_data":"{}","pin_identifier":"{}","salt":"{}","hmac":{}}})", e, p, s, h);
  };
  const std::string quoted_mac = "\"" + mac + "\"";
  const std::string cases[] = {
      "not json",
      fmt::format(R"({{"encrypted_data":"{}","pin_identifier":"{}","hmac":null}})", ed, pi),  // no salt
      rec(ed, hex_of(31, 'b'), salt, quoted_mac),   // 31-byte identifier
      rec(ed, pi, hex_of(15, 'c'), quoted_mac),     // short salt
      rec(ed, pi, salt, "\"" + hex_of(31) + "\""),  // short hmac
      rec(ed, pi, salt.substr(1) + "g", quoted_mac),  // not hex
      rec(hex_of(17), pi, salt, quoted_mac),          // not a multiple of 16
      rec("", pi, salt, quoted_mac),                  // empty ciphertext
      "[1,2]",
  };
  for (const auto& c : cases) {
    auto r = pin_decrypt(c, "1", std::nullopt, settings);
    ASSERT_FALSE(r) << c;
    EXPECT_EQ(r.error().kind(), Kind::InvalidData) << c;
    EXPECT_TRUE(r.error().text().starts_with("Invalid data: Can't decrypt PinData: ")) << r.error().text();
  }
  EXPECT_TRUE(server.requests().empty());
}

using brevisto_testing::closed_port;

TEST(Pin, ServerFailuresMapOntoTheThreeKinds) {
  PinServer server;
  auto settings = settings_for(server);
  auto good = pin_encrypt(kPhrase, "77", std::nullopt, settings);
  ASSERT_TRUE(good);
  struct Case {
    Fault fault;
    Kind kind;
  };
  const Case cases[] = {
      {Fault::HandshakeStatus500, Kind::NetworkError},  {Fault::RequestStatus500, Kind::NetworkError},
      {Fault::ReplyBadMac, Kind::NetworkError},         {Fault::ReplyWrongKeyLength, Kind::NetworkError},
      {Fault::HandshakeBadSignature, Kind::InvalidData}, {Fault::ReplyMalformedJson, Kind::InvalidData},
      {Fault::ReplyNotHex, Kind::InvalidData},          {Fault::ReplyShortHmac, Kind::InvalidData},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.fault));
    server.set_fault(c.fault);
    auto enc = pin_encrypt(kPhrase, "77", std::nullopt, settings);
    ASSERT_FALSE(enc);
    EXPECT_EQ(enc.error().kind(), c.kind) << enc.error().text();
    auto dec = pin_decrypt(*good, "77", std::nullopt, settings);
    ASSERT_FALSE(dec);
    EXPECT_EQ(dec.error().kind(), c.kind) << dec.error().text();
  }
  server.set_fault(Fault::None);
  // The faults left the registration alone.
  EXPECT_EQ(pin_decrypt(*good, "77", std::nullopt, settings).value(), kPhrase);
}

// A reply that never ends fails the call once it passes the small bound of
// a PIN reply, without the process holding it.
TEST(Pin, AnEndlessReplyIsCutOff) {
  PinServer server;
  auto settings = settings_for(server);
  auto good = pin_encrypt(kPhrase, "5", std::nullopt, settings);
  ASSERT_TRUE(good);
  server.set_fault(Fault::ReplyEndless);
  const bool peak_known = brevisto_testing::reset_peak_rss();
  const std::size_t before = brevisto_testing::current_rss().value_or(0);
  auto r = pin_decrypt(*good, "5", std::nullopt, settings);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind(), Kind::NetworkError);
  if (peak_known) EXPECT_LT(brevisto_testing::peak_rss().value_or(0), before + 32 * 1024 * 1024);
  server.set_fault(Fault::None);
  EXPECT_EQ(pin_decrypt(*good, "5", std::nullopt, settings).value(), kPhrase);
}

TEST(Pin, UnreachableSilentOrProxiedServer) {
  PinServer server;
  auto settings = settings_for(server);
  auto good = pin_encrypt(kPhrase, "9", std::nullopt, settings);
  ASSERT_TRUE(good);

  server.set_fault(Fault::Hang);
  settings.timeout = std::chrono::milliseconds(300);
  auto slow = pin_decrypt(*good, "9", std::nullopt, settings);
  ASSERT_FALSE(slow);
  EXPECT_EQ(slow.error().kind(), Kind::NetworkError);
  server.set_fault(Fault::None);

  // Through a proxy that is not there: no request reaches the server.
  server.stop();
  PinServer other;
  auto via_proxy = settings_for(other);
  brevisto_types::ProxyAddress proxy;
  proxy.address = brevisto_types::SocketAddress::v4({127, 0, 0, 1}, closed_port());
  auto proxied = pin_encrypt(kPhrase, "9", proxy, via_proxy);
  ASSERT_FALSE(proxied);
  EXPECT_EQ(proxied.error().kind(), Kind::NetworkError);
  EXPECT_TRUE(other.requests().empty());

  auto down = pin_encrypt(kPhrase, "9", std::nullopt, settings);  // the stopped server
  ASSERT_FALSE(down);
  EXPECT_EQ(down.error().text(), "Network error: Failed handshake with PIN server");
}

// A record without an hmac goes to the server like any other: the right PIN
// opens it, and a wrong one shows as data that does not decrypt.
TEST(Pin, ARecordWithoutHmacIsTriedAtTheServer) {
  PinServer server;
  const auto settings = settings_for(server);
  auto json = pin_encrypt(kPhrase, "5", std::nullopt, settings);
  ASSERT_TRUE(json);
  auto data = pin_data_from_json(*json);
  ASSERT_TRUE(data);
  data->hmac.reset();
  const std::string bare = pin_data_to_json(*data);
  EXPECT_EQ(pin_decrypt(bare, "5", std::nullopt, settings).value(), kPhrase);

  // A wrong PIN whose key leaves no valid padding (the server's key for a
  // PIN is fixed, so the choice is too).
  kivro_pin_client::Bytes32 id{};
  std::copy(data->pin_identifier.begin(), data->pin_identifier.end(), id.begin());
  const auto slot = kivro_pin_client::public_key_of(id);
  std::string wrong;
  for (int i = 0; i < 100 && wrong.empty(); ++i) {
    const std::string pin = fmt::format("9{}", i);
    const auto key = server.server_key_for(elements::Bytes(slot.begin(), slot.end()),
                                           kivro_pin_client::sha256(elements::as_bytes(pin)));
    if (!kivro_pin_client::aes256_cbc_decrypt(key, data->salt, data->encrypted_data)) wrong = pin;
  }
  ASSERT_FALSE(wrong.empty());
  const auto requests = server.requests().size();
  auto r = pin_decrypt(bare, wrong, std::nullopt, settings);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind(), Kind::WrongPin);
  EXPECT_EQ(r.error().text(), "Wrong pin");
  EXPECT_GT(server.requests().size(), requests);
}

// A record with a valid hmac over data that does not decrypt has the right
// key but damaged content: it must not read as a wrong PIN.
TEST(Pin, DamagedRecordIsNotAWrongPin) {
  PinServer server;
  const auto settings = settings_for(server);
  auto json = pin_encrypt(kPhrase, "5", std::nullopt, settings);
  ASSERT_TRUE(json);
  auto data = pin_data_from_json(*json);
  ASSERT_TRUE(data);
  kivro_pin_client::Bytes32 id{};
  std::copy(data->pin_identifier.begin(), data->pin_identifier.end(), id.begin());
  const auto slot = kivro_pin_client::public_key_of(id);
  const auto key = server.server_key_for(elements::Bytes(slot.begin(), slot.end()),
                                         kivro_pin_client::sha256(elements::as_bytes("5")));
  elements::Bytes block(16, 0x41);
  block[15] = 0x07;  // 0x41 before it: not PKCS#7
  auto ct = kivro_pin_client::aes256_cbc_encrypt(key, data->salt, block);
  ct.resize(16);
  data->encrypted_data = ct;
  const auto mac = kivro_pin_client::mac_with_prefix(key, data->salt, ct);
  data->hmac = elements::Bytes(mac.begin(), mac.end());
  auto r = pin_decrypt(pin_data_to_json(*data), "5", std::nullopt, settings);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind(), Kind::InvalidData);
  EXPECT_EQ(r.error().text(), "Invalid data: Couldn't decrypt data: BlockModeError");

  // A secret that is not UTF-8 comes back as an error, not as text.
  auto bytes = pin_encrypt(std::string("ok\xff\xfe", 4), "5", std::nullopt, settings);
  ASSERT_TRUE(bytes);
  auto bad_text = pin_decrypt(*bytes, "5", std::nullopt, settings);
  ASSERT_FALSE(bad_text);
  EXPECT_EQ(bad_text.error().text(), "Invalid data: Invalid utf8 decrypted: invalid utf-8 sequence of 1 bytes from index 2");
}

TEST(Utf8, DecoderTexts) {
  EXPECT_FALSE(utf8_error("plain ascii"));
  EXPECT_FALSE(utf8_error("\xc3\xa9t\xc3\xa9 \xf0\x9f\x98\x80"));
  EXPECT_EQ(utf8_error("a\xc3"), "incomplete utf-8 byte sequence from index 1");
  EXPECT_EQ(utf8_error("\xc0\xaf"), "invalid utf-8 sequence of 1 bytes from index 0");  // overlong
  EXPECT_EQ(utf8_error("\xed\xa0\x80"), "invalid utf-8 sequence of 1 bytes from index 0");  // surrogate
  EXPECT_EQ(utf8_error("\xe2\x82x"), "invalid utf-8 sequence of 2 bytes from index 0");
  EXPECT_EQ(utf8_error("\xf4\x90\x80\x80"), "invalid utf-8 sequence of 1 bytes from index 0");  // > U+10FFFF
}

}  // namespace
}  // namespace brevisto_common
