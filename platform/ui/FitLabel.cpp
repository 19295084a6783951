#include "platform/ui/FitLabel.h"

#include <QFontMetricsF>
#include <QPainter>

namespace gui {

namespace {

// The span the text takes across, from its drawing origin: its advance, or
// its ink where a glyph reaches past the advance (a bold face's last stroke)
// or before the origin.
std::pair<qreal, qreal> Rentang(const QFontMetricsF& fm, const QString& t)
{
    const QRectF tinta = fm.tightBoundingRect(t);
    return {std::min<qreal>(0, tinta.left()), std::max(fm.horizontalAdvance(t), tinta.right())};
}

// Whether the text, drawn in f, fits a space of this size: its span in the
// width, its ink (not the font's whole line) in the height.
bool Muat(const QFont& f, const QString& t, QSizeF ruang)
{
    const QFontMetricsF fm(f);
    const auto [kiri, kanan] = Rentang(fm, t);
    return kanan - kiri <= ruang.width() && fm.tightBoundingRect(t).height() <= ruang.height();
}

}  // namespace

FitLabel::FitLabel(QWidget* parent) : QLabel(parent) {}

QRect FitLabel::textRect() const
{
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

QFont FitLabel::shownFont() const
{
    QFont f = font();
    const QString t = text();
    const QSizeF ruang = textRect().size();
    if (t.isEmpty() || ruang.isEmpty() || f.pointSizeF() <= 0) return f;
    // Down in steps of a point (a quarter point in small sizes), to one point
    // at the least.
    qreal pt = f.pointSizeF();
    while (pt > 1 && !Muat(f, t, ruang)) {
        pt = std::max<qreal>(1, pt - (pt > 12 ? 1 : 0.25));
        f.setPointSizeF(pt);
    }
    return f;
}

void FitLabel::paintEvent(QPaintEvent*)
{
    const QString t = text();
    if (t.isEmpty()) return;
    QPainter p(this);
    const QFont f = shownFont();
    p.setFont(f);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));

    // Placed by its ink, so a large font whose line is taller than the label
    // still shows its figures whole.
    const QFontMetricsF fm(f);
    const QRectF r = textRect();
    const QRectF tinta = fm.tightBoundingRect(t);
    const auto [kiri, kanan] = Rentang(fm, t);
    const Qt::Alignment a = QStyle::visualAlignment(layoutDirection(), alignment());
    qreal x = r.left() - kiri;
    if (a & Qt::AlignRight)
        x = r.right() + 1 - kanan;
    else if (a & Qt::AlignHCenter)
        x = r.left() + (r.width() - (kanan - kiri)) / 2 - kiri;
    qreal y;   // the baseline
    if (a & Qt::AlignTop)
        y = r.top() - tinta.top();
    else if (a & Qt::AlignBottom)
        y = r.bottom() + 1 - tinta.bottom();
    else
        y = r.top() + (r.height() - tinta.height()) / 2 - tinta.top();
    p.drawText(QPointF(x, y), t);
}

}  // namespace gui
