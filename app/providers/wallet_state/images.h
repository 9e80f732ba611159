#pragma once
// Pictures of the wallet screens: QR codes of receive addresses
// ("image://qr/<text>") and asset icons ("image://asseticon/<asset id>"),
// the icons decoded off the UI thread with a cap on their size.
#include "app/brevisto_protobuf/messages.h"
#include "app/providers/wallet_state/assets.h"

#include <QImage>
#include <QQuickAsyncImageProvider>
#include <QQuickImageProvider>

#include <memory>
#include <mutex>
#include <optional>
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

// The asset records the app carries itself, by asset id. Their values stand
// over what the library announces for the same id.
const AssetMap& builtin_assets();

// What an asset's icon view shows.
enum class AssetImageKind {
  Icon,          // the asset's icon bytes (`base64`), possibly empty
  OutlinedHelp,  // no asset id at all
  FilledHelp,    // an id the app has no record of
};
struct AssetImage {
  AssetImageKind kind = AssetImageKind::FilledHelp;
  QByteArray base64;
};

// The known assets with the built-in ones over them, a built-in record
// standing for a known asset of the same id; it answers what each icon
// shows. It shares the known map's records (a copy of the map is cheap).
class AssetImageRepository {
 public:
  explicit AssetImageRepository(AssetMap known) : known_(std::move(known)) {}
  AssetImage custom_image(const std::string& assetId) const;
  // The icon bytes, or none for an empty id or an unknown asset.
  std::optional<QByteArray> custom_image_or_null(const std::string& assetId) const;
  // The placeholder shown where custom_image_or_null gave none.
  AssetImage custom_image_from_asset(const std::string& name) const;
  // The record the icons of `assetId` come from: the built-in one, else the known one.
  const pb::Asset* find(const std::string& assetId) const;
  const AssetMap& known() const { return known_; }

 private:
  AssetMap known_;
};

class QrImageProvider : public QQuickImageProvider {
 public:
  QrImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
  QImage requestImage(const QString& id, QSize* size, const QSize& requested) override;
};

// Icons by the full asset id (a "?v=<revision>" after it is ignored here);
// the Qt image cache keys each by its whole URL, so two ids never share a
// picture, and a new revision of an asset's record is a new picture. An empty id answers the outlined
// help icon; an unknown asset, empty or undecodable bytes answer no picture.
// The engine asks from its image-loading thread; `set_assets` comes from the
// UI thread and takes a shared copy of the map, so a change costs no copy of
// the records.
class AssetIconProvider : public QQuickAsyncImageProvider {
 public:
  AssetIconProvider() = default;
  void set_assets(const AssetMap& known);
  // What an icon of `assetId` shows now.
  AssetImage image_of(const std::string& assetId);
  QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requested) override;

 private:
  std::mutex mutex_;
  AssetImageRepository repository_{AssetMap{}};
};

// Adds both providers to the engine and keeps the icons in step with the assets.
void install_image_providers(QQmlEngine& engine, WalletState& state);

}  // namespace app::providers::wallet_state
