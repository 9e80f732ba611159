// The wallet state's records: outputs files, CSV text, day headers, and
// how one transaction item is presented.
#include "app/providers/wallet_state/csv.h"
#include "app/providers/wallet_state/outputs.h"
#include "app/providers/wallet_state/transactions.h"
#include "app/providers/wallet_state/tx_model.h"
#include "brevisto_client/tests/capture_logger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTranslator>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>

namespace app::providers::wallet_state {
namespace {

using K = OutputsError::Kind;

TEST(OutputsFile, DecodeRules) {
  const std::string ok_head = R"({"type":"brevisto_app","version":"2","receivers":[)";
  struct Case {
    std::string text;
    std::optional<K> error;  // none: data
  };
  const Case cases[] = {
      {"[1,2]", K::jsonFileSyntaxError},
      {"{not json", K::jsonFileSyntaxError},
      {R"({"type":"other","version":"2"})", K::wrongTypeOfFile},
      {R"({"type":"brevisto_app"})", K::wrongTypeOfFile},
      {R"({"type":"brevisto_app","version":2})", K::wrongTypeOfFile},
      {R"({"type":"brevisto_app","version":"3"})", K::wrongVersionOfFile},
      {R"({"type":"other","version":"3"})", K::wrongTypeOfFile},
      {R"({"type":"brevisto_app","version":"2"})", K::fileStructureError},
      {R"({"type":"brevisto_app","version":"2","receivers":[]})", K::fileStructureError},
      {R"({"type":"brevisto_app","version":"2","receivers":{}})", K::fileStructureError},
      {ok_head + R"({"address":5}]})", K::fileStructureError},
      // Amounts: whole, positive, within 64 bits; never rounded or cut.
      {ok_head + R"({"satoshi":-5}]})", K::fileStructureError},
      {ok_head + R"({"satoshi":0}]})", K::fileStructureError},
      {ok_head + R"({"satoshi":1.5}]})", K::fileStructureError},
      {ok_head + R"({"satoshi":1e30}]})", K::fileStructureError},
      {ok_head + R"({"satoshi":9223372036854775808}]})", K::fileStructureError},
      {ok_head + R"({"satoshi":"100"}]})", K::fileStructureError},
      {ok_head + R"({"satoshi":9223372036854775807}]})", std::nullopt},
      {ok_head + R"({"address":"lq1","account":5,"extra":true}]})", std::nullopt},
  };
  for (const auto& c : cases) {
    brevisto_client::testing::CaptureLogger log;
    const auto r = OutputsFile::decode(c.text);
    if (c.error) {
      ASSERT_TRUE(std::holds_alternative<OutputsError>(r)) << c.text;
      EXPECT_EQ(std::get<OutputsError>(r).kind, *c.error) << c.text;
      // Syntax and structure failures are logged as errors.
      const bool logged = *c.error == K::jsonFileSyntaxError || *c.error == K::fileStructureError;
      EXPECT_EQ(log.messages(base::log::Level::Error).size(), logged ? 1u : 0u) << c.text << "\n" << log.dump();
    } else {
      EXPECT_TRUE(std::holds_alternative<OutputsData>(r)) << c.text << " " << outputs_text(r);
    }
  }
  EXPECT_EQ(*std::get<OutputsError>(OutputsFile::decode("[]")).message, "Json file syntax error");
}

TEST(OutputsFile, ReadsAndWritesTheFormat) {
  const auto r = OutputsFile::decode(
      R"({"receivers":[{"account":5,"satoshi":7,"address":"lq1"}],"timestamp":1.5,"version":"2","type":"brevisto_app"})");
  const auto& d = std::get<OutputsData>(r);
  EXPECT_EQ(d.timestamp, 1);
  EXPECT_FALSE((*d.receivers)[0].account);
  EXPECT_EQ(OutputsFile::encode(d),
            R"({"type":"brevisto_app","version":"2","timestamp":1,"receivers":[{"address":"lq1","satoshi":7,"account":0}]})");
}

// The day headers of the phone's list: abbreviated month, day and year in
// the order and words of the user's language; an unknown language reads as
// English. A change of language rewrites the rows shown.
TEST(TxDays, TheDayFollowsTheLanguage) {
  struct Case {
    const char* code;
    const char* pattern;
  };
  for (const Case& c : {Case{"en", "MMM d, yyyy"}, Case{"de", "d. MMM yyyy"}, Case{"ar", "d MMM yyyy"},
                        Case{"xx", "MMM d, yyyy"}}) {
    EXPECT_EQ(medium_date_pattern(date_locale_for(QString::fromLatin1(c.code))).toStdString(), c.pattern) << c.code;
  }
  for (const char* code : {"fr", "es", "ja", "ru", "pt_BR"}) {
    const QString p = medium_date_pattern(date_locale_for(QString::fromLatin1(code)));
    EXPECT_FALSE(p.contains(QStringLiteral("ddd"))) << code << ": no weekday in " << p.toStdString();
    EXPECT_FALSE(p.contains(QStringLiteral("MMMM"))) << code << ": the short month in " << p.toStdString();
    EXPECT_TRUE(p.contains(QLatin1Char('y')) && p.contains(QLatin1Char('d'))) << code;
  }
  TxListModel model;
  TxItem item;
  item.createdAt = QDateTime(QDate(2023, 11, 14), QTime(12, 0)).toMSecsSinceEpoch();
  item.showDate = true;
  item.item.mutable_tx()->set_txid("t1");
  model.reset_rows({item}, AssetMap{}, "policy");
  const auto day = [&] { return model.data(model.index(0), TxListModel::DayRole).toString().toStdString(); };
  EXPECT_EQ(day(), "Nov 14, 2023");
  int changes = 0;
  QObject::connect(&model, &QAbstractItemModel::dataChanged, [&changes] { ++changes; });
  model.set_date_locale(date_locale_for(QStringLiteral("de")));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(day().rfind("14. ", 0), 0u) << day();
  EXPECT_NE(day().find("2023"), std::string::npos);
  // Arabic: the month's name, the figures in Latin digits.
  model.set_date_locale(date_locale_for(QStringLiteral("ar")));
  EXPECT_EQ(day(), "14 نوفمبر 2023");
  // A row drawn before the switch is written in the new language's words too.
  const auto type = [&] { return model.data(model.index(0), TxListModel::TypeRole).toString(); };
  EXPECT_EQ(type(), "Unknown");
  struct Words : QTranslator {
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
      return QLatin1String(context) == QLatin1String("TransItemHelper") && QLatin1String(source) == QLatin1String("Unknown")
                 ? QStringLiteral("غير معروف")
                 : QString();
    }
  } words;
  QCoreApplication::installTranslator(&words);
  model.set_date_locale(date_locale_for(QStringLiteral("ar")));
  const QString translated = type();
  QCoreApplication::removeTranslator(&words);
  EXPECT_EQ(translated, QStringLiteral("غير معروف"));
  EXPECT_EQ(changes, 3);
}

TEST(Csv, QuotingAndFormulaNeutralising) {
  const std::vector<std::vector<std::string>> rows = {
      {"txid", "memo"},
      {"a", "=HYPERLINK(\"http://x\",\"y\")"},
      {"b", "+1+1"},
      {"c", "@SUM(A1)"},
      {"d", "-cmd"},
      {"e", "-1.50000000"},
      {"f", " padded"},
      {"g", "a,b"},
      {"h", "line\nbreak"},
      {"i", ""},
  };
  EXPECT_EQ(csv_text(rows),
            "txid,memo\r\n"
            "a,\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\"\r\n"
            "b,'+1+1\r\n"
            "c,'@SUM(A1)\r\n"
            "d,'-cmd\r\n"
            "e,-1.50000000\r\n"
            "f,\" padded\"\r\n"
            "g,\"a,b\"\r\n"
            "h,\"line\nbreak\"\r\n"
            "i,");
  EXPECT_EQ(csv_text({}), "");
}

pb::Asset named(const std::string& id, const std::string& name, int precision) {
  pb::Asset a;
  a.set_asset_id(id);
  a.set_name(name);
  a.set_precision(precision);
  return a;
}

TEST(Csv, RowsHaveAssetColumnsByIdAndNeutralisedNames) {
  AssetMap assets;
  assets.put(named("bb", "=EVIL()", 2));
  assets.put(named("aa", "Alpha", 0));
  TxMap txs;
  EXPECT_EQ(csv_text(csv_rows(txs, assets, "aa")), "txid,type,timestamp,network fee,memo");
  pb::TransItem i;
  i.set_created_at(0);
  i.mutable_tx()->set_txid("t1");
  i.mutable_tx()->set_memo("@me");
  auto* b = i.mutable_tx()->add_balances();
  b->set_asset_id("bb");
  b->set_amount(-250);
  auto* u = i.mutable_tx()->add_balances();
  u->set_asset_id("unlisted");
  u->set_amount(1);
  txs.put(i);
  const auto rows = csv_rows(txs, assets, "aa");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"txid", "type", "timestamp", "network fee", "memo", "=EVIL()"}));
  EXPECT_EQ(rows[1].back(), "-2.50");
  const auto text = csv_text(rows);
  EXPECT_NE(text.find(",'=EVIL()"), std::string::npos);
  EXPECT_NE(text.find(",'@me,"), std::string::npos);
}

TEST(Csv, PrivateShareFile) {
  const auto temp = std::filesystem::path(::testing::TempDir()) / "csv_private";
  std::filesystem::create_directories(temp);
  // A planted link at the old fixed name is not followed.
  std::filesystem::remove(temp / "data.csv");
  std::filesystem::create_symlink("/dev/null", temp / "data.csv");
  auto path = write_private_csv(temp, "x");
  ASSERT_TRUE(path) << path.error();
  EXPECT_NE(path->parent_path(), temp);
  EXPECT_EQ(path->filename(), "data.csv");
  using P = std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(path->parent_path()).permissions() & (P::group_all | P::others_all), P::none);
  EXPECT_EQ(std::filesystem::status(*path).permissions() & (P::group_all | P::others_all), P::none);
  auto second = write_private_csv(temp, "y");
  ASSERT_TRUE(second);
  EXPECT_NE(*second, *path);
}

std::int64_t local_ms(int y, int mo, int d, int h, int mi) {
  return QDateTime(QDate(y, mo, d), QTime(h, mi)).toMSecsSinceEpoch();
}

TEST(DaySeparators, CalendarDaysAcrossClockChanges) {
  const QByteArray old_tz = qgetenv("TZ");
  qputenv("TZ", "Europe/Berlin");
  tzset();
  // 2026-03-29 has 23 hours in Berlin.
  std::vector<TxItem> rows;
  for (auto ms : {local_ms(2026, 3, 29, 23, 10), local_ms(2026, 3, 29, 0, 30), local_ms(2026, 3, 28, 23, 50),
                  local_ms(2026, 3, 28, 0, 10)}) {
    rows.push_back({{}, false, ms});
  }
  apply_day_separators(rows);
  EXPECT_TRUE(rows[0].showDate);
  EXPECT_FALSE(rows[1].showDate);
  EXPECT_TRUE(rows[2].showDate);  // under a day apart, yet another date
  EXPECT_FALSE(rows[3].showDate);
  if (old_tz.isEmpty()) qunsetenv("TZ");
  else qputenv("TZ", old_tz);
  tzset();
}

}  // namespace
}  // namespace app::providers::wallet_state

#include "app/providers/wallet_state/images.h"
#include "brevisto_client/tests/capture_logger.h"

#include <QBuffer>
#include <QEventLoop>
#include <QQuickTextureFactory>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <thread>

namespace app::providers::wallet_state {
namespace {

QByteArray png_base64(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toBase64();
}

TEST(Images, IconsAreCappedAndScaledOnDecode) {
  EXPECT_EQ(decode_icon(png_base64(100, 100), QSize(32, 32)).size(), QSize(32, 32));
  EXPECT_EQ(decode_icon(png_base64(100, 50), QSize(32, 32)).size(), QSize(32, 16));
  EXPECT_EQ(decode_icon(png_base64(16, 16), QSize(32, 32)).size(), QSize(16, 16));
  EXPECT_TRUE(decode_icon(png_base64(kMaxIconSide + 1, 4), QSize(32, 32)).isNull());
  EXPECT_TRUE(decode_icon("not base64 !!", QSize(32, 32)).isNull());
  EXPECT_TRUE(decode_icon(QByteArray("hello").toBase64(), QSize(32, 32)).isNull());
}

constexpr const char* kExoToken = "0db21df3ca7d71f0fb9aafb019e67d0a23c3c79a11eb9e8c4e32e1cb5910e2da";

TEST(Images, BuiltinTokenRecord) {
  const pb::Asset* exo = builtin_assets().find(kExoToken);
  ASSERT_NE(exo, nullptr);
  EXPECT_EQ(builtin_assets().values().size(), 1u);
  EXPECT_EQ(exo->name(), "EXO Token");
  EXPECT_EQ(exo->ticker(), "");
  EXPECT_EQ(exo->precision(), 0u);
  EXPECT_TRUE(exo->amp_market());
  EXPECT_FALSE(exo->swap_market() || exo->instant_swaps() || exo->unregistered());
  EXPECT_FALSE(exo->domain().empty());
  EXPECT_EQ(exo->domain_agent(), "");
  // The icon is a real picture, 537 pixels square, drawn from a palette.
  QImage icon = decode_icon(QByteArray::fromStdString(exo->icon()), {});
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.size(), QSize(537, 537));
  EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
}

TEST(Images, RepositoryAnswersByAssetRecord) {
  brevisto_client::testing::CaptureLogger logs;
  AssetMap known;
  pb::Asset a;
  a.set_asset_id(std::string(64, 'a'));
  a.set_icon(png_base64(4, 4).toStdString());
  known.put(a);
  pb::Asset announced_exo = a;
  announced_exo.set_asset_id(kExoToken);
  announced_exo.set_name("Something else");
  known.put(announced_exo);
  const AssetImageRepository repo(known);

  EXPECT_EQ(repo.custom_image(a.asset_id()).kind, AssetImageKind::Icon);
  EXPECT_EQ(repo.custom_image(a.asset_id()).base64.toStdString(), a.icon());
  // The built-in record stands over the announced one.
  EXPECT_EQ(repo.custom_image(kExoToken).base64.toStdString(), builtin_assets().find(kExoToken)->icon());
  EXPECT_EQ(repo.find(kExoToken)->name(), "EXO Token");
  EXPECT_TRUE(logs.lines().empty()) << logs.dump();

  // An unknown asset: the filled help icon, nothing logged.
  EXPECT_EQ(repo.custom_image(std::string(64, 'b')).kind, AssetImageKind::FilledHelp);
  EXPECT_EQ(repo.custom_image_or_null(std::string(64, 'b')), std::nullopt);
  EXPECT_TRUE(logs.lines().empty()) << logs.dump();

  EXPECT_EQ(repo.custom_image("").kind, AssetImageKind::OutlinedHelp);
  EXPECT_EQ(repo.custom_image_or_null(""), std::nullopt);
  EXPECT_EQ(repo.custom_image_from_asset("").kind, AssetImageKind::FilledHelp);
  const std::string target = "app::providers::wallet_state::images";
  EXPECT_EQ(logs.lines(), (std::vector<std::string>{
                              "WARN " + target + " Asset icon data is empty! Using default icon",
                              "WARN " + target + " Asset icon data is empty!",
                              "WARN " + target + " Asset is empty! Using default icon",
                          }));
}

pb::Asset record_of(const std::string& id, const std::string& ticker, const std::string& icon = "") {
  pb::Asset a;
  a.set_asset_id(id);
  a.set_ticker(ticker);
  a.set_icon(icon);
  return a;
}

std::string id_of(int i) {
  std::string id = std::to_string(i);
  return std::string(64 - id.size(), 'e') + id;
}

TEST(AssetRecords, CopiesShareRecordsAndKeepTheirOwnContents) {
  AssetMap map;
  for (int i = 0; i < 200; ++i) ASSERT_TRUE(map.put(record_of(id_of(i), "T" + std::to_string(i))));
  const AssetMap copy = map;
  // The very same record, not an equal one: a copy copies no icon.
  EXPECT_EQ(copy.find(id_of(7)), map.find(id_of(7)));
  EXPECT_FALSE(map.put(record_of(id_of(7), "T7")));
  EXPECT_TRUE(copy.shares(map));

  ASSERT_TRUE(map.put(record_of(id_of(7), "NEW")));
  ASSERT_TRUE(map.put(record_of(id_of(500), "LATE")));
  EXPECT_FALSE(map == copy);
  EXPECT_EQ(map.find(id_of(7))->ticker(), "NEW");
  EXPECT_EQ(copy.find(id_of(7))->ticker(), "T7");
  EXPECT_EQ(copy.find(id_of(500)), nullptr);
  EXPECT_EQ(map.find(id_of(8)), copy.find(id_of(8)));
  // First arrival orders them; a replaced record keeps its place.
  ASSERT_EQ(map.size(), 201u);
  EXPECT_EQ(copy.size(), 200u);
  EXPECT_EQ(map.values()[7].ticker(), "NEW");
  EXPECT_EQ(map.values()[200].ticker(), "LATE");
  for (int i = 0; i < 200; ++i) {
    ASSERT_NE(map.find(id_of(i)), nullptr) << i;
    EXPECT_EQ(map.find(id_of(i))->asset_id(), id_of(i));
  }
  EXPECT_EQ(map.find(std::string(64, 'e')), nullptr);
  EXPECT_EQ(AssetMap{}.find(id_of(1)), nullptr);
  EXPECT_TRUE(AssetMap{} == AssetMap{});
}

// The engine asks for icons on its image thread while the UI thread keeps
// changing the assets: every answer is one whole state of the map, never
// older than one seen before.
TEST(Images, IconProviderAnswersWhileTheAssetsChange) {
  constexpr int kVersions = 300;
  const std::string id(64, 'c');
  AssetIconProvider provider;
  std::thread reader([&] {
    int seen = 0;
    while (seen < kVersions) {
      const AssetImage image = provider.image_of(id);
      if (image.kind == AssetImageKind::FilledHelp) {
        ASSERT_EQ(seen, 0);
        continue;
      }
      ASSERT_EQ(image.kind, AssetImageKind::Icon);
      const int version = image.base64.toInt();
      ASSERT_GE(version, seen);
      seen = version;
    }
  });
  AssetMap assets;
  for (int v = 1; v <= kVersions; ++v) {
    assets.put(record_of(id_of(v), "T", std::string(512, 'x')));
    assets.put(record_of(id, "C", std::to_string(v)));
    provider.set_assets(assets);
  }
  reader.join();
}

// The engine deletes an icon's response as soon as the response says it is
// finished, on the engine's image thread. So the response says it there and
// only there, once, with its picture ready: said on the pool thread that
// made the picture, the emit could still be running when the response is gone.
TEST(Images, IconResponsesFinishOnTheThreadThatAsked) {
  const std::string known(64, 'k');
  AssetMap assets;
  assets.put(record_of(known, "K", png_base64(16, 16).toStdString()));
  AssetIconProvider provider;
  provider.set_assets(assets);
  struct Case {
    std::string id;
    QSize texture;
  };
  const Case cases[] = {
      {known, QSize(16, 16)},
      {"", QSize(32, 32)},  // the outlined help icon
      {std::string(64, 'u'), QSize()},  // an unknown asset: no picture
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(QString::fromStdString(c.id), QSize()));
    QEventLoop loop;
    int said = 0;
    QThread* said_on = nullptr;
    QSize texture;
    QObject::connect(
        response.get(), &QQuickImageResponse::finished, &loop,
        [&] {
          ++said;
          said_on = QThread::currentThread();
          std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
          texture = factory ? factory->textureSize() : QSize();
          loop.quit();
        },
        Qt::DirectConnection);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_EQ(said, 1);
    EXPECT_EQ(said_on, QThread::currentThread());
    EXPECT_EQ(texture, c.texture);
    // Nothing more comes once the work has ended.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(said, 1);
  }
}

TEST(Images, QrCodeOfAnAddress) {
  const QImage qr = qr_image("lq1qqexampleaddress", 200);
  ASSERT_FALSE(qr.isNull());
  EXPECT_GE(qr.width(), 200);
  EXPECT_EQ(qr.width(), qr.height());
  // Quiet zone white, finder pattern black at the top left.
  EXPECT_EQ(qr.pixelColor(1, 1), Qt::white);
  const int module = qr.width() / (21 + 8);
  EXPECT_EQ(qr.pixelColor(4 * module + 1, 4 * module + 1), Qt::black);
  EXPECT_TRUE(qr_image("", 200).isNull());
}

// --- how a transaction item is presented ---

constexpr const char* kPolicyId = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
constexpr const char* kUsdtId = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2";
constexpr const char* kUnlisted = "bb00000000000000000000000000000000000000000000000000000000000002";

AssetMap listed_assets() {
  AssetMap m;
  for (auto [id, ticker] : {std::pair{kPolicyId, "L-BTC"}, std::pair{kUsdtId, "USDt"}}) {
    pb::Asset a;
    a.set_asset_id(id);
    a.set_ticker(ticker);
    a.set_precision(8);
    m.put(a);
  }
  return m;
}

pb::TransItem item_of(std::vector<std::pair<std::string, std::int64_t>> balances, std::int64_t fee) {
  pb::TransItem i;
  i.mutable_tx()->set_txid("t1");
  i.mutable_tx()->set_network_fee(fee);
  for (auto& [id, amount] : balances) {
    auto* b = i.mutable_tx()->add_balances();
    b->set_asset_id(id);
    b->set_amount(amount);
  }
  return i;
}

TEST(TransItemHelper, KindsAndTheirPictures) {
  const AssetMap assets = listed_assets();
  struct Case {
    std::vector<std::pair<std::string, std::int64_t>> balances;
    TxType type;
    const char* picture;
  };
  const Case cases[] = {
      {{{kPolicyId, -250}}, TxType::internal, "assets/tx_icons/internal.svg"},
      {{{kPolicyId, -250}, {kUsdtId, 700}}, TxType::received, "assets/tx_icons/recv.svg"},
      {{{kPolicyId, -10250}}, TxType::sent, "assets/tx_icons/sent.svg"},
      {{{kPolicyId, -10250}, {kUsdtId, 700}}, TxType::swap, "assets/tx_icons/swap.svg"},
      {{{kPolicyId, -10250}, {kUsdtId, 700}, {kUnlisted, -3}}, TxType::unknown, "assets/tx_icons/unknown.svg"},
      // A zero balance counts as neither side.
      {{{kPolicyId, -250}, {kUsdtId, 0}}, TxType::unknown, "assets/tx_icons/unknown.svg"},
  };
  for (const auto& c : cases) {
    const pb::TransItem item = item_of(c.balances, 250);
    const TransItemHelper h(item, assets, kPolicyId);
    EXPECT_EQ(h.txType(), c.type) << c.picture;
    EXPECT_EQ(h.getTxImageAssetName(), c.picture);
  }
  pb::TransItem peg;
  peg.mutable_peg()->set_is_peg_in(false);
  EXPECT_EQ(TransItemHelper(peg, assets, kPolicyId).getTxImageAssetName(), "assets/tx_icons/pegout.svg");
}

// The two sides of a swap or unknown card carry their signs and tickers. A
// payment of another asset to an own address (its balance change 0, the
// fee in L-BTC) is unknown and shows the fee it cost, never a bare zero.
TEST(TransItemHelper, SwapAndUnknownCardsShowWhatMoved) {
  const AssetMap assets = listed_assets();
  struct Case {
    std::vector<std::pair<std::string, std::int64_t>> balances;
    TxType type;
    const char* received;
    const char* delivered;
  };
  const Case cases[] = {
      {{{kPolicyId, -100250}, {kUsdtId, 5000000000}}, TxType::swap, "+50.00000000 USDt", "-0.00100250 L-BTC"},
      {{{kUsdtId, 0}, {kPolicyId, -250}}, TxType::unknown, "", "-0.00000250 L-BTC"},
      {{{kPolicyId, -10250}, {kUsdtId, 700}, {kUnlisted, -3}}, TxType::unknown, "+0.00000700 USDt", "-0.00010250 L-BTC"},
  };
  for (const auto& c : cases) {
    const pb::TransItem item = item_of(c.balances, 250);
    const TransItemHelper h(item, assets, kPolicyId);
    ASSERT_EQ(h.txType(), c.type) << c.delivered;
    EXPECT_EQ(h.txSwapBalancesString(), (std::pair<std::string, std::string>{c.received, c.delivered}));
  }
}

// The time of a transaction's details reads like the days of the list: the
// month's name and the order of the chosen language; the word joining date
// and time is looked up in the tables.
TEST(TransItemHelper, TheTimeIsWrittenInTheChosenLanguage) {
  pb::TransItem item;
  item.set_created_at(QDateTime(QDate(2023, 11, 14), QTime(12, 5)).toMSecsSinceEpoch());
  const TransItemHelper h(item, AssetMap{}, kPolicyId);
  EXPECT_EQ(h.txDateTimeStr(date_locale_for(QStringLiteral("en"))), "Nov 14, 2023 at 12:05");
  const QString ru = QString::fromStdString(h.txDateTimeStr(date_locale_for(QStringLiteral("ru"))));
  EXPECT_TRUE(ru.startsWith(QStringLiteral("14 нояб")) && ru.endsWith(QStringLiteral("12:05"))) << ru.toStdString();
  // Arabic keeps its month's name and writes the figures in Latin digits, as
  // the amounts and the transaction list beside it do.
  const QString ar = QString::fromStdString(h.txDateTimeStr(date_locale_for(QStringLiteral("ar"))));
  EXPECT_TRUE(ar.startsWith(QStringLiteral("14 نوفمبر 2023")) && ar.endsWith(QStringLiteral("12:05"))) << ar.toStdString();

  struct Joined : QTranslator {
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
      return QLatin1String(context) == QLatin1String("TransItemHelper") && QLatin1String(source) == QLatin1String("%1 at %2")
                 ? QStringLiteral("%2 | %1")
                 : QString();
    }
  } joined;
  QCoreApplication::installTranslator(&joined);
  const std::string shown = h.txDateTimeStr(date_locale_for(QStringLiteral("de")));
  QCoreApplication::removeTranslator(&joined);
  EXPECT_EQ(shown, "12:05 | 14. Nov. 2023");
}

TEST(TransItemHelper, DetailAmountsAndExplorerLinks) {
  const AssetMap assets = listed_assets();
  const pb::TransItem sent = item_of({{kPolicyId, -100000250}, {kUnlisted, -5}}, 250);
  const TransItemHelper h(sent, assets, kPolicyId);
  // Every balance with its sign and all decimals; an unlisted asset at 8 places with "???".
  const std::vector<TxDetailAmount> all = {{"-1.00000250", kPolicyId, "L-BTC"}, {"-0.00000005", kUnlisted, "???"}};
  EXPECT_EQ(h.getBalances(false), all);
  // Without the fee: only the policy asset's entries of the fee's size go.
  EXPECT_EQ(h.getBalances(true), all);
  const pb::TransItem with_fee_entry = item_of({{kPolicyId, -250}, {kUsdtId, -300000000}}, 250);
  EXPECT_EQ(TransItemHelper(with_fee_entry, assets, kPolicyId).getBalances(true),
            (std::vector<TxDetailAmount>{{"-3.00000000", kUsdtId, "USDt"}}));
  EXPECT_EQ(h.getNetworkFee(), (TxDetailAmount{"-0.00000250", kPolicyId, "L-BTC"}));
  EXPECT_EQ(TransItemHelper(item_of({{kUsdtId, 5}}, 0), assets, kPolicyId).getNetworkFee().amount, "0.00000000");

  const pb::TransItem swap = item_of({{kPolicyId, -50000250}, {kUsdtId, 10000000000}}, 250);
  const TransItemHelper s(swap, assets, kPolicyId);
  EXPECT_EQ(s.getSwapDeliveredAmount(), (TxDetailAmount{"-0.50000250", kPolicyId, "L-BTC"}));
  EXPECT_EQ(s.getSwapReceivedAmount(), (TxDetailAmount{"+100.00000000", kUsdtId, "USDt"}));

  // Links: a transaction on Liquid without unblinding; a peg's receiving
  // transaction, on Liquid with unblinding for a peg-in, on bitcoin for a peg-out.
  EXPECT_EQ(h.txId(), (TxLink{true, "t1", false}));
  pb::TransItem peg;
  peg.mutable_peg()->set_is_peg_in(true);
  peg.mutable_peg()->set_txid_send("btc-deposit");
  peg.mutable_peg()->set_txid_recv("liquid-payout");
  EXPECT_EQ(TransItemHelper(peg, assets, kPolicyId).txId(), (TxLink{true, "liquid-payout", true}));
  peg.mutable_peg()->set_is_peg_in(false);
  EXPECT_EQ(TransItemHelper(peg, assets, kPolicyId).txId(), (TxLink{false, "liquid-payout", true}));
  peg.mutable_peg()->clear_txid_recv();
  EXPECT_EQ(TransItemHelper(peg, assets, kPolicyId).txId().txid, "");
}

TEST(TransItemHelper, SwapPriceInExactDecimals) {
  const AssetMap assets = listed_assets();
  struct Case {
    std::vector<std::pair<std::string, std::int64_t>> balances;
    std::string price;
  };
  const Case cases[] = {
      // 0.3 L-BTC for 30,000 USDt: 3.33333333 x 30,000 = 99,999.9999, shown at 2 places.
      {{{kPolicyId, -30000000}, {kUsdtId, 3000000000000}}, "1 L-BTC = 100 000.00 USDt"},
      {{{kPolicyId, -50000000}, {kUsdtId, 10000000000}}, "1 L-BTC = 200.00 USDt"},
      // The delivered and received amounts give the price; the transaction's
      // fee, paid by the dealer, is not taken off the delivered L-BTC.
      {{{kPolicyId, -10000000}, {kUsdtId, 2497500000}}, "1 L-BTC = 249.75 USDt"},
      // Paid in another asset: the price of the received one.
      {{{kUsdtId, -20000000000}, {kPolicyId, 200000}}, "1 L-BTC = 100 000.00 USDt"},
      // An unlisted quote: 8 places and no ticker.
      {{{kPolicyId, -100000000}, {kUnlisted, 123456789}}, "1 L-BTC = 1.23457 "},
  };
  for (const auto& c : cases) {
    const pb::TransItem item = item_of(c.balances, 250);
    EXPECT_EQ(TransItemHelper(item, assets, kPolicyId).price(), c.price);
  }
  EXPECT_EQ(TransItemHelper(item_of({{kPolicyId, -1250}}, 250), assets, kPolicyId).price(), "");
}

}  // namespace
}  // namespace app::providers::wallet_state
