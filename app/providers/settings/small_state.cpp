/*
 * Holds the logic behind several small settings screens: recovery-phrase entry, fiat rates, the
 * language list and the release check. MnemonicEntry is a table of cells checked against a sorted
 * word list, whose order its prefix searches depend on. ConversionRates merges replies into a list
 * sorted by name and picks the default currency from the Configuration. ReleaseCheck sends its
 * request on a detached thread and posts the parsed result back to the application's thread, where
 * state_ changes. Both QObject classes pass on the Configuration's changed signal, because their
 * answers depend on its record.
 */
#include "app/providers/settings/small_state.h"

#include "app/providers/settings/network_settings.h"

#include "base/log.h"
#include "elements/bip39.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QVariantMap>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <thread>

#include <nlohmann/json.hpp>

namespace app::providers::settings {

namespace {
constexpr std::string_view kSmallStateTarget = "app::providers::settings";

std::string lower(std::string s) {
  // The cast matters: tolower is undefined for a negative char, which a byte of UTF-8 text can be.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
// Exact and case-sensitive, so callers that accept capitals must call lower() first.
bool in_list(const std::string& w) {
  const auto& words = bip39_words();
  return std::binary_search(words.begin(), words.end(), w);
}
}  // namespace

const std::vector<std::string>& bip39_words() {
  static const std::vector<std::string> words = [] {
    std::vector<std::string> out;
    for (auto w : elements::bip39::english_words()) out.emplace_back(w);
    // binary_search and lower_bound compare with std::string's own order, so the list is sorted by
    // that same order. The static is built once, on first use.
    std::sort(out.begin(), out.end());
    return out;
  }();
  return words;
}

std::vector<std::string> split_words(const std::string& text) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : text) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (!cur.empty()) out.push_back(std::move(cur));
      // A moved-from string has no promised contents, so it is cleared before the next word is
      // gathered.
      cur.clear();
    } else {
      cur.push_back(c);
    }
  }
  if (!cur.empty()) out.push_back(std::move(cur));
  return out;
}

// Also true when there are no cells at all.
bool MnemonicEntry::empty() const {
  return std::all_of(cells_.begin(), cells_.end(), [](const WordItem& w) { return w.word.empty(); });
}

void MnemonicEntry::reset(int count) {
  // The words are overwritten before their memory is let go.
  for (auto& c : cells_) std::fill(c.word.begin(), c.word.end(), '\0');
  // Any count other than 24 gives 12 cells.
  cells_.assign(static_cast<std::size_t>(count == 24 ? 24 : 12), WordItem{});
  focus_ = 0;
}

void MnemonicEntry::show_phrase(const std::vector<std::string>& words) {
  cells_.clear();
  // The words are marked correct without a look at the list, so valid() holds for a phrase shown
  // this way.
  for (const auto& w : words) cells_.push_back({w, true});
  focus_ = 0;
}

WordItem MnemonicEntry::word(int index) const {
  if (index < 0 || index >= length()) return {};
  return cells_[static_cast<std::size_t>(index)];
}

// Unlike validate_on_submit, this stores the text even when it is not in the list, so a half-typed
// word stays in its cell with isCorrect false. Clearing the text empties the cell.
void MnemonicEntry::validate(const std::string& text, int index) {
  if (index < 0 || index >= length()) return;
  const std::string w = lower(text);
  cells_[static_cast<std::size_t>(index)] = w.empty() ? WordItem{} : WordItem{w, in_list(w)};
}

bool MnemonicEntry::validate_on_submit(const std::string& text, int index) {
  if (index < 0 || index >= length()) return false;
  const std::string w = lower(text);
  // A refused word leaves both the cell and the focus as they were.
  if (w.empty() || !in_list(w)) return false;
  cells_[static_cast<std::size_t>(index)] = {w, true};
  next_word(index);
  return true;
}

void MnemonicEntry::next_word(int index) {
  // The last cell has no successor: with 12 cells, index 11 returns here.
  if (index < 0 || index >= length() - 1) return;
  // The focus moves only from the cell that has it, so submitting another cell does not pull it
  // away.
  if (index == focus_) focus_ = index + 1;
}

std::vector<std::string> MnemonicEntry::suggestions(const std::string& prefix, std::size_t max) const {
  std::vector<std::string> out;
  if (prefix.empty()) return out;
  const std::string p = lower(prefix);
  const auto& words = bip39_words();
  // In a sorted list the words sharing a prefix stand together, starting at lower_bound. For "ab"
  // that is "abandon", then "ability", up to the first word that begins otherwise.
  for (auto it = std::lower_bound(words.begin(), words.end(), p); it != words.end() && it->starts_with(p); ++it) {
    out.push_back(*it);
    if (out.size() >= max) break;
  }
  return out;
}

bool MnemonicEntry::unknown(int index) const {
  const WordItem cell = word(index);
  if (cell.word.empty() || cell.isCorrect) return false;
  const auto& words = bip39_words();
  // If any word began with this text, lower_bound would land on one. "aban" lands on "abandon", so
  // it may still become right; "abx" lands past every "ab" word and is unknown.
  const auto it = std::lower_bound(words.begin(), words.end(), cell.word);
  return it == words.end() || !it->starts_with(cell.word);
}

void MnemonicEntry::validate_all() {
  for (auto& c : cells_) c.isCorrect = !c.word.empty() && in_list(c.word);
}

bool MnemonicEntry::paste(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    // Two spaces in a row produce an empty part, so 12 words with one doubled space count as 13
    // and are refused. A line break is no separator and stays inside its part.
    const auto end = text.find(' ', start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // Checked before cells_ is touched, so a refused paste keeps what was entered.
  if (parts.size() != 12 && parts.size() != 24) return false;
  cells_.clear();
  for (auto& p : parts) cells_.push_back({std::move(p), false});
  validate_all();
  focus_ = length() - 1;
  return true;
}

// An empty cell has isCorrect false, so all cells must be filled. This looks at the single words,
// not at the phrase's checksum.
bool MnemonicEntry::valid() const {
  return std::all_of(cells_.begin(), cells_.end(), [](const WordItem& c) { return c.isCorrect; });
}

std::string MnemonicEntry::mnemonic() const {
  std::string out;
  for (const auto& c : cells_) {
    // Empty cells are skipped, so a partly filled table gives a shorter phrase without doubled
    // spaces.
    if (c.word.empty()) continue;
    if (!out.empty()) out.push_back(' ');
    out += c.word;
  }
  return out;
}

// --- rates ---

std::string decimal_text(double v) {
  if (!std::isfinite(v)) return "0";
  // Fixed notation can need over 300 characters for very large or very small doubles; 400 holds
  // them all, so r.ec needs no check. 1e-7 becomes "0.0000001".
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return std::string(buf, r.ptr);
}

ConversionRates::ConversionRates(Configuration& config, QObject* parent) : QObject(parent), config_(config) {
  // The default currency lives in the Configuration, so a change there can alter what
  // default_rate() returns.
  connect(&config_, &Configuration::changed, this, &ConversionRates::changed);
}

// Adds and updates but never removes: a code missing from the reply keeps its old rate. The work
// is done on a copy, so rates_ is replaced in one step just before the signal.
bool ConversionRates::merge(const std::map<std::string, double>& reply) {
  auto next = rates_;
  bool changed_any = false;
  for (const auto& [code, value] : reply) {
    const std::string rate = decimal_text(value);
    if (value == 0.0 || rate == "0" || !std::isfinite(value)) {
      base::log::warn(kSmallStateTarget, "{} conversion rate is zero!", code);
      // A zero or non-finite value is passed over, and a rate already held for that code stays.
      continue;
    }
    // The search is linear because new codes are appended unsorted until the sort below.
    auto it = std::find_if(next.begin(), next.end(), [&](const ConversionRate& r) { return r.name == code; });
    if (it == next.end()) {
      next.push_back({code, rate});
      changed_any = true;
    } else if (it->rate != rate) {
      it->rate = rate;
      changed_any = true;
    }
  }
  // Repeating the same reply ends here, without a signal.
  if (!changed_any) return false;
  std::sort(next.begin(), next.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  rates_ = std::move(next);
  emit changed();
  return true;
}

std::optional<ConversionRate> ConversionRates::default_rate() const {
  const auto& cur = config_.record().defaultCurrency;
  auto find = [this](const std::string& n) -> std::optional<ConversionRate> {
    for (const auto& r : rates_) {
      if (r.name == n) return r;
    }
    return std::nullopt;
  };
  if (cur) {
    if (auto r = find(*cur)) return r;
  }
  // Reached when no currency is chosen or no rate for it is held. Without a USD rate the answer is
  // nullopt.
  return find("USD");
}

// The name is not checked against rates_; until a rate for it arrives, default_rate() falls back
// to USD.
void ConversionRates::set_default(const ConversionRate& r) {
  if (r.name.empty()) return;
  config_.setDefaultCurrency(r.name);
}

const std::vector<Language>& supported_languages() {
  static const std::vector<Language> kLanguages = {
      {"ar", "اَلْعَرَبِيَّةُ"},
      {"en", "English"},
      {"es", "Español"},
      {"pl", "Polski"},
      {"pt", "Português"},
      {"ru", "Русский"},
      {"sv", "Svenska"},
      {"ur", "اُردُو"},
      {"zh", "中国人"}};
  return kLanguages;
}

// An unlisted code gives an empty string.
std::string locale_name(const std::string& code) {
  for (const auto& l : supported_languages()) {
    if (code == l.code) return l.name;
  }
  return {};
}

std::string locale_icon_file(const std::string& code) { return "assets/translations/icons/" + code + ".svg"; }

QVariantList language_entries() {
  QVariantList out;
  for (const auto& l : supported_languages()) {
    out.push_back(QVariantMap{{"code", QString::fromLatin1(l.code)},
                              {"name", QString::fromUtf8(l.name)},
                              {"icon", QStringLiteral("qrc:/") + QString::fromStdString(locale_icon_file(l.code))}});
  }
  return out;
}

// --- release check ---

std::expected<AppReleasesModelState, std::string> parse_release_file(const std::string& body) {
  using nlohmann::json;
  // With exceptions switched off, bad input comes back as a discarded value, which the next line
  // tests.
  json j = json::parse(body, nullptr, false);
  if (j.is_discarded()) return std::unexpected("the release file is not JSON");
  if (!j.is_object()) return std::unexpected("the release file is not a JSON object");
  AppReleasesModelState out;
  out.kind = AppReleasesModelState::Kind::data;
  // A file without a desktop part is valid: kind is data and desktop stays unset, unlike a failed
  // check, which ends as empty.
  if (!j.contains("desktop") || j["desktop"].is_null()) return out;
  const json& d = j["desktop"];
  if (!d.is_object()) return std::unexpected("desktop is not an object");
  AppReleasesDesktop desk;
  // Returns an error text, or nullopt when all is well. A missing or null field counts as well and
  // leaves `into` unset.
  auto text = [&](const char* k, std::optional<std::string>& into) -> std::optional<std::string> {
    if (!d.contains(k) || d[k].is_null()) return std::nullopt;
    if (!d[k].is_string()) return std::string(k) + " is not a text";
    into = d[k].get<std::string>();
    return std::nullopt;
  };
  if (auto e = text("version", desk.version)) return std::unexpected(*e);
  if (auto e = text("changes", desk.changes)) return std::unexpected(*e);
  if (d.contains("build") && !d["build"].is_null()) {
    const json& b = d["build"];
    // is_number_integer() is also true for unsigned numbers, so the second test leaves the
    // negative ones for this branch.
    if (b.is_number_integer() && !b.is_number_unsigned()) {
      desk.build = b.get<std::int64_t>();
    } else if (b.is_number_unsigned()) {
      const auto u = b.get<std::uint64_t>();
      // Tested before the cast: 9223372036854775808 fits the unsigned type but is one more than
      // int64_t holds.
      if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return std::unexpected("build is out of range");
      }
      desk.build = static_cast<std::int64_t>(u);
    } else if (b.is_number_float()) {
      // A fraction is cut off; what no 64-bit integer holds is refused.
      const double v = std::trunc(b.get<double>());
      // The bounds differ on purpose: -2^63 is a valid int64_t, 2^63 is not, and casting a double
      // outside the range is undefined. 5034.9 has become 5034 by now.
      if (!std::isfinite(v) || v < -0x1p63 || v >= 0x1p63) return std::unexpected("build is out of range");
      desk.build = static_cast<std::int64_t>(v);
    } else {
      return std::unexpected("build is not a number");
    }
  }
  out.desktop = desk;
  return out;
}

ReleaseCheck::ReleaseCheck(Configuration& config, Options options, std::shared_ptr<brevisto_common::ws::Clock> clock,
                           QObject* parent)
    : QObject(parent), config_(config), options_(std::move(options)), clock_(std::move(clock)) {
  connect(&config_, &Configuration::changed, this, &ReleaseCheck::changed);
}

// Cancelling stops the pending round. Calls already queued find alive_ expired and leave the
// object alone, which requires that it is destroyed on the application's thread.
ReleaseCheck::~ReleaseCheck() {
  if (timer_) clock_->cancel(*timer_);
}

void ReleaseCheck::start() {
  // Both tests are needed: a fetch held back by the proxy rule leaves fetches_ at 0, but the timer
  // is already set.
  if (fetches_ > 0 || timer_) return;
  fetch();
  arm();
}

void ReleaseCheck::arm() {
  std::weak_ptr<int> alive = alive_;
  // Each schedule covers one round, and the callback arms the next. The work is posted to the
  // application's thread, so fetch() and timer_ are used there whatever thread the clock calls on.
  timer_ = clock_->schedule(clock_->now() + options_.period, [this, alive] {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, alive] {
          if (alive.expired()) return;
          fetch();
          arm();
        },
        Qt::QueuedConnection);
  });
}

void ReleaseCheck::fetch() {
  // Switched on without a usable address, nothing may connect: the check
  // waits for the next round instead of going direct.
  if (!options_.proxy_url && proxy_blocks_traffic(config_.record())) {
    base::log::info(kSmallStateTarget, "the release check waits for a usable proxy address");
    return;
  }
  // Counted only once past the proxy rule, so a round that was held back does not show in
  // fetches().
  ++fetches_;
  brevisto_common::HttpClientOptions http;
  http.timeout = options_.timeout;
  http.proxy = options_.proxy_url;
  // Without a fixed proxy the stored one is used as it is now.
  const auto& r = config_.record();
  if (!http.proxy && r.useProxy) {
    // The dereferences rely on the check above having returned for a proxy without host or port.
    // The "h" in the scheme leaves name lookup to the proxy, so host names are not resolved
    // locally.
    http.proxy = "socks5h://" + *r.proxySettings->host + ":" + std::to_string(*r.proxySettings->port);
  }
  http.extra_ca_pem = options_.extra_ca_pem;
  // One client per fetch: a request that hangs ends at its own time-out and
  // never holds back the next day's check.
  auto client = std::make_shared<brevisto_common::HttpClient>(http);
  brevisto_common::HttpRequest request;
  request.url = options_.host_url + "/app_releases.json";
  std::weak_ptr<int> alive = alive_;
  // send() blocks until a reply or the time-out, so it runs off the application's thread. The
  // thread works on its own copies and merely carries `this` along; the queued call uses it after
  // checking alive.
  std::thread([this, alive, client, request] {
    auto reply = client->send(request);
    AppReleasesModelState result;
    // The result stays empty after a failed request, a status other than 200 or an unreadable
    // file.
    result.kind = AppReleasesModelState::Kind::empty;
    if (!reply) {
      base::log::error(kSmallStateTarget, "the release check failed: {}", reply.error().text());
    } else if (reply->status == 200) {
      auto parsed = parse_release_file(reply->body);
      if (parsed) {
        result = *parsed;
      } else {
        base::log::error(kSmallStateTarget, "the release file could not be read: {}", parsed.error());
      }
    }
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, alive, result] {
          if (!alive.expired()) on_result(result);
        },
        Qt::QueuedConnection);
  }).detach();
}

void ReleaseCheck::on_result(AppReleasesModelState s) {
  // An equal result raises no signal. A differing one replaces the state even if it is empty, so a
  // failed check also takes back an earlier notice.
  if (s == state_) return;
  state_ = std::move(s);
  emit changed();
}

bool ReleaseCheck::show_notice() const {
  if (state_.kind != AppReleasesModelState::Kind::data) return false;
  // A missing build counts as 0 and never gives a notice. With own build 5033 and nothing
  // acknowledged, 5034 shows one; after ack() stores 5034, the comparison 5034 > 5034 is false.
  const std::int64_t build = state_.desktop && state_.desktop->build ? *state_.desktop->build : 0;
  return build > std::max<std::int64_t>(config_.record().knownNewReleaseBuild, kOwnBuild);
}

void ReleaseCheck::ack() {
  // Without a build number there is nothing to remember, and the stored one stays.
  if (state_.kind != AppReleasesModelState::Kind::data || !state_.desktop || !state_.desktop->build) return;
  config_.setKnownNewReleaseBuild(*state_.desktop->build);
}

}  // namespace app::providers::settings
