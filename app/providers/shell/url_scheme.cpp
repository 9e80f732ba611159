#include "app/providers/shell/url_scheme.h"

#include "base/fs.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace app::providers::shell {

namespace {
constexpr const char* kEntryName = "brevisto-corvalink.desktop";
}

QString desktop_exec_quote(const QString& program) {
  // Inside double quotes the desktop-entry format escapes ", `, $ and \ with a
  // backslash; the key's value then escapes every backslash once more.
  QString quoted;
  for (QChar c : program) {
    if (c == QLatin1Char('\\')) {
      quoted += QStringLiteral("\\\\\\\\");  // four: one for the quoting, doubled for the string
    } else if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$')) {
      quoted += QStringLiteral("\\\\") + c;
    } else {
      quoted += c;
    }
  }
  // A percent sign would be read as a field code.
  quoted.replace(QLatin1String("%"), QLatin1String("%%"));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString url_scheme_desktop_entry(const QString& program) {
  return QStringLiteral(
             "[Desktop Entry]\n"
             "Type=Application\n"
             "Name=BreVisto\n"
             "NoDisplay=true\n"
             "Exec=%1 -- %u\n"
             "MimeType=x-scheme-handler/%2;\n")
      .arg(desktop_exec_quote(program), QLatin1String(kUrlScheme));
}

std::expected<void, QString> register_url_scheme(const QString& program, QString applications_dir) {
  if (applications_dir.isEmpty()) {
    applications_dir = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
  }
  if (applications_dir.isEmpty() || !QDir().mkpath(applications_dir)) {
    return std::unexpected(QStringLiteral("no applications folder"));
  }
  const QString path = applications_dir + QLatin1Char('/') + QLatin1String(kEntryName);
  const QByteArray text = url_scheme_desktop_entry(program).toUtf8();
  if (auto written = base::write_file_atomic(path.toStdString(), std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
      !written) {
    return std::unexpected(QString::fromStdString(written.error().message()));
  }
  // No shell: the arguments go to xdg-mime as they are.
  QProcess mime;
  mime.start(QStringLiteral("xdg-mime"),
             {QStringLiteral("default"), QLatin1String(kEntryName), QStringLiteral("x-scheme-handler/") + kUrlScheme});
  if (!mime.waitForFinished(5000) || mime.exitStatus() != QProcess::NormalExit || mime.exitCode() != 0) {
    return std::unexpected(QStringLiteral("xdg-mime did not set the handler"));
  }
  return {};
}

}  // namespace app::providers::shell
