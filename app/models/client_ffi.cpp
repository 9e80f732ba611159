#include "app/models/client_ffi.h"

#include "app/state/family.h"

#include "base/log.h"

#include <QCoreApplication>
#include <QDir>

#include <openssl/crypto.h>

namespace {

// The client library's threads are never joined: they may still hash or
// open a TLS link while the process exits. OpenSSL arms its exit handler,
// which frees its tables under them, at its first use unless that use says
// otherwise. The library takes OpenSSL up without the handler when it is
// loaded, but this process uses OpenSSL before that (the context's
// page-storage key, Qt's TLS, a test's peers), so the app does the same
// when its own code is loaded, before anything else can.
[[gnu::constructor(101)]] void take_up_openssl_without_exit_handler() {
  OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
}

}  // namespace

namespace app::models {

namespace {
constexpr std::string_view kClientFfiTarget = "app::models::client_ffi";
}

QString client_library_file_name() {
#if defined(_WIN32)
  return QStringLiteral("brevisto_client.dll");
#elif defined(__APPLE__)
  return QStringLiteral("libbrevisto_client.dylib");
#else
  return QStringLiteral("libbrevisto_client.so");
#endif
}

QString default_client_library_path() {
  return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(client_library_file_name());
}

Lib::Lib(QString path) : path_(std::move(path)) {}
Lib::~Lib() = default;  // the library stays loaded until the process ends

bre_visto_client_ffi::LibResult<QLibrary*> Lib::dynLib() {
  if (dyn_lib_) return dyn_lib_.get();
  // A relative name would go through the search path; only a full path is opened.
  auto lib = std::make_unique<QLibrary>(QDir(path_).isAbsolute() ? path_ : QString());
  lib->setLoadHints(QLibrary::ResolveAllSymbolsHint);
  if (path_.isEmpty() || !QDir(path_).isAbsolute() || !lib->load()) {
    base::log::error(kClientFfiTarget, "Uncaught error opening the client library {}: {}", path_.toStdString(),
                                lib->errorString().toStdString());
    return std::unexpected(bre_visto_client_ffi::LibError{bre_visto_client_ffi::LibError::Kind::load_failed,
                                                          lib->errorString().toStdString()});
  }
  dyn_lib_ = std::move(lib);
  return dyn_lib_.get();
}

bre_visto_client_ffi::LibResult<bre_visto_client_ffi::NativeLibrary*> Lib::lib() {
  if (lib_) return lib_.get();
  auto dyn = dynLib();
  if (!dyn) return std::unexpected(dyn.error());
  QLibrary* handle = *dyn;
  lib_ = std::make_unique<bre_visto_client_ffi::NativeLibrary>(
      [handle](const char* name) { return reinterpret_cast<void*>(handle->resolve(name)); });
  return lib_.get();
}

std::string LibClientState::text() const { return state::family_text("LibClientState", variant_name()); }

LibClientStateNotifier::LibClientStateNotifier(LibClientId& id, QObject* parent)
    : ValueNotifier("libClientStateProvider", LibClientState::of(id.value()), parent) {
  connect(&id, &state::Notifier::changed, this, [this, &id] { set(LibClientState::of(id.value())); });
}

}  // namespace app::models
