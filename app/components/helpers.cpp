#include "app/components/helpers.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTextBoundaryFinder>

#include <cmath>
#include <vector>

namespace app::components::helpers {

namespace {
constexpr const char* kExplorer = "https://blockstream.info";

std::string liquid_base(bool testnet) {
  return std::string(kExplorer) + (testnet ? "/liquidtestnet" : "/liquid");
}
}  // namespace

double to_float(int64_t amount, int precision) {
  return static_cast<double>(amount) / std::pow(10.0, precision);
}

std::optional<int64_t> to_int_amount(double value, int precision) {
  const double scaled = std::round(value * std::pow(10.0, precision));  // halves away from zero
  // 2^63 is exactly representable; anything at or past it does not fit.
  if (!std::isfinite(scaled) || scaled >= 9223372036854775808.0 || scaled < -9223372036854775808.0) {
    return std::nullopt;
  }
  return static_cast<int64_t>(scaled);
}

std::string generate_txid_url(const std::string& txid, bool liquid, bool testnet, const std::string& blinded) {
  std::string base = liquid ? liquid_base(testnet) : std::string(kExplorer) + (testnet ? "/testnet" : "");
  std::string url = base + "/tx/" + txid;
  if (!blinded.empty()) url += "/#blinded=" + blinded;
  return url;
}

std::string generate_address_url(const std::string& address, bool testnet) {
  return liquid_base(testnet) + "/address/" + address;
}

std::string generate_asset_url(const std::string& asset_id, bool testnet) {
  return liquid_base(testnet) + "/asset/" + asset_id;
}

QString format_thousands_sep(double value, const QLocale& locale) {
  QLocale l = locale;
  l.setNumberOptions(l.numberOptions() & ~QLocale::OmitGroupSeparator);
  QString text = l.toString(value, 'f', 2);
  // Only the group separator becomes a blank; the decimal mark stays the locale's.
  return text.replace(l.groupSeparator(), QStringLiteral(" "));
}

QString duration_text(std::chrono::seconds duration) {
  const int64_t s = duration.count();
  const int64_t m = s / 60;
  const int64_t h = s / 3600;
  const int64_t d = s / 86400;
  // The units' letters come from the tables: the English texts are the keys.
  if (d > 0) return QCoreApplication::translate("TimeLeft", "%1d %2h", "days and hours").arg(d).arg(h - 24 * d);
  if (h > 0) return QCoreApplication::translate("TimeLeft", "%1h %2m", "hours and minutes").arg(h).arg(m - 60 * h);
  // Under a minute, an end already passed included ("-3s"), and "0s".
  if (m < 1) return QCoreApplication::translate("TimeLeft", "%1s", "seconds").arg(s);
  return QCoreApplication::translate("TimeLeft", "%1m %2s", "minutes and seconds").arg(m).arg(s - 60 * m);
}

std::string enum_as_string(const std::string& text_form) {
  const auto dot = text_form.rfind('.');
  return dot == std::string::npos ? text_form : text_form.substr(dot + 1);
}

QString middle_ellipsis(const QString& text, const QFont& font, double width) {
  const QFontMetricsF metrics(font);
  if (metrics.horizontalAdvance(text) <= width) return text;
  // The boundaries of the user-perceived characters.
  std::vector<qsizetype> bounds;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  for (qsizetype at = 0; at >= 0; at = finder.toNextBoundary()) bounds.push_back(at);
  const auto n = static_cast<qsizetype>(bounds.size()) - 1;
  const QString ellipsis(QChar(0x2026));
  auto candidate = [&](qsizetype k) {
    return text.left(bounds[k]) + ellipsis + text.mid(bounds[n - k]);
  };
  qsizetype lo = 0;
  qsizetype hi = n / 2;
  while (lo < hi) {
    const qsizetype mid = (lo + hi + 1) / 2;
    const double w = metrics.horizontalAdvance(candidate(mid));
    if (!(w <= width)) {
      hi = mid - 1;
    } else {
      lo = mid;
    }
  }
  return lo == 0 ? ellipsis : candidate(lo);
}

QString single_line(const QString& text) {
  QString out = text;
  out.remove(QChar('\n'));
  return out.trimmed();
}

}  // namespace app::components::helpers

namespace app::components {

Helpers::Helpers(QObject* parent) : QObject(parent) {
  if (auto* c = QGuiApplication::clipboard()) connect(c, &QClipboard::dataChanged, this, &Helpers::clipboardChanged);
}

void Helpers::copyToClipboard(const QString& text) const {
  if (auto* c = QGuiApplication::clipboard()) c->setText(text);
}

QString Helpers::pasteSingleLine() const {
  auto* c = QGuiApplication::clipboard();
  return c ? helpers::single_line(c->text()) : QString();
}

}  // namespace app::components
