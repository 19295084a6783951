// A spreadsheet workbook of one worksheet, written as an .xlsx file: our
// stand-in for driving a spreadsheet program to show a sheet of figures.
//
// Cells are addressed as the shop's exports name them: row and column from 1
// (column 1 is A). A text cell always holds text: a value that looks like a
// formula ("=SUM(A1)", "=HYPERLINK(...)"), like a number ("007") or like the
// file format's own escape of a character ("_x0041_") is stored as that text,
// never evaluated or converted. Numbers are stored as numbers.
// Column widths are in the spreadsheet's character units.
#pragma once

#include <QString>
#include <QVariant>

#include <map>
#include <utility>

namespace xlsx {

class Workbook {
public:
    void setText(int row, int col, const QString& text);
    void setNumber(int row, int col, double value);
    // A value as the database gave it: a number as a number, anything else
    // (text, a date text, an empty value) as text.
    void setValue(int row, int col, const QVariant& value);
    void setColumnWidth(int col, double width);

    // What the sheet holds (for the export's own checks).
    const std::map<std::pair<int, int>, QVariant>& cells() const { return cells_; }

    // Writes the workbook to path. The file appears only once it is complete:
    // it is written beside the target, flushed to disk and renamed over it
    // (the folder flushed after), so a failed write or a crash leaves an
    // existing file as it was. A new file gets the permissions any new file
    // of the user gets (the umask applies); a replaced file keeps its own.
    // On failure returns false and sets *error to what went wrong.
    bool save(const QString& path, QString* error = nullptr) const;

private:
    std::map<std::pair<int, int>, QVariant> cells_;   // (row, col) -> QString or double
    std::map<int, double> widths_;
};

}  // namespace xlsx
