/*
 * Turns an open stream into frame callbacks and a write queue. Each finished read hands over its
 * frame and starts the next read, and each finished write starts the next queued one. Pending
 * operations hold the link alive, and the closed flag makes completions that arrive after close()
 * do nothing.
 */
#include "brevisto_common/ws/detail/frame_link.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>

namespace brevisto_common::ws::detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;

FrameLink::FrameLink(std::shared_ptr<WsStream> stream, FrameEvents events)
    : stream_(std::move(stream)), events_(std::move(events)) {}

std::shared_ptr<FrameLink> FrameLink::open(std::shared_ptr<WsStream> stream, FrameEvents events) {
  std::shared_ptr<FrameLink> link(new FrameLink(std::move(stream), std::move(events)));
  // Weak, because the link owns the stream and the stream owns this callback: a strong pointer
  // would be a cycle that is never freed.
  std::weak_ptr<FrameLink> weak = link;
  link->stream_->visit([&](auto& ws) {
    ws.control_callback([weak, &ws](websocket::frame_type kind, beast::string_view) {
      auto self = weak.lock();
      if (!self || self->closed_) return;
      // Copies: a callback may close the link, which drops the events.
      if (const auto control = self->events_.control) control(kind, ws.reason());
    });
  });
  link->start_read();
  return link;
}

void FrameLink::start_read() {
  auto self = shared_from_this();
  stream_->visit([&](auto& ws) {
    ws.async_read(read_buffer_, [self](beast::error_code ec, std::size_t) { self->on_read(ec); });
  });
}

void FrameLink::on_read(beast::error_code ec) {
  if (closed_) return;
  if (ec) {
    read_buffer_.clear();
    if (const auto failed = events_.read_failed) failed(ec);
    return;
  }
  const bool text = stream_->visit([](auto& ws) { return ws.got_text(); });
  std::string frame = beast::buffers_to_string(read_buffer_.data());
  read_buffer_.clear();
  if (const auto on_frame = events_.frame) on_frame(std::move(frame), text);
  // The frame callback may have closed the link.
  if (!closed_) start_read();
}

void FrameLink::send_text(std::string text) { queue(std::move(text)); }

void FrameLink::send_binary(std::string bytes) { queue(Binary{std::move(bytes)}); }

void FrameLink::send_ping() { queue(std::monostate{}); }

void FrameLink::queue(Outgoing out) {
  if (closed_) return;
  writes_.push_back(std::move(out));
  write_next();
}

void FrameLink::write_next() {
  // Beast allows one write at a time, so a frame queued during a write waits for its completion.
  if (closed_ || writing_ || writes_.empty()) return;
  writing_ = true;
  // Asio buffers do not own their bytes; the completion handler holds this copy until the write is
  // over.
  auto out = std::make_shared<Outgoing>(std::move(writes_.front()));
  writes_.pop_front();
  auto self = shared_from_this();
  auto done = [self, out](beast::error_code ec, auto&&...) {
    if (self->closed_) return;
    self->writing_ = false;
    if (ec) {
      // With a handler set, a failure stops the chain here; without one, the next queued item is
      // tried.
      if (const auto failed = self->events_.write_failed) {
        failed(ec);
        return;
      }
    }
    self->write_next();
  };
  stream_->visit([&](auto& ws) {
    if (auto* text = std::get_if<std::string>(out.get())) {
      ws.text(true);
      ws.async_write(asio::buffer(*text), done);
    } else if (auto* binary = std::get_if<Binary>(out.get())) {
      ws.binary(true);
      ws.async_write(asio::buffer(binary->bytes), done);
    } else {
      ws.async_ping({}, done);
    }
  });
}

void FrameLink::close() {
  if (closed_) return;
  // Set before the abort, so that the operations it ends complete without a callback.
  closed_ = true;
  events_ = {};
  writes_.clear();
  stream_->abort();
}

}  // namespace brevisto_common::ws::detail
