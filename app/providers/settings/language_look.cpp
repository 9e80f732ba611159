#include "app/providers/settings/language_look.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace app::providers::settings {

Qt::LayoutDirection layout_direction(const QString& code) {
  return code == QLatin1String("ar") || code == QLatin1String("ur") ? Qt::RightToLeft : Qt::LeftToRight;
}

QStringList script_families(const QString& code) {
  // Debian's fonts-dejavu-core, fonts-noto-core, fonts-kacst and
  // fonts-hosny-amiri (Arabic), fonts-nafees (Urdu, its Naskh face
  // "Nafees") and fonts-wqy-microhei (Chinese). DejaVu Sans leads for
  // Arabic: its letters stand as tall as Roboto's capitals and its line is
  // no taller than Roboto's, where the Naskh faces' letters read a size
  // smaller (KacstBook) or their lines grow by a quarter and more (Noto
  // Naskh Arabic, Amiri), and a Noto Sans Arabic line nearly doubles and
  // no longer fits the fixed rows of the screens.
  const QStringList arabic{QStringLiteral("DejaVu Sans"), QStringLiteral("KacstBook"),
                           QStringLiteral("Noto Naskh Arabic"), QStringLiteral("Amiri"),
                           QStringLiteral("Noto Sans Arabic")};
  if (code == QLatin1String("ar")) return arabic;
  if (code == QLatin1String("ur")) return QStringList{QStringLiteral("Nafees")} + arabic;
  if (code == QLatin1String("zh")) return {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")};
  return {};
}

QStringList apply_language_look(const QString& code, const QString& family) {
  QStringList used;
  const QStringList installed = QFontDatabase::families();
  for (const QString& f : script_families(code)) {
    if (installed.contains(f, Qt::CaseInsensitive)) used << f;
  }
  // The table of stand-ins keeps its names in lower case.
  QStringList now = QFont::substitutes(family);
  QStringList wanted = used;
  for (QString& f : now) f = f.toLower();
  for (QString& f : wanted) f = f.toLower();
  if (now != wanted) {
    QFont::removeSubstitutions(family);
    if (!used.isEmpty()) QFont::insertSubstitutions(family, used);
    // Fonts already drawn keep the stand-ins they were built with until the
    // font cache is emptied, which adding or removing a font does.
    const int again = QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/Roboto-Regular.ttf"));
    if (again >= 0) QFontDatabase::removeApplicationFont(again);
  }
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    QGuiApplication::setLayoutDirection(layout_direction(code));
  }
  return used;
}

QString read_from_the_right(const QString& text) {
  if (text.isRightToLeft()) return text;
  for (QChar c : text) {
    const auto d = c.direction();
    if (d == QChar::DirR || d == QChar::DirAL) return QChar(0x200F) + text;
  }
  return text;
}

QString LanguageTranslator::translate(const char* context, const char* source, const char* disambiguation,
                                      int n) const {
  const QString text = QTranslator::translate(context, source, disambiguation, n);
  return right_to_left_ ? read_from_the_right(text) : text;
}

}  // namespace app::providers::settings
