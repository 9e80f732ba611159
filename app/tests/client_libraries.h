#pragma once
// The client libraries the app tests load: the stand-in that records every
// request (always built), the real library and the real library with the
// AMP test hook (when the build has them). Their paths are compiled into one
// small file instead of every test file, so a clone of the tree in another
// folder reuses the cached compiles of the test files and rebuilds only that
// one. A test program that passes the paths itself (-D) keeps its own.

namespace app::test_support {

const char* fake_client_path();
const char* real_client_path();         // "" when the build has none
const char* amp_testing_client_path();  // "" when the build has none

}  // namespace app::test_support

#ifndef BREVISTO_FAKE_CLIENT
#define BREVISTO_FAKE_CLIENT (::app::test_support::fake_client_path())
#endif
#if defined(BREVISTO_HAS_REAL_CLIENT) && !defined(BREVISTO_REAL_CLIENT)
#define BREVISTO_REAL_CLIENT (::app::test_support::real_client_path())
#endif
#if defined(BREVISTO_HAS_AMP_TESTING_CLIENT) && !defined(BREVISTO_AMP_TESTING_CLIENT)
#define BREVISTO_AMP_TESTING_CLIENT (::app::test_support::amp_testing_client_path())
#endif
