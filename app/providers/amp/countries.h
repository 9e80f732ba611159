#pragma once
// The country table of the STOKR registration: every ISO 3166-1 country or
// territory (Antarctica left out) and Kosovo, with its own-language name,
// dialling code and currency; the countries a security's restriction leaves
// out, and the search over them.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app::providers::amp {

// One row of the country table.
struct CountryCode {
  std::string_view name;          // the country's name in its own language and script
  std::string_view english;
  std::string_view countryCode;   // ISO 3166-1 alpha-2
  std::string_view dialCode;
  std::string_view currencyCode;  // ISO 4217
  std::string_view currencyName;
  std::string_view iso3Code;      // ISO 3166-1 alpha-3, as asset restrictions name countries
  bool operator==(const CountryCode&) const = default;
  std::string text() const;
};

// Every row, sorted by alpha-3 code.
std::span<const CountryCode> countries();
// The rows whose alpha-3 code is not among `allowed`, sorted by English name
// (an empty `allowed` leaves every row out).
std::vector<CountryCode> blocked_countries(const std::vector<std::string>& allowed);

// The blocked-country search, one member per distinct search text: the
// blocked countries whose English or own name contains the text, in any
// letter case, in list order. Members with the same text are equal.
class CountryBlacklistSearch {
 public:
  static constexpr std::string_view kFamily = "stokrCountryBlacklistSearchProvider";

  explicit CountryBlacklistSearch(std::string search) : search_(std::move(search)) {}
  const std::string& search() const { return search_; }
  // "stokrCountryBlacklistSearchProvider(<text>)".
  std::string text() const;
  // Over the blocked list; while that is still unknown, no country.
  std::vector<CountryCode> over(const std::optional<std::vector<CountryCode>>& blocked) const;
  bool operator==(const CountryBlacklistSearch&) const = default;

 private:
  std::string search_;
};

}  // namespace app::providers::amp
