#include "platform/ui/Printer.h"

#include <QFontDatabase>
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

QFont PrintFont(const PrintJob& job, bool bold)
{
    QFont f(job.fontName);
    if (wantsFixedPitch(job.fontName) && !QFontDatabase::hasFamily(job.fontName)) {
        // Not installed: an installed family of the same widths ("Liberation
        // Mono" and "Cousine" are metric twins of "Courier New"), else the
        // system's fixed font. Never a proportional face: the columns of a
        // receipt must line up.
        static const char* const kGanti[] = {"Liberation Mono", "Cousine",         "Nimbus Mono PS",
                                             "Courier",         "DejaVu Sans Mono", "Noto Sans Mono"};
        f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        for (const char* nama : kGanti) {
            const QString family = QString::fromLatin1(nama);
            if (QFontDatabase::hasFamily(family)) {
                f = QFont(family);
                break;
            }
        }
        f.setStyleHint(QFont::TypeWriter);
        f.setFixedPitch(true);
    }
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
