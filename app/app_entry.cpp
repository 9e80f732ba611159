#include "app/app_entry.h"

#include "app/app_context.h"
#include "app/start_app.h"

#include <QQmlApplicationEngine>

#include <cstdio>

int brevisto_app_start(QQmlApplicationEngine* engine, int argc, char** argv, const char* root_url) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.push_back(QString::fromLocal8Bit(argv[i]));
  app::StartOptions options;
  if (root_url) options.root = QUrl(QString::fromUtf8(root_url));
  auto started = app::start_app(*engine, arguments, std::move(options));
  if (!started) {
    std::fprintf(stderr, "%s\n", started.error().toLocal8Bit().constData());
    // A window that could not be built ends the program with 1; a command
    // line that does not parse with 2.
    return started.error() == app::kWindowNotBuilt ? 1 : 2;
  }
  return 0;
}

void brevisto_app_open_link(QQmlApplicationEngine* engine, const char* link) {
  if (!engine || !link) return;
  if (auto* context = engine->findChild<app::AppContext*>(QString(), Qt::FindDirectChildrenOnly)) {
    context->incoming_links().add(QString::fromUtf8(link));
  }
}
