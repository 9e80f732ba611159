/*
 * Builds the transaction table as rows of text, turns the rows into CSV and writes the result to
 * disk. The asset columns are fixed first, from the known assets that occur in the transactions,
 * and each row then fills the same columns in the same order. Cells are neutralised and quoted
 * only when the text is made, so the rows hold the plain values. The two writers differ in where
 * the file goes: a path given by the caller, or a new folder under the temporary directory.
 */
#include "app/providers/wallet_state/csv.h"

#include "app/state/family.h"
#include "base/fs.h"

#include <QDateTime>

#include <algorithm>
#include <random>
#include <set>

namespace app::providers::wallet_state {

std::string ExportCsvState::variant_name() const {
  switch (kind) {
    case Kind::empty: return "empty";
    case Kind::loading: return "loading";
    case Kind::loaded: return "loaded";
    case Kind::error: return "error";
  }
  return {};
}

std::string ExportCsvState::text() const {
  if (kind == Kind::loaded) return state::family_text("ExportCsvState", "loaded", {{"txs", std::to_string(count)}});
  if (kind == Kind::error) return state::family_text("ExportCsvState", "error", {{"errorMsg", errorMsg}});
  return state::family_text("ExportCsvState", variant_name());
}

std::vector<std::vector<std::string>> csv_rows(const TxMap& txs, const AssetMap& assets,
                                               const std::string& policyAssetId) {
  // A set gives one column per asset and sorts them by id, whatever order the transactions come
  // in.
  std::set<std::string> ids;
  for (const auto& i : txs.values()) {
    for (const auto& b : i.tx().balances()) {
      // Skipping ids missing from the map is what allows the find() results below to be
      // dereferenced without a null check.
      if (assets.find(b.asset_id())) ids.insert(b.asset_id());
    }
  }
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> header = {"txid", "type", "timestamp", "network fee", "memo"};
  for (const auto& id : ids) header.push_back(assets.find(id)->name());
  rows.push_back(std::move(header));

  std::vector<const pb::TransItem*> items;
  for (const auto& i : txs.values()) items.push_back(&i);
  // Stable, so transactions with the same creation time keep the map's order.
  std::stable_sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->created_at() < b->created_at(); });
  for (const auto* i : items) {
    const TransItemHelper helper(*i, assets, policyAssetId);
    // These cells must stay in the order of the five fixed header names. The time is printed in
    // the local time zone.
    std::vector<std::string> row = {
        i->tx().txid(), helper.txTypeName(),
        QDateTime::fromMSecsSinceEpoch(i->created_at()).toString("yyyy-MM-dd HH:mm:ss").toStdString(),
        balance_text(i->tx().network_fee(), 8), i->tx().memo()};
    for (const auto& id : ids) {
      // Several balances of one asset in a transaction are added up. An asset the transaction does
      // not touch gives zero, such as "0.00000000" at precision 8, so every row has as many cells
      // as the header.
      std::int64_t sum = 0;
      for (const auto& b : i->tx().balances()) {
        if (b.asset_id() == id) sum += b.amount();
      }
      row.push_back(balance_text(sum, static_cast<int>(assets.find(id)->precision())));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

namespace {
// An optional minus, then digits with at most one point. "-0.5" passes; "+5", "1e5" and "1.2.3" do
// not.
bool is_number(const std::string& s) {
  if (s.empty()) return false;
  std::size_t i = s[0] == '-' ? 1 : 0;
  if (i == s.size()) return false;
  bool point = false;
  for (; i < s.size(); ++i) {
    if (s[i] == '.' && !point) point = true;
    else if (s[i] < '0' || s[i] > '9') return false;
  }
  return true;
}
}  // namespace

std::string neutralise_cell(const std::string& f) {
  // The number test comes first, or negative amounts would get the quote mark: "-5" stays as it
  // is, while "-5+1" becomes "'-5+1".
  if (f.empty() || is_number(f)) return f;
  const char c = f[0];
  if (c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r') return "'" + f;
  return f;
}

std::string csv_text(const std::vector<std::vector<std::string>>& rows) {
  std::string out;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // Written between rows, so the text has no line end after the last one.
    if (r) out += "\r\n";
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      if (c) out += ",";
      const std::string f = neutralise_cell(rows[r][c]);
      // Decided on the neutralised text, so an added "'" ends up inside the quotes. Outer spaces
      // are quoted as well, since some readers trim them.
      const bool quote = f.find_first_of(",\n\r\"") != std::string::npos ||
                         (!f.empty() && (f.front() == ' ' || f.back() == ' '));
      if (!quote) {
        out += f;
        continue;
      }
      out += '"';
      for (char ch : f) {
        // A quote inside a quoted field is doubled: a"b becomes "a""b".
        if (ch == '"') out += '"';
        out += ch;
      }
      out += '"';
    }
  }
  return out;
}

std::expected<void, std::string> write_csv(const std::filesystem::path& path, const std::string& text) {
  if (path.empty()) return std::unexpected(std::string("Invalid path or canceled by user"));
  auto r = base::write_file_atomic(path, text);
  if (!r) return std::unexpected(r.error().message());
  return {};
}

std::expected<std::filesystem::path, std::string> write_private_csv(const std::filesystem::path& temp_dir,
                                                                    const std::string& text) {
  std::random_device rd;
  for (int attempt = 0; attempt < 8; ++attempt) {
    char name[32];
    // 13 characters of prefix, 16 hex digits and the terminator make 30, within the 32 of the
    // buffer.
    std::snprintf(name, sizeof name, "brevisto-csv-%08x%08x", rd(), rd());
    const auto dir = temp_dir / name;
    std::error_code ec;
    // create_directory fails on anything already there (a planted link too).
    if (!std::filesystem::create_directory(dir, ec)) continue;
    // Set before the file is written; a failure here returns with no transaction text on disk.
    std::filesystem::permissions(dir, base::kOwnerOnlyDir, ec);
    if (ec) return std::unexpected(ec.message());
    const auto file = dir / "data.csv";
    auto r = base::write_file_atomic(file, text);
    if (!r) return std::unexpected(r.error().message());
    return file;
  }
  // Reached after eight failed attempts, whatever the cause; a missing temp_dir ends here too.
  return std::unexpected(std::string("Could not create a private export folder"));
}

}  // namespace app::providers::wallet_state
