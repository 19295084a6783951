#include "platform/ui/Appearance.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QProxyStyle>

namespace gui {

QFont FormFont()
{
    QFont f(QStringLiteral("FreeSans"));
    f.setPointSizeF(8.25);
    // Without FreeSans, the nearest sans-serif face of the machine.
    f.setStyleHint(QFont::SansSerif);
    return f;
}

namespace {

class FormStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric m, const QStyleOption* opt, const QWidget* w) const override
    {
        if (m == PM_MdiSubWindowFrameWidth) return kChildFrameWidth;
        if (m == PM_TitleBarHeight) return kChildCaptionHeight;
        return QProxyStyle::pixelMetric(m, opt, w);
    }
};

QPixmap GambarIkon(int n)
{
    QPixmap pm(n, n);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = n / 32.0;

    // Green tile.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1e, 0x7a, 0x46));
    p.drawRoundedRect(QRectF(0.5, 0.5, n - 1, n - 1), 6 * s, 6 * s);

    // A till receipt with a torn lower edge.
    QPainterPath nota;
    const qreal l = 8 * s, r = 24 * s, t = 4 * s, b = 27 * s, gigi = 2 * s;
    nota.moveTo(l, t);
    nota.lineTo(r, t);
    nota.lineTo(r, b);
    for (qreal x = r; x > l + 0.01; x -= 2 * gigi) {
        nota.lineTo(x - gigi, b - gigi);
        nota.lineTo(std::max(l, x - 2 * gigi), b);
    }
    nota.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(nota);

    // Lines of the receipt and its total.
    p.setBrush(QColor(0x8a, 0x94, 0x8e));
    for (int i = 0; i < 3; ++i) p.drawRect(QRectF(11 * s, (8 + 4 * i) * s, (i == 1 ? 7 : 10) * s, 1.6 * s));
    p.setBrush(QColor(0xe8, 0xa3, 0x17));
    p.drawRect(QRectF(11 * s, 21 * s, 10 * s, 2.4 * s));
    return pm;
}

}  // namespace

QStyle* MakeFormStyle()
{
    return new FormStyle;
}

QIcon ProgramIcon()
{
    static const QIcon icon = [] {
        QIcon i;
        for (int n : {16, 24, 32, 48, 64, 128, 256}) i.addPixmap(GambarIkon(n));
        return i;
    }();
    return icon;
}

QIcon IconOfSize(const QIcon& icon, QSize size)
{
    QPixmap pm = icon.pixmap(size);
    if (pm.isNull()) return icon;
    const QSize sisi = pm.deviceIndependentSize().toSize();
    if (sisi != size) {
        QPixmap penuh(size * pm.devicePixelRatio());
        penuh.setDevicePixelRatio(pm.devicePixelRatio());
        penuh.fill(Qt::transparent);
        const QPixmap skala = pm.scaled(size * pm.devicePixelRatio(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter p(&penuh);
        const QSizeF ds = QSizeF(skala.size()) / skala.devicePixelRatio();
        p.drawPixmap(QPointF((size.width() - ds.width()) / 2, (size.height() - ds.height()) / 2), skala);
        p.end();
        pm = penuh;
    }
    return QIcon(pm);
}

}  // namespace gui
