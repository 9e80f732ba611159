#pragma once
// Small shared routines of the screens: amount conversions, explorer links,
// number and duration texts, the middle-shortened text, the clipboard.
#include <QFont>
#include <QLocale>
#include <QObject>
#include <QString>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace app::components::helpers {

// The amount in minimal units as a real number of whole units.
double to_float(int64_t amount, int precision);
// A real number of whole units in minimal units, rounded half away from zero;
// none when it does not fit 64 bits (or is not a number).
std::optional<int64_t> to_int_amount(double value, int precision);

std::string generate_txid_url(const std::string& txid, bool liquid, bool testnet, const std::string& blinded = {});
std::string generate_address_url(const std::string& address, bool testnet);
std::string generate_asset_url(const std::string& asset_id, bool testnet);

// Two decimals, groups of three parted by a blank, with the decimal mark of
// `locale` (a decimal comma stays a comma: "1 234,50").
QString format_thousands_sep(double value, const QLocale& locale = QLocale());

// "0s", "45s", "3m 5s", "2h 0m", "1d 3h" in English; the units' letters
// come from the chosen language's table.
QString duration_text(std::chrono::seconds duration);

// The part after the last "." of an enum value's text form ("Type.name" → "name").
std::string enum_as_string(const std::string& text_form);

// The text as it fits `width` on one line: unchanged when it fits, else the
// most user-perceived characters of each end around "…" (the same number at
// both ends), or "…" alone. Characters are grapheme clusters: an emoji or a
// letter with its marks is never cut.
QString middle_ellipsis(const QString& text, const QFont& font, double width);

// The single-line form of pasted text: line breaks removed, blanks trimmed at both ends.
QString single_line(const QString& text);

}  // namespace app::components::helpers

namespace app::components {

// The helpers for QML, as the singleton `Helpers` of module "Brevisto".
class Helpers : public QObject {
  Q_OBJECT
  // The clipboard's text in single-line form, told anew whenever the
  // clipboard changes.
  Q_PROPERTY(QString clipboardText READ pasteSingleLine NOTIFY clipboardChanged)
 public:
  explicit Helpers(QObject* parent = nullptr);
  Q_INVOKABLE QString middleEllipsis(const QString& text, const QFont& font, double width) const {
    return helpers::middle_ellipsis(text, font, width);
  }
  Q_INVOKABLE QString formatThousandsSep(double value) const { return helpers::format_thousands_sep(value); }
  Q_INVOKABLE QString durationText(double seconds) const {
    return helpers::duration_text(std::chrono::seconds(static_cast<int64_t>(seconds)));
  }
  Q_INVOKABLE QString txidUrl(const QString& txid, bool liquid, bool testnet, const QString& blinded = {}) const {
    return QString::fromStdString(helpers::generate_txid_url(txid.toStdString(), liquid, testnet, blinded.toStdString()));
  }
  Q_INVOKABLE QString addressUrl(const QString& address, bool testnet) const {
    return QString::fromStdString(helpers::generate_address_url(address.toStdString(), testnet));
  }
  Q_INVOKABLE QString assetUrl(const QString& asset, bool testnet) const {
    return QString::fromStdString(helpers::generate_asset_url(asset.toStdString(), testnet));
  }
  // Puts the text on the clipboard as plain text.
  Q_INVOKABLE void copyToClipboard(const QString& text) const;
  // The clipboard's text in single-line form; empty when it holds none.
  Q_INVOKABLE QString pasteSingleLine() const;

 signals:
  void clipboardChanged();
};

}  // namespace app::components
