// The translation tables against the sources: lupdate runs over the same
// sources as the app_lupdate target, on copies of the tables, so a text added
// to a screen without its translations (or a table that was not brought up
// to date) fails here before it can ship in English.
#include <gtest/gtest.h>

#include "app/providers/settings/language_look.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

struct Message {
  QString context;
  QString source;
  QString comment;
  bool numerus = false;
  QString type;                // "", "unfinished", "vanished", "obsolete"
  QStringList translations;    // one per plural form, or one
};

struct Table {
  QString language;
  std::vector<Message> messages;
};

Table read_table(const QString& path) {
  Table table;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "cannot read " << path.toStdString();
    return table;
  }
  QXmlStreamReader xml(&file);
  QString context;
  Message* current = nullptr;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const auto name = xml.name();
    if (name == QLatin1String("TS")) {
      table.language = xml.attributes().value(QLatin1String("language")).toString();
    } else if (name == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (name == QLatin1String("message")) {
      Message m;
      m.context = context;
      m.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
      table.messages.push_back(m);
      current = &table.messages.back();
    } else if (current && name == QLatin1String("source")) {
      current->source = xml.readElementText();
    } else if (current && name == QLatin1String("comment")) {
      current->comment = xml.readElementText();
    } else if (current && name == QLatin1String("translation")) {
      current->type = xml.attributes().value(QLatin1String("type")).toString();
      if (!current->numerus) current->translations.push_back(xml.readElementText());
    } else if (current && name == QLatin1String("numerusform")) {
      current->translations.push_back(xml.readElementText());
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return table;
}

QString key_of(const Message& m) { return m.context + QStringLiteral(" | ") + m.source + QStringLiteral(" | ") + m.comment; }

// The parts of a text that code fills in: %1 … %99 (also %L1), %n, %Ln and
// the {} of texts formatted in C++. Each must come back in the translation.
std::multiset<QString> placeholders(const QString& text) {
  static const QRegularExpression re(QStringLiteral(R"(%L?(?:\d{1,2}|n)|\{\})"));
  std::multiset<QString> out;
  for (auto it = re.globalMatch(text); it.hasNext();) out.insert(it.next().captured());
  return out;
}

QStringList split(const char* list) { return QString::fromUtf8(list).split(QLatin1Char('|'), Qt::SkipEmptyParts); }

QString app_dir() { return QString::fromUtf8(BREVISTO_APP_DIR); }

struct Tables {
  std::map<QString, Table> stored;   // by file name, as committed
  std::map<QString, Table> updated;  // the same after lupdate over the sources
};

// Runs lupdate over `sources` (relative to `work_dir`) on copies of the
// tables; lupdate parses the sources once for all copies and the tables
// themselves stay untouched.
Tables run_lupdate(const QString& work_dir, const QStringList& sources, const QStringList& ts_files) {
  Tables out;
  QTemporaryDir dir;
  if (!dir.isValid()) {
    ADD_FAILURE() << "no temporary folder";
    return out;
  }
  // Includes are written from the tree's root: with it lupdate files a
  // text of a class in a namespace under the class's full name, the
  // context Qt looks it up by at run time.
  QStringList args{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-I"), QDir(app_dir()).absoluteFilePath(QStringLiteral(".."))};
  args += sources;
  args += QStringLiteral("-ts");
  for (const QString& ts : ts_files) {
    const QString name = QFileInfo(ts).fileName();
    const QString copy = dir.filePath(name);
    if (!QFile::copy(QDir(work_dir).filePath(ts), copy)) ADD_FAILURE() << "cannot copy " << ts.toStdString();
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    out.stored[name] = read_table(QDir(work_dir).filePath(ts));
    args += copy;
  }
  QProcess lupdate;
  lupdate.setWorkingDirectory(work_dir);
  lupdate.setProcessChannelMode(QProcess::MergedChannels);
  lupdate.start(QString::fromUtf8(BREVISTO_LUPDATE), args);
  if (!lupdate.waitForFinished(120000) || lupdate.exitStatus() != QProcess::NormalExit || lupdate.exitCode() != 0) {
    ADD_FAILURE() << "lupdate failed: " << lupdate.readAll().toStdString();
    return out;
  }
  for (const auto& [name, table] : out.stored) out.updated[name] = read_table(dir.filePath(name));
  return out;
}

const Tables& tables() {
  static const Tables t = run_lupdate(app_dir(), split(BREVISTO_LUPDATE_SOURCES), split(BREVISTO_TS_FILES));
  return t;
}

struct Drift {
  QStringList missing;  // texts of the sources the table lacks
  QStringList stale;    // texts of the table the sources no longer have
};

Drift drift(const Table& stored, const Table& updated) {
  Drift out;
  std::set<QString> keys;
  for (const auto& m : stored.messages) keys.insert(key_of(m));
  for (const auto& m : updated.messages) {
    if (!keys.count(key_of(m))) out.missing << m.context + QStringLiteral(": ") + m.source;
    if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete")) {
      out.stale << m.context + QStringLiteral(": ") + m.source;
    }
  }
  return out;
}

void write_file(const QString& path, const QByteArray& text) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(text);
}

TEST(TranslationTables, EveryTableHoldsEveryTextOfTheSources) {
  const auto& t = tables();
  ASSERT_EQ(t.stored.size(), split(BREVISTO_TS_FILES).size());
  for (const auto& [name, stored] : t.stored) {
    const Drift d = drift(stored, t.updated.at(name));
    EXPECT_TRUE(d.missing.isEmpty()) << name.toStdString() << " lacks " << d.missing.size()
                                     << " text(s) of the sources (build the target app_lupdate, then translate):\n  "
                                     << d.missing.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_TRUE(d.stale.isEmpty()) << name.toStdString() << " holds " << d.stale.size()
                                   << " text(s) the sources no longer have (build app_lupdate):\n  "
                                   << d.stale.join(QStringLiteral("\n  ")).toStdString();
  }
}

// A small source tree shows what the check sees: a new qsTr in a screen, a
// tr and a QT_TR_NOOP in C++, and a text that left the sources.
TEST(TranslationTables, NewAndRemovedTextsOfScreensAndCodeAreSeen) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QDir(dir.path()).mkpath(QStringLiteral("qml"));
  write_file(dir.filePath(QStringLiteral("qml/Page.qml")),
             "import QtQuick\nItem {\n  property string a: qsTr(\"Kept\")\n  property string b: qsTr(\"New on screen\")\n"
             "  property string c: qsTr(\"%n coin(s)\", \"\", 2)\n}\n");
  write_file(dir.filePath(QStringLiteral("state.cpp")),
             "#include <QObject>\nclass State : public QObject {\n  Q_OBJECT\n  QString f() { return tr(\"From code\"); }\n};\n"
             "static const char* kNoop = QT_TRANSLATE_NOOP(\"State\", \"Kept for later\");\n");
  write_file(dir.filePath(QStringLiteral("t_xx.ts")),
             "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"pl_PL\">\n"
             "<context><name>Page</name>\n"
             "<message><source>Kept</source><translation>K</translation></message>\n"
             "<message><source>Gone</source><translation>G</translation></message>\n"
             "</context>\n</TS>\n");
  const Tables t = run_lupdate(dir.path(), {QStringLiteral("qml"), QStringLiteral("state.cpp")}, {QStringLiteral("t_xx.ts")});
  ASSERT_EQ(t.updated.count(QStringLiteral("t_xx.ts")), 1u);
  const Drift d = drift(t.stored.at(QStringLiteral("t_xx.ts")), t.updated.at(QStringLiteral("t_xx.ts")));
  QStringList missing = d.missing;
  missing.sort();
  EXPECT_EQ(missing, (QStringList{"Page: %n coin(s)", "Page: New on screen", "State: From code", "State: Kept for later"}));
  EXPECT_EQ(d.stale, QStringList{"Page: Gone"});
}

TEST(TranslationTables, EveryEntryIsTranslatedInEveryPluralForm) {
  for (const auto& [name, table] : tables().stored) {
    EXPECT_FALSE(table.language.isEmpty()) << name.toStdString() << " names no language";
    QStringList unfinished;
    for (const auto& m : table.messages) {
      const bool empty = m.translations.isEmpty() ||
                         std::any_of(m.translations.begin(), m.translations.end(),
                                     [](const QString& s) { return s.trimmed().isEmpty(); });
      if (m.type == QLatin1String("unfinished") || empty) unfinished << m.context + QStringLiteral(": ") + m.source;
    }
    EXPECT_TRUE(unfinished.isEmpty()) << name.toStdString() << " has " << unfinished.size()
                                      << " unfinished entr(y/ies):\n  "
                                      << unfinished.mid(0, 40).join(QStringLiteral("\n  ")).toStdString();
  }
}

TEST(TranslationTables, TranslationsKeepThePlaceholdersOfTheirSource) {
  for (const auto& [name, table] : tables().stored) {
    QStringList wrong;
    for (const auto& m : table.messages) {
      const auto expected = placeholders(m.source);
      for (const QString& form : m.translations) {
        if (form.trimmed().isEmpty()) continue;  // reported as unfinished
        if (placeholders(form) != expected) wrong << m.source + QStringLiteral("  ->  ") + form;
      }
    }
    EXPECT_TRUE(wrong.isEmpty()) << name.toStdString() << ": " << wrong.size()
                                 << " translation(s) with other placeholders than their source:\n  "
                                 << wrong.join(QStringLiteral("\n  ")).toStdString();
  }
}

// Names keep their Latin spelling in every language (GLOSSARY.md): a text
// that names the network, the asset or the device names it the same way in
// its translation ("bitcoins" and "Jade-enhet" are the same name).
TEST(TranslationTables, NamesStayInLatinScript) {
  static const QStringList kNames{QStringLiteral("Bitcoin"), QStringLiteral("L-BTC"), QStringLiteral("BTC"),
                                  QStringLiteral("Liquid"),  QStringLiteral("Jade"),  QStringLiteral("AMP"),
                                  QStringLiteral("STOKR"),   QStringLiteral("VIZa"),  QStringLiteral("KYC")};
  for (const auto& [name, table] : tables().stored) {
    QStringList wrong;
    for (const auto& m : table.messages) {
      for (const QString& kept : kNames) {
        const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(kept)),
                                      QRegularExpression::CaseInsensitiveOption);
        if (!word.match(m.source).hasMatch()) continue;
        for (const QString& form : m.translations) {
          if (!form.trimmed().isEmpty() && !form.contains(kept, Qt::CaseInsensitive)) {
            wrong << kept + QStringLiteral(": ") + m.source + QStringLiteral("  ->  ") + form;
          }
        }
      }
    }
    EXPECT_TRUE(wrong.isEmpty()) << name.toStdString() << ": " << wrong.size()
                                 << " translation(s) that spell a name otherwise:\n  "
                                 << wrong.join(QStringLiteral("\n  ")).toStdString();
  }
}

// The checks themselves: a plural form left empty, a lost %1 and a
// placeholder of another number are caught; HTML and line breaks are no placeholders.
TEST(TranslationTables, PlaceholderCheckSeesWhatCodeFillsIn) {
  EXPECT_EQ(placeholders(QStringLiteral("Balance: %1 %2")), (std::multiset<QString>{"%1", "%2"}));
  EXPECT_EQ(placeholders(QStringLiteral("%n INPUTS")), (std::multiset<QString>{"%n"}));
  EXPECT_EQ(placeholders(QStringLiteral("Conversion rate: {}%")), (std::multiset<QString>{"{}"}));
  EXPECT_EQ(placeholders(QStringLiteral("%L1 of 100%")), (std::multiset<QString>{"%L1"}));
  EXPECT_TRUE(placeholders(QStringLiteral("<a href=\"x\">here</a>\n")).empty());
  EXPECT_NE(placeholders(QStringLiteral("%1 sats")), placeholders(QStringLiteral("%2 sats")));
  EXPECT_NE(placeholders(QStringLiteral("%1 %2")), placeholders(QStringLiteral("%1")));
}

}  // namespace

namespace {

// The runs of one font and one script a word of `text` is shaped in, as
// "font: letters"; a word of a joining script split over two runs loses
// its joins at the seam and reads as two words.
QStringList split_words(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(1e6);
  layout.endLayout();
  QStringList out;
  for (const QString& word : text.split(QRegularExpression(QStringLiteral("[^\\p{Arabic}]+")), Qt::SkipEmptyParts)) {
    QSet<QString> fonts;
    for (const QGlyphRun& run : layout.glyphRuns(text.indexOf(word), word.size())) {
      fonts.insert(run.rawFont().familyName() + QStringLiteral(" ") + QString::number(run.rawFont().weight()));
    }
    if (fonts.size() > 1) out << word + QStringLiteral(": ") + QStringList(fonts.begin(), fonts.end()).join(QStringLiteral(", "));
  }
  return out;
}

}  // namespace

// Every word of the Arabic and Urdu tables is shaped by one font at each
// weight the screens draw, so no word loses its joins to a font change.
TEST(TranslationTables, EveryArabicScriptWordIsDrawnByOneFont) {
  for (const char* face : {"Regular", "Medium", "Bold"}) {
    QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/Roboto-%1.ttf").arg(QLatin1String(face)));
  }
  for (const char* code : {"ar", "ur"}) {
    ASSERT_FALSE(app::providers::settings::apply_language_look(QString::fromLatin1(code), QStringLiteral("Roboto")).isEmpty())
        << code;
    const Table table = read_table(QDir(app_dir()).filePath(QStringLiteral("i18n/brevisto_%1.ts").arg(QLatin1String(code))));
    for (const int weight : {QFont::Normal, QFont::Medium, QFont::DemiBold, QFont::Bold}) {
      QFont font(QStringLiteral("Roboto"));
      font.setPixelSize(14);
      font.setWeight(static_cast<QFont::Weight>(weight));
      QStringList broken;
      for (const auto& m : table.messages) {
        for (const QString& form : m.translations) broken += split_words(form, font);
      }
      broken.removeDuplicates();
      EXPECT_TRUE(broken.isEmpty()) << code << " weight " << weight << ": " << broken.size() << " word(s) over two fonts:\n  "
                                    << broken.join(QStringLiteral("\n  ")).toStdString();
    }
  }
  app::providers::settings::apply_language_look(QStringLiteral("en"), QStringLiteral("Roboto"));
}
