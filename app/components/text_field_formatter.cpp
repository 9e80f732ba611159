#include "app/components/text_field_formatter.h"

#include "app/components/helpers.h"
#include "app/components/phone_background.h"

#include "app/components/url_opener.h"

#include <QtQml>

#include <algorithm>

namespace app::components {

void TextFieldFormatter::set_kind(Kind k) {
  if (k == kind_) return;
  kind_ = k;
  emit kindChanged();
}

void TextFieldFormatter::set_precision(int p) {
  p = std::clamp(p, 0, 8);
  if (p == precision_) return;
  precision_ = p;
  emit kindChanged();
}

FormatterChain TextFieldFormatter::chain() const {
  switch (kind_) {
    case Kind::Amount: return amount_chain(precision_);
    case Kind::MarketAmount: return market_amount_chain(precision_);
    case Kind::Address: return address_chain();
    case Kind::Port: return port_chain();
    case Kind::Plain: return {};
  }
  return {};
}

bool has_two_separators(const QString& text) {
  return std::count_if(text.begin(), text.end(), [](QChar c) { return c == QLatin1Char('.') || c == QLatin1Char(','); }) > 1;
}

void TextFieldFormatter::edit(const QString& text, int cursor) {
  cursor = std::clamp(cursor, 0, static_cast<int>(text.size()));
  const EditValue before = value_;
  value_ = apply_chain(chain(), value_, EditValue::caret_at(text, cursor));
  const bool amount = kind_ == Kind::Amount || kind_ == Kind::MarketAmount;
  if (amount && value_.text == before.text && has_two_separators(text)) {
    separator_refused_ = true;
  } else if (value_.text != before.text && !value_.text.contains(QLatin1Char('.'))) {
    // The note stays while the digits typed after the refused separator
    // may still be read as decimals.
    separator_refused_ = false;
  }
  emit textChanged();
}

void TextFieldFormatter::setText(const QString& text) {
  value_ = EditValue::caret_at_end(text);
  separator_refused_ = false;
  emit textChanged();
}

void register_qml_types() {
  qmlRegisterType<TextFieldFormatter>("Brevisto", 1, 0, "TextFieldFormatter");
  qmlRegisterType<UrlOpener>("Brevisto", 1, 0, "UrlOpener");
  qmlRegisterType<PhoneBackground>("Brevisto", 1, 0, "PhoneBackground");
  qmlRegisterSingletonType<Helpers>("Brevisto", 1, 0, "Helpers",
                                    [](QQmlEngine*, QJSEngine*) -> QObject* { return new Helpers; });
}

}  // namespace app::components
