#include "testing/electrum/socks5_relay.h"

#include <boost/asio.hpp>
#include <sys/socket.h>

#include <mutex>
#include <thread>

namespace brevisto_testing::electrum {

namespace {
namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using boost::system::error_code;
}  // namespace

struct Socks5Relay::Impl {
  bool refuse = false;
  asio::io_context io;
  tcp::acceptor acceptor{io};
  std::thread accept_thread;
  mutable std::mutex mu;
  std::vector<std::string> requests;
  std::map<std::string, std::uint16_t> routes;
  std::vector<std::shared_ptr<tcp::socket>> sockets;
  std::vector<std::thread> threads;
  bool stopped = false;
  std::uint16_t port = 0;  // kept: the listener is gone after stop()

  void track(const std::shared_ptr<tcp::socket>& s) {
    std::lock_guard lock(mu);
    sockets.push_back(s);
  }

  static void pump(std::shared_ptr<tcp::socket> from, std::shared_ptr<tcp::socket> to) {
    char buf[16384];
    error_code ec;
    for (;;) {
      std::size_t n = from->read_some(asio::buffer(buf), ec);
      if (ec) break;
      asio::write(*to, asio::buffer(buf, n), ec);
      if (ec) break;
    }
    ::shutdown(to->native_handle(), SHUT_WR);
  }

  void serve(std::shared_ptr<tcp::socket> client) {
    error_code ec;
    unsigned char head[2];
    if (asio::read(*client, asio::buffer(head), ec) != 2 || head[0] != 5) return;
    std::vector<unsigned char> methods(head[1]);
    asio::read(*client, asio::buffer(methods), ec);
    if (ec) return;
    asio::write(*client, asio::buffer("\x05\x00", 2), ec);
    unsigned char req[4];
    if (asio::read(*client, asio::buffer(req), ec) != 4 || req[0] != 5) return;
    std::string host;
    if (req[3] == 1) {
      asio::ip::address_v4::bytes_type b;
      asio::read(*client, asio::buffer(b), ec);
      host = asio::ip::address_v4(b).to_string();
    } else if (req[3] == 4) {
      asio::ip::address_v6::bytes_type b;
      asio::read(*client, asio::buffer(b), ec);
      host = asio::ip::address_v6(b).to_string();
    } else if (req[3] == 3) {
      unsigned char len = 0;
      asio::read(*client, asio::buffer(&len, 1), ec);
      host.resize(len);
      asio::read(*client, asio::buffer(host), ec);
    } else {
      return;
    }
    unsigned char pb[2];
    asio::read(*client, asio::buffer(pb), ec);
    if (ec) return;
    std::uint16_t port = static_cast<std::uint16_t>(pb[0] << 8 | pb[1]);
    bool routed = false;
    {
      std::lock_guard lock(mu);
      const std::string target = host + ":" + std::to_string(port);
      requests.push_back(target);
      if (auto r = routes.find(target); r != routes.end()) {
        port = r->second;
        routed = true;
      }
    }
    auto reply = [&](unsigned char code) {
      const unsigned char r[10] = {5, code, 0, 1, 127, 0, 0, 1, 0, 0};
      asio::write(*client, asio::buffer(r), ec);
    };
    bool loopback = routed || host == "localhost" || host == "127.0.0.1";
    if (refuse || req[1] != 1 || !loopback) return reply(refuse ? 5 : 2);
    auto target = std::make_shared<tcp::socket>(io);
    target->open(tcp::v4(), ec);
    if (ec) return reply(1);
    track(target);
    target->connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port), ec);
    if (ec) return reply(5);
    reply(0);
    std::thread back(pump, target, client);
    pump(client, target);
    back.join();
  }
};

Socks5Relay::Socks5Relay(bool refuse, const std::string& listen_ip) : impl_(std::make_shared<Impl>()) {
  impl_->refuse = refuse;
  tcp::endpoint ep(asio::ip::make_address(listen_ip), 0);
  impl_->acceptor.open(ep.protocol());
  impl_->acceptor.bind(ep);
  impl_->acceptor.listen();
  impl_->port = impl_->acceptor.local_endpoint().port();
  impl_->accept_thread = std::thread([impl = impl_] {
    for (;;) {
      auto s = std::make_shared<tcp::socket>(impl->io);
      error_code ec;
      impl->acceptor.accept(*s, ec);
      if (ec) return;
      std::lock_guard lock(impl->mu);
      if (impl->stopped) return;
      impl->sockets.push_back(s);
      impl->threads.emplace_back([impl, s] { impl->serve(s); });
    }
  });
}

Socks5Relay::~Socks5Relay() { stop(); }

std::uint16_t Socks5Relay::port() const { return impl_->port; }

void Socks5Relay::route(const std::string& target, std::uint16_t loopback_port) {
  std::lock_guard lock(impl_->mu);
  impl_->routes[target] = loopback_port;
}

std::vector<std::string> Socks5Relay::requests() const {
  std::lock_guard lock(impl_->mu);
  return impl_->requests;
}

// Other threads own the sockets: stop() only shuts them down (which wakes
// every blocking call), and each owner closes its own.
void Socks5Relay::stop() {
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(impl_->mu);
    if (impl_->stopped) return;
    impl_->stopped = true;
    ::shutdown(impl_->acceptor.native_handle(), SHUT_RDWR);
    for (auto& s : impl_->sockets) ::shutdown(s->native_handle(), SHUT_RDWR);
    threads = std::move(impl_->threads);
  }
  if (impl_->accept_thread.joinable()) impl_->accept_thread.join();
  for (auto& t : threads) t.join();
  error_code ec;
  impl_->acceptor.close(ec);
  std::lock_guard lock(impl_->mu);
  impl_->sockets.clear();
}

}  // namespace brevisto_testing::electrum
