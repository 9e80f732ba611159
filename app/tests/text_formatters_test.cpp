// The text fields' input formatters and their chains, edit by edit.
#include "app/components/text_field_formatter.h"
#include "app/components/text_formatters.h"

#include <gtest/gtest.h>

namespace app::components {
namespace {

EditValue typed(const QString& t) { return EditValue::caret_at_end(t); }

// Runs a chain on an edit from `before` to `after` (caret at the end of both).
QString edit(const FormatterChain& chain, const QString& before, const QString& after) {
  return apply_chain(chain, typed(before), typed(after)).text;
}

TEST(TextFormatters, AmountChainKeepsAPlainAmountAtItsPrecision) {
  const struct {
    int precision;
    const char *before, *after, *shown;
  } cases[] = {
      {8, "", "1", "1"},
      {8, "1", "1,", "1."},
      {8, "1.", "1.5", "1.5"},
      {8, "0", "05", "0.5"},
      {8, "", ".", "0."},
      // A second zero reads as "0.0", as a typed "05" reads as "0.5".
      {8, "0", "00", "0.0"},
      {8, "1 234", "1 2345", "12 345"},
      {8, "1234567", "12345678", "12 345 678"},
      {8, "0.1234567", "0.12345678", "0.12345678"},
      {8, "0.12345678", "0.123456789", "0.12345678"},
      // A decimal comma is the point; letters, signs and exponents never
      // enter an amount: the edit that brings one is refused whole, so
      // nothing is read as another number.
      {8, "", "1,5", "1.5"},
      {8, "", "abc", ""},
      {8, "1", "1e5", "1"},
      {8, "", "+5", ""},
      {8, "", "-5", ""},
      {8, "", "-5abc,3", ""},
      {8, "1", "1a", "1"},
      {8, "1 000", "1 000,5", "1 000.5"},
      {8, "", "1,234.5", ""},
      // Precision 0: whole numbers only.
      {0, "", "abc", ""},
      {0, "5", "5.", "5"},
      {0, "5", "55", "55"},
      // Minimal units must fit a signed 64-bit amount: 92 233 720 368.54775807 at precision 8.
      {8, "9223372036", "92233720368", "92 233 720 368"},
      {8, "92233720368", "922337203685", "92 233 720 368"},
      {8, "92 233 720 368.5477580", "92 233 720 368.54775807", "92 233 720 368.54775807"},
      {8, "92 233 720 368.5477580", "92 233 720 368.54775808", "92 233 720 368.5477580"},
      {0, "922337203685477580", "9223372036854775807", "9 223 372 036 854 775 807"},
      {0, "922337203685477580", "9223372036854775808", "922 337 203 685 477 580"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " -> " + c.after + " @" + std::to_string(c.precision));
    EXPECT_EQ(edit(amount_chain(c.precision), c.before, c.after), c.shown);
  }
}

// "1.000,25" typed key by key: the comma is refused, and the field says so
// while the digits after it could be taken for the decimals the user meant.
TEST(TextFormatters, ASecondSeparatorIsRefusedAndNoted) {
  const struct {
    TextFieldFormatter::Kind kind;
    std::vector<const char*> keys;
    const char* shown;
    bool noted;
  } cases[] = {
      {TextFieldFormatter::Kind::Amount, {"1", ".", "0", "0", "0", ",", "2", "5"}, "1.00025", true},
      {TextFieldFormatter::Kind::MarketAmount, {"1", ",", "0", "0", "0", ".", "2", "5"}, "1.00025", true},
      {TextFieldFormatter::Kind::MarketAmount, {"1", ".", "."}, "1.", true},
      {TextFieldFormatter::Kind::Amount, {"1", ",", "5"}, "1.5", false},
      {TextFieldFormatter::Kind::Plain, {"1", ".", "."}, "1..", false},
  };
  for (const auto& c : cases) {
    TextFieldFormatter f;
    f.set_kind(c.kind);
    for (const char* k : c.keys) f.edit(f.text() + QLatin1String(k), static_cast<int>(f.text().size()) + 1);
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(f.text(), QLatin1String(c.shown));
    EXPECT_EQ(f.separator_refused(), c.noted);
  }
  // A pasted "1.000,25" is refused whole; the note goes with the point.
  TextFieldFormatter f;
  f.edit(QStringLiteral("1.000,25"), 8);
  EXPECT_EQ(f.text(), QString());
  EXPECT_TRUE(f.separator_refused());
  f.edit(QStringLiteral("1."), 2);
  f.edit(QStringLiteral("1.,"), 3);
  EXPECT_TRUE(f.separator_refused());
  f.edit(QStringLiteral("1"), 1);
  EXPECT_FALSE(f.separator_refused());
  f.edit(QStringLiteral("1."), 2);
  f.edit(QStringLiteral("1.,"), 3);
  f.setText(QStringLiteral("2.5"));
  EXPECT_FALSE(f.separator_refused());
}

TEST(TextFormatters, DecimalFormatterAlone) {
  const DecimalTextInputFormatter f(2, 20);
  const auto run = [&](const char* before, const char* after) { return f.format(typed(before), typed(after)).text; };
  EXPECT_EQ(run("1", "1e5"), "1");
  EXPECT_EQ(run("1", "1E9"), "1");
  EXPECT_EQ(run("", "+5"), "");
  EXPECT_EQ(run("", "abc"), "");
  EXPECT_EQ(run("1.2", "1.23"), "1.23");
  EXPECT_EQ(run("1.23", "1.234"), "1.23");
  // "." becomes "0." with the caret after it; "01" loses its zero.
  const auto point = f.format(typed(""), typed("."));
  EXPECT_EQ(point.text, "0.");
  EXPECT_EQ(point.selectionBase, 2);
  EXPECT_EQ(f.format(typed("0"), typed("01")).text, "1");
}

TEST(TextFormatters, SpacingKeepsTheCaretsDistanceFromTheEnd) {
  const NumberSpacedFormatter f;
  // "12345" with the caret after "123": two characters stay after it.
  const auto out = f.format(typed("1245"), EditValue::caret_at("12345", 3));
  EXPECT_EQ(out.text, "12 345");
  EXPECT_EQ(out.selectionBase, 4);
  EXPECT_EQ(f.format(typed("1234"), typed("1234")).selectionBase, 5);
}

TEST(TextFormatters, GroupingWithACurrency) {
  const struct {
    const char *in, *currency;
    CurrencyCharAlignment alignment;
    const char* out;
  } cases[] = {
      {"1234567.891", "", CurrencyCharAlignment::begin, "1 234 567.891"},
      {"123", "", CurrencyCharAlignment::begin, "123"},
      {"1 2 3 4", "", CurrencyCharAlignment::begin, "1 234"},
      {"1234.", "", CurrencyCharAlignment::begin, "1 234."},
      {"1.2.3", "", CurrencyCharAlignment::begin, "1.23"},
      {"", "USD", CurrencyCharAlignment::end, ""},
      {"1234.5 USD", "USD", CurrencyCharAlignment::end, "1 234.5 USD"},
      {"$1000", "$", CurrencyCharAlignment::begin, "$ 1 000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(replace_character_on_position(c.in, c.currency, c.alignment), c.out);
  }
}

TEST(TextFormatters, AddressAndPortChains) {
  EXPECT_EQ(edit(address_chain(), "", " lq1qq2x-y_z\n"), "lq1qq2xyz");
  EXPECT_EQ(edit(address_chain(), "", "äbc1"), "bc1");
  // A Liquid payment link keeps what makes it a link; only a link does.
  const struct {
    const char *after, *shown;
  } links[] = {
      {" liquidnetwork:lq1qq2?amount=0.5&assetid=ab\n", "liquidnetwork:lq1qq2?amount=0.5&assetid=ab"},
      {"LiquidNetwork:lq1qq2?amount=1", "LiquidNetwork:lq1qq2?amount=1"},
      {"liquidnetwork:lq1 qq2?label=a%20b", "liquidnetwork:lq1qq2?label=a%20b"},
      {"liquidnetwork:", "liquidnetwork:"},
      {"bitcoin:bc1qq?amount=1", "bitcoinbc1qqamount1"},
      {"lq1qq2?amount=0.5", "lq1qq2amount05"},
  };
  for (const auto& l : links) EXPECT_EQ(edit(address_chain(), "", l.after), l.shown) << l.after;
  // Typed one character at a time, the scheme's colon stays.
  EXPECT_EQ(edit(address_chain(), "liquidnetwork", "liquidnetwork:"), "liquidnetwork:");
  const struct {
    const char *before, *after, *shown;
  } ports[] = {
      {"", "50001", "50001"}, {"6553", "65536", "6553"}, {"", "0", "1"},
      {"5000", "50001x", "50001"}, {"50001", "500012", "50001"}, {"1", "", ""},
  };
  for (const auto& p : ports) {
    SCOPED_TRACE(p.after);
    EXPECT_EQ(edit(port_chain(), p.before, p.after), p.shown);
  }
}

}  // namespace
}  // namespace app::components
