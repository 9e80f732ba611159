#pragma once
// The transaction CSV export: the rows, their CSV text (text cells that a
// spreadsheet would run as a formula are neutralised) and the file writes.
#include "app/providers/wallet_state/transactions.h"

#include <expected>
#include <filesystem>
#include <string>
#include <vector>

namespace app::providers::wallet_state {

struct ExportCsvState {
  enum class Kind { empty, loading, loaded, error } kind = Kind::empty;
  std::size_t count = 0;  // transactions loaded
  std::string errorMsg;
  bool operator==(const ExportCsvState&) const = default;
  std::string variant_name() const;
  std::string text() const;
};

// Header and one row per transaction of the map, oldest first.
std::vector<std::vector<std::string>> csv_rows(const TxMap& txs, const AssetMap& assets,
                                               const std::string& policyAssetId);
// Fields joined by ",", rows by "\r\n"; quoted where the format needs it;
// a text cell beginning with "=", "+", "-", "@", a tab or a carriage return
// gets a leading "'" so that spreadsheets show it as text. Number cells
// (the amounts) are left as they are.
std::string csv_text(const std::vector<std::vector<std::string>>& rows);
std::string neutralise_cell(const std::string& field);

// Writes the text to the chosen path (atomically, owner-only).
std::expected<void, std::string> write_csv(const std::filesystem::path& path, const std::string& text);
// The phone-style share path: a fresh owner-only folder in the temporary
// directory with "data.csv" inside, never a fixed shared name.
std::expected<std::filesystem::path, std::string> write_private_csv(const std::filesystem::path& temp_dir,
                                                                    const std::string& text);

}  // namespace app::providers::wallet_state
