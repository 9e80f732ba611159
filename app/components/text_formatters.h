#pragma once
// The input formatters that text fields run on every edit. Each takes the
// value before the edit and the value the formatter before it produced, and
// returns the value to show; "refusing" an edit returns the old value. A
// field runs its chain in order. Offsets count UTF-16 code units.
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace app::components {

struct EditValue {
  QString text;
  int selectionBase = -1;
  int selectionExtent = -1;
  bool composing = false;  // an input method is still composing part of the text
  static EditValue caret_at(QString text, int offset) { return {std::move(text), offset, offset, false}; }
  static EditValue caret_at_end(QString text) {
    const auto n = static_cast<int>(text.size());
    return caret_at(std::move(text), n);
  }
  bool operator==(const EditValue&) const = default;
};

class InputFormatter {
 public:
  virtual ~InputFormatter() = default;
  virtual EditValue format(const EditValue& old_value, const EditValue& new_value) const = 0;
};

// A typed comma becomes the decimal point.
class CommaTextInputFormatter : public InputFormatter {
 public:
  EditValue format(const EditValue& old_value, const EditValue& new_value) const override;
};

// Keeps an amount a plain decimal number (digits and at most one point) with
// at most `decimals` digits after the point and an integer part that fits,
// in minimal units at that precision, into a signed 64-bit amount.
class DecimalTextInputFormatter : public InputFormatter {
 public:
  DecimalTextInputFormatter(std::int64_t decimals, int maxIntegerLength)
      : decimals_(decimals), max_integer_length_(maxIntegerLength) {}
  EditValue format(const EditValue& old_value, const EditValue& new_value) const override;

 private:
  std::int64_t decimals_;
  int max_integer_length_;
};

// Groups the integer digits of an amount in threes.
class NumberSpacedFormatter : public InputFormatter {
 public:
  EditValue format(const EditValue& old_value, const EditValue& new_value) const override;
};

// Keeps a whole number within [min, max] (the port fields).
class NumericalRangeFormatter : public InputFormatter {
 public:
  NumericalRangeFormatter(double min, double max) : min_(min), max_(max) {}
  EditValue format(const EditValue& old_value, const EditValue& new_value) const override;

 private:
  double min_, max_;
};

// Removes leading and trailing white space.
class TrimmingTextInputFormatter : public InputFormatter {
 public:
  EditValue format(const EditValue& old_value, const EditValue& new_value) const override;
};

// Keeps only the characters a filter allows; the caret stays beside the same kept characters.
class FilteringTextInputFormatter : public InputFormatter {
 public:
  using Allow = bool (*)(QChar);
  explicit FilteringTextInputFormatter(Allow allow) : allow_(allow) {}
  EditValue format(const EditValue& old_value, const EditValue& new_value) const override;

 private:
  Allow allow_;
};

// Refuses an edit whose text holds a character the filter does not allow:
// nothing of it is dropped and the rest kept, which could change what the
// text means ("-5" is not 5, "1e5" is not 15).
class RefusingTextInputFormatter : public InputFormatter {
 public:
  using Allow = bool (*)(QChar);
  explicit RefusingTextInputFormatter(Allow allow) : allow_(allow) {}
  EditValue format(const EditValue& old_value, const EditValue& new_value) const override;

 private:
  Allow allow_;
};

// Keeps at most `max` characters.
class LengthLimitingTextInputFormatter : public InputFormatter {
 public:
  explicit LengthLimitingTextInputFormatter(int max) : max_(max) {}
  EditValue format(const EditValue& old_value, const EditValue& new_value) const override;

 private:
  int max_;
};

// Letters a-z, A-Z and digits only (the address fields).
const InputFormatter& alpha_num_formatter();

// The address fields' filter: letters and digits only, except in a text that
// begins with the scheme of a Liquid payment link ("liquidnetwork:"), which
// keeps the characters of a link (its query, its amount's point) so that the
// link is read whole.
const InputFormatter& address_text_formatter();

enum class CurrencyCharAlignment { begin, end };

// Groups the integer part of a number text in threes from the right with one
// blank; blanks and `currency` are removed first; with a non-empty `currency`
// it is put before or after the number, separated by one blank.
QString replace_character_on_position(const QString& input, const QString& currency = {},
                                      CurrencyCharAlignment alignment = CurrencyCharAlignment::begin);

using FormatterChain = std::vector<std::shared_ptr<const InputFormatter>>;
EditValue apply_chain(const FormatterChain& chain, const EditValue& old_value, const EditValue& new_value);

// The chains in use.
FormatterChain amount_chain(int precision);          // amount fields with an asset
FormatterChain market_amount_chain(int precision);   // the markets' amount fields
FormatterChain address_chain();
FormatterChain port_chain();

}  // namespace app::components
