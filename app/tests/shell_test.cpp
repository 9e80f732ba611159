// The desktop shell's services: the popup routes of the dialog service and
// which operation opens which popup where, the main page's tabs and toolbar,
// and the shared helpers (amounts, explorer links, numbers, durations, the
// middle-shortened text).
#include "app/components/helpers.h"
#include "app/providers/shell/desktop_dialog.h"
#include "app/providers/shell/main_frame.h"
#include "app/tests/wallet_fixture.h"

#include <QAbstractItemModelTester>
#include <QFont>
#include <QFontMetricsF>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace app::providers::shell {
namespace {

using Layer = state::DialogService::Layer;
using Strings = std::vector<std::string>;
namespace pb = ::brevisto::proto;

// The tests open popups through desktop and read them back through dialogs. Both work on the same
// service, so a check sees exactly what the calls have left open.
class Shell : public wallet::WalletFixture {
 protected:
  // The open dialogs, bottom first, as "layer route kind".
  Strings shown() const {
    Strings out;
    for (const QVariant& v : dialogs.open()) {
      const auto m = v.toMap();
      out.push_back((m["layer"].toString() + " " + m["route"].toString() + " " + m["kind"].toString()).toStdString());
    }
    return out;
  }
  // Searches from the bottom, so with two popups of one kind it returns the lower one's id, and -1
  // when none is open.
  int id_of(const std::string& kind) const {
    for (const QVariant& v : dialogs.open()) {
      if (v.toMap()["kind"].toString().toStdString() == kind) return v.toMap()["id"].toInt();
    }
    return -1;
  }
  DesktopDialog desktop{dialogs};
};

// Opens two popups on each layer, all on the route /desktopPopup. The layer is chosen by the
// operation called, not by the caller.
TEST_F(Shell, EachOperationOpensItsPopupOnItsLayer) {
  desktop.showSendTx();
  desktop.showSelectInputs();
  desktop.showGenerateAddress();
  desktop.openTxImport();
  // Own popups lie beneath every root popup, whatever the order of opening.
  EXPECT_EQ(shown(), (Strings{"own /desktopPopup DSendPopup", "own /desktopPopup DSelectInputsPopup",
                              "root /desktopPopup DGenerateAddressPopup", "root /desktopPopup DOpenTxImport"}));
  for (const QVariant& v : dialogs.open()) EXPECT_EQ(v.toMap()["popup"], v.toMap()["kind"]);
  // One call empties both layers, because all four popups share the route that closePopups takes
  // down.
  desktop.closePopups();
  EXPECT_TRUE(shown().empty());
}

// Closing runs from the top downwards and ends at the first dialog with another route. Here the
// address popup and the CSV popup go, then /desktopQuoteError halts it with two dialogs left.
TEST_F(Shell, ClosePopupsStopsAtAnotherRoute) {
  desktop.showSendTx();
  bool quote_closed = false;
  // The continuation runs when this dialog closes, so the flag shows whether closePopups touched
  // it.
  desktop.showAcceptQuoteErrorDialog().then([&](const state::Done&) { quote_closed = true; });
  desktop.showExportCsv();  // own, above the quote error
  desktop.showRecvAddress();
  desktop.closePopups();
  // The quote error stays, and the popup beneath it on the same layer too.
  EXPECT_EQ(shown(), (Strings{"own /desktopPopup DSendPopup", "own /desktopQuoteError DAcceptQuoteErrorDialog"}));
  EXPECT_FALSE(quote_closed);
  // The quote error is now on top, so the walk ends before it closes anything and both dialogs
  // remain.
  desktop.closePopups();  // nothing more to close
  EXPECT_EQ(shown().size(), 2u);
  // Closing by id works whatever the route, and the waiting continuation has run by the time close
  // returns.
  dialogs.close(id_of("DAcceptQuoteErrorDialog"));
  EXPECT_TRUE(quote_closed);
}

// The rows the root view shows the dialogs from: opening or closing one
// inserts or removes only its own row, at its place in the layers.
TEST_F(Shell, DialogRowsChangeOnlyTheDialogThatOpensOrCloses) {
  // The tester checks the model's signals against its contents on each change and, in Fatal mode,
  // aborts the program on a mismatch. An insert announced at the wrong row would therefore stop
  // the test at once.
  QAbstractItemModelTester tester{dialogs.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal};
  // Each entry a spy records holds the signal's arguments: parent, first row, last row. Index 1 in
  // the checks below is thus the first row affected.
  QSignalSpy inserted{dialogs.rows(), &QAbstractItemModel::rowsInserted};
  QSignalSpy removed{dialogs.rows(), &QAbstractItemModel::rowsRemoved};
  QSignalSpy reset{dialogs.rows(), &QAbstractItemModel::modelReset};
  // Reads the model itself, not dialogs.open(), so that the rows are checked in the order in which
  // a view would get them.
  const auto kinds = [&] {
    Strings out;
    for (int i = 0; i < dialogs.rows()->rowCount(); ++i) {
      out.push_back(dialogs.rows()->index(i, 0).data(Qt::UserRole).toMap()["kind"].toString().toStdString());
    }
    return out;
  };
  desktop.showGenerateAddress();  // root
  desktop.showSendTx();           // own: beneath it
  EXPECT_EQ(kinds(), (Strings{"DSendPopup", "DGenerateAddressPopup"}));
  // An assertion, since the next check indexes the second entry of the list.
  ASSERT_EQ(inserted.size(), 2);
  // The send popup came second but takes row 0, which pushes the root popup to row 1.
  EXPECT_EQ(inserted[1][1].toInt(), 0);
  desktop.showSelectInputs();  // own, above the send popup
  // Row 1 lies between the send popup at 0 and the root popup, which moves on to 2.
  EXPECT_EQ(inserted.back()[1].toInt(), 1);
  dialogs.close(id_of("DSendPopup"));
  EXPECT_EQ(kinds(), (Strings{"DSelectInputsPopup", "DGenerateAddressPopup"}));
  ASSERT_EQ(removed.size(), 1);
  // The send popup was at row 0. The total of three inserts checked next shows that closing it did
  // not insert the remaining rows anew.
  EXPECT_EQ(removed[0][1].toInt(), 0);
  EXPECT_EQ(inserted.size(), 3);
  dialogs.close_all();
  EXPECT_TRUE(kinds().empty());
  // One removal came from closing the send popup, and close_all adds one for each of the two
  // dialogs left, so 1 + 2 = 3.
  EXPECT_EQ(removed.size(), 3);
  // A reset would make a view discard all its delegates and build them again, and the dialogs
  // still open would lose what they hold.
  EXPECT_EQ(reset.size(), 0);
}

// Follows one peg through both popups. showTx first clears the open popups, then records the id of
// the item shown: the receiving txid for a peg-in, the sending txid for a peg-out.
TEST_F(Shell, ShowTxClosesThePopupsAndSetsTheItem) {
  desktop.showSendTx();
  desktop.showSelectInputs();
  pb::TransItem peg_in;
  peg_in.mutable_peg()->set_is_peg_in(true);
  peg_in.mutable_peg()->set_txid_send("send-in");
  peg_in.mutable_peg()->set_txid_recv("recv-in");
  bool closed = false;
  // The second argument picks the popup: true opens DPegPopup, false DTxPopup. The continuation is
  // kept to see when this popup ends.
  desktop.showTx(peg_in, true).then([&](const state::Done&) { closed = true; });
  EXPECT_EQ(shown(), (Strings{"root /desktopPopup DPegPopup"}));
  EXPECT_EQ(desktop.current_tx_popup_item().value(), "recv-in");

  // A copy with both txids still set, so only the direction can account for the different id
  // below.
  pb::TransItem peg_out = peg_in;
  peg_out.mutable_peg()->set_is_peg_in(false);
  desktop.showTx(peg_out, false);  // a peg may open in the plain transaction popup
  // Opening the next transaction closed the peg popup, and that completed the first call's answer.
  EXPECT_TRUE(closed);
  EXPECT_EQ(shown(), (Strings{"root /desktopPopup DTxPopup"}));
  EXPECT_EQ(desktop.current_tx_popup_item().value(), "send-in");

  pb::TransItem tx;
  tx.mutable_tx()->set_txid("plain");
  EXPECT_EQ(tx_popup_item_id(tx), "plain");
  // A peg-in without its payout yet goes by its deposit, never by an empty id.
  pb::TransItem pending_in = peg_in;
  // With the receiving txid cleared, the id falls back from "recv-in" to "send-in", so the popup
  // still has something to find its item by.
  pending_in.mutable_peg()->clear_txid_recv();
  EXPECT_EQ(tx_popup_item_id(pending_in), "send-in");
}

// The service hands back a loose result and openViewTx turns it into a DialogReturnValue. No
// result becomes cancelled and the text "accepted" becomes accepted, so a caller gets an answer
// either way.
TEST_F(Shell, ViewTxAnswersCancelledWithoutAResult) {
  std::vector<DialogReturnValue> answers;
  desktop.openViewTx().then([&](const DialogReturnValue& v) { answers.push_back(v); });
  dialogs.close(id_of("DViewTxPopup"));  // a click outside
  desktop.openViewTx().then([&](const DialogReturnValue& v) { answers.push_back(v); });
  dialogs.close(id_of("DViewTxPopup"), QStringLiteral("accepted"));
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].text(), "DialogReturnValue.cancelled()");
  EXPECT_EQ(answers[1], DialogReturnValue::accepted());
}

// This service is made on the spot and no root view is attached to it. The popup is not kept for
// later: its answer comes at once, so a caller that waits for the dialog to close is not left
// hanging.
TEST_F(Shell, PopupsBeforeTheRootAreAnsweredAtOnce) {
  state::DialogService unmounted;
  DesktopDialog early{unmounted};
  bool done = false;
  early.showNeedRestartDialog().then([&](const state::Done&) { done = true; });
  EXPECT_TRUE(done);
  EXPECT_TRUE(unmounted.open().isEmpty());
}

TEST_F(Shell, TransactionsOfTheLibraryOpenInThePopup) {
  // The provider gets the desktop popups by pointer and passes the transaction on to them. The
  // false goes along too, hence the plain transaction popup.
  UtilsProvider utils{dialogs, &desktop};
  pb::TransItem tx;
  tx.mutable_tx()->set_txid("abc");
  utils.desktopShowTx(tx, false);
  EXPECT_EQ(shown(), (Strings{"root /desktopPopup DTxPopup"}));
}

// Adds the main page to the popup fixture. The hooks that would act on other parts of the app are
// replaced by counters, so a test can tell which steps a tap or button has run.
class Frame : public Shell {
 protected:
  struct Calls {
    int swapReset = 0, pegs = 0, swaps = 0, reload = 0, sendReset = 0;
  } calls;
  void SetUp() override {
    Shell::SetUp();
    // The hooks are filled by position: swap reset, pegs, swaps, reload, send reset. A change in
    // the order of the hooks must be repeated here, or the counters are credited with the wrong
    // steps.
    frame.hooks() = {[this] { ++calls.swapReset; }, [this] { ++calls.pegs; }, [this] { ++calls.swaps; },
                     [this] { ++calls.reload; }, [this] { ++calls.sendReset; }};
  }
  // The registry answers with this placeholder for a screen name that has no page of its own. It
  // is declared before the frame because the frame uses it, and members are destroyed in reverse
  // order.
  state::ScreenRegistry screens{"placeholder.qml"};
  // Built along with the fixture, thus before SetUp runs, so wallet must already point to an
  // object once the base fixture is constructed.
  MainFrame frame{args, screens, desktop, *wallet};
};

TEST_F(Frame, TabsFollowTheDesktopNumbering) {
  const struct {
    int index;
    const char* item;
    const char* screen;
  } rows[] = {{0, "home", "DHome"},          {1, "markets", "DMarkets"},    {2, "swap", "DInstantSwap"},
              {3, "transactions", "DTxHistory"}, {4, "pegs", "DPegInOut"}, {5, "addresses", "DAddresses"}};
  // None of these screens is registered yet, so all six tabs resolve to the placeholder while
  // their names differ.
  for (const auto& r : rows) {
    frame.tap(r.index);
    EXPECT_EQ(frame.current_index(), r.index);
    EXPECT_EQ(frame.item().toStdString(), r.item);
    EXPECT_EQ(frame.content_screen().toStdString(), r.screen);
    EXPECT_EQ(frame.content_source(), QStringLiteral("placeholder.qml"));
  }
  // The swap reset runs on all six taps, whereas the other three steps ran once each over the
  // whole round.
  EXPECT_EQ(calls.swapReset, 6);
  EXPECT_EQ(calls.pegs, 1);
  EXPECT_EQ(calls.swaps, 1);
  EXPECT_EQ(calls.reload, 1);
  // The same tab again runs the same steps.
  frame.tap(3);
  EXPECT_EQ(calls.reload, 2);
  // Arguments set elsewhere (the phone's accounts tab) show nothing on the desktop.
  auto lease = args.acquire();
  // The lease reaches the same arguments the frame reads, so this changes the tab without a tap
  // and without the steps of one.
  lease->setWalletMainArguments({0, WalletMainNavigationItemEnum::accounts});
  // A tab with no desktop screen gives an empty name, and then the source is empty too. The
  // placeholder is only for a known screen whose page is not registered.
  EXPECT_EQ(frame.content_screen(), QString());
  EXPECT_EQ(frame.content_source(), QString());
  // Registering a page while the frame is alive takes effect: the home tab now gives home.qml
  // where it gave the placeholder before.
  screens.add("DHome", "home.qml");
  lease->setWalletMainArguments({0, WalletMainNavigationItemEnum::home});
  EXPECT_EQ(frame.content_source(), QStringLiteral("home.qml"));
}

TEST_F(Frame, ToolbarButtonsOpenTheirPopups) {
  frame.send();
  // A second press does not replace the first popup. The form is reset again and another send
  // popup is stacked on top.
  frame.send();
  EXPECT_EQ(calls.sendReset, 2);
  frame.receive();
  frame.importTx();
  EXPECT_EQ(shown(), (Strings{"own /desktopPopup DSendPopup", "own /desktopPopup DSendPopup",
                              "root /desktopPopup DGenerateAddressPopup", "root /desktopPopup DOpenTxImport"}));
  // The settings are a page of the app and not a popup, so the button changes the page status.
  frame.openSettings();
  EXPECT_EQ(status.value(), Status::settingsPage);
}

}  // namespace
}  // namespace app::providers::shell

namespace app::components::helpers {
namespace {

TEST(Helpers, AmountConversions) {
  EXPECT_DOUBLE_EQ(to_float(150000000, 8), 1.5);
  EXPECT_DOUBLE_EQ(to_float(-5, 0), -5);
  EXPECT_EQ(to_int_amount(1.5, 8), 150000000);
  EXPECT_EQ(to_int_amount(0.000000005, 8), 1);  // half away from zero
  EXPECT_EQ(to_int_amount(-0.000000005, 8), -1);
  // 1e12 times 10^8 is 1e20, while a signed 64-bit integer ends near 9.2e18. The result is no
  // value, not a clamped or wrapped one.
  EXPECT_EQ(to_int_amount(1e12, 8), std::nullopt);  // past 64 bits
  // NaN compares false with any bound, so a range check written as "too small or too large" would
  // let it through.
  EXPECT_EQ(to_int_amount(std::nan(""), 8), std::nullopt);
}

// For a transaction the first flag selects Liquid and the second the test network, which gives
// four paths. Addresses and assets take only the network flag and stay on the Liquid paths.
// Unblinding data goes in the fragment after the txid.
TEST(Helpers, ExplorerLinks) {
  EXPECT_EQ(generate_txid_url("t", false, false), "https://blockstream.info/tx/t");
  EXPECT_EQ(generate_txid_url("t", false, true), "https://blockstream.info/testnet/tx/t");
  EXPECT_EQ(generate_txid_url("t", true, false, "1,2"), "https://blockstream.info/liquid/tx/t/#blinded=1,2");
  EXPECT_EQ(generate_txid_url("t", true, true), "https://blockstream.info/liquidtestnet/tx/t");
  EXPECT_EQ(generate_address_url("a", false), "https://blockstream.info/liquid/address/a");
  EXPECT_EQ(generate_asset_url("x", true), "https://blockstream.info/liquidtestnet/asset/x");
}

TEST(Helpers, ThousandsKeepTheLocalesDecimalMark) {
  EXPECT_EQ(format_thousands_sep(1234567.891, QLocale(QLocale::English)), "1 234 567.89");
  // A decimal-comma locale keeps its comma; only the groups are parted by blanks.
  EXPECT_EQ(format_thousands_sep(1234567.891, QLocale(QLocale::German)), "1 234 567,89");
  // Amounts are shown with exactly two decimals, and the sign is kept although the whole part is
  // zero.
  EXPECT_EQ(format_thousands_sep(-0.5, QLocale(QLocale::German)), "-0,50");
  // 999 has no group to part, while 1000 on the next line is the smallest amount that has one.
  EXPECT_EQ(format_thousands_sep(999, QLocale(QLocale::French)), "999,00");
  EXPECT_EQ(format_thousands_sep(1000, QLocale(QLocale::French)), "1 000,00");
}

// A text shows the two largest units at most: 185 s is 3 * 60 + 5, and 97200 s is 27 hours, so 1d
// 3h. A zero in the second place stays, as in "2h 0m", and below a minute the seconds stand alone.
TEST(Helpers, DurationTexts) {
  using std::chrono::seconds;
  EXPECT_EQ(duration_text(seconds(0)), "0s");
  EXPECT_EQ(duration_text(seconds(45)), "45s");
  EXPECT_EQ(duration_text(seconds(185)), "3m 5s");
  EXPECT_EQ(duration_text(seconds(7200)), "2h 0m");
  EXPECT_EQ(duration_text(seconds(97200)), "1d 3h");
  // Keeps only what follows the dot of the enum's full name.
  EXPECT_EQ(enum_as_string("BIP21AddressTypeEnum.liquidnetwork"), "liquidnetwork");
  // Line breaks are removed without putting a blank in their place, and the blanks at both ends go
  // too.
  EXPECT_EQ(single_line("  ab\ncd \n"), "abcd");
}

TEST(Helpers, MiddleEllipsisKeepsBothEnds) {
  // Every width is measured with this same font, so the checks hold even where Roboto is missing
  // and Qt substitutes another.
  QFont font(QStringLiteral("Roboto"));
  font.setPixelSize(14);
  const QFontMetricsF m(font);
  const QString address = QString(32, 'a') + QString(32, 'b');
  EXPECT_EQ(middle_ellipsis("short", font, 1000), "short");
  // Room for about 20 of the 64 characters. The two halves use different letters, which shows from
  // which end each kept character came.
  const double width = m.horizontalAdvance(QString(20, 'a'));
  const QString cut = middle_ellipsis(address, font, width);
  const auto k = cut.indexOf(QChar(0x2026));
  ASSERT_GT(k, 0);
  EXPECT_EQ(cut.size(), 2 * k + 1);  // the same number at both ends
  EXPECT_TRUE(cut.startsWith(QString(k, 'a')) && cut.endsWith(QString(k, 'b')));
  EXPECT_LE(m.horizontalAdvance(cut), width);
  // One more character each side would not fit.
  EXPECT_GT(m.horizontalAdvance(QString(k + 1, 'a') + QChar(0x2026) + QString(k + 1, 'b')), width);
  // When not even one character per side fits, the ellipsis alone is returned, without regard to
  // whether it fits itself.
  EXPECT_EQ(middle_ellipsis(address, font, 2), QString(QChar(0x2026)));
  EXPECT_EQ(middle_ellipsis("W", font, 1), QString(QChar(0x2026)));
  // A letter with its combining mark stays whole.
  const QString marks = QString("e\u0301").repeated(30);
  const QString cut_marks = middle_ellipsis(marks, font, m.horizontalAdvance("eeeeeeee"));
  EXPECT_TRUE(cut_marks.startsWith("e\u0301"));
  // A plain e right before the ellipsis would mean that its accent had been cut off.
  EXPECT_FALSE(cut_marks.section(QChar(0x2026), 0, 0).endsWith('e'));
}

}  // namespace
}  // namespace app::components::helpers

namespace app::providers {
namespace {

TEST(AmountText, ExactPlaces) {
  EXPECT_EQ(amount_text(150000000, 8), "1.50000000");
  EXPECT_EQ(amount_text(-1, 8), "-0.00000001");
  EXPECT_EQ(amount_text(42, 0), "42");
  // The magnitude of INT64_MIN does not fit in int64_t, so negating the amount first would
  // overflow. The digits are also more than a double can hold exactly.
  EXPECT_EQ(amount_text(INT64_MIN, 8), "-92233720368.54775808");
  EXPECT_EQ(amount_text(INT64_MAX, 2), "92233720368547758.07");
}

class Dialogs : public wallet::WalletFixture {};

TEST_F(Dialogs, InsufficientFundsShowsBothAmounts) {
  brevisto::proto::From_ShowInsufficientFunds m;
  m.set_asset_id("unknown");
  m.set_available(5);
  m.set_required(250000000);
  ui.showInsufficientFunds(m);
  // The first popup was opened without a lookup, the second with one. 250000000 thus reads
  // 2.50000000 at precision 8 and 2500000.00 at the 2 places of USDt.
  ui.set_asset_lookup([](const std::string& id) -> std::optional<AssetView> {
    if (id == "usdt") return AssetView{2, "USDt", {}};
    return std::nullopt;
  });
  m.set_asset_id("usdt");
  ui.showInsufficientFunds(m);
  const auto open = dialogs.open();
  ASSERT_EQ(open.size(), 2);
  // Unknown assets show precision 8 and no ticker, each amount followed by a blank.
  EXPECT_EQ(open[0].toMap()["available"].toString(), "0.00000005 ");
  EXPECT_EQ(open[0].toMap()["required"].toString(), "2.50000000 ");
  EXPECT_EQ(open[1].toMap()["required"].toString(), "2500000.00 USDt");
  EXPECT_EQ(open[1].toMap()["kind"].toString(), "insufficientFunds");
}

TEST_F(Dialogs, DescriptorCopyAnswers) {
  std::vector<std::optional<bool>> answers;
  // The invalid QVariant stands for closing without a choice. It must come out as nullopt,
  // distinct from an explicit false.
  for (const QVariant& result : {QVariant(true), QVariant(false), QVariant()}) {
    ui.showDescriptorCopyConfirmation().then([&](const std::optional<bool>& a) { answers.push_back(a); });
    dialogs.close(dialogs.open().back().toMap()["id"].toInt(), result);
  }
  EXPECT_EQ(answers, (std::vector<std::optional<bool>>{true, false, std::nullopt}));
  bool closed = false;
  ui.settingsErrorDialog("Network changes will take effect on restart", "OK").then([&](const auto&) { closed = true; });
  // The user cannot dismiss this dialog by clicking beside it, so it is closed here through the
  // fixture.
  EXPECT_FALSE(dialogs.open().back().toMap()["dismissible"].toBool());
  close_top();
  EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace app::providers

#include "app/providers/shell/explorer_links.h"
#include "app/providers/shell/permissions.h"
#include "brevisto_client/tests/capture_logger.h"

#include <optional>

namespace app::providers::shell {
namespace {

TEST(ExplorerLinksTest, OnlyTheLatestCallOpensItsPage) {
  state::Stream<std::string> links;
  std::vector<std::string> asked;
  std::vector<QString> opened;
  // The first callback sends the request for a link and the second opens a page. The answer comes
  // separately, over the links stream, where the explorer listens only while a call is waiting.
  ExplorerLinks explorer(
      links, [&](const std::string& txid, bool, bool) { asked.push_back(txid); },
      [&](const QString& link) { opened.push_back(link); });
  explorer.openTxidUrl("first", true, true);  // the unblinding data is still coming
  // Replaces the wait of the first call, though both requests have been sent.
  explorer.openTxidUrl("second", true, false);
  // This link ends the only wait and its subscription, so nobody is listening when the next one
  // arrives.
  links.add("https://blockstream.info/liquid/tx/second");
  links.add("https://blockstream.info/liquid/tx/first");  // the late answer opens nothing
  EXPECT_EQ(asked, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(opened, (std::vector<QString>{"https://blockstream.info/liquid/tx/second"}));
  // A link published by other code while a call waits is the one opened.
  explorer.openTxidUrl("", true, false);
  links.add("https://blockstream.info/liquid/tx/other");
  EXPECT_EQ(opened.back(), "https://blockstream.info/liquid/tx/other");
  EXPECT_EQ(links.subscriber_count(), 0u);
}

TEST(ExplorerLinksTest, CopiesWaitApartFromOpensAndEndWithTheScreen) {
  state::Stream<std::string> links;
  std::vector<std::string> asked;
  std::vector<QString> opened, copied;
  ExplorerLinks explorer(
      links, [&](const std::string& txid, bool, bool unblinded) { asked.push_back(txid + (unblinded ? "+u" : "")); },
      [&](const QString& link) { opened.push_back(link); });
  explorer.set_copy([&](const QString& link) { copied.push_back(link); });
  explorer.copyTxidUrl("first", true, true);
  explorer.copyTxidUrl("second", true, true);  // replaces the copy still waiting
  links.add("https://blockstream.info/liquid/tx/second/#blinded=1,2,3,4");
  EXPECT_EQ(asked, (std::vector<std::string>{"first+u", "second+u"}));
  EXPECT_EQ(copied, (std::vector<QString>{"https://blockstream.info/liquid/tx/second/#blinded=1,2,3,4"}));
  // The link met a waiting copy and no waiting open, so it went to the clipboard callback only.
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(links.subscriber_count(), 0u);
  // The screen is gone before the unblinding data came: nothing is opened or copied.
  explorer.openTxidUrl("third", true, true);
  explorer.copyTxidUrl("third", true, true);
  // One open and one copy are waiting at this point, and cancel ends both, which the subscriber
  // count of zero confirms.
  explorer.cancel();
  links.add("https://blockstream.info/liquid/tx/third/#blinded=5,6,7,8");
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(copied.size(), 1u);
  EXPECT_EQ(links.subscriber_count(), 0u);
}

// A phone's permission service, scripted: the Bluetooth permission's
// status and the answer to a request, with the requests it was asked.
struct ScriptedPermissionService : PermissionService {
  // Gives the same scripted status for any permission name. The answer is ready at once, so the
  // tests need no event loop.
  state::Async<PermissionStatus> status(const std::string&) override { return state::Async<PermissionStatus>::ready(current); }
  state::Async<std::vector<std::pair<std::string, PermissionStatus>>> request(
      const std::vector<std::string>& permissions) override {
    asked.push_back(permissions);
    std::vector<std::pair<std::string, PermissionStatus>> out;
    for (const auto& p : permissions) out.emplace_back(p, answer);
    return state::Async<std::vector<std::pair<std::string, PermissionStatus>>>::ready(out);
  }
  PermissionStatus current = PermissionStatus::denied;
  PermissionStatus answer = PermissionStatus::granted;
  std::vector<std::vector<std::string>> asked;
};

TEST(Permissions, APhonesServiceIsAskedForTheOneBluetoothPermission) {
  brevisto_client::testing::CaptureLogger logs;
  auto service = std::make_shared<ScriptedPermissionService>();
  auto& facade = BrevistoPermissions::instance();
  // The platform shares the service with the test, which can thus change the scripted answers
  // after handing it over.
  facade.register_platform(std::make_unique<MobilePermissionPlatform>(service));
  // Reads an answer that is already there. One still pending would give nullopt, and its
  // continuation would refer to a local that is gone, so the service must answer at once.
  auto value = [](state::Async<bool> a) {
    std::optional<bool> v;
    a.then([&](const bool& b) { v = b; });
    return v;
  };
  EXPECT_EQ(value(facade.hasBluetoothScanPermission()), false);
  EXPECT_EQ(value(facade.requestBluetoothScanPermission()), true);
  EXPECT_EQ(value(facade.requestBluetoothConnectPermission()), true);
  service->current = PermissionStatus::granted;
  EXPECT_EQ(value(facade.hasBluetoothConnectPermission()), true);
  // Scan and connect both ask for the same "bluetooth", once per request. The two status queries
  // add no entry, since they must not prompt the user.
  EXPECT_EQ(service->asked, (std::vector<std::vector<std::string>>{{"bluetooth"}, {"bluetooth"}}));
  EXPECT_EQ(logs.count_containing("bluetooth"), 0u);
  // A refusal: false, and one warning naming the permission and its status.
  service->answer = PermissionStatus::permanentlyDenied;
  EXPECT_EQ(value(facade.requestBluetoothConnectPermission()), false);
  EXPECT_TRUE(logs.has("WARN app::providers::shell::permissions bluetooth: permanentlyDenied")) << logs.dump();
  EXPECT_EQ(logs.count_containing("bluetooth"), 1u);
  // The facade is one instance for the whole program, so the desktop platform is put back.
  // Otherwise later tests in this process would meet the scripted phone.
  facade.register_platform(std::make_unique<DesktopPermissionPlatform>());
}

TEST(Permissions, DesktopGrantsEverything) {
  auto& p = BrevistoPermissions::instance();
  std::vector<bool> answers;
  // Relies on the desktop platform being the registered one. All four calls must answer
  // immediately, as the answers are compared right after the loop.
  for (auto a : {p.requestBluetoothConnectPermission(), p.hasBluetoothConnectPermission(),
                 p.requestBluetoothScanPermission(), p.hasBluetoothScanPermission()}) {
    a.then([&](const bool& v) { answers.push_back(v); });
  }
  EXPECT_EQ(answers, (std::vector<bool>{true, true, true, true}));
}

}  // namespace
}  // namespace app::providers::shell
