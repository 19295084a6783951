// The rows a report reads: a copy of a query's result, kept compactly (every
// cell as UTF-8 text in blocks of memory that are filled once and never
// moved), so a list of 100,000 purchases costs about 12 MB, is copied in about
// the time the query takes, and no database lock is held while it is paged.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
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
    void finish();          // the copy is complete: spare room is given back
    size_t bytes() const;   // memory held by the copy

private:
    struct BlockFree {
        void operator()(char* p) const;
    };
    using BlockPtr = std::unique_ptr<char, BlockFree>;
    static BlockPtr allocate(size_t size);
    struct Block {
        BlockPtr data;
        uint32_t size = 0;
    };
    QStringList columns_;
    std::vector<Block> blocks_;
    uint32_t used_ = 0;               // bytes used in the last block
    size_t column_ = 0;               // the column of the next cell
    // A row's cells lie in one block: its block and where it starts there,
    // and per cell the offset of its end in that block.
    std::vector<uint32_t> rowBlock_, rowStart_, ends_;
};

}  // namespace rpt
