/*
 * Starts the native client and carries messages both ways. Requests are encoded and handed to the
 * library under the client id; replies arrive at the port as integer handles, are decoded and go
 * through the reply stream to the dispatcher. startClient has to run first, since sendMsg refuses
 * while the id is 0. A new start drops the earlier subscription and port before it makes its own,
 * and the port is attached only once the Bitcoin asset has been added.
 */
#include "app/providers/wallet/brevisto_wallet.h"

#include "app/common/utils/build_config.h"

#include "base/log.h"

#include <QCoreApplication>
#include <QDir>

namespace app::providers::wallet {

namespace log = base::log;
namespace {
constexpr std::string_view kBrevistoWalletTarget = "app::providers::wallet";
}

// Cuts at each single blank, so two blanks in a row give an empty word: "a  b" becomes "a", "",
// "b". An empty phrase gives no words, not one empty word.
std::vector<std::string> MnemonicRepository::split() const {
  std::vector<std::string> words;
  if (value_.empty()) return words;
  std::size_t start = 0;
  for (;;) {
    auto pos = value_.find(' ', start);
    words.push_back(value_.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
    if (pos == std::string::npos) break;
    start = pos + 1;
  }
  return words;
}

BrevistoWallet::BrevistoWallet(Deps deps, QObject* parent)
    : QObject(parent), deps_(std::move(deps)), client_state_(client_id_) {}

BrevistoWallet::~BrevistoWallet() {
  // The callback frees the library's message behind a handle; without a loaded library it does
  // nothing.
  if (port_) port_->close([this](std::int64_t h) {
    if (auto lib = deps_.lib.lib()) (void)(*lib)->brevisto_msg_free(static_cast<std::uint64_t>(h));
  });
}

bool BrevistoWallet::desktop() { return common::utils::FlavorConfig::isDesktop(); }

Async<std::optional<std::string>> BrevistoWallet::startClient() {
  log::debug(kBrevistoWalletTarget, "BrevistoWallet::startClient() called");
  emit clientStarting();
  deps_.wallet.resetDefaultAccounts(Done{});
  deps_.wallet.resetAssets(Done{});
  server_connection_.reset();
  setPage(Status::walletLoading);

  // Earlier subscriptions go first, so each reply is dispatched once.
  if (dispatch_subscription_) replies_.cancel(*dispatch_subscription_);
  if (port_) {
    port_->close([this](std::int64_t h) {
      if (auto lib = deps_.lib.lib()) (void)(*lib)->brevisto_msg_free(static_cast<std::uint64_t>(h));
    });
    // The event loop deletes the old port later, so the object outlives the call now running.
    // port_ stays null from here until a new port is made, also when the start fails before that.
    port_.release()->deleteLater();
  }
  dispatch_subscription_ = replies_.subscribe([this](const pb::From& from) { dispatch(from); });

  Async<std::optional<std::string>> result;
  auto dyn = deps_.lib.dynLib();
  if (!dyn) {
    result.resolve(dyn.error().text());
    return result;
  }
  // The export is looked up by name, so a library without it shows as null here and ends the start
  // with a text.
  auto* init = reinterpret_cast<void* (*)(void*)>((*dyn)->resolve("brevisto_init_post_function"));
  if (!init) {
    result.resolve(std::string("missing export brevisto_init_post_function"));
    return result;
  }
  // The library gets the post function before the client starts, because the client posts its
  // replies through it to the port number passed below.
  init(reinterpret_cast<void*>(bre_visto_client_ffi::ReplyPort::post_function()));
  port_ = std::make_unique<bre_visto_client_ffi::ReplyPort>();

  const int env = deps_.settings.env();
  QString dir = deps_.work_dir;
  QDir().mkpath(dir);
  // Kept in a named variable: the pointer handed to brevisto_client_start is valid only while this
  // array lives.
  const QByteArray dir_utf8 = QDir(dir).absolutePath().toUtf8();
  auto lib = deps_.lib.lib();
  auto handle = (*lib)->brevisto_client_start(env, dir_utf8.constData(), kVersion, port_->native_port());
  if (!handle) {
    result.resolve(handle.error().text());
    return result;
  }
  if (*handle == 0) {
    // The library started nothing: another running copy holds the folder.
    result.resolve(std::string("The wallet is open in another running copy of the app"));
    return result;
  }
  client_id_.set(static_cast<std::int64_t>(*handle));
  // The proxy goes first, before any other request: the first launch sends
  // no login, and a locked wallet none until its PIN is typed, while the
  // library connects to the trading server from its start.
  sendProxySettings(deps_.settings.proxySettings());

  addBtcAsset().then([this, result](const Done&) {
    port_->attach([this](std::optional<std::int64_t> v) { on_posted(v); });
    started_ = true;
    processPendingPushMessages();

    const BrevistoSettings settings = deps_.settings.settings();
    // Runs after whichever login route was taken. A wallet still locked is asked to unlock first;
    // then the token is refreshed, and only then does the start resolve with no error text.
    auto after_login = [this, result](const Done&) {
      auto finish = [this, result](const Done&) {
        deps_.settings.firebaseRefreshToken().then([result](const Done&) { result.resolve(std::nullopt); });
      };
      if (deps_.page_status.value() == Status::lockedWalet) {
        unlockWallet().then(finish);
      } else {
        finish(Done{});
      }
    };
    // A Jade id wins over a stored phrase or PIN protection. Either of those two is enough to ask
    // for an unlock; with none of the three there is no wallet to log in to.
    if (!settings.jadeId.empty()) {
      login(settings.jadeId);
      after_login(Done{});
    } else if (!settings.mnemonicEncrypted.empty() || settings.usePinProtection) {
      unlockWallet().then(after_login);
    } else {
      setPage(Status::noWallet);
      notifyListeners();
      after_login(Done{});
    }
  });
  // The caller may receive this still pending; the continuation above resolves it.
  return result;
}

Async<Done> BrevistoWallet::addBtcAsset() {
  return deps_.wallet.pngFromSvgAsset("assets/btc_logo.svg").map([this](const QByteArray& png) {
    pb::Asset asset;
    asset.set_name("Bitcoin");
    asset.set_asset_id(kBitcoinAssetId);
    asset.set_ticker("BTC");
    asset.set_precision(8);
    asset.set_icon(png.toBase64().toStdString());
    addAsset(asset);
    return Done{};
  });
}

// An asset flagged for both markets gets two account entries, REG and AMP_. One with neither flag,
// such as the Bitcoin asset built above, is added without an entry.
void BrevistoWallet::addAsset(const pb::Asset& asset) {
  log::debug(kBrevistoWalletTarget, "ASSET: {} id: {}", asset.ticker(), asset.asset_id());
  if (asset.swap_market()) deps_.wallet.insertAccountAsset({pb::REG, asset.asset_id()});
  if (asset.amp_market()) deps_.wallet.insertAccountAsset({pb::AMP_, asset.asset_id()});
  deps_.wallet.addAsset(asset);
}

void BrevistoWallet::processPendingPushMessages() {
  if (!started_) return;
  // The list is moved out before sending, so a text queued meanwhile cannot disturb the loop; it
  // waits for the next call.
  auto pending = std::move(pending_push_);
  pending_push_.clear();
  for (const auto& text : pending) {
    pb::To to;
    to.set_push_message(text);
    send(to);
  }
}

void BrevistoWallet::on_posted(std::optional<std::int64_t> value) {
  if (!value) {
    log::error(kBrevistoWalletTarget, "Uncaught error: a posted reply is not an integer");
    return;
  }
  auto lib = deps_.lib.lib();
  if (!lib) return;
  const auto handle = static_cast<std::uint64_t>(*value);
  auto ptr = (*lib)->brevisto_msg_ptr(handle);
  auto len = (*lib)->brevisto_msg_len(handle);
  // Starts as an error, so a failed read of the pointer or the length ends in the same log line as
  // a failed decode.
  std::expected<pb::From, std::string> from = std::unexpected(std::string("cannot read the reply"));
  // Decoding must come before the free below, as the bytes belong to the library. The free runs
  // whether or not the decoding worked.
  if (ptr && len) from = brevisto_protobuf::decode_from(*ptr, *len);
  (void)(*lib)->brevisto_msg_free(handle);
  if (!from) {
    log::error(kBrevistoWalletTarget, "Uncaught error: {}", from.error());
    return;
  }
  replies_.add(*from);
}

void BrevistoWallet::dispatch(const pb::From& from) {
  // Reactions deferred by the previous reply run before this one.
  deps_.after_event.drain();
  // An error ends here in the log, so one bad reply does not keep the next from being handled.
  if (auto r = recvMsg(from); !r) log::error(kBrevistoWalletTarget, "{}", r.error());
}

std::expected<void, std::string> BrevistoWallet::sendMsg(const pb::To& to) {
  if (client_id_.value() == 0) return std::unexpected(models::ClientNotInitializedException().text());
  auto lib = deps_.lib.lib();
  if (!lib) return std::unexpected(lib.error().text());
  const std::string bytes = brevisto_protobuf::encode(to);
  std::vector<std::uint8_t> buffer(bytes.begin(), bytes.end());
  if (buffer.empty()) buffer.push_back(0);  // never hand the library a null pointer
  // The length is that of the encoded bytes, not of the buffer: a message that encodes to nothing
  // goes out with length 0, although the buffer then holds one byte.
  auto sent = (*lib)->brevisto_send_request(static_cast<std::uint64_t>(client_id_.value()), buffer.data(),
                                            bytes.size());
  if (!sent) return std::unexpected(sent.error().text());
  return {};
}

std::expected<void, std::string> send_through(BrevistoWallet* wallet, const pb::To& to) {
  if (!wallet) return std::unexpected(models::ClientNotInitializedException().text());
  return wallet->sendMsg(to);
}

void BrevistoWallet::notifyListeners() {
  log::debug(kBrevistoWalletTarget, "BrevistoWallet::notifyListeners() called");
  emit changed();
}

// For requests whose failure is only logged; a caller that must know the outcome uses sendMsg.
void BrevistoWallet::send(const pb::To& to) {
  if (auto r = sendMsg(to); !r) log::error(kBrevistoWalletTarget, "sending {} failed: {}", to.GetDescriptor()->name(), r.error());
}

}  // namespace app::providers::wallet
