#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace orvane {

// Paints its colour outside a rounded rectangle (a circle when the radius is half the side), so
// a square image under it shows round corners. A painted texture rather than a shape: the
// software scene graph clips it like any image, also when a scrolled list moves it wholly out of
// view (it paints a shape that lies wholly outside a clip without the clip).
class RoundMask : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    // The colour behind the masked image (opaque).
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit RoundMask(QQuickItem *parent = nullptr);

    qreal radius() const { return radius_; }
    void setRadius(qreal radius);
    QColor color() const { return color_; }
    void setColor(const QColor &color);

    void paint(QPainter *painter) override;

signals:
    void radiusChanged();
    void colorChanged();

private:
    qreal radius_ = 0;
    QColor color_ = Qt::black;
};

} // namespace orvane
