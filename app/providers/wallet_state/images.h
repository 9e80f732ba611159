#pragma once
// Pictures of the wallet screens: QR codes of receive addresses
// ("image://qr/<text>") and asset icons ("image://asseticon/<asset id>"),
// the icons decoded off the UI thread with a cap on their size.
#include "app/brevisto_protobuf/messages.h"

#include <QImage>
#include <QQuickAsyncImageProvider>
#include <QQuickImageProvider>

#include <map>
#include <memory>
#include <mutex>
#include <string>

class QQmlEngine;

namespace app::providers::wallet_state {

class WalletState;

// The QR code of a text (ECC level M), black modules on white with a quiet
// zone, scaled to the requested size. A null image for text it cannot encode.
QImage qr_image(const QByteArray& text, int size);

// Icon bytes refused before decoding: more than this many bytes, or a
// picture wider or taller than kMaxIconSide pixels.
inline constexpr int kMaxIconBytes = 512 * 1024;
inline constexpr int kMaxIconSide = 1024;
// The icon of base64 image bytes at `size` (aspect kept); null when the
// bytes are no image or too large.
QImage decode_icon(const QByteArray& base64, QSize size);

class QrImageProvider : public QQuickImageProvider {
 public:
  QrImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
  QImage requestImage(const QString& id, QSize* size, const QSize& requested) override;
};

// Icons by the full asset id; the Qt image cache keys each by its whole
// URL, so two ids never share a picture.
class AssetIconProvider : public QQuickAsyncImageProvider {
 public:
  AssetIconProvider() = default;
  void set_icon(const std::string& assetId, const std::string& base64);
  QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requested) override;

 private:
  std::mutex mutex_;
  std::map<std::string, QByteArray> icons_;
};

// Adds both providers to the engine and keeps the icons in step with the assets.
void install_image_providers(QQmlEngine& engine, WalletState& state);

}  // namespace app::providers::wallet_state
