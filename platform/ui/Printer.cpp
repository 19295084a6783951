#include "platform/ui/Printer.h"

#include <QFontDatabase>
#include <QHash>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace gui {

namespace {

PrinterHandler& handler()
{
    static PrinterHandler h;
    return h;
}

bool wantsFixedPitch(const QString& name)
{
    return name.contains(QStringLiteral("Courier"), Qt::CaseInsensitive) ||
           name.contains(QStringLiteral("Mono"), Qt::CaseInsensitive) ||
           name.contains(QStringLiteral("Consolas"), Qt::CaseInsensitive) ||
           name.contains(QStringLiteral("Fixed"), Qt::CaseInsensitive);
}

}  // namespace

namespace {

QFont resolveFont(const QString& name)
{
    if (QFontDatabase::hasFamily(name)) return QFont(name);
    struct Twins {
        bool (*matches)(const QString&);
        std::initializer_list<const char*> families;
        QFontDatabase::SystemFont fallback;
        QFont::StyleHint hint;
    };
    // "Liberation Mono" and "Cousine" are metric twins of "Courier New",
    // "Liberation Sans" and "Arimo" of "Arial", "Liberation Serif" and "Tinos"
    // of "Times New Roman".
    static const Twins kTwins[] = {
        {wantsFixedPitch,
         {"Liberation Mono", "Cousine", "Nimbus Mono PS", "Courier", "DejaVu Sans Mono", "Noto Sans Mono"},
         QFontDatabase::FixedFont,
         QFont::TypeWriter},
        {[](const QString& n) { return n.contains(QStringLiteral("Times"), Qt::CaseInsensitive); },
         {"Liberation Serif", "Tinos", "Nimbus Roman", "DejaVu Serif"},
         QFontDatabase::GeneralFont,
         QFont::Serif},
        {[](const QString&) { return true; },
         {"Liberation Sans", "Arimo", "Nimbus Sans", "Helvetica", "DejaVu Sans"},
         QFontDatabase::GeneralFont,
         QFont::SansSerif},
    };
    for (const Twins& t : kTwins) {
        if (!t.matches(name)) continue;
        QFont f = QFontDatabase::systemFont(t.fallback);
        for (const char* nama : t.families) {
            const QString family = QString::fromLatin1(nama);
            if (QFontDatabase::hasFamily(family)) {
                f = QFont(family);
                break;
            }
        }
        f.setStyleHint(t.hint);
        if (t.hint == QFont::TypeWriter) f.setFixedPitch(true);
        return f;
    }
    return QFont(name);
}

}  // namespace

QFont InstalledFont(const QString& name)
{
    // Looking a family up is slow; a report draws thousands of texts.
    static QHash<QString, QFont> known;
    auto it = known.constFind(name);
    if (it == known.constEnd()) it = known.insert(name, resolveFont(name));
    return it.value();
}

QFont PrintFont(const PrintJob& job, bool bold)
{
    // A fixed-pitch name that is not installed never gives a proportional
    // face: the columns of a receipt must line up.
    QFont f = InstalledFont(job.fontName);
    f.setPointSizeF(job.pointSize);
    f.setBold(bold);
    return f;
}

bool PrintLines(const PrintJob& job)
{
    if (handler()) return handler()(job);

    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return false;
    QPrinter printer(info, QPrinter::HighResolution);
    QPainter p;
    if (!p.begin(&printer)) return false;
    const QFont heading(PrintFont(job, true), &printer);
    const QFont body(PrintFont(job, job.bold), &printer);
    // One line height for the whole document: the bold face of a monospace
    // family has the same metrics.
    const QFontMetricsF fm(body, &printer);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    qreal y = fm.ascent();
    for (qsizetype i = 0; i < job.lines.size(); ++i) {
        if (y + fm.descent() > page.height()) {
            if (!printer.newPage()) {
                // Nothing of a half-printed document goes to the printer.
                printer.abort();
                p.end();
                return false;
            }
            y = fm.ascent();
        }
        p.setFont(i < job.boldLines ? heading : body);
        p.drawText(QPointF(0, y), job.lines[i]);
        y += fm.lineSpacing();
    }
    return p.end();
}

void setPrinterHandler(PrinterHandler h)
{
    handler() = std::move(h);
}

}  // namespace gui
