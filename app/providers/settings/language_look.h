#pragma once
// How a language is laid out and drawn: the reading direction of the
// screens and the system fonts that draw its script. The app's own font
// (Roboto) stays first for Latin letters and digits; the fonts named here
// draw what it lacks (Arabic script, Chinese characters).
#include <QString>
#include <QStringList>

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

}  // namespace app::providers::settings
