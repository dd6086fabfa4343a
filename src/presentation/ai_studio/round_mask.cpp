/*
 * Fills the area between an item's bounds and a rounded rectangle inside them, repainting when the
 * radius or colour changes.
 */
#include "presentation/ai_studio/round_mask.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace orvane {

RoundMask::RoundMask(QQuickItem *parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void RoundMask::setRadius(qreal radius) {
    if (qFuzzyCompare(radius_, radius))
        return;
    radius_ = radius;
    update();
    emit radiusChanged();
}

void RoundMask::setColor(const QColor &color) {
    if (color_ == color)
        return;
    color_ = color;
    update();
    emit colorChanged();
}

void RoundMask::paint(QPainter *painter) {
    const QRectF box(0, 0, width(), height());
    // Capped at half the shorter side: radius 50 on a 40 x 60 item becomes 20.
    const qreal r = std::min({radius_, box.width() / 2, box.height() / 2});
    if (r <= 0)
        return;
    QPainterPath outside;
    outside.setFillRule(Qt::OddEvenFill);
    // One pixel larger, which keeps this rectangle's antialiased edge outside the item. Odd-even
    // filling leaves the overlap with the rounded one unpainted.
    outside.addRect(box.adjusted(-1, -1, 1, 1));
    outside.addRoundedRect(box, r, r);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(outside, color_);
}

} // namespace orvane
