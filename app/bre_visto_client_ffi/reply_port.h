#pragma once
// Receive ports for the library's replies. The library's threads call
// `post_function()` with a port number and a message object; the value is
// queued on that port and delivered on the UI thread, in posting order, to
// the port's listener. Values posted before a listener is attached wait in
// the port. A closed port refuses further posts, and its unread handles go
// to the closer's release function.
#include "app/bre_visto_client_ffi/native_library.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace app::bre_visto_client_ffi {

struct PortQueue;

class ReplyPort : public QObject {
  Q_OBJECT
 public:
  // A posted value: the message handle, or none when it was not an integer.
  using Listener = std::function<void(std::optional<std::int64_t> value)>;

  explicit ReplyPort(QObject* parent = nullptr);
  ~ReplyPort() override;

  std::int64_t native_port() const { return port_; }
  // Starts delivery: first the values already waiting, then each later one.
  void attach(Listener listener);
  // Refuses further posts; `release` gets every integer that was never delivered.
  void close(const std::function<void(std::int64_t)>& release);

  // The function handed to brevisto_init_post_function.
  static PostFunction post_function();

 private:
  Q_INVOKABLE void deliver();

  std::int64_t port_;
  std::shared_ptr<PortQueue> queue_;
  Listener listener_;
};

}  // namespace app::bre_visto_client_ffi
