#pragma once
// The country table of the STOKR notices: ISO 3166-1 codes and names, the
// countries a security's restriction leaves out, and the search over them.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app::providers::market {

struct Country {
  std::string_view isoCode;      // ISO 3166-1 alpha-3
  std::string_view countryCode;  // ISO 3166-1 alpha-2
  std::string_view english;
  // The name in the country's own language; the table holds English names only.
  std::string_view name() const { return english; }
};

// Every row, sorted by alpha-3 code.
std::span<const Country> countries();
// The rows whose alpha-3 code is not among `allowed`, sorted by English name.
std::vector<Country> blocked_countries(const std::vector<std::string>& allowed);
// The rows of `list` whose English or own name contains `text`, in any letter case.
std::vector<Country> search_countries(const std::vector<Country>& list, std::string_view text);

}  // namespace app::providers::market
