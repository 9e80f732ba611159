#pragma once
// The choice of a peg-out's bitcoin fee rate (sat/vB): the server's rates
// as one-press chips, a slider between a floor and a ceiling derived from
// the two-block rate, and the rate chosen with "Save". Rates are exact
// decimals with two places on the slider.
#include "app/providers/wallet_state/decimal.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <vector>

namespace app::providers::wallet_state {

struct FeeRate {
  int blocks = 0;
  double value = 0;  // sat/vB
  bool operator==(const FeeRate&) const = default;
};

struct FeeRateBounds {
  Decimal floor, ceiling, fallback;  // fallback: the default rate
  bool operator==(const FeeRateBounds&) const = default;
};

// The slider's bounds over the server's rates: floor 1.00, ceiling 1.5 x
// the two-block rate (1.0 without one), default the two-block rate, both
// to 2 places. A ceiling below the floor (a two-block rate under 0.67)
// becomes the floor, and the default stays within the two.
FeeRateBounds fee_rate_bounds(const std::vector<FeeRate>& rates);

class FeeRatesDialog : public QObject {
  Q_OBJECT
  Q_PROPERTY(double floor READ floor NOTIFY changed)
  Q_PROPERTY(double ceiling READ ceiling NOTIFY changed)
  Q_PROPERTY(double value READ value NOTIFY changed)
  // Texts as shown: "1.0 sats", "New fee: 2.5 sats", ...
  Q_PROPERTY(QString floorText READ floorText NOTIFY changed)
  Q_PROPERTY(QString ceilingText READ ceilingText NOTIFY changed)
  Q_PROPERTY(QString valueText READ valueText NOTIFY changed)
  // One chip per distinct server rate, ascending: {text, value}.
  Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
  // The rate saved last; empty text while none.
  Q_PROPERTY(QString chosenText READ chosenText NOTIFY changed)

 public:
  explicit FeeRatesDialog(QObject* parent = nullptr);

  // The server's current bitcoin fee rates.
  void set_server_rates(std::vector<FeeRate> rates);
  const std::optional<Decimal>& chosen() const { return chosen_; }
  void set_chosen(std::optional<Decimal> rate);
  const Decimal& edited() const { return edited_; }
  const FeeRateBounds& bounds() const { return bounds_; }

  double floor() const;
  double ceiling() const;
  double value() const;
  QString floorText() const;
  QString ceilingText() const;
  QString valueText() const;
  QVariantList chips() const;
  QString chosenText() const;

  // The dialog opens: the edited rate starts at max(chosen, default).
  Q_INVOKABLE void open();
  // The slider at a fraction 0..1: floor + x (ceiling - floor), 2 places.
  Q_INVOKABLE void moveSlider(double fraction);
  // A chip: exactly that rate, whatever the bounds.
  Q_INVOKABLE void pickChip(int index);
  Q_INVOKABLE void save();

 signals:
  void changed();

 private:
  std::vector<Decimal> chip_values() const;
  std::vector<FeeRate> rates_;
  FeeRateBounds bounds_;
  Decimal edited_;
  std::optional<Decimal> chosen_;
};

// A rate as the dialogs write it: the shortest decimal, with one place for
// a whole number (1.0, 2.5, 3.75).
QString fee_rate_text(const Decimal& rate);

}  // namespace app::providers::wallet_state
