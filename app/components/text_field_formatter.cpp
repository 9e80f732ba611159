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

void TextFieldFormatter::edit(const QString& text, int cursor) {
  cursor = std::clamp(cursor, 0, static_cast<int>(text.size()));
  value_ = apply_chain(chain(), value_, EditValue::caret_at(text, cursor));
  emit textChanged();
}

void TextFieldFormatter::setText(const QString& text) {
  value_ = EditValue::caret_at_end(text);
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
