#pragma once
// Registers the `corvalink` URL scheme for the current user: a desktop entry
// in the user's applications folder whose command starts this program with
// the link as one argument after "--", so a link can never be read as an
// option ("-E", "--no-enableJade"), and the entry made the scheme's default.
#include <QString>
#include <QStringList>

#include <expected>

namespace app::providers::shell {

inline constexpr const char* kUrlScheme = "corvalink";

// The desktop entry that opens the scheme's links with `program`.
QString url_scheme_desktop_entry(const QString& program);
// `program` quoted for a desktop entry's Exec key.
QString desktop_exec_quote(const QString& program);

// Writes the entry into `applications_dir` (the user's, when empty) and
// makes it the scheme's handler; an error text when that fails.
std::expected<void, QString> register_url_scheme(const QString& program, QString applications_dir = {});

}  // namespace app::providers::shell
