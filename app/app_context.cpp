/*
 * Builds the application's object graph in the constructor and starts it in two later steps. The
 * constructor creates stores, state objects and screens in dependency order and joins them with
 * callbacks that capture `this`, so a callback may use a member that is filled further down,
 * provided nobody calls it earlier. mount_root then runs once: it sets up the desktop or phone
 * listeners, hands over the start link and calls start_client, which runs the warm-up before the
 * client. Callbacks ask is_desktop when they run, not when they are made, because its answer can
 * change at the mount.
 */
#include "app/app_context.h"

#include "app/providers/amp/amp_screens.h"

#include "app/common/custom_logger.h"
#include "app/common/utils/build_config.h"
#include "app/components/url_opener.h"
#include "app/providers/jade/screens.h"
#include "app/providers/market/screens.h"
#include "app/providers/settings/language_look.h"
#include "app/providers/settings/licenses.h"
#include "app/providers/settings/network_settings.h"
#include "app/providers/settings/phone_settings.h"
#include "app/providers/settings/screens.h"
#include "app/providers/shell/routes.h"
#include "app/providers/wallet/login_listeners.h"
#include "app/providers/wallet_state/screens.h"

#include "base/log.h"
#include "brevisto_types/config.h"

#include <QClipboard>
#include <QDateTime>
#include <QDBusConnection>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QStandardPaths>

namespace app {

namespace {
constexpr auto kDesktopPlaceholder = "qrc:/Brevisto/Desktop/PlaceholderPage.qml";
constexpr auto kPhonePlaceholder = "qrc:/Brevisto/Phone/PlaceholderPage.qml";
}  // namespace

// The order of the body matters: several blocks dereference a unique_ptr to pass a reference, so
// that pointer must be filled first, for example settings_services_ and ui_services_ before
// wallet_, and wallet_ before main_frame_. In the initialiser list the screen registries come
// before the navigators that take them, which follows the declaration order in the class. An empty
// library_path selects the default client library path.
AppContext::AppContext(QString library_path, QObject* parent)
    : QObject(parent),
      ui_state_args_([] { return std::make_unique<providers::UiStateArgsNotifier>(); }),
      desktop_screens_(QString::fromLatin1(kDesktopPlaceholder)),
      phone_screens_(QString::fromLatin1(kPhonePlaceholder)),
      desktop_navigator_("desktop", desktop_screens_),
      phone_navigator_("phone", phone_screens_),
      lib_(library_path.isEmpty() ? models::default_client_library_path() : library_path) {
  // The screens built so far; every other route shows the placeholder naming its screen.
  for (auto* screens : {&desktop_screens_, &phone_screens_}) {
    screens->add(QStringLiteral("PreLaunchPage"), QStringLiteral("qrc:/Brevisto/LoadingPage.qml"));
  }
  desktop_screens_.add(QStringLiteral("BreVistoScaffoldPage"), QStringLiteral("qrc:/Brevisto/Desktop/RouteErrorPage.qml"));
  dialogs_.register_kind(QStringLiteral("error"), QStringLiteral("qrc:/Brevisto/Dialogs/ErrorDialog.qml"));
  dialogs_.register_kind(QStringLiteral("quoteExpired"), QStringLiteral("qrc:/Brevisto/Dialogs/QuoteExpiredDialog.qml"));
  dialogs_.register_kind(QStringLiteral("insufficientFunds"),
                         QStringLiteral("qrc:/Brevisto/Dialogs/InsufficientFundsDialog.qml"));
  dialogs_.register_kind(QStringLiteral("settingsError"), QStringLiteral("qrc:/Brevisto/Dialogs/SettingsErrorDialog.qml"));
  dialogs_.register_kind(QStringLiteral("descriptorCopy"),
                         QStringLiteral("qrc:/Brevisto/Dialogs/DescriptorCopyDialog.qml"));
  providers::settings::register_desktop_screens(desktop_screens_, dialogs_);
  // The main-page listener watches the tab arguments for the whole run.
  ui_state_args_lease_ = ui_state_args_.acquire();
  // Each tab starts with an empty bucket of scroll positions. Opening the
  // markets tab or an order page draws a new key, so the product lists
  // start at the top on every visit (a page rebuilt under a route that
  // covered it keeps them).
  connect(&*ui_state_args_lease_, &state::Notifier::changed, &page_storage_bucket_,
          [this, tab = ui_state_args_lease_->value().navigationItemEnum]() mutable {
            // The signal reports a change of the arguments, not necessarily of the tab, so the
            // last tab is kept in the lambda and compared. Going from markets to another tab
            // clears the bucket and keeps the key; coming back clears the bucket again and also
            // draws a new key.
            const auto now = ui_state_args_lease_->value().navigationItemEnum;
            if (now == tab) return;
            tab = now;
            page_storage_bucket_.clear();
            if (now == providers::WalletMainNavigationItemEnum::markets) page_storage_key_data_.invalidate();
          });
  connect(&page_status_, &state::Notifier::changed, &page_storage_key_data_,
          [this, last = page_status_.value()]() mutable {
            // The status is compared with the last one seen, so a signal without a real change
            // does nothing. Entering marketSwap draws a key, moving on from there to marketLimit
            // draws another, and leaving for a different status draws none.
            const providers::Status now = page_status_.value();
            if (now == last) return;
            last = now;
            if (now == providers::Status::marketSwap || now == providers::Status::marketLimit) page_storage_key_data_.invalidate();
          });
  // Has to exist before the two objects that take it: ui_services_ on the next line gets the raw
  // pointer, and main_frame_ later gets a reference.
  desktop_dialog_ = std::make_unique<providers::shell::DesktopDialog>(dialogs_);
  ui_services_ = std::make_unique<providers::UtilsProvider>(dialogs_, desktop_dialog_.get());
  prefs_store_ = std::make_unique<providers::settings::QSettingsStore>();
  // The settings take references to both stores. prefs_store_ and secret_store_ are declared
  // before settings_services_ in the class, so they are destroyed after it; keep that order when
  // moving members.
  settings_services_ = std::make_unique<providers::settings::AppSettings>(providers::settings::AppSettings::Deps{
      *prefs_store_, secret_store_, brevisto_common::ws::system_clock()});
  // The two lambdas read the settings at each call, so a later change of jadeId or of the
  // environment is seen without rebuilding the market state. The first is true while jadeId is not
  // empty, the second for environments 5 and 6.
  providers::market::MarketState::Deps market_deps{
      after_event_, dialogs_, wallet_services_, ui_state_args_, std::string(brevisto_types::config::kConnectWebAppHost),
      [this] { return !settings_services_->settings().jadeId.empty(); },
      [this] {
        const int env = settings_services_->env();
        return env == 5 || env == 6;
      }};
  // Every order and accept check raises the Jade's in-progress flag.
  market_deps.authenticate = [this] { return settings_services_->jade().authenticate(); };
  // One authorisation of trading actions, kept while the markets page or the
  // instant swap is shown.
  market_deps.one_time = &settings_services_->jade().one_time_authorization();
  // Made before the wallet, which it receives through attach() once that exists. It also joins the
  // market_services_ hub, through which the swap services and the lookup of known pegs reach it.
  market_state_ = std::make_unique<providers::market::MarketState>(std::move(market_deps));
  market_services_.add(market_state_.get());
  // Settings and wallet need each other: the settings are built first and passed in here, and get
  // the wallet through their own attach() later. AppDataLocation is made from the organisation and
  // application names, so these must be set on the application object before this constructor
  // runs.
  wallet_ = std::make_unique<providers::wallet::BrevistoWallet>(providers::wallet::BrevistoWallet::Deps{
      after_event_, page_status_, ui_state_args_, lib_, wallet_services_, swap_services_, *settings_services_,
      *ui_services_, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)});
  wallet_services_.attach(wallet_.get());
  wallet_services_.set_dialogs(&dialogs_);
  wallet_services_.set_error_dialog([this](const std::string& text) { ui_services_->showErrorDialog(text, std::nullopt); });
  providers::wallet_state::install_wallet_screens(desktop_screens_, dialogs_);
  market_state_->attach(wallet_.get());
  // The interface is asked for at each copy. At this point is_desktop still answers true because
  // the root is not mounted, and phone_wallet_ is null until make_phone_wallet runs, hence the
  // check of both.
  market_state_->set_clipboard([this](const QString& text) {
    // Either interface's copy shows its "Copied" notice.
    if (!is_desktop() && phone_wallet_) return phone_wallet_->copyText(text);
    wallet_services_.copyText(text);
  });
  providers::market::install_market_screens(desktop_screens_, dialogs_);
  providers::amp::install_amp_screens(desktop_screens_);
  providers::market::install_phone_market_screens(phone_screens_, dialogs_);
  market_state_->set_phone_navigation(
      {[this](const QString& screen) { phone_navigator_.push({screen, screen}); },
       [this](const QString& screen) {
         // Closes the screen only if it is on top and something lies beneath it. With the stack
         // [A, B], a request to close B leaves [A], while a request to close A changes nothing; a
         // lone [B] stays, so the navigator is not emptied here.
         const auto& stack = phone_navigator_.stack();
         if (stack.size() > 1 && stack.back().screen == screen) phone_navigator_.pop();
       },
       [this](providers::Status s) { page_status_.set(s); },
       [this](const std::string& assetId) {
         // True when the asset is in the Stokr list and either no model is stored yet or the
         // stored one still has firstRun set. A stored model with firstRun false gives false for
         // every asset.
         const auto stokr = settings_services_->config().record().stokrSettingsModel;
         return settings_services_->stokrHasAsset(assetId) && (!stokr || stokr->firstRun);
       },
       [this] { settings_services_->config().setStokrSettingsModel(); }});
  settings_services_->attach(*wallet_, dialogs_, *ui_services_, page_status_);
  // The warm-up's start values and the stored network choice: a server or
  // environment change saved for the next start takes effect here, before
  // the client library starts with it.
  warmup_.hooks().clearImageCache = [] {
    // Asset icons live in memory only (see images.h): a new run starts empty.
    base::log::debug("app::warmup", "Clearing image cache...");
    return state::Async<std::expected<bool, std::string>>::ready(true);
  };
  warmup_.hooks().loadLicenses = [] {
    base::log::debug("app::warmup", "Loading licenses...");
    // An empty licence list gives the value false inside the expected, not an error with a text.
    return state::Async<std::expected<bool, std::string>>::ready(!providers::settings::bundled_licenses().empty());
  };
  warmup_.hooks().applyNetworkSettings = [this] { settings_services_->network().applySettings(); };
  // The VIZa service is reached like every other peer: through the user's
  // proxy while it is switched on, and not at all while its address is not
  // usable.
  providers::amp::AmpRegistrationConfig amp_config;
  // There are three outcomes: an empty optional for a direct connection, a host and port for a
  // proxied one, and an error when the proxy is on but unusable. The proxy_blocks_traffic check
  // has to stay ahead of the last return, because that return dereferences the optional proxy
  // settings, host and port.
  amp_config.proxy = [this]() -> providers::amp::VizaProxyChoice {
    const auto& r = settings_services_->config().record();
    if (!r.useProxy) return std::nullopt;
    if (providers::settings::proxy_blocks_traffic(r)) {
      return std::unexpected(std::string("the proxy address is not usable"));
    }
    return providers::amp::VizaProxy{QString::fromStdString(*r.proxySettings->host),
                                      static_cast<quint16>(*r.proxySettings->port)};
  };
  amp_ = std::make_unique<providers::amp::AmpRegistration>(
      std::move(amp_config),
      [this](const std::string& amp_id, const std::string& asset_id, std::uint64_t request_id) {
        return wallet_->checkGaidStatus(amp_id, asset_id, request_id);
      },
      [this] { return wallet_services_.assetList(); }, [this] { return settings_services_->env(); },
      [this] { page_status_.set(providers::Status::ampRegister); });
  // A proxy switched on, off or moved takes the VIZa channel with it.
  QObject::connect(&settings_services_->config(), &providers::settings::Configuration::changed,
                   &settings_services_->config(),
                   [this, last = amp_->config().proxy()]() mutable {
                     if (!amp_) return;
                     auto now = amp_->config().proxy();
                     // The configuration also signals changes that have nothing to do with the
                     // proxy, so the old and new choices are compared by content. Two direct
                     // connections are equal, two errors are equal if their texts match, and two
                     // proxies if host and port match. Moving from port 9050 to 9051 on the same
                     // host therefore calls proxy_changed once, and a change to another field of
                     // the record calls nothing.
                     const auto same = [](const providers::amp::VizaProxyChoice& a,
                                          const providers::amp::VizaProxyChoice& b) {
                       if (a.has_value() != b.has_value()) return false;
                       if (!a) return a.error() == b.error();
                       if (a->has_value() != b->has_value()) return false;
                       return !*a || ((*a)->host == (*b)->host && (*a)->port == (*b)->port);
                     };
                     if (same(last, now)) return;
                     last = std::move(now);
                     amp_->proxy_changed();
                   });
  settings_services_->attach_amp(amp_->state());
  QObject::connect(wallet_.get(), &providers::wallet::BrevistoWallet::clientStarting, &settings_services_->config(),
                   [this] { amp_->state().client_restarted(); });
  // This line and the next hand over addresses inside the AMP state, so that state must stay the
  // same object for as long as the market and wallet states read them.
  market_state_->set_stokr_last_selected(&amp_->state().stokr_last_selected_asset());
  wallet_services_.set_amp_id(&amp_->state().amp_id());
  // ui_services_ is held by its base type, and the static_cast below is not checked at run time.
  // It is valid because ui_services_ was filled with a UtilsProvider above; creating another type
  // there would make this cast undefined behaviour.
  providers::settings::install_phone_settings_screens(
      phone_screens_, dialogs_,
      {*settings_services_, *wallet_, dialogs_, static_cast<providers::UtilsProvider&>(*ui_services_), page_status_,
       amp_->state(), [this](const QString& code) { return setLanguage(code); }});
  // Must come before make_phone_wallet, which dereferences connect_. The callbacks set in it name
  // main_frame_ and phone_wallet_, which are still null here, so none of them may run before the
  // constructor has finished.
  make_connect_state();
  main_frame_ = std::make_unique<providers::shell::MainFrame>(ui_state_args_, desktop_screens_, *desktop_dialog_, *wallet_);
  providers::wallet_state::connect_wallet_state(wallet_services_, *main_frame_, *settings_services_);
  explorer_links_ = std::make_unique<providers::shell::ExplorerLinks>(
      wallet_->links(),
      [this](const std::string& txid, bool liquid, bool unblinded) { wallet_->openTxUrl(txid, liquid, unblinded); },
      [](const QString& link) { components::UrlOpener().open(link); });
  // The notice is set on the class, because UrlOpener objects are made on the spot for a single
  // link, as in the explorer callback above. It captures `this` and is taken back in the
  // destructor.
  components::UrlOpener::set_failure_notice([this](const QString& link) {
    ui_services_->showErrorDialog(QObject::tr("The link could not be opened: %1").arg(link).toStdString(), std::nullopt);
  });
  // Main frame and desktop dialog are passed as raw pointers taken at this moment. Moving this
  // block above the creation of main_frame_ would still compile but would hand over null.
  swap_services_.attach({*wallet_, dialogs_, *ui_services_, desktop_dialog_.get(), main_frame_.get(),
                         brevisto_common::ws::system_clock(), &settings_services_->jade(),
                         [this](const providers::market::QuoteSuccess& quote) {
                           market_state_->keepPreviewQuote(quote);
                         },
                         &market_state_->quote_subscription()});
  providers::swap::install_swap_screens(desktop_screens_, dialogs_);
  providers::swap::install_phone_swap_screens(phone_screens_);
  providers::jade::install_jade_screens(desktop_screens_, dialogs_);
  providers::jade::install_phone_jade_screens(phone_screens_, dialogs_);
  desktop_screens_.add(QStringLiteral("DesktopWalletMain"), QStringLiteral("qrc:/Brevisto/Desktop/DesktopWalletMain.qml"));
  make_phone_wallet();
  // No share sheet on this platform: a transaction's link is copied, with the copied notice.
  explorer_links_->set_copy([this](const QString& link) { phone_wallet_->copyText(link); });
  // Under a plain QCoreApplication the cast gives null, and both the fonts and the lifecycle
  // reports are skipped.
  if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    // The fonts ship in the resources.
    for (const char* face : {"Regular", "Medium", "Bold"}) {
      // addApplicationFont returns -1 on failure. The path for "Bold" becomes
      // :/assets/fonts/Roboto-Bold.ttf; a face that fails is logged and the start goes on with the
      // others.
      if (QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/Roboto-%1.ttf").arg(QLatin1String(face))) < 0) {
        base::log::warn("app::app_context", "font Roboto-{} not loaded", face);
      }
    }
    connect(gui, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState s) { lifecycle_.report(providers::lifecycle_from_qt(s)); });
  }
  // "%n license(s)" reads "1 license" in English too; a language's own
  // table, installed later, is asked first.
  plural_translator_ = std::make_unique<QTranslator>();
  if (plural_translator_->load(QStringLiteral(":/assets/translations/brevisto_en.qm"))) {
    QCoreApplication::installTranslator(plural_translator_.get());
  } else {
    common::log_localisation("translations", base::log::Level::Warn, "no English plural forms");
  }
  // The language chosen last time.
  if (const auto& stored = settings_services_->config().record().language; stored && *stored != "en") {
    if (!setLanguage(QString::fromStdString(*stored))) {
      base::log::warn("app::app_context", "the stored language {} is not offered; English stays", *stored);
    }
  }
}

// Takes hooks from main_frame_ and references to wallet_, ui_services_ and connect_, so all four
// must be filled before the call.
void AppContext::make_phone_wallet() {
  providers::wallet_state::PhoneTabHooks hooks{main_frame_->hooks().swapReset, main_frame_->hooks().switchToPegs,
                                               main_frame_->hooks().switchToSwaps,
                                               [this] { market_state_->setOrdersView(false); },
                                               [this] { return market_state_->markets(); },
                                               [this](const brevisto::proto::AssetPair& p) {
                                                 const QString base = QString::fromStdString(p.base());
                                                 const QString quote = QString::fromStdString(p.quote());
                                                 market_state_->selectPair(base, quote);
                                                 // A tab that comes up later takes it then.
                                                 if (!market_state_->page_live()) {
                                                   // The pair is selected at once and, when no markets
                                                   // page is live, a second time from the queue. The
                                                   // two names are captured as copies because p is a
                                                   // reference that may be gone when the queued call
                                                   // runs.
                                                   after_event_.defer([this, base, quote] {
                                                     market_state_->selectPair(base, quote);
                                                   });
                                                 }
                                               },
                                               [this] { market_state_->reset_quote(); },
                                               [this] { page_storage_key_data_.invalidate(); }};
  // The callback for shared texts reaches phone_wallet_ through `this`, since the pointer is
  // assigned only after the PhoneWallet constructor has returned. That constructor must therefore
  // not call it.
  phone_wallet_ = std::make_unique<providers::wallet_state::PhoneWallet>(providers::wallet_state::PhoneWallet::Deps{
      after_event_, page_status_, ui_state_args_, *wallet_, wallet_services_, *ui_services_, std::move(hooks),
      brevisto_common::ws::system_clock(), [] { QCoreApplication::quit(); },
      [](const QString& text) {
        if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) gui->clipboard()->setText(text);
      },
      // No share sheet on this platform: a shared text is copied, and the
      // copied banner says so.
      [this](const QString& text) { phone_wallet_->copyText(text); },
      [this] { return dialogs_.show(QStringLiteral("PhoneScan"), {}); }});
  // No share sheet on this platform: the page that shares a file offers it
  // in the save dialog (WalletState::saveSharedCsv), so no share action is set.
  connect_view_ = std::make_unique<providers::connect::ConnectView>(providers::connect::ConnectViewDeps{
      *connect_, dialogs_,
      [this](const brevisto::proto::To& to) {
        // A request that cannot be sent is logged and not tried again here.
        if (auto sent = wallet_->sendMsg(to); !sent) {
          base::log::error("app::app_context", "session request not sent: {}", sent.error());
        }
      },
      [this] { return wallet_services_.assetMap(); }, [this] { return wallet_services_.liquidAssetId(); },
      [this] { return root_mounted_ && !is_desktop(); }});
  // Created last in this method because it takes a reference to connect_view_ as well as to
  // connect_.
  connect_menus_ = std::make_unique<providers::connect::DesktopConnectMenus>(providers::connect::DesktopMenusDeps{
      *connect_, *connect_view_, [this] { return wallet_services_.assetMap(); },
      [this] { return wallet_services_.liquidAssetId(); }});
}

// Collects the callbacks in one ConnectDeps and moves it into ConnectState. A callback set on deps
// after that move would reach nobody, so new ones belong above it.
void AppContext::make_connect_state() {
  using namespace providers::connect;
  // The name has to match the one given to dialogs_.show in the confirm callback below.
  dialogs_.register_kind(QStringLiteral("connectLink"), QStringLiteral("qrc:/Brevisto/Dialogs/ConnectLinkDialog.qml"));
  dialogs_.register_kind(QStringLiteral("endpointPairing"),
                         QStringLiteral("qrc:/Brevisto/Dialogs/EndpointPairingDialog.qml"));
  ConnectDeps deps;
  deps.clock = brevisto_common::ws::system_clock();
  deps.send = [this](const pb::To& to) {
    if (auto sent = wallet_->sendMsg(to); !sent) {
      base::log::error("app::app_context", "connect request not sent: {}", sent.error());
    }
  };
  deps.after_event = [this](std::function<void()> work) { after_event_.defer(std::move(work)); };
  // The result is null on the phone-style interface and also on the desktop until
  // set_attention_window has been called.
  deps.window = [this] { return is_desktop() ? attention() : nullptr; };
  deps.gate = [this] { return wallet_->isAuthenticated(); };
  deps.autosign_domains = [this] { return settings_services_->config().record().autosignDomains; };
  deps.set_autosign_domain = [this](const std::string& domain, bool on) {
    settings_services_->config().setAutosignForDomain(domain, on);
  };
  deps.links.app_link_host = std::string(brevisto_types::config::kConnectWebAppHost);
  deps.links.desktop = true;
  // The user sees every link before the wallet acts on it.
  deps.links.confirm = [this](const QString& link) {
    // Only the exact result "accepted" counts as consent. A dialog that closes without a result
    // gives an invalid QVariant, whose text is empty, and so the answer is no.
    return dialogs_.show(QStringLiteral("connectLink"), QVariantMap{{QStringLiteral("link"), link}})
        .map([](const QVariant& v) { return v.toString() == QLatin1String("accepted"); });
  };
  deps.links.logged_in = [this] { return page_status_.value() == providers::Status::registered; };
  deps.links.links_available = [this] { return root_mounted_ && common::utils::universalLinksAvailable(); };
  // A new request is announced on the desktop; a click on it comes back
  // here. The session bus is reached at the first announcement.
  deps.announce = [this](const NotificationData& n) {
    if (!is_desktop()) return;
    // The payload travels with the notification and comes back through the activated signal to
    // onNotificationPayload. n is captured as a copy for the log, because the outcome may arrive
    // after this call has returned.
    const auto [title, payload] = ConnectState::announcement(n);
    desktop_notifications().showNotification(title, QString(), QString::fromStdString(payload))
        .then([n](const std::optional<std::string>& error) { ConnectState::log_announcement(n, error); });
  };
  // A payment link opens the payment page of this interface: the desktop
  // send dialog on a fresh form, or the phone-style amount page. A link the
  // wallet cannot pay opens nothing; an error dialog says why.
  deps.links.open_payment = [this](const std::string& kind, const std::string& text) {
    using providers::connect::PaymentLinkOpening;
    auto link = wallet_services_.readPaymentLink(kind, text);
    if (!link) return PaymentLinkOpening::unreadable;
    if (link->refusal) {
      base::log::warn("app::app_context", "payment link not opened: {}", *link->refusal);
      ui_services_->showErrorDialog(*link->refusal, tr("CONTINUE").toStdString());
      return PaymentLinkOpening::refused;
    }
    if (is_desktop()) {
      // The order counts: old popups are closed before the send dialog opens, as closing them
      // later would take the new dialog away too, and the link is handed over once the form is
      // open.
      wallet_services_.closeReview();
      desktop_dialog_->closePopups();
      desktop_dialog_->showSendTx();
      wallet_services_.takePaymentLink(*link);
    } else {
      phone_wallet_->openPaymentLink(*link);
    }
    return PaymentLinkOpening::opened;
  };
  deps.phone_style = [this] { return !is_desktop(); };
  deps.server_connected = [this] { return wallet_->server_connection().value(); };
  deps.start_swap_order = [this](std::int64_t orderId, const std::string& privateId) {
    // The markets page of the interface with its quote state afresh, then
    // the order: the desktop's swap tab over closed popups, as the import
    // dialog's pasted proposal does; the phone's markets tab.
    if (is_desktop()) {
      swap().instant().stopQuotes();
      desktop_dialog_->closePopups();
      main_frame_->tap(1);
    } else {
      auto args = ui_state_args_.acquire();
      args->setWalletMainArguments(args->value().fromIndex(2));
    }
    // Both results of an earlier order are emptied before the new one starts; done afterwards, the
    // resets could wipe what startOrder has just set.
    market().resetPreviewOrderQuote({});
    market().resetMarketStartOrder({});
    // Expects an id that is not negative: the cast would turn -1 into 18446744073709551615.
    market().startOrder(static_cast<std::uint64_t>(orderId), privateId);
  };
  deps.post_message = [this](const QString& title, const QString& body) {
    desktop_notifications().showNotification(title, body).then([](const std::optional<std::string>& error) {
      if (error) base::log::error("app::app_context", "[Notifications] Cannot post the server's message: {}", *error);
    });
  };
  deps.show_window = [this] {
    // Without a window the request is dropped. The cast to void shows that the result of present()
    // is ignored on purpose.
    if (attention_window_) (void)attention_window_->present();
  };
  deps.close_popups = [this] {
    if (is_desktop()) desktop_dialog_->closePopups();
  };
  // A clicked payload that names a transaction opens its details the way a
  // sent payment or a finished swap does.
  deps.tx_routing.find_tx = [this](const std::string& txid) -> std::optional<pb::TransItem> {
    const auto* item = wallet_services_.txs().allTxs->find(txid);
    // The item is copied, so the caller does not hold a pointer into the transaction list, which
    // may change later.
    return item ? std::optional<pb::TransItem>(*item) : std::nullopt;
  };
  deps.tx_routing.find_peg_by_send = [this](const std::string& txid) -> std::optional<pb::TransItem> {
    // Walks the whole list and returns the first peg whose sending transaction has this id; items
    // that are not pegs are passed over.
    for (const auto& item : wallet_services_.txs().allSorted()) {
      if (item.has_peg() && item.peg().txid_send() == txid) return item;
    }
    return std::nullopt;
  };
  deps.tx_routing.known_peg = [this](const std::string& id) { return market_services_.knownPeg(id); };
  deps.tx_routing.open_tx = [this](const pb::TransItem& item, bool as_peg, bool swap) {
    if (is_desktop()) {
      // The tab is switched first and the details open over it. as_peg matters only on the desktop
      // and swap only on the phone; each interface ignores the other flag.
      main_frame_->tap(3);  // the transactions tab
      ui_services_->desktopShowTx(item, as_peg);
    } else if (swap) {
      wallet_->showSwapTxDetails(item);
    } else {
      wallet_->showTxDetails(item);
    }
  };
  connect_ = std::make_unique<ConnectState>(std::move(deps));
  // connect_ is the context object of this connection and the next, so Qt drops both when the
  // ConnectState is destroyed and the lambdas cannot run after it.
  QObject::connect(&wallet_->server_connection(), &state::Notifier::changed, connect_.get(),
                   [this] { connect_->onServerConnection(); });
  QObject::connect(wallet_.get(), &providers::wallet::BrevistoWallet::clientStarting, connect_.get(),
                   [this] { connect_->clientStarting(); });
  settings_services_->set_connect(connect_.get());
  connect_->links().handleIncomingLinks(incoming_links_);
  // The import dialog reads pasted links with the app's link handler.
  wallet_services_.set_link_handler(
      [this](const QString& text, bool handleVuziruva) { return connect_->links().handleAppUrlStr(text, handleVuziruva); });
  wallet_services_.set_start_order(
      [this](std::uint64_t orderId, const std::string& privateId) { market_state_->startOrder(orderId, privateId); });
}

providers::connect::DesktopNotifications& AppContext::desktop_notifications() {
  // Runs once, at the first use, and needs connect_ to be filled: Qt refuses a connection with a
  // null context object, and as this branch is not entered again, clicks on notifications would
  // stay without effect.
  if (!os_notifications_) {
    os_notifications_ = std::make_unique<providers::connect::DesktopNotifications>(QDBusConnection::sessionBus());
    QObject::connect(os_notifications_.get(), &providers::connect::DesktopNotifications::activated, connect_.get(),
                     [this](const QString& payload) { connect_->onNotificationPayload(payload); });
  }
  return *os_notifications_;
}

void AppContext::start_client() {
  base::log::debug("app::app_context", "Warming up the app.");
  // Both steps are queued, and the client start is queued only from a successful warm-up. This
  // keeps applyNetworkSettings ahead of the client, which has to start with the stored choice. In
  // both results an empty optional means success.
  after_event_.defer([this] {
    warmup_.initializeApp().then([this](const std::optional<std::string>& failure) {
      if (failure) {
        // The start stops here; the pre-launch page says why instead of waiting for ever.
        set_start_error(tr("The app could not start: %1").arg(QString::fromStdString(*failure)));
        return;
      }
      base::log::debug("app::app_context", "Warming done.");
      after_event_.defer([this] {
        wallet_->startClient().then([this](const std::optional<std::string>& error) {
          if (!error) return;
          base::log::error("app::app_context", "client start failed: {}", *error);
          // The error text itself serves as the translation key; a text without an entry in the
          // table is shown as it is.
          set_start_error(tr(error->c_str()));
        });
      });
    });
  });
}

AppContext::~AppContext() {
  // Cleared first, while the members are still alive: the notice is kept outside this object and
  // uses ui_services_ through the captured pointer.
  components::UrlOpener::set_failure_notice(nullptr);
  if (attention_) attention_->dispose();
}

void AppContext::set_attention_window(QWindow* window) {
  // The service holds a reference to the window object, so it is disposed of and destroyed before
  // attention_window_ is replaced. The new pair is built the other way round, window first, and
  // set_service then gives the window its way back to the service.
  if (attention_) attention_->dispose();
  attention_.reset();
  attention_window_ = std::make_unique<providers::shell::QtAttentionWindow>(window);
  attention_ = std::make_unique<providers::shell::DesktopWindowService>(*attention_window_,
                                                                        brevisto_common::ws::system_clock());
  attention_window_->set_service(attention_.get());
}

// Gives the desktop navigator until the root is mounted. A reference taken before that does not
// follow the switch to the phone navigator, so ask again after rootMountedChanged.
state::Navigator& AppContext::navigator() { return is_desktop() ? desktop_navigator_ : phone_navigator_; }

void AppContext::mount_root() {
  // A second call would add every listener again and start the client twice.
  if (root_mounted_) return;
  // Set before the branch below, because is_desktop answers true while the flag is false; set
  // later, the phone flavour would get the desktop listeners.
  root_mounted_ = true;
  dialogs_.set_mounted(true);
  using namespace providers::wallet;
  using namespace providers::shell;
  if (is_desktop()) {
    // The wallet screens' popups go through the desktop popups' service.
    wallet_services_.set_desktop_dialog(desktop_dialog_.get());
    if (common::utils::FlavorConfig::enableLocalEndpoint()) {
      endpoint_ = std::make_unique<providers::endpoint::EndpointOwner>(providers::endpoint::EndpointOwner::Deps{
          settings_services_->config(), *wallet_, wallet_services_, *desktop_dialog_, dialogs_});
    }
    root_listeners_.push_back(
        std::make_unique<DesktopRouteListener>(page_status_, *wallet_, *settings_services_, desktop_navigator_));
    root_listeners_.push_back(std::make_unique<DesktopLoginErrorListener>(*wallet_, page_status_, *settings_services_,
                                                                          *ui_services_, after_event_));
  } else {
    // The screens are registered before the route listener is made, so that a route it opens finds
    // its page and not the placeholder.
    providers::settings::install_phone_onboarding_screens(phone_screens_, dialogs_, *settings_services_);
    providers::wallet_state::install_phone_wallet_screens(phone_screens_, dialogs_, true);
    root_listeners_.push_back(std::make_unique<PhoneRouteListener>(page_status_, phone_navigator_));
    root_listeners_.push_back(
        std::make_unique<ServerLoginErrorListener>(*wallet_, page_status_, *ui_services_, after_event_));
    root_listeners_.push_back(std::make_unique<AppLifecycleWalletListener>(*wallet_, lifecycle_));
  }
  emit rootMountedChanged();
  connect_->links().handleInitialUri(start_link_source_);
  // A web-app request that arrived before the root view waits for it.
  connect_view_->update();
  // Comes last, so the listeners for routes and login errors are in place before the client can
  // report anything.
  start_client();
}

void AppContext::set_start_error(QString text) {
  // Setting the same text again emits nothing.
  if (text == start_error_) return;
  start_error_ = std::move(text);
  emit startErrorChanged();
}

// Before the mount the answer is true whatever the flavour; afterwards the flavour decides. A
// phone start thus goes from true to false in mount_root, and rootMountedChanged tells QML to read
// it again.
bool AppContext::is_desktop() const { return !root_mounted_ || common::utils::FlavorConfig::isDesktop(); }

QString AppContext::env_banner() const {
  const int env = settings_services_->env();
  // Environment 0 leaves before envName is asked, so its name does not appear in the banner.
  if (env == 0) return {};
  return QString::fromStdString(providers::wallet::envName(env).value_or(""));
}

QStringList AppContext::status_names() const {
  QStringList out;
  // Position i holds the name of the status with the number i, so a status number can be used
  // directly as an index. This needs the enum to run from 0 to kStatusCount - 1 without gaps.
  for (int i = 0; i < providers::kStatusCount; ++i) {
    out.push_back(QString::fromUtf8(providers::status_name(static_cast<providers::Status>(i))));
  }
  return out;
}

bool AppContext::right_to_left() const {
  return providers::settings::layout_direction(language_) == Qt::RightToLeft;
}

// A code that is not offered leaves before anything has changed. Otherwise the table is loaded
// into a new translator first, then the choice is stored, the translators are swapped, fonts and
// dates are adjusted, and the signals go out last, when readers find everything in place.
bool AppContext::setLanguage(const QString& code) {
  // Only a language the app offers can be chosen.
  if (providers::settings::locale_name(code.toStdString()).empty()) return false;
  auto next = std::make_unique<providers::settings::LanguageTranslator>(
      providers::settings::layout_direction(code) == Qt::RightToLeft);
  const bool english = code == QLatin1String("en");
  bool table = !english;
  // The tables live in the asset folder "assets/translations".
  if (!english && !next->load(QStringLiteral(":/assets/translations/brevisto_%1.qm").arg(code))) {
    // The choice holds, in English texts until the language's table exists.
    common::log_localisation("translations", base::log::Level::Warn, "no texts for the language " + code.toStdString());
    table = false;
  }
  // Kept for the next start, on both interfaces.
  if (settings_services_) settings_services_->config().setLanguage(code.toStdString());
  // The old table is taken out even when no new one follows. Qt asks all installed translators in
  // turn, so a text missing from the new table would otherwise appear in the previous language.
  if (translator_) QCoreApplication::removeTranslator(translator_.get());
  translator_.reset();
  if (table) {
    translator_ = std::move(next);
    QCoreApplication::installTranslator(translator_.get());
  }
  // Set before languageChanged, since the language and right_to_left properties are read from it
  // when that signal arrives.
  language_ = code;
  // Arabic and Urdu read right to left; their script and Chinese come from system fonts.
  const QStringList fonts = providers::settings::apply_language_look(code, QStringLiteral("Roboto"));
  // Warns only for languages that name script families of their own; for the others an empty list
  // is normal.
  if (fonts.isEmpty() && !providers::settings::script_families(code).isEmpty()) {
    common::log_localisation("translations", base::log::Level::Warn,
                             "no font of the language " + code.toStdString() + " is installed");
  }
  // The transaction list's days follow the language too.
  wallet_services_.set_date_locale(providers::wallet_state::date_locale_for(code));
  emit languageChanged();
  // Bindings with translated texts are evaluated again only when the parent is the QML engine;
  // with another parent, or none, this step is skipped.
  if (auto* engine = qobject_cast<QQmlEngine*>(parent())) engine->retranslate();
  // The texts these states hand to an open page come from the tables: the
  // page reads them again.
  emit market_state_->changed();
  emit wallet_services_.changed();
  emit swap_services_.instant().changed();
  emit swap_services_.peg().changed();
  return english || table;
}

void AppContext::backRequested() {
  // Requests that come before the mount are dropped here too, because is_desktop is still true
  // then.
  if (is_desktop()) return;
  providers::shell::phone_back_request(phone_navigator_, *wallet_);
}

}  // namespace app
