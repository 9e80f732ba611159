#include "app/providers/settings/language_look.h"

#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTextLayout>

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

}  // namespace
}  // namespace app::providers::settings
