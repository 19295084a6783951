/*
 * Draws the two 16-by-16 icons of the transaction reports with QPainter on transparent pixmaps.
 * Each call paints a new pixmap and wraps it in a QIcon.
 */
#include "reports/transactions/IkonLaporan.h"

#include <QPainter>
#include <QPixmap>

namespace IkonLaporan {

QIcon Keranjang()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor hijau(0x2e, 0x8b, 0x2e);
    p.setPen(QPen(hijau.darker(140), 1.2));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, so 0 to 180 * 16 draws the upper half of the ellipse.
    p.drawArc(QRectF(4, 1, 8, 9), 0, 180 * 16);   // the handle
    p.setBrush(hijau);
    // A trapezoid that is 14 pixels wide at y 6 and 10 pixels wide at y 14.
    const QPointF keranjang[] = {{1, 6}, {15, 6}, {13, 14}, {3, 14}};
    p.drawPolygon(keranjang, 4);
    p.setPen(QPen(hijau.lighter(160), 1));
    for (int x : {5, 8, 11}) p.drawLine(QPointF(x, 7.5), QPointF(x, 12.5));
    return QIcon(pm);
}

QIcon Halaman()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.setBrush(Qt::white);
    p.drawRect(2, 1, 11, 14);
    // Three list rows at y 4, 7 and 10, each a 2-by-2 blue bullet followed by a 5-pixel dark line.
    for (int y : {4, 7, 10}) {
        p.fillRect(4, y, 2, 2, QColor(0x20, 0x40, 0xa0));
        p.fillRect(7, y, 5, 1, QColor(0x40, 0x40, 0x40));
    }
    return QIcon(pm);
}

}  // namespace IkonLaporan
