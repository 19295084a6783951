#include "platform/ui/Printer.h"

#include "platform/ui/Appearance.h"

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

}  // namespace

QFont InstalledFont(const QString& name)
{
    // Looking a family up is slow; a report draws thousands of texts.
    static QHash<QString, QFont> known;
    auto it = known.constFind(name);
    if (it == known.constEnd()) it = known.insert(name, TableFont(QFont(name)));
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
