/*
 * Resolves font family names through one fixed table to installed faces. Names outside the table
 * go to the form face, or to the fixed-pitch face when the name suggests fixed pitch.
 * InstallFontTable registers the table globally as Qt substitutions; ApplyFontTable rewrites the
 * fonts that widgets set on themselves. FormStyle changes only the child-window frame and caption
 * metrics. The program icon is painted in code at several sizes, and IconOfSize pads or scales one
 * icon to an exact size.
 */
#include "platform/ui/Appearance.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QProxyStyle>
#include <QWidget>

namespace gui {

namespace {

const char* const kFormFace = "FreeSans";
const char* const kFixedFace = "Liberation Mono";

// Case-insensitive substring match, so "DejaVu Sans Mono" counts as fixed pitch.
bool AsksFixedPitch(const QString& family)
{
    for (const char* kata : {"Courier", "Mono", "Consolas", "Fixed"})
        if (family.contains(QLatin1String(kata), Qt::CaseInsensitive)) return true;
    return false;
}

}  // namespace

const std::vector<FontEntry>& FontTable()
{
    // Built once, on first call.
    static const std::vector<FontEntry> table = {
        {"MS Sans Serif", kFormFace},
        {"Arial", "Liberation Sans"},
        {"Courier New", kFixedFace},
        {"Times New Roman", "Liberation Serif"},
        {"Bookman Old Style", "URW Bookman"},
        {"Niagara Solid", "Nimbus Sans Narrow"},
    };
    return table;
}

bool InTable(const QString& family)
{
    for (const FontEntry& e : FontTable())
        if (family.compare(QLatin1String(e.named), Qt::CaseInsensitive) == 0 ||
            family.compare(QLatin1String(e.installed), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// "arial" gives Liberation Sans, "Liberation Sans" gives itself, "Tahoma" gives FreeSans, and a
// name containing "Fixed" gives Liberation Mono.
QString InstalledFamily(const QString& family)
{
    for (const FontEntry& e : FontTable())
        if (family.compare(QLatin1String(e.named), Qt::CaseInsensitive) == 0 ||
            family.compare(QLatin1String(e.installed), Qt::CaseInsensitive) == 0)
            return QLatin1String(e.installed);
    return QLatin1String(AsksFixedPitch(family) ? kFixedFace : kFormFace);
}

QFont TableFont(QFont f)
{
    const QString face = InstalledFamily(f.family());
    // setFamilies replaces the whole family list, so no earlier fallback family remains.
    f.setFamilies({face});
    if (face == QLatin1String(kFixedFace)) {
        f.setStyleHint(QFont::TypeWriter);
        f.setFixedPitch(true);
    }
    return f;
}

void InstallFontTable()
{
    for (const FontEntry& e : FontTable())
        QFont::insertSubstitution(QLatin1String(e.named), QLatin1String(e.installed));
}

// Skips widgets that only inherit their font (WA_SetFont unset) and fonts already on their table
// face; the window itself is checked first.
void ApplyFontTable(QWidget* window)
{
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (!w->testAttribute(Qt::WA_SetFont)) continue;
        const QFont f = w->font();
        if (InstalledFamily(f.family()) != f.family()) w->setFont(TableFont(f));
    }
}

QFont FormFont()
{
    QFont f{QString::fromLatin1(kFormFace)};
    f.setPointSizeF(8.25);
    return f;
}

namespace {

class FormStyle : public QProxyStyle {
public:
    // Every other metric comes from the proxied style.
    int pixelMetric(PixelMetric m, const QStyleOption* opt, const QWidget* w) const override
    {
        if (m == PM_MdiSubWindowFrameWidth) return kChildFrameWidth;
        if (m == PM_TitleBarHeight) return kChildCaptionHeight;
        return QProxyStyle::pixelMetric(m, opt, w);
    }
};

// Draws on a 32-unit grid scaled by s = n / 32, so at 16 px every measure is halved.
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
    // Each tooth rises by gigi and drops back over 2 * gigi of width; std::max keeps the last
    // tooth from passing the left edge.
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
    // Painted once, on first call.
    static const QIcon icon = [] {
        QIcon i;
        for (int n : {16, 24, 32, 48, 64, 128, 256}) i.addPixmap(GambarIkon(n));
        return i;
    }();
    return icon;
}

// A null pixmap returns the icon unchanged. A pixmap of another size is scaled with its aspect
// kept and centred on a transparent canvas: a 32×16 picture asked for at 24×24 becomes 24×12, with
// 6 px above and below.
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
