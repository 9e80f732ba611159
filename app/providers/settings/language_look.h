#pragma once
// How a language is laid out and drawn: the reading direction of the
// screens and the system fonts that draw its script. The app's own font
// (Roboto) stays first for Latin letters and digits; the fonts named here
// draw what it lacks (Arabic script, Chinese characters).
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <Qt>

namespace app::providers::settings {

// Right to left for Arabic and Urdu, left to right for every other code.
Qt::LayoutDirection layout_direction(const QString& code);

// The system font families wanted for a language's script, best first (an
// empty list where the app's own font draws the language).
QStringList script_families(const QString& code);

// Makes the fonts of `code` (those installed) stand in for the glyphs the
// app's font `family` lacks, replacing the ones of an earlier language, and
// sets the application's layout direction; texts laid out from then on use
// them. Returns the families now used.
QStringList apply_language_look(const QString& code, const QString& family);

// A right-to-left sentence that starts with a Latin word ("Jade", a
// product's name) would be laid out left to right from that word, its
// parts then read in the wrong order; a right-to-left mark before it makes
// it read from the right like the rest of the screen. Every other text
// comes back as it is.
QString read_from_the_right(const QString& text);

// A language's table; in a right-to-left language its sentences read from
// the right (`read_from_the_right`).
class LanguageTranslator : public QTranslator {
 public:
  explicit LanguageTranslator(bool right_to_left) : right_to_left_(right_to_left) {}
  QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                    int n = -1) const override;

 private:
  bool right_to_left_;
};

}  // namespace app::providers::settings
