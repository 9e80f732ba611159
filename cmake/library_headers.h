// The system headers most of the library includes, compiled once per flag
// set where the library is built with clang for the sanitizer and fuzz
// runs (brevisto_precompiled_headers in cmake/component.cmake). Only
// system headers: the compiled form must hold no path of the clone.
#include <boost/asio.hpp>
#include <boost/beast.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>
