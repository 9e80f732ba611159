#include "testing/paths/test_paths.h"

namespace brevisto_testing::paths {

const char* source_dir() { return BREVISTO_PATHS_SOURCE_DIR; }
const char* binary_dir() { return BREVISTO_PATHS_BINARY_DIR; }
const char* test_data_dir() { return BREVISTO_PATHS_SOURCE_DIR "/testing/data"; }

}  // namespace brevisto_testing::paths
