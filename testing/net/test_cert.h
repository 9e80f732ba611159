#pragma once

#include <string>

namespace brevisto_testing {

// The certificate every TLS test peer presents: one EC P-256 key and a
// self-signed certificate that is its own CA, valid for 127.0.0.1 and
// localhost. Made once per process; `cert_file` (a temporary file holding
// `cert_pem`, for clients that take a CA file) is removed at exit.
struct TestCert {
  std::string cert_pem;
  std::string key_pem;
  std::string cert_file;
};

const TestCert& test_cert();

}  // namespace brevisto_testing
