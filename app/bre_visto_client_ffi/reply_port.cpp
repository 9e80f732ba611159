#include "app/bre_visto_client_ffi/reply_port.h"

#include <QMetaObject>
#include <QPointer>

#include <atomic>
#include <deque>
#include <map>
#include <mutex>

namespace app::bre_visto_client_ffi {

struct PortQueue {
  std::mutex mutex;
  std::deque<std::optional<std::int64_t>> values;
  QPointer<ReplyPort> receiver;
  bool attached = false;
  bool delivery_scheduled = false;
};

namespace {

std::mutex g_ports_mutex;
std::map<std::int64_t, std::shared_ptr<PortQueue>>& ports() {
  static std::map<std::int64_t, std::shared_ptr<PortQueue>> map;
  return map;
}
std::atomic<std::int64_t> g_next_port{1};

bool post(std::int64_t port, PostObject* message) {
  std::shared_ptr<PortQueue> queue;
  {
    std::lock_guard lock(g_ports_mutex);
    auto it = ports().find(port);
    if (it == ports().end()) return false;
    queue = it->second;
  }
  std::optional<std::int64_t> value;
  if (message && message->kind == kPostObjectInt64) value = message->value.as_int64;
  std::lock_guard lock(queue->mutex);
  queue->values.push_back(value);
  if (queue->attached && !queue->delivery_scheduled && queue->receiver) {
    queue->delivery_scheduled = true;
    QMetaObject::invokeMethod(queue->receiver.data(), "deliver", Qt::QueuedConnection);
  }
  return true;
}

}  // namespace

ReplyPort::ReplyPort(QObject* parent)
    : QObject(parent), port_(g_next_port++), queue_(std::make_shared<PortQueue>()) {
  queue_->receiver = this;
  std::lock_guard lock(g_ports_mutex);
  ports()[port_] = queue_;
}

ReplyPort::~ReplyPort() {
  {
    std::lock_guard lock(g_ports_mutex);
    ports().erase(port_);
  }
  // A post that found the queue before the erase sees no receiver.
  std::lock_guard lock(queue_->mutex);
  queue_->receiver = nullptr;
}

PostFunction ReplyPort::post_function() { return &post; }

void ReplyPort::attach(Listener listener) {
  listener_ = std::move(listener);
  std::lock_guard lock(queue_->mutex);
  queue_->attached = true;
  if (!queue_->values.empty() && !queue_->delivery_scheduled) {
    queue_->delivery_scheduled = true;
    QMetaObject::invokeMethod(this, "deliver", Qt::QueuedConnection);
  }
}

void ReplyPort::close(const std::function<void(std::int64_t)>& release) {
  {
    std::lock_guard lock(g_ports_mutex);
    ports().erase(port_);
  }
  std::deque<std::optional<std::int64_t>> unread;
  {
    std::lock_guard lock(queue_->mutex);
    unread.swap(queue_->values);
    queue_->attached = false;
  }
  listener_ = nullptr;
  for (const auto& v : unread) {
    if (v && release) release(*v);
  }
}

void ReplyPort::deliver() {
  // One value at a time, so a listener that closes the port stops delivery.
  for (;;) {
    std::optional<std::int64_t> value;
    {
      std::lock_guard lock(queue_->mutex);
      if (!queue_->attached || queue_->values.empty()) {
        queue_->delivery_scheduled = false;
        return;
      }
      value = queue_->values.front();
      queue_->values.pop_front();
    }
    if (listener_) listener_(value);
  }
}

}  // namespace app::bre_visto_client_ffi
