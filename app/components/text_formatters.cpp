#include "app/components/text_formatters.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace app::components {

namespace {

EditValue without_composing(EditValue v) {
  v.composing = false;
  return v;
}

bool is_ascii_digit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

EditValue CommaTextInputFormatter::format(const EditValue&, const EditValue& new_value) const {
  const QString& t = new_value.text;
  EditValue out = without_composing(new_value);
  static const QRegularExpression leading_zero(QStringLiteral("^0[0-9]"));
  if (leading_zero.match(t).hasMatch()) {
    // "05" reads as "0.5"; a comma elsewhere stays for the next formatter to refuse.
    return EditValue::caret_at_end(QStringLiteral("0.") + t.mid(1));
  }
  if (const auto i = t.indexOf(QLatin1Char(',')); i >= 0) {
    out.text = t;
    out.text[i] = QLatin1Char('.');
  }
  return out;
}

EditValue DecimalTextInputFormatter::format(const EditValue& old_value, const EditValue& new_value) const {
  QString text = new_value.text;
  if (text.isEmpty()) return new_value;
  static const QRegularExpression many_zeros(QStringLiteral("^0{2,}"));
  if (many_zeros.match(text).hasMatch()) return old_value;
  if (text.startsWith(QLatin1Char('.'))) {
    EditValue out = new_value;
    out.text = QStringLiteral("0") + text;
    out.selectionBase = out.selectionExtent = 2;
    return out;
  }
  static const QRegularExpression zero_then_digit(QStringLiteral("^0[1-9]"));
  if (zero_then_digit.match(text).hasMatch()) {
    EditValue out = new_value;
    out.text = text.mid(1);
    out.selectionBase = out.selectionExtent = static_cast<int>(out.text.size());
    return out;
  }
  // Digits with at most one point, blanks aside; no sign and no exponent,
  // and no point when the asset has no decimals.
  QString bare = text;
  bare.remove(QLatin1Char(' '));
  const auto point = bare.indexOf(QLatin1Char('.'));
  if (point >= 0 && decimals_ == 0) return old_value;
  const QString integer = point >= 0 ? bare.left(point) : bare;
  const QString fraction = point >= 0 ? bare.mid(point + 1) : QString();
  const auto all_digits = [](const QString& s) { return std::all_of(s.begin(), s.end(), is_ascii_digit); };
  if (!all_digits(integer) || !all_digits(fraction) || (integer.isEmpty() && fraction.isEmpty())) return old_value;
  if (fraction.size() > decimals_) return old_value;
  if (integer.size() > max_integer_length_) return old_value;
  // The amount in minimal units must fit a signed 64-bit integer.
  __int128 units = 0;
  constexpr auto kMax = static_cast<__int128>(std::numeric_limits<std::int64_t>::max());
  for (QChar c : integer) {
    units = units * 10 + (c.unicode() - '0');
    if (units > kMax) return old_value;
  }
  for (std::int64_t i = 0; i < decimals_; ++i) {
    units = units * 10 + (i < fraction.size() ? fraction[i].unicode() - '0' : 0);
    if (units > kMax) return old_value;
  }
  return without_composing(new_value);
}

QString replace_character_on_position(const QString& input, const QString& currency,
                                      CurrencyCharAlignment alignment) {
  QString text = input;
  text.remove(QLatin1Char(' '));
  if (!currency.isEmpty()) text.remove(currency);
  QString integer = text;
  QString fraction;
  const auto point = text.indexOf(QLatin1Char('.'));
  if (point >= 0) {
    integer = text.left(point);
    fraction = text.mid(point + 1);
    fraction.remove(QLatin1Char('.'));
  }
  QString grouped;
  const auto n = integer.size();
  for (qsizetype i = 0; i < n; ++i) {
    const auto from_right = n - i;
    if (i > 0 && from_right % 3 == 0) grouped.append(QLatin1Char(' '));
    grouped.append(integer[i]);
  }
  if (point >= 0) grouped.append(QLatin1Char('.')).append(fraction);
  if (grouped.isEmpty() || currency.isEmpty()) return grouped;
  return alignment == CurrencyCharAlignment::begin ? currency + QLatin1Char(' ') + grouped
                                                   : grouped + QLatin1Char(' ') + currency;
}

EditValue NumberSpacedFormatter::format(const EditValue& old_value, const EditValue& new_value) const {
  if (new_value.text.isEmpty()) return new_value;
  const QString r = replace_character_on_position(new_value.text);
  const auto len = static_cast<int>(r.size());
  if (new_value.text == old_value.text) return EditValue::caret_at(r, len);
  const int end = std::max(new_value.selectionBase, new_value.selectionExtent);
  const int from_end = static_cast<int>(new_value.text.size()) - std::max(end, 0);
  return EditValue::caret_at(r, std::max(len - from_end, 0));
}

EditValue NumericalRangeFormatter::format(const EditValue& old_value, const EditValue& new_value) const {
  if (new_value.text.isEmpty()) return new_value;
  bool ok = false;
  const qlonglong n = new_value.text.toLongLong(&ok);
  if (!ok) return old_value;
  if (static_cast<double>(n) < min_) {
    return EditValue{QString::number(static_cast<qlonglong>(min_)), -1, -1, false};
  }
  if (static_cast<double>(n) > max_) return old_value;
  return new_value;
}

EditValue TrimmingTextInputFormatter::format(const EditValue&, const EditValue& new_value) const {
  EditValue out = EditValue::caret_at_end(new_value.text.trimmed());
  out.composing = new_value.composing;
  return out;
}

EditValue FilteringTextInputFormatter::format(const EditValue&, const EditValue& new_value) const {
  const auto kept_before = [&](int offset) {
    int kept = 0;
    for (int i = 0; i < std::min<int>(offset, static_cast<int>(new_value.text.size())); ++i) {
      if (allow_(new_value.text[i])) ++kept;
    }
    return kept;
  };
  QString text;
  for (QChar c : new_value.text) {
    if (allow_(c)) text.append(c);
  }
  EditValue out{text, new_value.selectionBase, new_value.selectionExtent, new_value.composing};
  if (out.selectionBase >= 0) out.selectionBase = kept_before(out.selectionBase);
  if (out.selectionExtent >= 0) out.selectionExtent = kept_before(out.selectionExtent);
  return out;
}

EditValue RefusingTextInputFormatter::format(const EditValue& old_value, const EditValue& new_value) const {
  for (QChar c : new_value.text) {
    if (!allow_(c)) return old_value;
  }
  return new_value;
}

EditValue LengthLimitingTextInputFormatter::format(const EditValue& old_value, const EditValue& new_value) const {
  if (new_value.text.size() <= max_) return new_value;
  // An edit that grows past the bound is cut; the old text stays when it was already full.
  if (old_value.text.size() >= max_) return old_value;
  return EditValue::caret_at_end(new_value.text.left(max_));
}

const InputFormatter& alpha_num_formatter() {
  static const FilteringTextInputFormatter f([](QChar c) {
    return c.unicode() < 128 && (c.isLetterOrNumber());
  });
  return f;
}

const InputFormatter& address_text_formatter() {
  struct AddressText : InputFormatter {
    FilteringTextInputFormatter link{[](QChar c) {
      static const QString marks = QStringLiteral("-._~:/?#[]@!$&'()*+,;=%");
      return c.unicode() < 128 && (c.isLetterOrNumber() || marks.contains(c));
    }};
    EditValue format(const EditValue& old_value, const EditValue& new_value) const override {
      if (new_value.text.trimmed().startsWith(QStringLiteral("liquidnetwork:"), Qt::CaseInsensitive)) {
        return link.format(old_value, new_value);
      }
      return alpha_num_formatter().format(old_value, new_value);
    }
  };
  static const AddressText f;
  return f;
}

EditValue apply_chain(const FormatterChain& chain, const EditValue& old_value, const EditValue& new_value) {
  EditValue v = new_value;
  for (const auto& f : chain) v = f->format(old_value, v);
  return v;
}

namespace {

// Signs, separators and letters are not part of an amount the user types:
// an edit that brings one is refused whole.
bool amount_char(QChar c) { return is_ascii_digit(c) || c == QLatin1Char('.') || c == QLatin1Char(' '); }

struct Shared : InputFormatter {
  const InputFormatter& f;
  explicit Shared(const InputFormatter& f) : f(f) {}
  EditValue format(const EditValue& o, const EditValue& n) const override { return f.format(o, n); }
};

}  // namespace

FormatterChain amount_chain(int precision) {
  return {std::make_shared<CommaTextInputFormatter>(), std::make_shared<RefusingTextInputFormatter>(amount_char),
          std::make_shared<DecimalTextInputFormatter>(precision, 20), std::make_shared<NumberSpacedFormatter>()};
}

FormatterChain market_amount_chain(int precision) {
  return {std::make_shared<CommaTextInputFormatter>(), std::make_shared<RefusingTextInputFormatter>(amount_char),
          std::make_shared<DecimalTextInputFormatter>(precision, 20)};
}

FormatterChain address_chain() {
  return {std::make_shared<Shared>(address_text_formatter()), std::make_shared<TrimmingTextInputFormatter>()};
}

FormatterChain port_chain() {
  return {std::make_shared<FilteringTextInputFormatter>(is_ascii_digit),
          std::make_shared<LengthLimitingTextInputFormatter>(5),
          std::make_shared<NumericalRangeFormatter>(1.0, 65535.0)};
}

}  // namespace app::components
