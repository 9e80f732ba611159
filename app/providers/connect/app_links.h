#pragma once
// Links that open the wallet: "corvalink:" links and the https links of the
// maker's app-link host. A connect link goes to the library only after the
// user has seen it and agreed; a payment link opens the payment page with
// its values re-encoded, so no value can add or replace a parameter; a swap
// link is left to the caller. A link that arrives before the wallet is
// loaded waits, the newest one only, and is handled once. Links are logged
// without their query (request ids and private order ids live there).

#include <QObject>
#include <QString>
#include <QUrl>

#include <expected>
#include <functional>
#include <optional>
#include <string>

#include "app/state/async.h"
#include "app/state/stream.h"

namespace app::providers::connect {

struct LinkResultState {
  enum class Kind { empty, success, failed, failedUriPath, unknownHost, unknownScheme, unknownUri };
  enum class Details { none, swap, vuziruva };
  Kind kind = Kind::empty;
  Details details = Details::none;
  std::string orderId;    // swap
  std::string privateId;  // swap
  std::string uri;        // vuziruva
  // "LinkResultState.success(details: LinkResultDetails.swap(orderId: 1, privateId: ))"
  std::string text() const;
  friend bool operator==(const LinkResultState&, const LinkResultState&) = default;
};

// The link without its query and fragment, for log lines.
std::string link_log_text(const QUrl& url);

// What became of a payment link: its page opened; the text is no payment
// URI of its kind; or the wallet cannot pay it (the user was told why).
enum class PaymentLinkOpening { opened, unreadable, refused };

struct UniversalLinkDeps {
  // The maker's https app-link host.
  std::string app_link_host;
  bool desktop = true;
  // The user sees the link and says whether the wallet should act on it.
  std::function<state::Async<bool>(const QString& link)> confirm;
  // Sends To.appLink.
  std::function<void(const std::string& url)> send_app_link;
  // Opens the payment page for a payment URI ("liquidnetwork:A?&amount=1")
  // or a bare address (kind empty). Unset, no payment link is acted on.
  std::function<PaymentLinkOpening(const std::string& kind, const std::string& text)> open_payment;
  // Whether the wallet is loaded and the server login done.
  std::function<bool()> logged_in;
  // Whether this interface takes links from the platform (asked only once
  // the interface is fixed); unset: it does.
  std::function<bool()> links_available;
  // The outcome of a link handled as it arrived.
  std::function<void(const LinkResultState&)> set_result;
};

// Where the program's start link comes from: the link, none, or the reason
// it could not be read.
using StartLinkSource = std::function<std::expected<std::optional<QString>, std::string>()>;

class UniversalLink : public QObject {
  Q_OBJECT

 public:
  explicit UniversalLink(UniversalLinkDeps deps, QObject* parent = nullptr);
  ~UniversalLink() override;

  LinkResultState handleAppUri(const QUrl& uri, bool handleVuziruva = true);
  LinkResultState handleAppUrlStr(const QString& text, bool handleVuziruva = true);
  // Takes the links that arrive while the app runs from `links` (an earlier
  // subscription ends); the subscription ends with this object.
  void handleIncomingLinks(state::Stream<QString>& links);
  // The link the program was started with, taken once per run from
  // `source` (asked only then): it waits for the wallet like an early
  // arriving link. A source that cannot answer is logged.
  void handleInitialUri(const StartLinkSource& source);
  void handleInitialUri(const std::optional<QString>& start_link);
  // A link that arrived while the app runs.
  void incomingLink(const QString& text);
  // The waiting link, taken (it is handled once).
  std::optional<std::string> takePendingLink();
  bool hasPendingLink() const { return pending_.has_value(); }
  // Runs `action(orderId, privateId)` for a swap link with a numeric order id.
  static bool handleSwapLinkResult(const LinkResultState& result,
                                   const std::function<void(std::int64_t, const std::string&)>& action);

 private:
  bool links_available() const;
  LinkResultState handle_signer(const QUrl& uri, bool handleVuziruva);
  LinkResultState handle_app2app(const QUrl& uri);

  UniversalLinkDeps deps_;
  std::optional<std::string> pending_;
  bool start_link_taken_ = false;
  state::Stream<QString>* links_ = nullptr;
  state::Stream<QString>::Id subscription_ = 0;
};

}  // namespace app::providers::connect
