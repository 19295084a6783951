/*
 * Copies a result set into append-only byte blocks, one UTF-8 string per cell, filled in row-major
 * order. column_ cycles through the columns, so every columnCount cells start a new row. For each
 * row the code records its block and starting offset, and for each cell its end offset in that
 * block. value finds a cell as row * columnCount + column. When a block overflows, the unfinished
 * row is copied into a new block, so a row never spans two blocks.
 */
#include "platform/report/Rows.h"

#include <algorithm>
#include <cstdlib>
#include <sys/mman.h>
#include <cstring>
#include <stdexcept>

namespace rpt {

namespace {

// Large copies are kept in blocks of 2 MB that the kernel may back with one
// huge page each: a fresh page costs a fault, and 100,000 rows fill 12 MB.
constexpr size_t kBigBlock = 2 * 1024 * 1024;

}  // namespace

// Both malloc and aligned_alloc memory is released with free.
void Rows::BlockFree::operator()(char* p) const
{
    std::free(p);
}

Rows::BlockPtr Rows::allocate(size_t size)
{
    char* p = nullptr;
    // Only blocks of exactly 2 MB get 2 MB alignment and the huge-page hint; a null result from
    // either allocator throws bad_alloc.
    if (size == kBigBlock) {
        p = static_cast<char*>(std::aligned_alloc(kBigBlock, kBigBlock));
#ifdef MADV_HUGEPAGE
        if (p) madvise(p, kBigBlock, MADV_HUGEPAGE);
#endif
    } else {
        p = static_cast<char*>(std::malloc(size));
    }
    if (!p) throw std::bad_alloc();
    return BlockPtr(p);
}

Rows::Rows(QStringList columns) : columns_(std::move(columns)) {}

int Rows::column(const QString& name) const
{
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

qint64 Rows::rowCount() const
{
    // Rounds up, so a partly filled last row counts: 7 cells in 3 columns make 3 rows.
    return columns_.isEmpty() ? 0 : qint64((ends_.size() + size_t(columns_.size()) - 1) / size_t(columns_.size()));
}

QString Rows::value(qint64 row, int column) const
{
    if (row < 0 || column < 0 || column >= columnCount()) return QString();
    const size_t i = size_t(row) * size_t(columns_.size()) + size_t(column);
    if (i >= ends_.size()) return QString();
    // A row's first cell starts at the row's offset; each later cell starts where the previous one
    // ends, in the same block.
    const uint32_t begin = column == 0 ? rowStart_[size_t(row)] : ends_[i - 1];
    return QString::fromUtf8(blocks_[rowBlock_[size_t(row)]].data.get() + begin, qsizetype(ends_[i] - begin));
}

void Rows::appendCell(const char* utf8, int bytes)
{
    if (columns_.isEmpty()) throw std::logic_error("rows without columns");
    const size_t n = size_t(std::max(0, bytes));
    const size_t column = column_;
    if (++column_ == size_t(columns_.size())) column_ = 0;
    if (column == 0) {
        rowBlock_.push_back(blocks_.empty() ? 0 : uint32_t(blocks_.size() - 1));
        rowStart_.push_back(used_);
    }
    // The first block is made here too, since blocks_ starts empty.
    if (blocks_.empty() || used_ + n > blocks_.back().size) {
        // A new block; the row begun so far moves along, so a row never spans two.
        const uint32_t start = rowStart_.back();
        const size_t sofar = used_ - start;
        const size_t last = blocks_.empty() ? 0 : blocks_.back().size;
        // The block size doubles from the last one, at least 64 KB and at most 2 MB, but is never
        // under twice the row so far plus this cell. So 64 KB grows to 128 KB, and 2 MB stays 2
        // MB.
        const size_t size = std::max({std::min<size_t>(std::max<size_t>(2 * last, 64 * 1024), kBigBlock),
                                      2 * (sofar + n)});
        if (size > UINT32_MAX) throw std::length_error("report row too large");
        Block b{allocate(size), uint32_t(size)};
        if (sofar) std::memcpy(b.data.get(), blocks_.back().data.get() + start, sofar);
        // column is the number of this row's cells already stored, so exactly those end offsets
        // are rebased into the new block.
        for (size_t k = ends_.size() - column; k < ends_.size(); ++k) ends_[k] -= start;
        blocks_.push_back(std::move(b));
        rowBlock_.back() = uint32_t(blocks_.size() - 1);
        rowStart_.back() = 0;
        used_ = uint32_t(sofar);
    }
    if (n) std::memcpy(blocks_.back().data.get() + used_, utf8, n);
    used_ += uint32_t(n);
    ends_.push_back(used_);
}

void Rows::appendCell(const QString& text)
{
    const QByteArray b = text.toUtf8();
    appendCell(b.constData(), int(b.size()));
}

void Rows::reserve(qint64 rows)
{
    ends_.reserve(size_t(rows) * size_t(columns_.size()));
    rowBlock_.reserve(size_t(rows));
    rowStart_.reserve(size_t(rows));
}

void Rows::finish()
{
    ends_.shrink_to_fit();
    rowBlock_.shrink_to_fit();
    rowStart_.shrink_to_fit();
}

// Counts the capacity of the index vectors, not their size, plus every block's full size.
size_t Rows::bytes() const
{
    size_t total = (ends_.capacity() + rowBlock_.capacity() + rowStart_.capacity()) * sizeof(uint32_t);
    for (const Block& b : blocks_) total += b.size;
    return total;
}

}  // namespace rpt
