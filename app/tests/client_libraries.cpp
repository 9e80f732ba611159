/*
 * Hands out client library paths fixed at compile time; the two optional ones fall back to an
 * empty string, the first must be defined.
 */
#include "app/tests/client_libraries.h"

namespace app::test_support {

const char* fake_client_path() { return BREVISTO_FAKE_CLIENT_PATH; }

const char* real_client_path() {
#ifdef BREVISTO_REAL_CLIENT_PATH
  return BREVISTO_REAL_CLIENT_PATH;
#else
  return "";
#endif
}

const char* amp_testing_client_path() {
#ifdef BREVISTO_AMP_TESTING_CLIENT_PATH
  return BREVISTO_AMP_TESTING_CLIENT_PATH;
#else
  return "";
#endif
}

}  // namespace app::test_support
