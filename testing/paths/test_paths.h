#pragma once

// The folders the tests read their data from and write their files to.
// They are compiled into one small library instead of every test file, so a
// clone of the tree in another folder reuses the cached compiles of the test
// files and rebuilds only that library.

namespace brevisto_testing::paths {

const char* source_dir();     // the tree's root
const char* binary_dir();     // the build folder
const char* test_data_dir();  // testing/data under the root

}  // namespace brevisto_testing::paths

#define BREVISTO_SOURCE_DIR (::brevisto_testing::paths::source_dir())
#define BREVISTO_BINARY_DIR (::brevisto_testing::paths::binary_dir())
#define BREVISTO_TEST_DATA_DIR (::brevisto_testing::paths::test_data_dir())
