// Text printing on the default printer: a document of lines in one font.
// Tests install a handler that records the documents instead of printing.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace gui {

struct PrintJob {
    QString fontName;     // e.g. "Courier New"; a fixed-pitch name maps to an installed monospace font
    double pointSize = 10;
    bool bold = false;
    QStringList lines;
};

// Sends the job to the default printer. Returns false, having printed
// nothing, when there is no printer or the printer fails.
bool PrintLines(const PrintJob& job);

using PrinterHandler = std::function<bool(const PrintJob&)>;
void setPrinterHandler(PrinterHandler handler);

}  // namespace gui
