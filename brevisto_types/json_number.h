#pragma once
// The one text form of a 64-bit float in the library's JSON (log text of app
// messages, trading-server messages, event-proof records): the shortest
// digits that read back as the same value, "1.0" rather than "1", plain
// notation for decimal exponents from -5 to 15 ("0.0001", "25000.0"),
// exponent form beyond ("1e-7", "1.5e16"); non-finite values as null.

#include <string>

namespace brevisto_types {

void write_json_double(std::string& out, double value);

}  // namespace brevisto_types
