#pragma once
// One open WebSocket link: reads frames one after another and writes a queue
// of text and binary frames and pings, one write at a time. Everything runs on the
// stream's strand. After `close()` no callback is called again, so a task can
// drop a link and open the next without checking which link a completion
// belongs to.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include <boost/beast/core/error.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include "brevisto_common/ws/detail/stream.h"

namespace brevisto_common::ws::detail {

struct FrameEvents {
  // A whole frame; `text` is false for a binary frame.
  std::function<void(std::string frame, bool text)> frame;
  // The read side ended (closed, eof or an error).
  std::function<void(boost::beast::error_code)> read_failed;
  // A ping, pong or close frame; the close reason is the stream's.
  std::function<void(boost::beast::websocket::frame_type, const boost::beast::websocket::close_reason&)> control;
  // A write failed; unset: write results are not looked at.
  std::function<void(boost::beast::error_code)> write_failed;
};

class FrameLink : public std::enable_shared_from_this<FrameLink> {
 public:
  // Installs the control callback and starts reading.
  static std::shared_ptr<FrameLink> open(std::shared_ptr<WsStream> stream, FrameEvents events);

  void send_text(std::string text);
  void send_binary(std::string bytes);
  void send_ping();
  // Aborts the stream; the events are dropped at once.
  void close();
  bool closed() const { return closed_; }

 private:
  struct Binary {
    std::string bytes;
  };
  using Outgoing = std::variant<std::string, std::monostate, Binary>;  // monostate: a ping

  FrameLink(std::shared_ptr<WsStream> stream, FrameEvents events);
  void start_read();
  void on_read(boost::beast::error_code ec);
  void queue(Outgoing out);
  void write_next();

  std::shared_ptr<WsStream> stream_;
  FrameEvents events_;
  boost::beast::flat_buffer read_buffer_;
  std::deque<Outgoing> writes_;
  bool writing_ = false;
  bool closed_ = false;
};

}  // namespace brevisto_common::ws::detail
