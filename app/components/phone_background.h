#pragma once
// The phone-style page background: the corner-to-corner gradient and the
// large faint outline over it, painted once into a picture of the item's size
// (again only when the size, the inset or a colour changes). The window's
// busy indicators then cost the software renderer a copy of the changed
// pixels from that picture, where two gradient-filled paths were rasterised
// again under every change and the whole window was sent to the display.
// The picture is opaque, so whatever lies under it is not drawn either.
#include <QColor>
#include <QPainterPath>
#include <QQuickPaintedItem>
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

class PhoneBackground : public QQuickPaintedItem {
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

  void paint(QPainter* painter) override;

 signals:
  void topInsetChanged();
  void topColorChanged();
  void bottomColorChanged();

 protected:
  void geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) override;

 private:
  qreal top_inset_ = 0;
  QColor top_;
  QColor bottom_;
};

}  // namespace app::components
