#pragma once
// The phone-style page background: the corner-to-corner gradient and the
// large faint outline over it, painted once into a picture of the item's size
// in screen pixels (again only when the size, the inset, a colour or the
// screen's scale changes). The window's busy indicators then cost the
// software renderer a copy of the changed pixels from that picture, where two
// gradient-filled paths were rasterised again under every change and the
// whole window was sent to the display. The picture is opaque, so whatever
// lies under it is not drawn either, and the pages of one size share it.
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QQuickItem>
#include <QSizeF>

class QPainter;

namespace app::components {

// The faint outline, in the coordinates of a page's top-left corner (the
// same outline the desktop background draws with its own placement).
QPainterPath phone_background_outline();

// Paints the background of a page of `size` whose top `top_inset` belongs to
// the system's status area, with the theme's two gradient colours.
void paint_phone_background(QPainter& painter, QSizeF size, qreal top_inset, const QColor& top,
                            const QColor& bottom);

// The picture of a page of `size` at `scale` screen pixels a point, shared
// with every other background that asks for the same one while it is shown.
QImage phone_background_picture(QSizeF size, qreal scale, qreal top_inset, const QColor& top, const QColor& bottom);

class PhoneBackground : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(qreal topInset READ top_inset WRITE set_top_inset NOTIFY topInsetChanged)
  Q_PROPERTY(QColor topColor READ top_color WRITE set_top_color NOTIFY topColorChanged)
  Q_PROPERTY(QColor bottomColor READ bottom_color WRITE set_bottom_color NOTIFY bottomColorChanged)

 public:
  explicit PhoneBackground(QQuickItem* parent = nullptr);

  qreal top_inset() const { return top_inset_; }
  void set_top_inset(qreal inset);
  const QColor& top_color() const { return top_; }
  void set_top_color(const QColor& color);
  const QColor& bottom_color() const { return bottom_; }
  void set_bottom_color(const QColor& color);

 signals:
  void topInsetChanged();
  void topColorChanged();
  void bottomColorChanged();

 protected:
  void geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

 private:
  // Paints the picture anew at the next frame.
  void repaint();

  bool stale_ = true;
  qreal top_inset_ = 0;
  QColor top_;
  QColor bottom_;
};

}  // namespace app::components
