// Text printing on the default printer: a document of lines in one font.
// Tests install a handler that records the documents instead of printing.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>

namespace gui {

struct PrintJob {
    QString fontName;     // e.g. "Courier New"; a fixed-pitch name maps to an installed monospace font
    double pointSize = 10;
    bool bold = false;    // every line bold
    int boldLines = 0;    // the first boldLines lines bold (a receipt's heading), the rest as bold says
    QStringList lines;
};

// Sends the job to the default printer. Returns false, having printed
// nothing, when there is no printer or the printer fails.
bool PrintLines(const PrintJob& job);

// The font a job prints in. A fixed-pitch name that is not installed
// ("Courier New" on a machine without it) gives an installed monospace font,
// so columns of text stay aligned.
QFont PrintFont(const PrintJob& job, bool bold);

// The installed font a family name stands for, by the program's font table
// (gui::FontTable: "Courier New" gives Liberation Mono, "Arial" Liberation
// Sans, "Times New Roman" Liberation Serif), the same face on every machine.
// Texts keep the widths they were laid out for.
QFont InstalledFont(const QString& name);

using PrinterHandler = std::function<bool(const PrintJob&)>;
void setPrinterHandler(PrinterHandler handler);

}  // namespace gui
