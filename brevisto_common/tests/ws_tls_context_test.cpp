#include "brevisto_common/ws/detail/stream.h"

#include <gtest/gtest.h>

#include <boost/asio/ssl/context.hpp>
#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include "testing/net/test_cert.h"

namespace brevisto_common::ws::detail {
namespace {

// A connection that retries every few seconds asks for its context on each
// attempt: the system's roots are read once, not on every attempt, and the
// roots a context trusts are those it was asked for.
TEST(TlsContextTest, ConnectionsTrustingTheSameRootsShareOneContext) {
  const std::string& test_root = brevisto_testing::test_cert().cert_pem;
  const auto system = make_tls_context("");
  const auto with_test_root = make_tls_context(test_root);
  ASSERT_NE(system, nullptr);
  ASSERT_NE(with_test_root, nullptr);
  EXPECT_NE(system, with_test_root);
  EXPECT_EQ(make_tls_context(""), system);
  EXPECT_EQ(make_tls_context(test_root), with_test_root);

  // Other sets of roots in between leave both in use.
  for (const char* other : {"a", "b"}) (void)make_tls_context(other);
  EXPECT_EQ(make_tls_context(test_root), with_test_root);
  EXPECT_EQ(make_tls_context(""), system);

  // Only the context asked to trust the test root holds it.
  const auto holds_test_root = [](boost::asio::ssl::context& ctx) {
    X509_STORE* store = SSL_CTX_get_cert_store(ctx.native_handle());
    STACK_OF(X509_OBJECT)* objects = X509_STORE_get0_objects(store);
    BIO* bio = BIO_new_mem_buf(brevisto_testing::test_cert().cert_pem.data(),
                               static_cast<int>(brevisto_testing::test_cert().cert_pem.size()));
    X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    bool found = false;
    for (int i = 0; cert && i < sk_X509_OBJECT_num(objects); ++i) {
      X509* held = X509_OBJECT_get0_X509(sk_X509_OBJECT_value(objects, i));
      if (held && X509_cmp(held, cert) == 0) found = true;
    }
    X509_free(cert);
    return found;
  };
  EXPECT_TRUE(holds_test_root(*with_test_root));
  EXPECT_FALSE(holds_test_root(*system));
}

}  // namespace
}  // namespace brevisto_common::ws::detail
