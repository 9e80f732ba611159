#include "app/providers/wallet_state/images.h"

#include "app/providers/wallet_state/wallet_state.h"
#include "base/log.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QQmlEngine>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QUrl>

#include <qrencode.h>

namespace app::providers::wallet_state {

namespace {
constexpr std::string_view kImagesTarget = "app::providers::wallet_state::images";

// The built-in token's icon ships with the app's pictures.
std::string resource_base64(const char* path) {
  QFile file(QString::fromLatin1(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toBase64().toStdString();
}
}  // namespace

const AssetMap& builtin_assets() {
  static const AssetMap map = [] {
    AssetMap m;
    pb::Asset exo;
    exo.set_asset_id("0db21df3ca7d71f0fb9aafb019e67d0a23c3c79a11eb9e8c4e32e1cb5910e2da");
    exo.set_name("EXO Token");
    exo.set_ticker("");
    exo.set_icon(resource_base64(":/assets/exo_token.png"));
    exo.set_precision(0);
    exo.set_swap_market(false);
    exo.set_domain("exo-token.example");
    exo.set_unregistered(false);
    exo.set_amp_market(true);
    exo.set_domain_agent("");
    exo.set_instant_swaps(false);
    m.put(exo);
    return m;
  }();
  return map;
}

const pb::Asset* AssetImageRepository::find(const std::string& assetId) const {
  if (const pb::Asset* builtin = builtin_assets().find(assetId)) return builtin;
  return known_.find(assetId);
}

AssetImage AssetImageRepository::custom_image(const std::string& assetId) const {
  if (assetId.empty()) {
    base::log::warn(kImagesTarget, "Asset icon data is empty! Using default icon");
    return {AssetImageKind::OutlinedHelp, {}};
  }
  const pb::Asset* asset = find(assetId);
  if (!asset) return {AssetImageKind::FilledHelp, {}};
  return {AssetImageKind::Icon, QByteArray::fromStdString(asset->icon())};
}

std::optional<QByteArray> AssetImageRepository::custom_image_or_null(const std::string& assetId) const {
  if (assetId.empty()) {
    base::log::warn(kImagesTarget, "Asset icon data is empty!");
    return std::nullopt;
  }
  const pb::Asset* asset = find(assetId);
  if (!asset) return std::nullopt;
  return QByteArray::fromStdString(asset->icon());
}

AssetImage AssetImageRepository::custom_image_from_asset(const std::string&) const {
  base::log::warn(kImagesTarget, "Asset is empty! Using default icon");
  return {AssetImageKind::FilledHelp, {}};
}

QImage qr_image(const QByteArray& text, int size) {
  if (text.isEmpty()) return {};
  std::unique_ptr<QRcode, void (*)(QRcode*)> code(
      QRcode_encodeData(static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.constData()), 0,
                        QR_ECLEVEL_M),
      QRcode_free);
  if (!code) return {};
  const int modules = code->width;
  const int quiet = 4;
  const int total = modules + 2 * quiet;
  const int scale = std::max(1, size / total);
  QImage image(total * scale, total * scale, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  for (int y = 0; y < modules; ++y) {
    for (int x = 0; x < modules; ++x) {
      if (code->data[y * modules + x] & 1) p.drawRect((x + quiet) * scale, (y + quiet) * scale, scale, scale);
    }
  }
  p.end();
  return size > image.width() ? image.scaled(size, size, Qt::KeepAspectRatio, Qt::FastTransformation) : image;
}

QImage decode_icon(const QByteArray& base64, QSize size) {
  auto result = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
  if (!result || result.decoded.isEmpty() || result.decoded.size() > kMaxIconBytes) return {};
  QBuffer buffer(&result.decoded);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // The header tells the size: an oversized picture is never decoded.
  const QSize natural = reader.size();
  if (!natural.isValid() || natural.width() > kMaxIconSide || natural.height() > kMaxIconSide) return {};
  const QSize target = size.isValid() && !size.isEmpty() ? natural.scaled(size, Qt::KeepAspectRatio) : natural;
  if (target.width() < natural.width()) reader.setScaledSize(target);
  QImage image = reader.read();
  return image;
}

QImage QrImageProvider::requestImage(const QString& id, QSize* size, const QSize& requested) {
  const int side = requested.isValid() ? std::max(requested.width(), requested.height()) : 256;
  QImage image = qr_image(QUrl::fromPercentEncoding(id.toUtf8()).toUtf8(), side);
  if (size) *size = image.size();
  return image;
}

namespace {
// The outlined help icon at the requested size (32 when none is asked).
QImage outlined_help_icon(QSize size) {
  if (!size.isValid() || size.isEmpty()) size = QSize(32, 32);
  QSvgRenderer svg(QStringLiteral(":/assets/help.svg"));
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  if (!svg.isValid()) return image;
  QPainter p(&image);
  const QSize fitted = svg.defaultSize().scaled(size, Qt::KeepAspectRatio);
  svg.render(&p, QRectF(QPointF((size.width() - fitted.width()) / 2.0, (size.height() - fitted.height()) / 2.0), fitted));
  return image;
}

// The picture is made on a pool thread and handed back to the response's
// own thread (the engine's image thread), which says finished. The engine
// deletes a response as soon as it hears finished, so the pool thread never
// says it: an emit still unwinding there would read the deleted response.
// The engine keeps a response until then, cancelled or not, so the hand-back
// always finds it.
class IconResponse : public QQuickImageResponse {
 public:
  IconResponse(AssetImage asked, QSize size) {
    QThreadPool::globalInstance()->start([this, asked = std::move(asked), size] {
      QImage image;
      if (asked.kind == AssetImageKind::Icon) image = decode_icon(asked.base64, size);
      if (asked.kind == AssetImageKind::OutlinedHelp) image = outlined_help_icon(size);
      QMetaObject::invokeMethod(
          this,
          [this, image = std::move(image)] {
            image_ = image;
            emit finished();
          },
          Qt::QueuedConnection);
    });
  }
  QQuickTextureFactory* textureFactory() const override { return QQuickTextureFactory::textureFactoryForImage(image_); }

 private:
  QImage image_;
};
}  // namespace

void AssetIconProvider::set_assets(const AssetMap& known) {
  AssetImageRepository repository(known);
  {
    std::lock_guard lock(mutex_);
    if (repository_.known().shares(known)) return;
    std::swap(repository_, repository);
  }
  // The previous map goes here, outside the lock: when it held the last
  // references to replaced records, freeing them keeps no icon waiting.
}

AssetImage AssetIconProvider::image_of(const std::string& assetId) {
  std::lock_guard lock(mutex_);
  return repository_.custom_image(assetId);
}

QQuickImageResponse* AssetIconProvider::requestImageResponse(const QString& id, const QSize& requested) {
  // "<asset id>?v=<revision>": the revision only keeps the cache apart.
  return new IconResponse(image_of(id.section(QLatin1Char('?'), 0, 0).toStdString()), requested);
}

void install_image_providers(QQmlEngine& engine, WalletState& state) {
  engine.addImageProvider(QStringLiteral("qr"), new QrImageProvider);
  auto* icons = new AssetIconProvider;
  engine.addImageProvider(QStringLiteral("asseticon"), icons);
  auto sync = [icons, &state] { icons->set_assets(state.assets()); };
  sync();
  QObject::connect(&state, &WalletState::changed, &state, sync);
  // Before the views hear of a new revision (QML bindings hear a signal
  // before any connection does): the picture they ask for is the new record's.
  QObject::connect(&state, &WalletState::assetsChanged, &state, sync);
}

}  // namespace app::providers::wallet_state
