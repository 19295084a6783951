#include "platform/ui/Printer.h"

#include <QFont>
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

QFont printerFont(const PrintJob& job)
{
    QFont f(job.fontName);
    f.setPointSizeF(job.pointSize);
    f.setBold(job.bold);
    if (job.fontName.contains(QStringLiteral("Courier"), Qt::CaseInsensitive)) {
        f.setStyleHint(QFont::Monospace);
        f.setFixedPitch(true);
    }
    return f;
}

}  // namespace

bool PrintLines(const PrintJob& job)
{
    if (handler()) return handler()(job);

    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return false;
    QPrinter printer(info, QPrinter::HighResolution);
    QPainter p;
    if (!p.begin(&printer)) return false;
    const QFont font = printerFont(job);
    p.setFont(QFont(font, &printer));
    const QFontMetricsF fm(p.font(), &printer);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    qreal y = fm.ascent();
    for (const QString& line : job.lines) {
        if (y + fm.descent() > page.height()) {
            if (!printer.newPage()) {
                p.end();
                return false;
            }
            y = fm.ascent();
        }
        p.drawText(QPointF(0, y), line);
        y += fm.lineSpacing();
    }
    return p.end();
}

void setPrinterHandler(PrinterHandler h)
{
    handler() = std::move(h);
}

}  // namespace gui
