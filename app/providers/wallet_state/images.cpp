#include "app/providers/wallet_state/images.h"

#include "app/providers/wallet_state/wallet_state.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QQmlEngine>
#include <QRunnable>
#include <QThreadPool>
#include <QUrl>

#include <qrencode.h>

namespace app::providers::wallet_state {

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
class IconResponse : public QQuickImageResponse, public QRunnable {
 public:
  IconResponse(QByteArray base64, QSize size) : base64_(std::move(base64)), size_(size) { setAutoDelete(false); }
  void run() override {
    image_ = decode_icon(base64_, size_);
    emit finished();
  }
  QQuickTextureFactory* textureFactory() const override { return QQuickTextureFactory::textureFactoryForImage(image_); }

 private:
  QByteArray base64_;
  QSize size_;
  QImage image_;
};
}  // namespace

void AssetIconProvider::set_icon(const std::string& assetId, const std::string& base64) {
  std::lock_guard lock(mutex_);
  icons_[assetId] = QByteArray::fromStdString(base64);
}

QQuickImageResponse* AssetIconProvider::requestImageResponse(const QString& id, const QSize& requested) {
  QByteArray base64;
  {
    std::lock_guard lock(mutex_);
    if (auto it = icons_.find(id.toStdString()); it != icons_.end()) base64 = it->second;
  }
  auto* response = new IconResponse(std::move(base64), requested);
  QThreadPool::globalInstance()->start(response);
  return response;
}

void install_image_providers(QQmlEngine& engine, WalletState& state) {
  engine.addImageProvider(QStringLiteral("qr"), new QrImageProvider);
  auto* icons = new AssetIconProvider;
  engine.addImageProvider(QStringLiteral("asseticon"), icons);
  auto sync = [icons, &state] {
    for (const auto& a : state.assets().values()) icons->set_icon(a.asset_id(), a.icon());
  };
  sync();
  QObject::connect(&state, &WalletState::changed, &state, sync);
}

}  // namespace app::providers::wallet_state
