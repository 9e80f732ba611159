#include "app/components/phone_background.h"

#include <QLinearGradient>
#include <QPainter>
#include <QQuickWindow>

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

PhoneBackground::PhoneBackground(QQuickItem* parent) : QQuickPaintedItem(parent) {
  // Every pixel is covered, and edges are smoothed as the window's own
  // painter smooths vector shapes.
  setOpaquePainting(true);
  setAntialiasing(true);
  // Shown pixel for pixel: no filtering when it is drawn.
  setSmooth(false);
}

void PhoneBackground::set_top_inset(qreal inset) {
  if (inset == top_inset_) return;
  top_inset_ = inset;
  emit topInsetChanged();
  update();
}

void PhoneBackground::set_top_color(const QColor& color) {
  if (color == top_) return;
  top_ = color;
  emit topColorChanged();
  update();
}

void PhoneBackground::set_bottom_color(const QColor& color) {
  if (color == bottom_) return;
  bottom_ = color;
  emit bottomColorChanged();
  update();
}

void PhoneBackground::paint(QPainter* painter) {
  // The picture is as many pixels as the item covers on the screen, rounded;
  // at a fractional scale (half a pixel over) the painter is given the
  // screen's own scale, so the gradients fall on the same pixels as when
  // the window draws them itself.
  if (const QQuickWindow* w = window()) {
    const qreal dpr = w->effectiveDevicePixelRatio();
    const QTransform t = painter->transform();
    if (t.m11() > 0 && t.m22() > 0) painter->scale(dpr / t.m11(), dpr / t.m22());
  }
  paint_phone_background(*painter, size(), top_inset_, top_, bottom_);
}

void PhoneBackground::geometryChange(const QRectF& new_geometry, const QRectF& old_geometry) {
  QQuickPaintedItem::geometryChange(new_geometry, old_geometry);
  if (new_geometry.size() != old_geometry.size()) update();
}

}  // namespace app::components
