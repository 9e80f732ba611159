/*
 * Turns a link into a LinkResultState and, for connect and payment links, acts on it through the
 * callbacks in deps_. A link from the subscribed stream enters at incomingLink: once the user is
 * logged in it runs through handleAppUrlStr and handleAppUri, which choose a handler by scheme,
 * host and path, and the outcome goes to set_result. Before login its text is kept in pending_,
 * the same slot handleInitialUri fills with the start link. Nothing here replays that slot: the
 * owner must call takePendingLink after login and pass the text on.
 */
#include "app/providers/connect/app_links.h"

#include <QUrlQuery>

#include <fmt/format.h>

#include <charconv>

#include "base/log.h"

namespace app::providers::connect {

namespace {

constexpr std::string_view kAppLinksTarget = "app::providers::connect::app_links";

std::string kind_name(LinkResultState::Kind k) {
  switch (k) {
    case LinkResultState::Kind::empty: return "empty";
    case LinkResultState::Kind::success: return "success";
    case LinkResultState::Kind::failed: return "failed";
    case LinkResultState::Kind::failedUriPath: return "failedUriPath";
    case LinkResultState::Kind::unknownHost: return "unknownHost";
    case LinkResultState::Kind::unknownScheme: return "unknownScheme";
    case LinkResultState::Kind::unknownUri: return "unknownUri";
  }
  return "empty";
}

LinkResultState result(LinkResultState::Kind k) { return LinkResultState{k}; }

// The decoded values of the query, in order.
std::vector<std::pair<QString, QString>> query_items(const QUrl& uri) {
  std::vector<std::pair<QString, QString>> out;
  for (const auto& [name, value] : QUrlQuery(uri).queryItems(QUrl::FullyDecoded)) out.emplace_back(name, value);
  return out;
}

// The first match wins: for "a=1&a=2" the value of "a" is "1". No value means the name is absent,
// while a name with nothing after it gives an empty string.
std::optional<QString> query_value(const QUrl& uri, const QString& name) {
  for (const auto& [n, v] : query_items(uri)) {
    if (n == name) return v;
  }
  return std::nullopt;
}

// Why a link did not parse, without the link itself (its query may hold a
// request's secret).
std::string parse_error(const QUrl& uri) { return uri.errorString().section(QLatin1Char(';'), 0, 0).toStdString(); }

// Escapes everything but letters, digits and "-._~", so "a&b" becomes "a%26b" and cannot split a
// query.
std::string encoded(const QString& text) { return QUrl::toPercentEncoding(text).toStdString(); }

}  // namespace

std::string LinkResultState::text() const {
  if (kind != Kind::success) return "LinkResultState." + kind_name(kind) + "()";
  std::string d = "null";
  if (details == Details::swap) {
    // incomingLink logs this text, so the private id shows only as its length.
    d = fmt::format("LinkResultDetails.swap(orderId: {}, privateId: <{} characters>)", orderId, privateId.size());
  } else if (details == Details::vuziruva) {
    d = fmt::format("LinkResultDetails.vuziruva(uri: {})", link_log_text(QUrl(QString::fromStdString(uri))));
  }
  return "LinkResultState.success(details: " + d + ")";
}

// A user name and password in front of the host are dropped as well.
std::string link_log_text(const QUrl& url) {
  return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString().toStdString();
}

UniversalLink::UniversalLink(UniversalLinkDeps deps, QObject* parent) : QObject(parent), deps_(std::move(deps)) {}

UniversalLink::~UniversalLink() {
  // The subscribed callback holds this object's address, so it must end here. The stream is kept
  // as a plain pointer and has to outlive this object.
  if (links_) links_->cancel(subscription_);
}

void UniversalLink::handleIncomingLinks(state::Stream<QString>& links) {
  base::log::debug(kAppLinksTarget, "UniversalLink::handleIncomingLinks() called");
  // The earlier subscription ends before its id is overwritten; otherwise it could no longer be
  // cancelled and would go on delivering links.
  if (links_) links_->cancel(subscription_);
  links_ = &links;
  subscription_ = links.subscribe([this](const QString& link) { incomingLink(link); });
}

void UniversalLink::handleInitialUri(const std::optional<QString>& start_link) {
  // The source is called before this function returns, so capturing the argument by reference is
  // enough.
  handleInitialUri([&start_link]() -> std::expected<std::optional<QString>, std::string> { return start_link; });
}

void UniversalLink::handleInitialUri(const StartLinkSource& source) {
  base::log::debug(kAppLinksTarget, "UniversalLink::handleInitialUri() called");
  // Asked before the start link is marked as taken, so a refusal here leaves it for a later call.
  if (!links_available()) return;
  if (start_link_taken_) {
    base::log::debug(kAppLinksTarget, "UniversalLink::handleInitialUri: start link taken");
    return;
  }
  // Set before reading: a source that fails or has no link is not asked again.
  start_link_taken_ = true;
  const auto read = source ? source() : std::expected<std::optional<QString>, std::string>(std::nullopt);
  if (!read) {
    base::log::error(kAppLinksTarget, "UniversalLink::handleInitialUri: failed to get initial uri {}", read.error());
    return;
  }
  const std::optional<QString>& start_link = *read;
  if (!start_link || start_link->trimmed().isEmpty()) {
    base::log::debug(kAppLinksTarget, "UniversalLink::handleInitialUri: empty initial uri");
    return;
  }
  const QUrl uri(start_link->trimmed(), QUrl::StrictMode);
  if (!uri.isValid()) {
    base::log::error(kAppLinksTarget, "UniversalLink::handleInitialUri: malformed initial uri {}", parse_error(uri));
    return;
  }
  base::log::debug(kAppLinksTarget, "UniversalLink::handleInitialUri: storing initial uri for later use {}", link_log_text(uri));
  // Stored even if the wallet is already loaded; it is acted on only after takePendingLink hands
  // it out.
  pending_ = start_link->trimmed().toStdString();
}

LinkResultState UniversalLink::handleAppUrlStr(const QString& text, bool handleVuziruva) {
  const QUrl uri(text.trimmed(), QUrl::StrictMode);
  // Text without a scheme, such as "foo/bar", is still a valid relative URL to QUrl, so the scheme
  // is checked separately.
  if (!uri.isValid() || uri.scheme().isEmpty()) return result(LinkResultState::Kind::unknownUri);
  return handleAppUri(uri, handleVuziruva);
}

LinkResultState UniversalLink::handleAppUri(const QUrl& uri, bool handleVuziruva) {
  base::log::debug(kAppLinksTarget, "UniversalLink::handleAppUri: uri {}", link_log_text(uri));
  const QString scheme = uri.scheme().toLower();
  // This scheme goes straight to the signer, with no check of host or path.
  if (scheme == "corvalink") return handle_signer(uri, handleVuziruva);
  if (scheme != "https") return result(LinkResultState::Kind::unknownScheme);
  // Only the link's host is lowered, so app_link_host must be given in lower case. The match is
  // exact; a subdomain is an unknown host.
  if (uri.host().toLower().toStdString() != deps_.app_link_host) return result(LinkResultState::Kind::unknownHost);
  const QString path = uri.path();
  // Paths are compared whole, with the closing slash: "/login" ends as failedUriPath.
  if (path == "/login/" || path == "/sign/") return handle_signer(uri, handleVuziruva);
  if (path == "/submit/") return result(LinkResultState::Kind::failed);
  if (path == "/app2app/") return handle_app2app(uri);
  if (path == "/swap/") {
    const auto order = query_value(uri, "order_id");
    // Only presence is checked here; handleSwapLinkResult later checks that the id is a number. A
    // missing private id becomes an empty string.
    if (!order || order->isEmpty()) return result(LinkResultState::Kind::failed);
    LinkResultState r{LinkResultState::Kind::success, LinkResultState::Details::swap};
    r.orderId = order->toStdString();
    r.privateId = query_value(uri, "private_id").value_or(QString()).toStdString();
    return r;
  }
  if (path == "/send/") {
    const auto address = query_value(uri, "address");
    if (!address || address->isEmpty()) return result(LinkResultState::Kind::failed);
    // Success only once the payment page shows the address.
    if (!deps_.open_payment || deps_.open_payment("", address->toStdString()) != PaymentLinkOpening::opened) {
      return result(LinkResultState::Kind::failed);
    }
    return result(LinkResultState::Kind::success);
  }
  return result(LinkResultState::Kind::failedUriPath);
}

// Success means that the link was recognised, not that it was sent: the result returns without
// waiting for the user's answer. With handleVuziruva false the caller gets the link and nobody is
// asked.
LinkResultState UniversalLink::handle_signer(const QUrl& uri, bool handleVuziruva) {
  LinkResultState r{LinkResultState::Kind::success, LinkResultState::Details::vuziruva};
  r.uri = uri.toString(QUrl::FullyEncoded).toStdString();
  if (!handleVuziruva) return r;
  // Nothing reaches the library before the user has seen the link.
  auto agreed = deps_.confirm ? deps_.confirm(uri.toString()) : state::Async<bool>::ready(false);
  // The answer may come after this object is gone, so the callback holds copies and not `this`.
  // Without a confirm callback the answer is a ready "no" and nothing is sent.
  agreed.then([send = deps_.send_app_link, url = r.uri, log_text = link_log_text(uri)](const bool& yes) {
    if (!yes) {
      base::log::info(kAppLinksTarget, "connect link {} not opened: the user declined", log_text);
      return;
    }
    if (send) send(url);
  });
  return r;
}

// Rebuilds the query as a payment URI: "addressType=bitcoin&address=A&amount=1" becomes
// "bitcoin:A?&amount=1". The "?" is written even with no parameters left, and each parameter
// brings its own "&".
LinkResultState UniversalLink::handle_app2app(const QUrl& uri) {
  const auto type = query_value(uri, "addressType");
  if (!type) {
    base::log::warn(kAppLinksTarget, "uri address type is wrong");
    return result(LinkResultState::Kind::failed);
  }
  // The type becomes the scheme of the new URI, so only these three exact spellings pass;
  // "Bitcoin" fails.
  if (*type != "bitcoin" && *type != "liquidnetwork" && *type != "elements") {
    base::log::warn(kAppLinksTarget, "cannot convert uri address type");
    return result(LinkResultState::Kind::failed);
  }
  const auto address = query_value(uri, "address");
  if (!address) {
    base::log::warn(kAppLinksTarget, "uri address is empty");
    return result(LinkResultState::Kind::failed);
  }
  // Each value is encoded again: a decoded "&" or "=" stays inside its value.
  std::string text = type->toStdString() + ":" + encoded(*address) + "?";
  for (const auto& [name, value] : query_items(uri)) {
    // Repeats of these two names are skipped too, so a second address does not reach the payment
    // page as a parameter.
    if (name == "addressType" || name == "address") continue;
    text += "&" + encoded(name) + "=" + encoded(value);
  }
  if (!deps_.open_payment) return result(LinkResultState::Kind::failed);
  switch (deps_.open_payment(type->toStdString(), text)) {
    case PaymentLinkOpening::opened: return result(LinkResultState::Kind::success);
    // The page could not read the text as a URI of this type, which is reported apart from a
    // refusal to pay.
    case PaymentLinkOpening::unreadable: return result(LinkResultState::Kind::unknownScheme);
    case PaymentLinkOpening::refused: return result(LinkResultState::Kind::failed);
  }
  return result(LinkResultState::Kind::failed);
}

void UniversalLink::incomingLink(const QString& text) {
  const QUrl uri(text.trimmed(), QUrl::StrictMode);
  if (!uri.isValid()) {
    base::log::error(kAppLinksTarget, "UniversalLink::handleIncomingLinks: error {}", parse_error(uri));
    return;
  }
  base::log::debug(kAppLinksTarget, "UniversalLink::handleIncomingLinks: new incoming uri {}", link_log_text(uri));
  // With no logged_in callback the wallet counts as not loaded, and links wait.
  if (deps_.logged_in && deps_.logged_in()) {
    // Asked only after login, since the interface may not be fixed earlier; for waiting links
    // takePendingLink asks instead.
    if (!links_available()) return;
    const auto r = handleAppUrlStr(text);
    base::log::debug(kAppLinksTarget, "UniversalLink::handleIncomingLinks: link result state {}", r.text());
    if (deps_.set_result) deps_.set_result(r);
    return;
  }
  // Only the newest link waits for the wallet.
  base::log::debug(kAppLinksTarget, "UniversalLink::handleIncomingLinks: storing initial uri for later use {}",
                   link_log_text(uri));
  pending_ = text.trimmed().toStdString();
}

std::optional<std::string> UniversalLink::takePendingLink() {
  auto out = std::move(pending_);
  // Moving out of an optional leaves it engaged, so without the reset hasPendingLink would stay
  // true and the link could be taken twice.
  pending_.reset();
  // The slot is already empty by now: a link refused here is gone, not kept for the next call.
  if (out && !links_available()) return std::nullopt;
  return out;
}

bool UniversalLink::links_available() const {
  if (!deps_.links_available || deps_.links_available()) return true;
  base::log::debug(kAppLinksTarget, "UniversalLink: this interface takes no links; the link is dropped");
  return false;
}

bool UniversalLink::handleSwapLinkResult(const LinkResultState& r,
                                         const std::function<void(std::int64_t, const std::string&)>& action) {
  if (r.kind != LinkResultState::Kind::success || r.details != LinkResultState::Details::swap) return false;
  std::int64_t id = 0;
  const auto* begin = r.orderId.data();
  const auto* end = begin + r.orderId.size();
  const auto [ptr, ec] = std::from_chars(begin, end, id);
  // The whole text must be one number that fits 64 bits: "12a" stops before the end, while empty
  // or too large text sets ec.
  if (ec != std::errc() || ptr != end) {
    base::log::error(kAppLinksTarget, "UniversalLink::handleSwapLinkResult: invalid order id {}", r.orderId);
    return false;
  }
  action(id, r.privateId);
  return true;
}

}  // namespace app::providers::connect
