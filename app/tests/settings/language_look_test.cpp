#include "app/providers/settings/language_look.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTextLayout>
#include <QTranslator>

#include <gtest/gtest.h>

namespace app::providers::settings {
namespace {

const QString kFamily = QStringLiteral("Roboto");

// The families that draw `text` in the app's font, in the order of the runs.
QStringList drawn_by(const QString& text) {
  QTextLayout layout(text, QFont(kFamily));
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QStringList out;
  for (const QGlyphRun& run : layout.glyphRuns()) out << run.rawFont().familyName();
  return out;
}

struct LookTest : ::testing::Test {
  static void SetUpTestSuite() {
    QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/Roboto-Regular.ttf"));
  }
  void TearDown() override { apply_language_look(QStringLiteral("en"), kFamily); }
};

TEST_F(LookTest, ArabicAndUrduReadRightToLeftAndNoOtherLanguage) {
  for (const char* code : {"ar", "ur"}) EXPECT_EQ(layout_direction(code), Qt::RightToLeft) << code;
  for (const char* code : {"en", "es", "pl", "pt", "ru", "sv", "zh", ""}) {
    EXPECT_EQ(layout_direction(code), Qt::LeftToRight) << code;
  }
  apply_language_look(QStringLiteral("ur"), kFamily);
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
  apply_language_look(QStringLiteral("zh"), kFamily);
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// Roboto keeps the digits and Latin letters; the language's own script comes
// from its system font, which stops standing in once another language is chosen.
TEST_F(LookTest, TheScriptOfTheLanguageIsDrawnByItsSystemFont) {
  struct Case {
    const char* code;
    QString sample;
  };
  for (const Case& c : {Case{"ar", QStringLiteral(u"الرصيد 12")}, Case{"ur", QStringLiteral(u"بیلنس 12")},
                        Case{"zh", QStringLiteral(u"余额 12")}}) {
    const QStringList used = apply_language_look(QString::fromLatin1(c.code), kFamily);
    ASSERT_FALSE(used.isEmpty()) << c.code << ": none of its fonts is installed (scripts/install-deps.sh)";
    EXPECT_EQ(used.first(), script_families(QString::fromLatin1(c.code)).first())
        << c.code << ": its first font is missing (scripts/install-deps.sh)";
    EXPECT_EQ(QFont::substitutes(kFamily).join(','), used.join(',').toLower());
    const QStringList drawn = drawn_by(c.sample);
    EXPECT_TRUE(drawn.contains(used.first())) << c.code << ": " << drawn.join(", ").toStdString();
    EXPECT_TRUE(drawn.contains(kFamily)) << c.code << ": " << drawn.join(", ").toStdString();
  }
  EXPECT_TRUE(apply_language_look(QStringLiteral("ru"), kFamily).isEmpty());
  EXPECT_TRUE(QFont::substitutes(kFamily).isEmpty());
}

// The letters of Arabic and Urdu stand as tall as the Latin capitals beside
// them (an alef against an H), and their line is no taller than Roboto's
// by more than a tenth: a smaller face reads as a smaller text, a taller
// line no longer fits the screens' rows.
TEST_F(LookTest, TheScriptFontMatchesTheLatinSize) {
  QFont roboto(kFamily);
  roboto.setPixelSize(16);
  const QFontMetricsF latin(roboto);
  for (const char* code : {"ar", "ur"}) {
    const QStringList used = apply_language_look(QString::fromLatin1(code), kFamily);
    ASSERT_FALSE(used.isEmpty()) << code;
    QFont script(used.first());
    script.setPixelSize(16);
    const QFontMetricsF own(script);
    EXPECT_GE(own.tightBoundingRect(QStringLiteral(u"ا")).height(), 0.9 * latin.tightBoundingRect(QStringLiteral("H")).height())
        << code << ": " << used.first().toStdString();
    EXPECT_LE(own.lineSpacing(), 1.1 * latin.lineSpacing()) << code << ": " << used.first().toStdString();
  }
}

// A right-to-left sentence that begins with a Latin word reads from the
// right; one that begins with its own script, an isolated figure, or a text
// with no right-to-left letter at all stays as it is.
TEST(ReadFromTheRight, OnlySentencesOpeningWithALatinWordGetTheMark) {
  const QString rlm(QChar(0x200F));
  struct Case {
    QString text;
    bool marked;
  };
  for (const Case& c : {Case{QStringLiteral(u"Jade جاهز للبدء"), true},
                        Case{QStringLiteral(u"Corvalink: طلب اتصال"), true},
                        Case{QStringLiteral(u"الرصيد: ⁦%1⁩"), false},
                        Case{QStringLiteral(u"⁦{} BTC⁩ أو أكثر"), false},
                        Case{QStringLiteral("Peg-In"), false}, Case{QString(), false}}) {
    const QString out = read_from_the_right(c.text);
    EXPECT_EQ(out, c.marked ? rlm + c.text : c.text) << c.text.toStdString();
    if (c.marked) EXPECT_TRUE(out.isRightToLeft()) << c.text.toStdString();
  }
}

// The Arabic table's sentences read from the right through the app's
// translator.
TEST(LanguageTranslator, RightToLeftTablesReadFromTheRight) {
  LanguageTranslator arabic(true);
  ASSERT_TRUE(arabic.load(QStringLiteral(":/assets/translations/brevisto_ar.qm")));
  const QString ready = arabic.translate("DJadeImportPage", "Jade is ready to start");
  EXPECT_TRUE(ready.startsWith(QChar(0x200F))) << ready.toStdString();
  EXPECT_TRUE(ready.isRightToLeft());
  QTranslator plain;
  ASSERT_TRUE(plain.load(QStringLiteral(":/assets/translations/brevisto_ar.qm")));
  EXPECT_EQ(arabic.translate("DSendDialog", "Balance: %1 %2"), plain.translate("DSendDialog", "Balance: %1 %2"));
  // A table used for a left-to-right language is left as it stands.
  LanguageTranslator unmarked(false);
  ASSERT_TRUE(unmarked.load(QStringLiteral(":/assets/translations/brevisto_ar.qm")));
  EXPECT_EQ(unmarked.translate("DJadeImportPage", "Jade is ready to start"),
            plain.translate("DJadeImportPage", "Jade is ready to start"));
}

}  // namespace
}  // namespace app::providers::settings
