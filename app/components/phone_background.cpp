#include "app/components/phone_background.h"

#include <QLinearGradient>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace app::components {

QPainterPath phone_background_outline() {
  QPainterPath p;
  p.moveTo(189.568, 39.155);
  p.cubicTo(406.065, 68.7224, 862.337, 301.845, 1112.99, 232.041);
  p.cubicTo(1363.64, 162.237, 1125.85, -236.525, 1125.85, -236.525);
  p.lineTo(1642.53, 373.917);
  p.cubicTo(1531.33, 1017.01, -231.083, -394.312, 397.165, 1001.09);
  p.cubicTo(152.528, 923.93, 25.112, 561.522, 25.112, 561.522);
  p.cubicTo(-85.0035, 201.454, -26.9288, 9.5875, 189.568, 39.155);
  p.closeSubpath();
  return p;
}

void paint_phone_background(QPainter& painter, QSizeF size, qreal top_inset, const QColor& top,
                            const QColor& bottom) {
  const qreal w = size.width();
  const qreal h = size.height();
  painter.save();
  painter.setPen(Qt::NoPen);
  // Corner to corner, over the whole page (a path, as the page's edges are
  // drawn the same way at any scale).
  QLinearGradient base(0, 0, w, h);
  base.setStops({{0, top}, {1, bottom}});
  QPainterPath page;
  page.moveTo(0, 0);
  page.lineTo(w, 0);
  page.lineTo(w, h);
  page.lineTo(0, h);
  page.lineTo(0, 0);
  painter.setBrush(base);
  painter.drawPath(page);
  // The faint outline, 14 in from the left and raised by half the inset; its
  // gradient fades from 2 % of a pale blue to nothing towards the lower right.
  painter.translate(14, -top_inset / 2);
  const QColor pale = QColor::fromRgbF(float(0xe6 / 255.0), float(0xf5 / 255.0), float(0xfe / 255.0), 0.02f);
  QColor faded = pale;
  faded.setAlphaF(0);
  QLinearGradient faint(w * 1.25 / 2, h * (1 + 0.0713) / 2, w * 1.5 / 2, h);
  faint.setStops({{0, pale}, {1, faded}});
  painter.setBrush(faint);
  painter.drawPath(phone_background_outline());
  painter.restore();
}

namespace {

struct PictureKey {
  QSizeF size;
  qreal scale;
  qreal top_inset;
  QRgb top;
  QRgb bottom;
  bool operator==(const PictureKey&) const = default;
};

// The pictures in use, asked for from the windows' render threads.
std::mutex g_pictures_lock;
std::vector<std::pair<PictureKey, QImage>> g_pictures;

QSize pixels_of(QSizeF size, qreal scale) {
  return QSize(std::max(1, qRound(size.width() * scale)), std::max(1, qRound(size.height() * scale)));
}

// The background drawn by the scene graph from the shared picture: a node
// that keeps the texture made of it for as long as it is shown.
class PictureNode : public QSGNode {
 public:
  explicit PictureNode(QSGImageNode* image) : image_(image) { appendChildNode(image_); }
  ~PictureNode() override {
    delete image_;
    delete texture_;
  }
  PictureNode(const PictureNode&) = delete;
  PictureNode& operator=(const PictureNode&) = delete;

  QSGImageNode* image() const { return image_; }
  void set_texture(QSGTexture* texture) {
    image_->setTexture(texture);
    delete texture_;
    texture_ = texture;
  }

 private:
  QSGImageNode* image_;
  QSGTexture* texture_ = nullptr;
};

}  // namespace

QImage phone_background_picture(QSizeF size, qreal scale, qreal top_inset, const QColor& top, const QColor& bottom) {
  const PictureKey key{size, scale, top_inset, top.rgba(), bottom.rgba()};
  const std::lock_guard lock(g_pictures_lock);
  for (const auto& [k, picture] : g_pictures) {
    if (k == key) return picture;
  }
  // Pictures no background shows any more (held by this list alone) go.
  std::erase_if(g_pictures, [](const auto& entry) { return entry.second.isDetached(); });
  QImage picture(pixels_of(size, scale), QImage::Format_RGB32);
  {
    QPainter painter(&picture);
    // Edges smoothed as the window's own painter smooths vector shapes.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    paint_phone_background(painter, size, top_inset, top, bottom);
  }
  g_pictures.emplace_back(key, picture);
  return picture;
}

PhoneBackground::PhoneBackground(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
}

void PhoneBackground::repaint() {
  stale_ = true;
  update();
}

void PhoneBackground::set_top_inset(qreal inset) {
  if (inset == top_inset_) return;
  top_inset_ = inset;
  emit topInsetChanged();
  repaint();
}

void PhoneBackground::set_top_color(const QColor& color) {
  if (color == top_) return;
  top_ = color;
  emit topColorChanged();
  repaint();
}

void PhoneBackground::set_bottom_color(const QColor& color) {
  if (color == bottom_) return;
  bottom_ = color;
  emit bottomColorChanged();
  repaint();
}

void PhoneBackground::geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) {
  QQuickItem::geometryChange(new_geometry, old_geometry);
  if (new_geometry.size() != old_geometry.size()) repaint();
}

void PhoneBackground::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange) repaint();
}

QSGNode* PhoneBackground::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  auto* node = static_cast<PictureNode*>(old);
  QQuickWindow* w = window();
  if (!w || width() <= 0 || height() <= 0) {
    delete node;
    return nullptr;
  }
  if (!node) {
    node = new PictureNode(w->createImageNode());
    node->image()->setFiltering(QSGTexture::Nearest);
    stale_ = true;
  }
  const qreal scale = w->effectiveDevicePixelRatio();
  if (stale_) {
    const QImage picture = phone_background_picture(size(), scale, top_inset_, top_, bottom_);
    node->set_texture(w->createTextureFromImage(picture));
    node->image()->setSourceRect(QRectF(QPointF(0, 0), picture.size()));
    stale_ = false;
  }
  node->image()->setRect(boundingRect());
  return node;
}

}  // namespace app::components
