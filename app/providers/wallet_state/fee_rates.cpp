/*
 * Derives the slider's bounds from the two-block rate and keeps two rates apart, the edited one
 * and the chosen one. open() seeds the edited rate from the chosen one, the slider and the chips
 * overwrite it, and save() makes it the chosen rate. The rates are computed and compared as
 * Decimal, and doubles serve only the QML side.
 */
#include "app/providers/wallet_state/fee_rates.h"

#include <algorithm>

namespace app::providers::wallet_state {

namespace {
// NaN and infinities become zero, which fee_rate_bounds then lifts to the floor.
Decimal rate_of(double v) { return Decimal::from_double(v).value_or(Decimal{}); }
double to_double(const Decimal& d) { return std::stod(d.to_string()); }
}  // namespace

QString fee_rate_text(const Decimal& rate) {
  std::string s = rate.to_string();
  if (s.find('.') == std::string::npos) s += ".0";
  return QString::fromStdString(s);
}

FeeRateBounds fee_rate_bounds(const std::vector<FeeRate>& rates) {
  // Without a rate for 2 blocks this 1 stays, giving bounds 1.00 to 1.50 and default 1.00.
  Decimal two_block = Decimal::from_int(1);
  for (const auto& r : rates) {
    if (r.blocks == 2) {
      two_block = rate_of(r.value);
      break;
    }
  }
  const Decimal floor = Decimal(100, 2);
  Decimal ceiling = (two_block * Decimal(15, 1)).round(2);
  // Must come before the clamp, which needs floor <= ceiling. A two-block rate of 0.5 gives 0.75,
  // raised to 1.00, and the default 0.5 is clamped to 1.00 too.
  if (ceiling < floor) ceiling = floor;
  Decimal fallback = two_block.round(2);
  fallback = std::clamp(fallback, floor, ceiling);
  return {floor, ceiling, fallback};
}

// bounds_ is declared before edited_, so it is ready when edited_ reads its fallback.
FeeRatesDialog::FeeRatesDialog(QObject* parent)
    : QObject(parent), bounds_(fee_rate_bounds({})), edited_(bounds_.fallback), chosen_(Decimal::from_int(1)) {}

void FeeRatesDialog::set_server_rates(std::vector<FeeRate> rates) {
  rates_ = std::move(rates);
  bounds_ = fee_rate_bounds(rates_);
  // A lower ceiling pulls an edited rate above it down.
  if (edited_ > bounds_.ceiling) edited_ = bounds_.ceiling;
  emit changed();
}

void FeeRatesDialog::set_chosen(std::optional<Decimal> rate) {
  chosen_ = std::move(rate);
  emit changed();
}

double FeeRatesDialog::floor() const { return to_double(bounds_.floor); }
double FeeRatesDialog::ceiling() const { return to_double(bounds_.ceiling); }
double FeeRatesDialog::value() const { return to_double(edited_); }
QString FeeRatesDialog::floorText() const { return tr("%1 sats").arg(fee_rate_text(bounds_.floor)); }
QString FeeRatesDialog::ceilingText() const { return tr("%1 sats").arg(fee_rate_text(bounds_.ceiling)); }
QString FeeRatesDialog::valueText() const { return tr("New fee: %1").arg(tr("%1 sats").arg(fee_rate_text(edited_))); }
QString FeeRatesDialog::chosenText() const { return chosen_ ? fee_rate_text(*chosen_) : QString(); }

// chips() and pickChip() both build this list, so an index names the same chip in both until the
// server's rates change.
std::vector<Decimal> FeeRatesDialog::chip_values() const {
  std::vector<Decimal> out;
  for (const auto& r : rates_) {
    auto d = Decimal::from_double(r.value);
    if (d && std::find(out.begin(), out.end(), *d) == out.end()) out.push_back(*d);
  }
  std::sort(out.begin(), out.end());
  return out;
}

QVariantList FeeRatesDialog::chips() const {
  QVariantList out;
  for (const auto& d : chip_values()) {
    out.push_back(QVariantMap{{"text", tr("%1 sat").arg(fee_rate_text(d))}, {"value", to_double(d)}});
  }
  return out;
}

void FeeRatesDialog::open() {
  edited_ = chosen_ ? std::max(*chosen_, bounds_.fallback) : bounds_.fallback;
  emit changed();
}

void FeeRatesDialog::moveSlider(double fraction) {
  auto x = Decimal::from_double(std::clamp(fraction, 0.0, 1.0)).value_or(Decimal{});
  // With bounds 1.00 and 3.75 the middle gives 1 + 0.5 x 2.75 = 2.375, kept as 2.38.
  edited_ = (bounds_.floor + x * (bounds_.ceiling - bounds_.floor)).round(2);
  emit changed();
}

void FeeRatesDialog::pickChip(int index) {
  const auto values = chip_values();
  if (index < 0 || static_cast<std::size_t>(index) >= values.size()) return;
  edited_ = values[static_cast<std::size_t>(index)];
  emit changed();
}

void FeeRatesDialog::save() {
  chosen_ = edited_;
  emit changed();
}

}  // namespace app::providers::wallet_state
