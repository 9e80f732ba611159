#pragma once
// Recovery-phrase entry, fiat rates and the default currency, the languages,
// and the release check.
#include "app/providers/settings/configuration.h"
#include "brevisto_common/http_client.h"
#include "brevisto_common/ws/clock.h"

#include <QObject>
#include <QVariantList>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <limits>
#include <string>
#include <vector>

namespace app::providers::settings {

// --- recovery-phrase entry ---

struct WordItem {
  std::string word;
  bool isCorrect = false;
  bool operator==(const WordItem&) const = default;
};

// The BIP39 English list, sorted.
const std::vector<std::string>& bip39_words();

class MnemonicEntry {
 public:
  // Empty cells, 12 or 24.
  void reset(int count);
  // The cells of a held phrase, all correct.
  void show_phrase(const std::vector<std::string>& words);
  int length() const { return static_cast<int>(cells_.size()); }
  // No cell holds a word.
  bool empty() const;
  WordItem word(int index) const;
  int focus() const { return focus_; }
  void set_focus(int i) { focus_ = i; }

  // The typed text of a cell, in lower case, checked against the list.
  void validate(const std::string& text, int index);
  // A whole word: accepts the cell and moves the focus on. False otherwise.
  bool validate_on_submit(const std::string& text, int index);
  void next_word(int index);
  // The words of the list that begin with `prefix`, in list order; at most
  // `max` of them when a caller only needs to know how many there are.
  std::vector<std::string> suggestions(const std::string& prefix,
                                       std::size_t max = std::numeric_limits<std::size_t>::max()) const;
  // The cell holds text that is not a word of the list and that no word of
  // the list begins with, as it stands: more typing cannot make it right.
  bool unknown(int index) const;
  // Every non-empty cell checked again, its word as it stands.
  void validate_all();
  // Pasted text: split at single spaces; exactly 12 or 24 parts replace the
  // table, each checked as it stands (no change of case, no trimming), and
  // the last cell becomes current. False, and nothing changes, for another count.
  bool paste(const std::string& text);
  bool valid() const;
  // The words joined by single spaces, lower case.
  std::string mnemonic() const;

 private:
  std::vector<WordItem> cells_ = std::vector<WordItem>(12);
  int focus_ = 0;
};

// Splits at any run of white space.
std::vector<std::string> split_words(const std::string& text);

// --- fiat rates ---

struct ConversionRate {
  std::string name;
  std::string rate;  // the exact decimal's text
  bool operator==(const ConversionRate&) const = default;
};

class ConversionRates : public QObject {
  Q_OBJECT
 public:
  explicit ConversionRates(Configuration& config, QObject* parent = nullptr);
  const std::vector<ConversionRate>& rates() const { return rates_; }
  // Merges a reply; true when the list changed.
  bool merge(const std::map<std::string, double>& reply);
  std::optional<ConversionRate> default_rate() const;
  void set_default(const ConversionRate& r);

 signals:
  void changed();

 private:
  Configuration& config_;
  std::vector<ConversionRate> rates_;
};

// The shortest text of a double as a decimal; "0" for NaN and infinities.
std::string decimal_text(double v);

struct Language {
  const char* code;
  const char* name;
};
const std::vector<Language>& supported_languages();
std::string locale_name(const std::string& code);
// The language's flag picture among the app's asset files (drawn 24 by 18).
std::string locale_icon_file(const std::string& code);
// The languages as the pickers list them: code, own name and flag picture.
QVariantList language_entries();

// --- release check ---

struct AppReleasesDesktop {
  std::optional<std::string> version;
  std::optional<std::int64_t> build;
  std::optional<std::string> changes;
  bool operator==(const AppReleasesDesktop&) const = default;
};
struct AppReleasesModelState {
  enum class Kind { loading, empty, data } kind = Kind::loading;
  std::optional<AppReleasesDesktop> desktop;
  bool operator==(const AppReleasesModelState&) const = default;
};

inline constexpr std::int64_t kOwnBuild = 5033;

// Reads a fetched release file; an error text for a file of the wrong shape.
std::expected<AppReleasesModelState, std::string> parse_release_file(const std::string& body);

// Fetches "/app_releases.json" from the app host on the library's HTTP
// client (proxy and time-out included) at first use and then once a day.
class ReleaseCheck : public QObject {
  Q_OBJECT
 public:
  struct Options {
    std::string host_url;  // "https://app.example" without a trailing '/'
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    std::chrono::seconds period = std::chrono::seconds(86400);
    std::optional<std::string> proxy_url;
    std::string extra_ca_pem;
  };
  ReleaseCheck(Configuration& config, Options options, std::shared_ptr<brevisto_common::ws::Clock> clock,
               QObject* parent = nullptr);
  ~ReleaseCheck() override;

  void start();
  const AppReleasesModelState& state() const { return state_; }
  bool show_notice() const;
  void ack();
  int fetches() const { return fetches_; }

 signals:
  void changed();

 private:
  void fetch();
  void arm();
  void on_result(AppReleasesModelState s);

  Configuration& config_;
  Options options_;
  std::shared_ptr<brevisto_common::ws::Clock> clock_;
  AppReleasesModelState state_;
  std::optional<std::uint64_t> timer_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  int fetches_ = 0;
};

}  // namespace app::providers::settings
