#pragma once
// The library holder, the client id and the client state derived from it.
#include "app/bre_visto_client_ffi/native_library.h"
#include "app/state/notifier.h"

#include <QLibrary>
#include <QString>

#include <memory>
#include <string>

namespace app::models {

// The platform's file name of the client library.
QString client_library_file_name();
// The client library beside the running program. The library is always
// opened by full path, never through the platform's search path.
QString default_client_library_path();

// Opens the library on first use and keeps it open for the run. A failed
// open is logged and tried again at the next use.
class Lib {
 public:
  explicit Lib(QString path);
  ~Lib();

  const QString& path() const { return path_; }
  bre_visto_client_ffi::LibResult<QLibrary*> dynLib();
  bre_visto_client_ffi::LibResult<bre_visto_client_ffi::NativeLibrary*> lib();

 private:
  QString path_;
  std::unique_ptr<QLibrary> dyn_lib_;
  std::unique_ptr<bre_visto_client_ffi::NativeLibrary> lib_;
};

// The app's base error: a message, which is also its text form.
class BreVistoException {
 public:
  explicit BreVistoException(std::string message) : message_(std::move(message)) {}
  const std::string& text() const { return message_; }

 private:
  std::string message_;
};

// What a request gives while no client is started.
class ClientNotInitializedException : public BreVistoException {
 public:
  ClientNotInitializedException() : BreVistoException("client is not initialized") {}
};

// Whether a client has been started.
struct LibClientState {
  enum class Kind { empty, initialized };
  Kind kind = Kind::empty;
  static LibClientState of(std::int64_t client_id) {
    return {client_id != 0 ? Kind::initialized : Kind::empty};
  }
  bool operator==(const LibClientState&) const = default;
  std::string variant_name() const { return kind == Kind::empty ? "empty" : "initialized"; }
  std::string text() const;
};

// The handle of the running client; 0 while none was started.
class LibClientId : public state::ValueNotifier<std::int64_t> {
 public:
  explicit LibClientId(QObject* parent = nullptr) : ValueNotifier("libClientIdProvider", 0, parent) {}
};

// Derived from the client id, recomputed whenever it changes.
class LibClientStateNotifier : public state::ValueNotifier<LibClientState> {
 public:
  explicit LibClientStateNotifier(LibClientId& id, QObject* parent = nullptr);
  bool initialized() const { return value().kind == LibClientState::Kind::initialized; }
};

}  // namespace app::models

template <>
struct std::hash<app::models::LibClientState> {
  std::size_t operator()(const app::models::LibClientState& s) const noexcept {
    return static_cast<std::size_t>(s.kind);
  }
};
