// The URL-scheme registration: the program's path quoted in the desktop
// entry, and the link always passed after "--" as one argument.
#include "app/providers/shell/url_scheme.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace app::providers::shell {
namespace {

TEST(UrlScheme, ProgramPathIsQuoted) {
  const struct {
    QString path;
    QString quoted;
  } rows[] = {
      {"/opt/brevisto/brevisto", R"("/opt/brevisto/brevisto")"},
      {"/home/a b/brevisto", R"("/home/a b/brevisto")"},
      {R"(/x/"q"/$HOME/`id`/b)", R"("/x/\\"q\\"/\\$HOME/\\`id\\`/b")"},
      {R"(/x\y)", R"("/x\\\\y")"},
      {"/x/100%/b", R"("/x/100%%/b")"},
  };
  for (const auto& r : rows) EXPECT_EQ(desktop_exec_quote(r.path), r.quoted) << r.path.toStdString();
  const QString entry = url_scheme_desktop_entry("/home/a b/brevisto");
  // The link comes after "--": a link like "-E" or one with blanks is never an option.
  EXPECT_TRUE(entry.contains("Exec=\"/home/a b/brevisto\" -- %u\n"));
  EXPECT_TRUE(entry.contains("MimeType=x-scheme-handler/corvalink;\n"));
}

TEST(UrlScheme, EntryIsWrittenForTheUser) {
  QTemporaryDir dir;
  (void)register_url_scheme("/opt/brevisto/brevisto", dir.path() + "/applications");
  QFile f(dir.path() + "/applications/brevisto-corvalink.desktop");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(f.readAll()), url_scheme_desktop_entry("/opt/brevisto/brevisto"));
  // Owner-only, like every file the app writes.
  EXPECT_EQ(f.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), QFile::Permissions());
}

}  // namespace
}  // namespace app::providers::shell
