// The rows a report reads: a copy of a query's result, kept compactly (every
// cell as UTF-8 text in one pool), so a list of 100,000 purchases costs a few
// megabytes and no database lock is held while the report is paged.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

namespace rpt {

class Rows {
public:
    Rows() = default;
    explicit Rows(QStringList columns);

    const QStringList& columns() const { return columns_; }
    int columnCount() const { return int(columns_.size()); }
    // The position of a column by name, without regard to case; -1 when absent.
    int column(const QString& name) const;
    qint64 rowCount() const;
    // The text of a cell: integers in decimal, decimals without a trailing
    // ".0", dates as stored ("yyyy-MM-dd HH:mm:ss"), an empty text for null.
    QString value(qint64 row, int column) const;

    // Filling (the recordset that copies a query's result).
    void appendCell(const char* utf8, int bytes);
    void appendCell(const QString& text);
    void reserve(qint64 rows);
    size_t bytes() const;   // memory held by the copy

private:
    QStringList columns_;
    std::string pool_;
    std::vector<uint32_t> ends_;   // end offset of each cell in pool_
};

}  // namespace rpt
