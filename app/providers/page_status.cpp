/*
 * Turns page statuses and main navigation positions into names and back. A status change from text
 * goes through the name lookup into the notifier's setter, which stores it and signals listeners
 * only when it differs. The navigation arguments are values: each index mapping returns a new pair
 * of index and item and leaves the original as it was.
 */
#include "app/providers/page_status.h"

#include "base/log.h"

#include <array>

namespace app::providers {

namespace {
// Built from the status list macro and indexed by a status's numeric value, so the list order must
// match those values.
constexpr std::array<std::string_view, kStatusCount> kStatusNames = {
#define BREVISTO_STATUS_NAME(name) #name,
    BREVISTO_STATUS_VALUES(BREVISTO_STATUS_NAME)
#undef BREVISTO_STATUS_NAME
};
constexpr std::string_view kPageStatusTarget = "app::providers::page_status";
}  // namespace

std::string_view status_name(Status s) { return kStatusNames[static_cast<std::size_t>(s)]; }

std::string status_text(Status s) { return "Status." + std::string(status_name(s)); }

// Exact, case-sensitive match on the bare name: the "Status." form that status_text writes gives
// none.
std::optional<Status> status_from_name(std::string_view name) {
  for (std::size_t i = 0; i < kStatusNames.size(); ++i) {
    if (kStatusNames[i] == name) return static_cast<Status>(i);
  }
  return std::nullopt;
}

PageStatusNotifier::PageStatusNotifier(QObject* parent) : Notifier("pageStatusProvider", parent) {}

void PageStatusNotifier::set(Status s) {
  if (s == value_) return;
  // Stored before the signal, so a directly connected slot already reads the new status.
  value_ = s;
  base::log::debug(kPageStatusTarget, "pageStatusProvider: {}", status_text(s));
  emit changed();
}

QString PageStatusNotifier::text() const { return QString::fromStdString(status_text(value_)); }

QString PageStatusNotifier::status_string() const {
  return QString::fromUtf8(status_name(value_).data(), static_cast<qsizetype>(status_name(value_).size()));
}

// An unknown name leaves the status as it is and emits nothing.
void PageStatusNotifier::setStatus(const QString& name) {
  if (auto s = status_from_name(name.toStdString())) set(*s);
}

std::string_view navigation_item_name(WalletMainNavigationItemEnum e) {
  // Must follow the enum's order, since the lookup has no range check.
  static constexpr std::array<std::string_view, 8> names = {
      "home", "accounts", "assetDetails", "transactions", "pegs", "markets", "swap", "addresses"};
  return names[static_cast<std::size_t>(e)];
}

WalletMainArguments WalletMainArguments::copyWith(std::optional<int> index,
                                                  std::optional<WalletMainNavigationItemEnum> item) const {
  return {index.value_or(currentIndex), item.value_or(navigationItemEnum)};
}

// An index outside 1..5 gives home but is still kept: 9 becomes currentIndex 9 with home.
WalletMainArguments WalletMainArguments::fromIndex(int index) const {
  using E = WalletMainNavigationItemEnum;
  E item = E::home;
  switch (index) {
    case 1: item = E::accounts; break;
    case 2: item = E::markets; break;
    case 3: item = E::swap; break;
    case 4: item = E::pegs; break;
    case 5: item = E::addresses; break;
    default: break;
  }
  return copyWith(index, item);
}

// The desktop order differs: index 2 is swap here but markets in fromIndex, so an index must not
// be carried between the two.
WalletMainArguments WalletMainArguments::fromIndexDesktop(int index) const {
  using E = WalletMainNavigationItemEnum;
  E item = E::home;
  switch (index) {
    case 1: item = E::markets; break;
    case 2: item = E::swap; break;
    case 3: item = E::transactions; break;
    case 4: item = E::pegs; break;
    case 5: item = E::addresses; break;
    default: break;
  }
  return copyWith(index, item);
}

std::string WalletMainArguments::text() const {
  return "WalletMainArguments(currentIndex: " + std::to_string(currentIndex) +
         ", navigationItemEnum: WalletMainNavigationItemEnum." + std::string(navigation_item_name(navigationItemEnum)) +
         ")";
}

}  // namespace app::providers
